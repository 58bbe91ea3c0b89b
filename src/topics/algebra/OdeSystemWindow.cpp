// "Set of differential equations" topic window: controls, the checks and the
// run of the system integrator point by point, the graph hand-off, the
// formula file and the examples. The integrator is OdeIntegrators.
#include "topics/algebra/OdeSystemWindow.h"

#include <QCloseEvent>
#include <QPointer>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/OdeIntegrators.h"
#include "topics/algebra/OdeWindowSupport.h"
#include "topics/calculus/FormulaListPicker.h"

namespace kv {

namespace {

// Wide enough for the results list to show its four columns at the list's
// tab stops (kOdeResultTabWidth dialog units apart), the last one whole.
constexpr int kClientWidth = 880;
// Leaves 880 - 704 - 24 = 152 pixels for the "Display" group, which starts at 720 and ends 8
// pixels before the right edge.
constexpr int kResultsWidth = 704;
constexpr int kTopHeight = 432;
constexpr int kMessageVariablesBeyondCount = 191;
constexpr int kMessageNoSystem = 192;
constexpr int kMessageFromTopDown = 193;

constexpr PrintCommand kPrint133[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportDifferentialEquationSystem, 1},
};

// Pairs the last field of the tab chain in BindHandlers with its first.
constexpr EnterJump kJumps133[] = {{"Ed_Anz", "Ed_Formel1"}};

// The layout names have to match the object names the controls are made with, so renaming a
// control means changing this list too.
constexpr TopicWindowValues kValues133{
    .Unit = 133,
    .Caption = u"Set of differential equations",
    .StatusText = u" Set of differential equations",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4530,
    .StyleIndex = 46,
    .HasBusy = true,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Von_Anz Ed_Bis_Anz Ed_Anz Ed_Formel1 "
                   u"Ed_Formel2 Ed_Formel3 Ed_Start1 Ed_Start2 Ed_Start3 Lb_Ausgabe",
    .Print = kPrint133,
    .FocusPanel = "Pan_Oben",
    .EnterJumps = kJumps133,
};

// Numbers are kept as texts with a decimal point, as they go into the fields; FillExample adapts
// them to the locale.
struct SystemExample {
    const char16_t* formulas[3];
    const char16_t* starts[3];
    const char16_t *from, *to, *points;
};
// The first example is uncoupled and lists 1 to 4 in 7 points, so every 0.5; the second runs from
// -1 to 4 in 30 points, an interval of 5/29.
constexpr SystemExample kExamples[] = {
    {{u"-2*Y1", u"Y2", u"-Y3"}, {u"1", u"1", u"1"}, u"1", u"4", u"7"},
    {{u"SIN(-2*Y1)", u"COS(Y2)", u"COS(-Y3*X)"}, {u"1", u"-2", u"-1"}, u"-1", u"4", u"30"},
};

// k counts from 1, as the labels in the window do.
QString EquationName(int k) { return QStringLiteral("differential equation ") + IntToStr(k); }

}  // namespace

QString SystemFormulaFilePath() { return ProgramFolder + QStringLiteral("/Files/fordgl3.fdd"); }

OdeSystemWindow::OdeSystemWindow(QWidget* parent) : OdeTopicForm(parent, kValues133, {false, true}) {
    setObjectName(QStringLiteral("Form133"));
    // Called from the constructor body, when the base class is complete, so virtual calls made
    // from there reach this class's overrides.
    BuildOdeWindow(kClientWidth, kTopHeight, Image4);
}

