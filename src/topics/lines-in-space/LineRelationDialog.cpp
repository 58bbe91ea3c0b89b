// The relation dialogs of a straight line: controls, menus, keys, life cycle
// and the calculation of every task (the 3D scene is LineRelationGraph.cpp).
#include "topics/lines-in-space/LineRelationDialog.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/ReportKind.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineLegend.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr int kMsgNoLine = 60;
constexpr char16_t kMask[] = u"#999999,999;1; ";

// The order is fixed: BuildControls takes the created buttons by index as Graph, Calculate and
// Cancel.
constexpr FrameButton kBottomButtons[] = {
    {"Btn_Graph", u"&Graph", 16, 12, 110, 25},
    {"Btn_Berechnen", u"&Calculate", 140, 12, 110, 25},
    {"Btn_Fertig", u"C&ancel", 264, 12, 110, 25, mrAbort},
};

TopicFrameValues DialogValues(bool twoPoints) {
    return {.FocusPanel = nullptr, .Name = twoPoints ? "Form49" : "Form52"};
}

// Text that is no number raises ConvertError, so whoever reads edits through this must be ready
// for it; Btn_BerechnenClick catches it for the whole calculation.
double ReadNumber(const MaskEdit* edit) { return static_cast<double>(StrToFloat(edit->Text().trimmed())); }

Vec3 ReadVector(const MaskEdit* x, const MaskEdit* y, const MaskEdit* z) {
    return {ReadNumber(x), ReadNumber(y), ReadNumber(z)};
}

// The plane window of a task and whether it is a distance task.
OnePlaneFrame* PlaneWindowOfCase(int relation) {
    // Each plane form owns a block of four task numbers. The result is null for any other task and
    // also when the window of the block is not open, so callers have to test it.
    switch (relation) {
    case 9: case 10: case 11: case 12: return gPlanePointDirectionWindow;
    case 17: case 18: case 19: case 20: return gPlaneThreePointWindow;
    case 25: case 26: case 27: case 28: return gPlaneNormalWindow;
    case 37: case 38: case 39: case 40: return gPlaneCoordinateWindow;
    default: return nullptr;
    }
}

// The first two numbers of each block are distance tasks and the last two intersection tasks: 17
// and 18 ask for a distance, 19 and 20 for a point.
bool IsDistanceCase(int relation) {
    switch (relation) {
    case 9: case 10: case 17: case 18: case 25: case 26: case 37: case 38: return true;
    default: return false;
    }
}

// Task 4 has its first line in the point-direction window, task 6 in the two-point window.
bool IsLineCase(int relation) { return relation == 4 || relation == 6; }

// The texts of a parallel line in an intersection task.
QString ParallelText(int relation) {
    // The wordings differ only by "are", and not by a regular pattern: 12 and 20 lack it, while 28
    // and 40 fall to the default, which has it.
    switch (relation) {
    case 11: return QStringLiteral("No intersection point. Straight line and plane are parallel !");
    case 19:
    case 27: return QStringLiteral("No intersection point. Straight line and plane are parallel !");
    case 39: return QStringLiteral("No intersection point. Straight line and plane parallel !");
    case 12:
    case 20: return QStringLiteral("No intersection point. Straight line and plane parallel !");
    default: return QStringLiteral("No intersection point. Straight line and plane are parallel !");
    }
}

}  // namespace

// Reads the caller's edits anew on each call, so a plane changed while the dialog is open is the
// one used. How many edits count depends on the input form: nine, six or four. An edit without a
// number raises ConvertError.
std::optional<PlaneNormalPoint> RelationCallerPlane() {
    OnePlaneFrame* w = PlaneWindowOfCase(RelationCase);
    if (!w) return std::nullopt;
    switch (w->Member().Input) {
    case PlaneInputForm::PointDirection:
        return PointDirectionPlane(ReadVector(w->Ed_1, w->Ed_2, w->Ed_3), ReadVector(w->Ed_4, w->Ed_5, w->Ed_6),
                                   ReadVector(w->Ed_7, w->Ed_8, w->Ed_9));
    case PlaneInputForm::ThreePoints:
        return ThreePointPlane(ReadVector(w->Ed_1, w->Ed_2, w->Ed_3), ReadVector(w->Ed_4, w->Ed_5, w->Ed_6),
                               ReadVector(w->Ed_7, w->Ed_8, w->Ed_9));
    case PlaneInputForm::Normal:
        return NormalFormPlane(ReadVector(w->Ed_1, w->Ed_2, w->Ed_3), ReadVector(w->Ed_4, w->Ed_5, w->Ed_6));
    case PlaneInputForm::Coordinate:
        return CoordinateFormPlane(ReadNumber(w->Ed_1), ReadNumber(w->Ed_2), ReadNumber(w->Ed_3), ReadNumber(w->Ed_4));
    }
    return std::nullopt;
}

