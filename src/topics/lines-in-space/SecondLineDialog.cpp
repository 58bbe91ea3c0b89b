// The second straight line dialog: controls, activation, and "&Calculate".
#include "topics/lines-in-space/SecondLineDialog.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/numeric/GeometryRoutines.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"

namespace kv {

namespace {

// Dialog that takes a second straight line as point and direction and reports how it lies to the
// line of the window that opened it. RelationCase selects that window and decides how its fields
// are read. A calculation checks the second line first, then fetches the first line, and passes
// both to the relation routine, whose outcome goes into the result labels. Shared flags tell the
// graph step whether the second line was accepted, and tell activation whether old results are to
// be cleared.
constexpr int kMsgNoLine = 60;
constexpr char16_t kMask[] = u"#999999,999;1; ";
// Starting columns of the result labels. A calculation later moves two of the value labels away
// from kValueX.
constexpr int kCaptionX = 32, kValueX = 176;

constexpr PrintCommand kPrint50[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportSecondLine, 2},
};

// Blanks around the number are removed before conversion; text that is no number raises
// ConvertError, which callers have to handle.
double Read(const MaskEdit* edit) { return static_cast<double>(StrToFloat(edit->Text().trimmed())); }
// The braces fix the order of evaluation as x, y, z, so with several bad fields the first one
// raises the error.
Vec3 Read(const MaskEdit* x, const MaskEdit* y, const MaskEdit* z) { return {Read(x), Read(y), Read(z)}; }

// Gives the form (x/y/z). The opening parenthesis matters beyond display: the graph step looks for
// it in Lbl_SP to learn that the lines meet, and the other messages written there contain none.
QString Point(const Vec3& p) {
    return u'(' + FormatResultNumber(true, p[0]) + u'/' + FormatResultNumber(true, p[1]) + u'/' +
           FormatResultNumber(true, p[2]) + u')';
}

}  // namespace

SecondLineDialog::SecondLineDialog(QWidget* parent)
    : TopicFrame(parent, {.Print = kPrint50, .FocusPanel = nullptr, .Name = "Form50"}) {
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Details1 = Make<MenuItem>(bar, "Details1", {}, QStringLiteral("&Details"));
        // The fields are collected at the click, not here, because the edits do not exist yet
        // while the menu is being built.
        Details1->OnClick = [this](QObject*) { ShowDialogLineDetails(LineEdits(), false); };
    };
    BuildFrameMenu(menu);
    Beenden1->SetCaption(QStringLiteral("&Cancel"));
    // The dialog has no help of its own.
    Hilfe1->SetVisible(false);
    // Must follow BuildFrameMenu, since front() needs a filled list. The single entry of kPrint50
    // belongs to this item.
    Ausdrucken1 = PrintItems.front();
    // The sheet reads the result labels while its preview is open and again
    // when it prints from there; the activations meanwhile leave them alone.
    Ausdrucken1->OnClick = [this](QObject*) {
        printing_ = true;
        PreviewPrintCommand(kPrint50[0]);
        printing_ = false;
    };
    // LineEdits() returns null pointers until this call has created the six fields, so the
    // bindings below have to come after it.
    BuildControls();
    const std::vector<MaskEdit*> edits = LineEdits();
    BindNumberEdits(edits, false);
    AddEnterJump(Ed_6, Ed_1);
}