// The input fields are children of Pan_Oben, not of the group boxes around them, so their
// positions add the group's offset by hand. Moving a group box means changing those offsets as
// well.
void OdeSystemWindow::BuildTopPanel() {
    constexpr int groupWidth = kClientWidth - 16;
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, groupWidth, 106},
                               QStringLiteral("Set of differential equations with equations first order of form "
                                              "dy = f(x;y1;y2;y3)"));
    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 114, 250, 108}, QStringLiteral("Initial values"));
    // Addresses of the member pointers, so that one loop can create and assign all three rows.
    Edit** edits[] = {&Ed_Formel1, &Ed_Formel2, &Ed_Formel3};
    MaskEdit** starts[] = {&Ed_Start1, &Ed_Start2, &Ed_Start3};
    RadioButton** markers[] = {&Rb_1, &Rb_2, &Rb_3};
    static constexpr const char* kEditNames[] = {"Ed_Formel1", "Ed_Formel2", "Ed_Formel3"};
    static constexpr const char* kStartNames[] = {"Ed_Start1", "Ed_Start2", "Ed_Start3"};
    static constexpr const char* kMarkerNames[] = {"Rb_1", "Rb_2", "Rb_3"};
    for (int i = 0; i < 3; ++i) {
        const QString n = IntToStr(i + 1);
        // The rows lie at 22, 49 and 76 within their group.
        const int top = 22 + i * 27;
        Make<Label>(Groupbox1, ("Label" + std::to_string(i + 1)).c_str(), {12, top + 3, 90, 16},
                    QStringLiteral("DE ") + n + QStringLiteral("     dy ="));
        *edits[i] = Make<Edit>(Pan_Oben, kEditNames[i], {8 + 104, 4 + top, groupWidth - 132, 22});
        (*edits[i])->SetPopupMenu(Pop_Speichern);
        *markers[i] = Make<RadioButton>(Groupbox1, kMarkerNames[i], {groupWidth - 20, top, 12, 20});
        (*markers[i])->SetVisible(false);
        Make<Label>(Groupbox2, ("Label" + std::to_string(i + 4)).c_str(), {12, top + 3, 100, 16},
                    QStringLiteral("y") + n + QStringLiteral("(x) = y") + n + QStringLiteral(" ="));
        *starts[i] = Make<MaskEdit>(Pan_Oben, kStartNames[i], {8 + 120, 114 + top, 84, 22});
    }
    // Gives MarkedFormulaEdit a definite answer before any equation edit has been entered.
    Rb_1->SetChecked(true);

    BuildRangeGroup(266, 114, kClientWidth - 274, 108, 7, QStringLiteral("Number steps:"));

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 226, kResultsWidth, 200}, QStringLiteral("Results"));
    Lb_Ausgabe = Make<ListBox>(Pan_Oben, "Lb_Ausgabe", {8 + 12, 226 + 40, kResultsWidth - 24, 150});
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
    Lb_Ausgabe->SetTabWidth(kOdeResultTabWidth);
    // Read after SetTabWidth, as the headings below are spaced by this stop to stand over the
    // tab-separated columns of the rows.
    const int tab = static_cast<int>(Lb_Ausgabe->TabStopPixels());
    static constexpr const char* kColumns[] = {"Position X", "Y1", "Y2", "Y3"};
    for (int i = 0; i < 4; ++i)
        Make<Label>(Groupbox4, ("Label" + std::to_string(i + 10)).c_str(), {16 + i * tab, 20, 80, 16},
                    QString::fromLatin1(kColumns[i]));

    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {kResultsWidth + 16, 226, kClientWidth - kResultsWidth - 24, 200},
                               QStringLiteral("Display"));
    // One pen sample per curve; FormCreate draws them, once the style record is there.
    Image** images[] = {&Image1, &Image2, &Image3};
    static constexpr const char* kImageNames[] = {"Image1", "Image2", "Image3"};
    for (int i = 0; i < 3; ++i) {
        Make<Label>(Groupbox5, ("Label" + std::to_string(i + 14)).c_str(), {12, 24 + i * 36, 120, 16},
                    QStringLiteral("Solution curve ") + IntToStr(i + 1));
        *images[i] = Make<Image>(Groupbox5, kImageNames[i], {12, 42 + i * 36, 42, 12});
    }
    Chb_Bereich = Make<CheckBox>(Groupbox5, "Chb_Bereich", {12, 140, 130, 20}, QStringLiteral("Mark range"));
}