void PlaneLinePointDirectionWindow::ResetFormVariable() {
    // The global is cleared only if it still points to this dialog, so closing an old one cannot
    // drop a newer one.
    if (gPlaneLinePointDirectionWindow == this) gPlaneLinePointDirectionWindow = nullptr;
}

void PlaneLineTwoPointWindow::ResetFormVariable() {
    if (gPlaneLineTwoPointWindow == this) gPlaneLineTwoPointWindow = nullptr;
}

LineRelationDialog::LineRelationDialog(bool twoPoints, QWidget* parent)
    : TopicFrame(parent, DialogValues(twoPoints)), twoPoints_(twoPoints) {
    // The menus may come before the edits because their handlers call LineEdits() only when
    // clicked. The binding further down needs the edits and buttons to exist, so it has to follow
    // BuildControls.
    BuildMenus();
    BuildControls();
    // Opened by a plane window alone, the dialog sets the line description.
    RegisterLineLegends();
    const std::vector<MaskEdit*> edits = LineEdits();
    BindNumberEdits(edits, false);
    AddEnterJump(edits.back(), edits.front());
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
}

void LineRelationDialog::BuildMenus() {
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Details1 = Make<MenuItem>(bar, "Details1", {}, QStringLiteral("&Details"));
        Details1->OnClick = [this](QObject*) { ShowDialogLineDetails(LineEdits(), twoPoints_); };
    };
    menu.AddPrintItems = [this](MenuItem* print) {
        Ausdrucken1 = Make<MenuItem>(print, "Ausdrucken1", {}, QStringLiteral("Print preview"));
        // The sheet reads the result labels while its preview is open and
        // again when it prints from there; the activations meanwhile leave them alone.
        Ausdrucken1->OnClick = [this](QObject*) {
            printing_ = true;
            PrintReport({ReportForm::Results,
                         twoPoints_ ? kReportLineRelationTwoPoints : kReportLineRelationPointDirection, 2});
            printing_ = false;
        };
    };
    BuildFrameMenu(menu);
    Beenden1->SetCaption(QStringLiteral("&Cancel"));
    // The dialogs have no help item of their own.
    Hilfe1->SetVisible(false);
}