void SecondLineDialog::BuildControls() {
    SetClientSize(389, 463);
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 373, 57}, QStringLiteral("Definition"));
    Make<Label>(GroupBox1, "Lbl_Definition", {16, 26, 350, 18},
                QStringLiteral("s:   r\u20D7(\u03BB) = r\u20D71 + \u03BB * a\u20D7        (P-D-Form)"));
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 72, 373, 145}, QStringLiteral("Vector ordinates of straight line"));
    // The headings, axis names and edits are children of the client area, not of GroupBox2. Their
    // positions therefore count from the client's corner, and they are made after the box so that
    // they lie above it.
    Make<Label>(c, "", {116, 92, 40, 16}, QStringLiteral("r\u20D71"));
    Make<Label>(c, "", {268, 92, 40, 16}, QStringLiteral("a\u20D7"));
    static constexpr const char* kAxis[] = {"x", "y", "z"};
    MaskEdit** left[3] = {&Ed_1, &Ed_2, &Ed_3};
    MaskEdit** right[3] = {&Ed_4, &Ed_5, &Ed_6};
    static constexpr const char* kNames[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6"};
    for (int r = 0; r < 3; ++r) {
        Make<Label>(c, "", {56, 114 + 32 * r + 2, 24, 16}, QString::fromLatin1(kAxis[r]) + " :");
        *left[r] = Make<MaskEdit>(c, kNames[r], {96, 114 + 32 * r, 65, 19});
    }
    for (int r = 0; r < 3; ++r) *right[r] = Make<MaskEdit>(c, kNames[3 + r], {248, 114 + 32 * r, 65, 19});
    const std::vector<MaskEdit*> order = LineEdits();
    // Chains neighbouring fields, from Ed_1 to Ed_2 and on to Ed_6, so that Tab goes down the
    // point column and then down the direction column.
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 224, 373, 105}, QStringLiteral("Results"));
    // Each result label shows its own name until the dialog clears or writes it.
    auto result = [this](const char* name, int x, int top) {
        // The width ends each label at x = 360 whatever its start: 328 wide from 32, 184 wide from
        // 176.
        return Make<Label>(GroupBox3, name, {x, top, 360 - x, 17}, QString::fromLatin1(name));
    };
    Lbl_Links_Ergebnis = result("Lbl_Links_Ergebnis", kCaptionX, 24);
    Lbl_Ergebnis = result("Lbl_Ergebnis", kValueX, 24);
    Lbl_Links_SP = result("Lbl_Links_SP", kCaptionX, 48);
    Lbl_SP = result("Lbl_SP", kValueX, 48);
    Lbl_Links_SW = result("Lbl_Links_SW", kCaptionX, 72);
    Lbl_SW = result("Lbl_SW", kValueX, 72);
    // The captions reach from 32 to 360 and so overlap the values that start at 176. Raising the
    // values keeps them visible.
    for (Label* value : {Lbl_Ergebnis, Lbl_SP, Lbl_SW}) value->raise();

    GroupBox4 = Make<GroupBox>(c, "GroupBox4", {8, 336, 373, 49}, QStringLiteral("Graph - Options"));
    Chb_Hilfslinien = Make<CheckBox>(GroupBox4, "Chb_Hilfslinien", {16, 20, 150, 20}, QStringLiteral("Auxiliary line"));

    Btn_Graph = Make<BitBtn>(c, "Btn_Graph", {8, 400, 110, 25}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(c, "Btn_Berechnen", {140, 400, 110, 25}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(c, "Btn_Fertig", {271, 400, 110, 25}, QStringLiteral("C&ancel"));
    Btn_Fertig->SetModalResult(mrAbort);
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
}

void SecondLineDialog::FormCreate() {
    QStringList names{"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4"};
    for (MaskEdit* e : LineEdits()) names << e->objectName();
    // The menu bar lies above the client area, so nothing moves down.
    LayoutTopicForm(this, 0, 0, 0, names);
    SetEditMasks(LineEdits(), QString::fromUtf16(kMask));
    // A new dialog begins with clearing switched on, so its first activation removes the label
    // names shown as placeholders.
    SecondLineClearOnActivate = 1;
    TopicFrame::FormCreate();
}

void SecondLineDialog::FormActivate() {
    TopicFrame::FormActivate();
    AlignMaskEditNumbers(LineEdits());
    Ed_1->setFocus();
    SelectAllMaskEdit(Ed_1);
    // Results survive activation in three cases: while an example runs, after the graph step has
    // set the flag to 0, and while the sheet preview is reading the labels.
    if (ExampleRunning != 1 && SecondLineClearOnActivate != 0 && !printing_)
        ClearFields(this, {Lbl_Links_Ergebnis, Lbl_Ergebnis, Lbl_SP, Lbl_Links_SP, Lbl_SW, Lbl_Links_SW});
}

void SecondLineDialog::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    // Another dialog registered in the meantime keeps its global pointer.
    if (gSecondLineDialog == this) gSecondLineDialog = nullptr;
}

SpaceLine SecondLineDialog::SecondLine() const { return {Read(Ed_1, Ed_2, Ed_3), Read(Ed_4, Ed_5, Ed_6)}; }

// The two windows store their lines differently. The point-direction window has the point in Ed_1
// to Ed_3 and the direction in Ed_4 to Ed_6. The two-point window has its points in Ed_4 to Ed_6
// and Ed_7 to Ed_9, and the direction is their difference: (1, 2, 3) and (4, 6, 3) give (3, 4, 0).
std::optional<SpaceLine> SecondLineDialog::FirstLine() {
    if (RelationCase == kRelationSecondLineOfPointDirection && gLinePointDirectionWindow)
        return SpaceLine{Read(gLinePointDirectionWindow->Ed_1, gLinePointDirectionWindow->Ed_2, gLinePointDirectionWindow->Ed_3), Read(gLinePointDirectionWindow->Ed_4, gLinePointDirectionWindow->Ed_5, gLinePointDirectionWindow->Ed_6)};
    if (RelationCase == kRelationSecondLineOfTwoPoints && gLineTwoPointWindow) {
        const Vec3 p1 = Read(gLineTwoPointWindow->Ed_4, gLineTwoPointWindow->Ed_5, gLineTwoPointWindow->Ed_6);
        const Vec3 p2 = Read(gLineTwoPointWindow->Ed_7, gLineTwoPointWindow->Ed_8, gLineTwoPointWindow->Ed_9);
        return SpaceLine{p1, {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]}};
    }
    return std::nullopt;
}