void OdeSystemWindow::BindHandlers() {
    BindNumberEdits({Ed_Start1, Ed_Start2, Ed_Start3, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    // The loop in BuildTopPanel creates formula and start fields in turn, so without this chain
    // the Tab key would jump between the two groups.
    ChainTabOrder(
        {Ed_Formel1, Ed_Formel2, Ed_Formel3, Ed_Start1, Ed_Start2, Ed_Start3, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    for (Edit* edit : {Ed_Formel1, Ed_Formel2, Ed_Formel3}) {
        // One handler serves the three edits and tells them apart by Sender.
        edit->OnEnter = [this](QObject* Sender) { Ed_Formel1Enter(Sender); };
        BindFormulaEdit(edit);
    }
    BindCloseButton(Btn_Fertig);
    BindOdeCommands();
}

// The base call comes first because the pen previews need the style record it loads. The lists
// created here live until FormClose, and list 0 holds x while lists 1 to 3 hold the y values.
void OdeSystemWindow::FormCreate() {
    OdeTopicForm::FormCreate();   // layout, style record 46
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    DrawPenPreview(*Image3, 3);
    for (auto& list : OdeSystemLists) list = std::make_unique<QStringList>();
    SetNumberMasks();
    for (MaskEdit* start : StartEdits()) start->SetText(QStringLiteral("0"));
    // These defaults list a point every 0.3, from 0 to 3.
    SetRangeTexts(QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("11"));
}

void OdeSystemWindow::FormClose(CloseAction& action) {
    for (auto& list : OdeSystemLists) list.reset();
    TopicForm::FormClose(action);
    // Cleared only if it still points here, so a different window registered meanwhile keeps its
    // entry.
    if (gOdeSystemWindow == this) gOdeSystemWindow = nullptr;
}

// Falls back to the first edit when neither of the other markers is checked. The formula picker
// uses this too, when the focus has already left the edit.
Edit* OdeSystemWindow::MarkedFormulaEdit() const {
    if (Rb_2->Checked()) return Ed_Formel2;
    if (Rb_3->Checked()) return Ed_Formel3;
    return Ed_Formel1;
}

// Another Sender leaves the markers unchanged.
void OdeSystemWindow::Ed_Formel1Enter(QObject* Sender) {
    if (Sender == Ed_Formel1) Rb_1->SetChecked(true);
    if (Sender == Ed_Formel2) Rb_2->SetChecked(true);
    if (Sender == Ed_Formel3) Rb_3->SetChecked(true);
}

// Accepts one to three equations filled in from the top without gaps, none using a Y index above
// their number. It shows one message for the first rule broken and returns false; on the way it
// sets OdeSystemCount, which the run and the graph hand-off read.
bool OdeSystemWindow::CheckEquations(const std::array<QString, 3>& formulas) {
    int count = 0;
    for (const QString& f : formulas) count += f.isEmpty() ? 0 : 1;
    if (count == 0) {
        ShowCatalogueMessage(kMessageNoSystem, {}, MsgDlgType::Error);
        return false;
    }
    OdeSystemCount = static_cast<std::uint8_t>(count);
    int highest = 0;
    for (int k = 0; k < 3; ++k) {
        if (formulas[k].isEmpty()) continue;
        // Y1 to Y3 have become X by now, so X is the one letter allowed; a Y without such an index
        // remains as a letter outside the list.
        if (!CheckFormula({QStringLiteral("X")}, SystemCheckText(formulas[k], highest))) {
            ShowCatalogueMessage(kMessageFormulaIncorrect, {EquationName(k + 1), QString()}, MsgDlgType::Error);
            return false;
        }
    }
    // Two equations that mention Y3 give 2 < 3. This test precedes the one for gaps, so a single
    // "Y2" in the second field (count 1, highest 2) gets this message and not the one about the
    // order.
    if (count < highest) {
        ShowCatalogueMessage(kMessageVariablesBeyondCount, {}, MsgDlgType::Error);
        return false;
    }
    // Three equations cannot leave a gap, so only one and two need testing.
    if ((count == 1 && formulas[0].isEmpty()) || (count == 2 && (formulas[0].isEmpty() || formulas[1].isEmpty()))) {
        ShowCatalogueMessage(kMessageFromTopDown, {}, MsgDlgType::Error);
        return false;
    }
    return true;
}

void OdeSystemWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // RunSystem processes events while it integrates, so the button can be clicked again during a
    // run; that click is dropped here.
    if (Busy) return;
    Lb_Ausgabe->Clear();
    // Empties the lists but keeps the objects, which RunSystem appends to without testing them.
    for (auto& list : OdeSystemLists)
        if (list) list->clear();
    const std::array<QString, 3> formulas = {Trim(Ed_Formel1->Text()), Trim(Ed_Formel2->Text()),
                                             Trim(Ed_Formel3->Text())};
    if (!CheckEquations(formulas)) {
        // The old points are gone, so the graph is locked as well.
        GraphAllowed = 0;
        return;
    }
    // The system integrator works in double precision.
    long double from = 0, to = 0;
    std::array<double, 3> start{};
    int n = 0;
    // The start values are read inside the callback, as part of ReadRange; if it returns false,
    // nothing is integrated and the results stay empty.
    if (!ReadRange(from, to, n, [&] {
            start = {static_cast<double>(FieldNumber(Ed_Start1)), static_cast<double>(FieldNumber(Ed_Start2)),
                     static_cast<double>(FieldNumber(Ed_Start3))};
        }))
        return;
    if (!PointCountAllowed(n)) return;
    const double a = static_cast<double>(from), b = static_cast<double>(to);
    // Stored once all input has passed, so the kept range belongs to the run that follows.
    rangeStart_ = a;
    rangeEnd_ = b;
    RunSystem(formulas, a, b, start, n);
}

// Integrates and fills two outputs point by point: the visible rows and the number lists for the
// graph. BeginRun and EndRun enclose the work, and EndRun is also reached after an abort or a
// number fault.
void OdeSystemWindow::RunSystem(const std::array<QString, 3>& formulas, double a, double b,
                         const std::array<double, 3>& start, int n) {
    const std::array<QString, 3> runTexts = {SystemRunText(formulas[0]), SystemRunText(formulas[1]),
                                             SystemRunText(formulas[2])};
    BeginRun();
    // Processing events may close and delete the window; the QPointer then becomes null, which
    // `this` would not show.
    const QPointer<OdeSystemWindow> self(this);
    const auto aborted = [this, &self] {
        ProcessMessages();
        return !self || AbortRequested;
    };
    const int count = OdeSystemCount;
    // The graph lists get plain number texts even where the row says " infinitely +", because the
    // curve painter parses them with StrToFloat and would throw on words. x is stored in its
    // general form, not cut to the 5 decimals shown. Values beyond `count` are left out.
    const auto list = [this, count](double x, const std::array<double, 3>& v) {
        QString row = FloatToStrF(x, ffFixed, 12, 5);
        OdeSystemLists[0]->append(FloatToStr(x));
        for (int i = 0; i < count; ++i) {
            row += u'\t' + OdeRowValueText(v[i]);
            OdeSystemLists[i + 1]->append(FloatToStrF(v[i], ffFixed, 12, 5));
        }
        // The list shows the row itself, with the rows that follow it within
        // its pace: a repaint of its own at every point would cost more than
        // the point.
        Lb_Ausgabe->Items().Add(row);
    };
    const std::array<SystemSlope, 3> f = {SystemSlope(runTexts[0]), SystemSlope(runTexts[1]), SystemSlope(runTexts[2])};
    // Captures f by reference, which holds because f outlives the solver call below.
    const auto slope = [&f](int i, const std::array<double, 3>& v, double x) { return f[static_cast<std::size_t>(i)](x, v); };
    OdeRunEnd end = OdeRunEnd::NotRun;
    try {
        // All three components are integrated, whatever the count: an empty equation runs as "0",
        // so its value rests at the start value and is not listed.
        end = SolveOdeSystem(slope, a, b, start, n, 3, kOdeSubSteps, aborted, list);
    } catch (const Error& error) {
        // The rows listed before the fault stay.
        if (self) ShowErrorMessage(error.Message());
    }
    // Must precede any use of a member, as the window may be gone.
    if (!self) return;
    // Goes into the visible list alone; in OdeSystemLists this text would be taken for a point.
    if (end == OdeRunEnd::Aborted) Lb_Ausgabe->Items().Add(QStringLiteral("Calculation aborted"));
    EndRun();
}

void OdeSystemWindow::CompleteGraphHandOff(GraphHandOff& handOff) {
    // One curve per equation.
    if (OdeSystemCount > 1) handOff.Items << QStringLiteral("1");
    if (OdeSystemCount > 2) handOff.Items << QStringLiteral("2");
}

void OdeSystemWindow::Formelspeichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // The text to be saved keeps its Y1, Y2 and Y3; the form with X serves for the check alone.
    const QString formula = Trim(MarkedFormulaEdit()->Text());
    int highest = 0;
    const bool valid =
        CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, SystemCheckText(formula, highest));
    const QString path = SystemFormulaFilePath();
    RunFormulaListSavePlan(PlanListFileSave(formula, valid, QStringLiteral("Differential equation "), path), path);
}

// n is 1 or 2 and is not tested before it indexes the table. The example is calculated at once.
void OdeSystemWindow::FillExample(int n) {
    const SystemExample& e = kExamples[n - 1];
    Chb_Bereich->SetChecked(false);
    SetNumberMasks();
    Lb_Ausgabe->Clear();
    Edit* edits[] = {Ed_Formel1, Ed_Formel2, Ed_Formel3};
    MaskEdit* starts[] = {Ed_Start1, Ed_Start2, Ed_Start3};
    for (int i = 0; i < 3; ++i) {
        edits[i]->SetText(QString::fromUtf16(e.formulas[i]));
        starts[i]->SetText(DecimalToLocale(QString::fromUtf16(e.starts[i])));
    }
    // The point count is a whole number and needs no decimal conversion.
    SetRangeTexts(DecimalToLocale(QString::fromUtf16(e.from)), DecimalToLocale(QString::fromUtf16(e.to)),
                  QString::fromUtf16(e.points));
    // Goes through the ordinary handler, so an example passes the same checks as typed input.
    Btn_BerechnenClick(Btn_Berechnen);
    FocusTopPanel();
}

}  // namespace kv