void LineRelationDialog::BuildControls() {
    const bool two = twoPoints_;
    const int width = two ? 390 : 389;
    // A provisional size; the last line of this method sets the final one from the bottom panel:
    // 356 + 50 = 406 with two points, 302 + 50 = 352 otherwise.
    SetClientSize(width, two ? 456 : 423);
    QWidget* c = Client();
    Pan_Oben = MakeTopicPanel(c, "Pan_Oben", {0, 0, width, two ? 400 : 368});
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, width - 16, 50}, QStringLiteral("Definition"));
    Make<Label>(GroupBox1, "Lbl_Definition", {16, 22, width - 40, 18},
                two ? QStringLiteral("s:   r\u20D7(\u03BB) = r\u20D71 + \u03BB * P1P2\u20D7        (2-P-Form)")
                    : QStringLiteral("s:   r\u20D7(\u03BB) = r\u20D71 + \u03BB * a\u20D7        (P-D-Form)"));
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 60, width - 16, 130},
                               two ? QStringLiteral("Points on straight line")
                                   : QStringLiteral("Vector ordinates of the straight line"));
    MaskEdit** edits[9] = {&Ed_1, &Ed_2, &Ed_3, &Ed_4, &Ed_5, &Ed_6, &Ed_7, &Ed_8, &Ed_9};
    static constexpr const char* kNames[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"};
    // The two-point dialog uses Ed_4 to Ed_9 and creates no Ed_1 to Ed_3, the same numbering as in
    // the two-point line window. In row r = 1 it makes Ed_5 and Ed_8, the other form Ed_2 and
    // Ed_5.
    const int first = two ? 3 : 0;
    Make<Label>(GroupBox2, "", {118, 20, 40, 16}, two ? QStringLiteral("P1") : QStringLiteral("r\u20D71"));
    Make<Label>(GroupBox2, "", {238, 20, 40, 16}, two ? QStringLiteral("P2") : QStringLiteral("a\u20D7"));
    static constexpr const char* kAxis[] = {"x", "y", "z"};
    for (int r = 0; r < 3; ++r) {
        Make<Label>(GroupBox2, "", {40, 44 + 26 * r, 24, 16}, QString::fromLatin1(kAxis[r]) + " :");
        *edits[first + r] = Make<MaskEdit>(GroupBox2, kNames[first + r], {90, 42 + 26 * r, 80, 21});
        *edits[first + 3 + r] = Make<MaskEdit>(GroupBox2, kNames[first + 3 + r], {210, 42 + 26 * r, 80, 21});
    }
    const std::vector<MaskEdit*> order = LineEdits();
    // The edits are created row by row, left then right. The explicit order makes Tab run down the
    // first column and then down the second.
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 196, width - 16, 100}, QStringLiteral("Results"));
    const int left = two ? 16 : 32, right = two ? 160 : 192;
    auto row = [&](const char* l, const char* r, int top, Label*& leftLabel, Label*& rightLabel) {
        // Both labels start with their object name as caption, so they have to be cleared or
        // written before the user sees them; activation and Calculate do that.
        leftLabel = Make<Label>(GroupBox3, l, {left, top, 140, 16}, QString::fromLatin1(l));
        rightLabel = Make<Label>(GroupBox3, r, {right, top, 190, 16}, QString::fromLatin1(r));
    };
    row("Lbl_Links_Ergebnis", "Lbl_Ergebnis", 24, Lbl_Links_Ergebnis, Lbl_Ergebnis);
    // With a fixed height of 34 from top 24 the label reaches down to 58, over the start of the
    // next row at 48. A text that wraps therefore needs that row empty.
    Lbl_Ergebnis->SetAutoSize(false);
    Lbl_Ergebnis->SetWordWrap(true);
    Lbl_Ergebnis->SetHeight(34);
    Lbl_Ergebnis->SetAlignment(Qt::AlignLeft);
    row("Lbl_Links_SP", "Lbl_SP", 48, Lbl_Links_SP, Lbl_SP);
    row("Lbl_Links_SW", "Lbl_SW", 72, Lbl_Links_SW, Lbl_SW);
    if (two) {
        // Only the two-point dialog has this box. In the point-direction form its check boxes are
        // not created and must not be used.
        GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 302, width - 16, 48}, QStringLiteral("Graph - Options"));
        Chb_Hilfslinien = Make<CheckBox>(GroupBox4, "Chb_Hilfslinien", {16, 20, 150, 20}, QStringLiteral("Auxiliary line"));
        Chb_Werte = Make<CheckBox>(GroupBox4, "Chb_Werte", {200, 20, 120, 20}, QStringLiteral("Show values"));
        Chb_Werte->SetVisible(false);
    }
    const int bottomTop = two ? 356 : 302;
    Pan_Oben->SetBounds(0, 0, width, bottomTop);
    Pan_Unten = MakeTopicPanel(c, "Pan_Unten", {0, bottomTop, width, 50}, Align::None, true);
    const std::vector<BitBtn*> buttons = BuildPanelButtons(Pan_Unten, width, kBottomButtons);
    Btn_Graph = buttons[0];
    Btn_Berechnen = buttons[1];
    Btn_Fertig = buttons[2];
    SetClientSize(width, bottomTop + 50);
}

// The order is a contract with the callers: elements 0 to 2 are the first point, 3 to 5 the second
// point or the direction, whatever the edits are called. The first and last element also serve as
// ends of the Enter jump.
std::vector<MaskEdit*> LineRelationDialog::LineEdits() const {
    if (twoPoints_) return {Ed_4, Ed_5, Ed_6, Ed_7, Ed_8, Ed_9};
    return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6};
}

std::vector<QWidget*> LineRelationDialog::ResultLabels() const {
    return {Lbl_Links_Ergebnis, Lbl_Ergebnis, Lbl_Links_SP, Lbl_SP, Lbl_Links_SW, Lbl_SW};
}