std::optional<Vec3> SecondLineDialog::FirstLineSecondPoint() {
    // P2 is read straight from its fields rather than rebuilt as P1 plus the difference, which
    // avoids a rounding step.
    if (RelationCase == kRelationSecondLineOfTwoPoints && gLineTwoPointWindow) return Read(gLineTwoPointWindow->Ed_7, gLineTwoPointWindow->Ed_8, gLineTwoPointWindow->Ed_9);
    const std::optional<SpaceLine> first = FirstLine();
    if (!first) return std::nullopt;
    const SpaceLine& l = *first;
    // Point plus direction, for instance (1, 2, 3) and (3, 4, 0) give (4, 6, 3).
    return Vec3{l.Point[0] + l.Direction[0], l.Point[1] + l.Direction[1], l.Point[2] + l.Direction[2]};
}

// Empties the value labels alone; their captions stay until ShowRelation rewrites them.
void SecondLineDialog::ClearResults() {
    for (Label* value : {Lbl_Ergebnis, Lbl_SP, Lbl_SW}) value->SetCaption(QString());
}

void SecondLineDialog::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(LineEdits());
    // Set to 1 in advance and back to 0 on both ways of refusing the second line. It says nothing
    // about the first line: if that one is absent or unreadable, the flag stays 1 and the values
    // stay empty.
    SecondLineValid = 1;
    // An earlier result may have moved Lbl_SP to the caption's column to make room for a message,
    // so both labels return to their places before each calculation.
    Lbl_SP->move(155, Lbl_SP->y());
    Lbl_Ergebnis->move(179, Lbl_Ergebnis->y());
    ClearResults();
    SpaceLine second;
    try {
        second = SecondLine();
    } catch (const ConvertError& error) {
        SecondLineValid = 0;
        ShowErrorMessage(error.Message());
        return;
    }
    const double v[] = {second.Direction[0], second.Direction[1], second.Direction[2]};
    // A direction of (0, 0, 0) defines no line. A point of (0, 0, 0) is accepted, because the test
    // covers the direction alone.
    if (!AnyNonZero(v)) {
        ShowCatalogueMessage(kMsgNoLine, {QString()}, MsgDlgType::Error);
        SecondLineValid = 0;
        return;
    }
    std::optional<SpaceLine> first;
    try {
        first = FirstLine();
    } catch (const ConvertError&) {
        // The first line's window aligned its edits before it opened the dialog.
        return;
    }
    if (!first) return;
    ShowRelation(RelateLines(first->Point, first->Direction, second.Point, second.Direction));
}

// Uses one of two layouts: distance and a message, or point and angle. Each branch also empties
// the labels of the other, so nothing from an earlier calculation remains.
void SecondLineDialog::ShowRelation(const LinePairOutcome& out) {
    if (out.Relation != LineRelation::Intersecting) {
        Lbl_Links_Ergebnis->SetCaption(QStringLiteral("Distance is : "));
        Lbl_Ergebnis->SetCaption(QStringLiteral("d = ") + FormatResultNumber(true, out.Distance));
        // The message takes the place of the point's caption.
        Lbl_SP->move(Lbl_Links_SP->x(), Lbl_SP->y());
        Lbl_Links_SP->SetCaption(QString());
        switch (out.Relation) {
        case LineRelation::Identical: Lbl_SP->SetCaption(QStringLiteral("Lines are congruent !")); break;
        case LineRelation::Parallel:
            Lbl_SP->SetCaption(QStringLiteral("Straight lines are parallel. No intersection point !"));
            break;
        // Skew lines arrive here, as intersecting ones were excluded above and the other two
        // relations have their own cases.
        default: Lbl_SP->SetCaption(QStringLiteral("Straight lines are skew. No intersection point !")); break;
        }
        ClearFields(this, {Lbl_SW, Lbl_Links_SW});
        return;
    }
    ClearFields(this, {Lbl_Links_Ergebnis, Lbl_Ergebnis});
    Lbl_Links_SW->SetCaption(QStringLiteral("Intersection angle : "));
    Lbl_SW->SetCaption(FormatResultNumber(true, out.AngleDegrees) + QStringLiteral(" \u00B0"));
    // Written just for lines that meet; after any other relation the shared point keeps its former
    // value.
    LineIntersectionPoint = out.Intersection;
    Lbl_SP->SetCaption(Point(out.Intersection));
    Lbl_Links_SP->SetCaption(RelationCase == kRelationSecondLineOfTwoPoints ? QStringLiteral("Intersection point IP : ")
                                                                            : QStringLiteral("Intersection point : "));
}

}  // namespace kv