void LineRelationDialog::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down:
    // the layout gives the controls the topic look.
    QStringList names{"Groupbox1", "Groupbox2", "Groupbox3"};
    if (twoPoints_) names << "Groupbox4";
    for (MaskEdit* e : LineEdits()) names << e->objectName();
    LayoutTopicForm(this, 0, 0, 0, names);
    SetEditMasks(LineEdits(), QString::fromUtf16(kMask));
    if (twoPoints_) {
        TwoPointClearOnActivate = 1;
        // Opened by a plane window the dialog has no graph options.
        if (!gLinePointDirectionWindow && !gLineTwoPointWindow) {
            // Without the options box the upper panel ends at 302, just below the results box at
            // 296. The button panel moves up to it, and its 50 pixels make 352.
            GroupBox4->SetVisible(false);
            Pan_Oben->SetHeight(302);
            Pan_Unten->SetTop(302);
            SetClientSize(width(), 352);
        }
    } else {
        ClearResultsOnActivate = 1;
    }
}

// Hides or shows rows 2 and 3 together; the first row with the distance is not touched.
void LineRelationDialog::ShowRows(bool shown) {
    for (Label* l : {Lbl_Links_SP, Lbl_SP, Lbl_Links_SW, Lbl_SW}) l->SetVisible(shown);
}

void LineRelationDialog::FormActivate() {
    TopicFrame::FormActivate();
    AlignMaskEditNumbers(LineEdits());
    // Each form has its own flag, set in FormCreate. Results are cleared on activation only while
    // that flag is 1, no example is running and no print is under way; otherwise the labels keep
    // their text.
    const std::uint8_t clear = twoPoints_ ? TwoPointClearOnActivate : ClearResultsOnActivate;
    if (ExampleRunning == 0 && clear == 1 && !printing_) ClearFields(this, ResultLabels());
    // The point-direction dialog also counts as running an example when PlaneExampleMode is 1; the
    // two-point dialog looks at ExampleRunning alone.
    const bool example = twoPoints_ ? ExampleRunning == 1 : (ExampleRunning == 1 || PlaneExampleMode == 1);
    const bool distanceOfOpenCaller = IsDistanceCase(RelationCase) && PlaneWindowOfCase(RelationCase) != nullptr;
    // The two lower rows disappear only when an example shows a distance task whose plane window
    // is open. In every other case they are shown again, which undoes an earlier hiding.
    ShowRows(!(example && distanceOfOpenCaller));
}

void LineRelationDialog::FormClose(CloseAction& action) {
    if (!twoPoints_) Graph3DShowFunctionTerm = 0;
    TopicFrame::FormClose(action);
    // Clears the dialog's global pointer, which the scene, the legend and the sheets test to see
    // whether the dialog is open.
    ResetFormVariable();
}

// The point-direction form prints three fixed decimals; the two-point form leaves the format to
// FormatResultNumber. All results go through here so that one dialog shows one style.
QString LineRelationDialog::Number(double x) const {
    if (twoPoints_) return FormatResultNumber(true, x);
    return FloatToStrF(x, ffFixed, 10, 3);
}

void LineRelationDialog::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    try {
        Calculate();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// Checks that the line is defined, then hands over to the line or the plane task. False means only
// that the input defines no line; true does not promise a result, since a task may end without
// writing one. Text that is no number leaves by ConvertError.
bool LineRelationDialog::Calculate() {
    AlignMaskEditNumbers(LineEdits());
    // An earlier run may have moved these labels to the left edge for a long message, so their
    // normal places are restored before anything is written.
    Lbl_SP->SetLeft(155);
    Lbl_Ergebnis->SetLeft(179);
    Lbl_Ergebnis->SetWidth(GroupBox3->width() - 179 - 8);
    // A reference to the flag of this dialog's own form. It is 1 from here on and goes back to 0
    // only when the line turns out to be undefined.
    std::uint8_t& valid = twoPoints_ ? TwoPointLineValid : LineDirectionValid;
    valid = 1;
    // Old values go before the checks, so a refused input does not leave the previous result
    // standing.
    ClearFields(this, {Lbl_Ergebnis, Lbl_SP, Lbl_SW});
    bool defined = false;
    if (twoPoints_) {
        // The points are compared as texts without blanks, not as numbers; one differing
        // coordinate is enough to define the line.
        defined = StripBlanks(Ed_7->Text()) != StripBlanks(Ed_4->Text()) ||
                  StripBlanks(Ed_8->Text()) != StripBlanks(Ed_5->Text()) ||
                  StripBlanks(Ed_9->Text()) != StripBlanks(Ed_6->Text());
    } else {
        const Vec3 a = ReadVector(Ed_4, Ed_5, Ed_6);
        // A direction needs one component other than zero: (0, 0, 2) is accepted, (0, 0, 0) is
        // refused.
        defined = a[0] != 0 || a[1] != 0 || a[2] != 0;
    }
    if (!defined) {
        ShowCatalogueMessage(kMsgNoLine, {QString()}, MsgDlgType::Error);
        MaskEdit* first = LineEdits().front();
        // Focus is moved only to an edit that can take it; the text is selected in either case.
        if (first->isEnabled() && first->isVisible()) first->SetFocus();
        SelectAllMaskEdit(first);
        valid = 0;
        return false;
    }
    if (IsLineCase(RelationCase)) {
        // Only the two-point dialog has a calculation for line tasks, and CalculateLineTask relies
        // on that because it reads Ed_4 to Ed_9.
        if (twoPoints_) CalculateLineTask();
    } else if (PlaneWindowOfCase(RelationCase)) {
        CalculatePlaneTask(!IsDistanceCase(RelationCase));
    }
    return true;
}

// Brings both forms of the line to point and direction, relates it to the caller's plane and
// writes either the distance or the point with its angle. A parallel line has only a distance and
// any other line only an intersection point, so the opposite case ends in a message.
void LineRelationDialog::CalculatePlaneTask(bool intersection) {
    const std::optional<PlaneNormalPoint> plane = RelationCallerPlane();
    if (!plane) return;   // the plane windows refuse such planes before they open the dialog
    Vec3 r1, a;
    if (twoPoints_) {
        r1 = ReadVector(Ed_4, Ed_5, Ed_6);
        // The direction is P2 - P1: the points (1, 0, 2) and (4, 0, 3) give (3, 0, 1).
        a = Difference(ReadVector(Ed_7, Ed_8, Ed_9), r1);
    } else {
        r1 = ReadVector(Ed_1, Ed_2, Ed_3);
        a = ReadVector(Ed_4, Ed_5, Ed_6);
    }
    const int relation = RelationCase;
    // Tasks 37 and 38 alone use a tolerance for the parallel test; all others pass 0.
    const bool coordinateFormDistance = !intersection && (relation == 37 || relation == 38);
    const std::optional<LinePlaneOutcome> out =
        RelateLineToPlane(*plane, r1, a, coordinateFormDistance ? kCoordinateFormParallelBand : 0);
    // Without an outcome the method stops with the result labels as Calculate cleared them.
    if (!out) return;
    auto atLeftEdge = [this](const QString& text) {
        // The message starts at the heading's place and uses the full width, 374 - 16 - 8 = 350 in
        // the two-point dialog. The headings and lower rows are emptied first because it would
        // otherwise cover them.
        Lbl_Ergebnis->SetLeft(Lbl_Links_Ergebnis->Left());
        // A long text wraps into the empty row below it.
        Lbl_Ergebnis->SetWidth(GroupBox3->width() - Lbl_Links_Ergebnis->Left() - 8);
        ClearFields(this, {Lbl_Links_Ergebnis, Lbl_Links_SW, Lbl_Links_SP, Lbl_SP, Lbl_SW});
        Lbl_Ergebnis->SetCaption(text);
    };
    if (!intersection) {
        if (!out->Parallel) {
            OnePlaneFrame* w = PlaneWindowOfCase(relation);
            // The window cannot be null here, since the plane was just read from it. The test for
            // 38 comes first, so the edits are read only for that task. The two texts differ by
            // one blank.
            const bool secondPivot = relation == 38 && CoordinateFormOnSecondCoefficient(ReadNumber(w->Ed_1), ReadNumber(w->Ed_3));
            atLeftEdge(secondPivot ? QStringLiteral("Straight line and plane are not parallel  !")
                                   : QStringLiteral("Straight line and plane are not parallel !"));
            return;
        }
        Lbl_Links_Ergebnis->SetCaption(QStringLiteral("Distance is : "));
        Lbl_Ergebnis->SetCaption(QStringLiteral("d = ") + Number(out->Distance));
        // Rows 2 and 3 hold no result of a distance; emptied so that no design
        // caption of theirs ever shows.
        ClearFields(this, {Lbl_Links_SW, Lbl_Links_SP, Lbl_SP, Lbl_SW});
        return;
    }
    if (out->Parallel) {
        atLeftEdge(ParallelText(relation));
        return;
    }
    (twoPoints_ ? TwoPointIntersection : CalculatedIntersectionPoint) = out->Point;
    // The first row stays empty for an intersection; the point and the angle stand in rows 2 and
    // 3.
    ClearFields(this, {Lbl_Links_Ergebnis, Lbl_Ergebnis});
    Lbl_Links_SP->SetCaption(QStringLiteral("Intersection point IP : "));
    Lbl_SP->SetCaption(QStringLiteral("(") + Number(out->Point[0]) + QStringLiteral("/") + Number(out->Point[1]) +
                       QStringLiteral("/") + Number(out->Point[2]) + QStringLiteral(")"));
    Lbl_Links_SW->SetCaption(QStringLiteral("Intersection angle : "));
    Lbl_SW->SetCaption(Number(out->AngleDegrees) + QStringLiteral(" \u00B0"));
}

void LineRelationDialog::CalculateLineTask() {
    // The casts give both branches the common base type that the conditional needs. The window may
    // be closed, hence the null test that follows.
    LineFrame* w = RelationCase == 4 ? static_cast<LineFrame*>(gLinePointDirectionWindow) : static_cast<LineFrame*>(gLineTwoPointWindow);
    if (!w) return;
    Vec3 A, a;
    if (RelationCase == 4) {
        A = ReadVector(w->Ed_1, w->Ed_2, w->Ed_3);
        a = ReadVector(w->Ed_4, w->Ed_5, w->Ed_6);
    } else {
        // In the two-point window the points are in Ed_4 to Ed_9, so the direction has to be
        // formed as a difference; the other window holds it directly.
        A = ReadVector(w->Ed_4, w->Ed_5, w->Ed_6);
        a = Difference(ReadVector(w->Ed_7, w->Ed_8, w->Ed_9), A);
    }
    const Vec3 P1 = ReadVector(Ed_4, Ed_5, Ed_6);
    const Vec3 b = Difference(ReadVector(Ed_7, Ed_8, Ed_9), P1);
    const std::optional<LineLineOutcome> out = RelateLineToLine(A, a, P1, b);
    if (!out) return;   // a zero direction of the first line, which its window refuses
    // Congruent, parallel and skew lines all show a distance in the first row and their position
    // in the second. The position text moves to the left edge, and the next Calculate puts the
    // label back to 155.
    if (out->Position != LinePosition::Intersecting) {
        Lbl_Links_Ergebnis->SetCaption(QStringLiteral("Distance is : "));
        Lbl_Ergebnis->SetCaption(QStringLiteral("d = ") + Number(out->Distance));
        Lbl_SP->SetLeft(Lbl_Links_SP->Left());
        Lbl_SP->SetCaption(out->Position == LinePosition::Congruent
                               ? QStringLiteral("Straight lines are congruent !")
                           : out->Position == LinePosition::Parallel
                               ? QStringLiteral("Straight lines are parallel. No intersection point !")
                               : QStringLiteral("Straight lines are skew. No intersection point !"));
        // The row's left label goes too, so that no earlier heading stands under the text.
        ClearFields(this, {Lbl_SW, Lbl_Links_SW, Lbl_Links_SP});
        return;
    }
    // Stored only when the lines meet; in the other positions the variable keeps its earlier
    // value.
    TwoPointIntersection = out->Point;
    Lbl_SP->SetVisible(true);
    Lbl_Links_SP->SetCaption(QStringLiteral("Intersection point IP : "));
    Lbl_SP->SetCaption(QStringLiteral("(") + Number(out->Point[0]) + QStringLiteral("/") + Number(out->Point[1]) +
                       QStringLiteral("/") + Number(out->Point[2]) + QStringLiteral(")"));
    ClearFields(this, {Lbl_Links_Ergebnis, Lbl_Ergebnis});
    Lbl_Links_SW->SetCaption(QStringLiteral("Intersection angle : "));
    Lbl_SW->SetCaption(Number(out->AngleDegrees) + QStringLiteral(" \u00B0"));
}

}  // namespace kv
