// "Differential equations second order" topic window: controls, the run of
// the chain integrator point by point, the graph hand-off, the formula file
// and the examples. The integrator is OdeIntegrators.
#include "topics/algebra/SecondOrderOdeWindow.h"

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
#include "topics/algebra/OdeIntegrators.h"
#include "topics/algebra/OdeWindowSupport.h"
#include "topics/calculus/FormulaListPicker.h"

namespace kv {

namespace {

// Wide enough for the results list to show its three columns at the list's
// tab stops (kOdeResultTabWidth dialog units apart), the last one whole.
constexpr int kClientWidth = 700;
// The list inside is 24 narrower, 500 wide. Groupbox5 takes what is left of the client width: 700
// - 524 - 24 = 152.
constexpr int kResultsWidth = 524;
// The lowest groups start at 166 and are 232 high, so they end at 398 and leave 6 below them.
constexpr int kTopHeight = 404;
constexpr char16_t kEquationName[] = u"differential equation y\u00B4\u00B4";

constexpr PrintCommand kPrint132[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportSecondOrderEquation, 1},
};

constexpr EnterJump kJumps132[] = {{"Ed_Anz", "Ed_Formel1"}};

// LayoutNames, FocusPanel and the Enter jumps refer to controls by the object names given when
// they are made. A control renamed in BuildTopPanel has to be renamed here too.
constexpr TopicWindowValues kValues132{
    .Unit = 132,
    .Caption = u"Differential equations second order",
    .StatusText = u" Differential equations second order",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4520,
    .StyleIndex = 45,
    .HasBusy = true,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Formel1 Ed_Start1 Ed_Von_Anz Ed_Bis_Anz "
                   u"Ed_Anz Lb_Ausgabe Ed_Start2",
    .Print = kPrint132,
    .FocusPanel = "Pan_Oben",
    .EnterJumps = kJumps132,
};

// The inputs of the numeric examples, written with a decimal point.
struct SecondOrderExample {
    const char16_t *formula, *y0, *y10, *from, *to, *points;
};
// FillExample picks an entry by its number counted from 1. The blank before the first formula does
// no harm, since the calculation trims the text.
constexpr SecondOrderExample kExamples[] = {
    {u" 0.2*Y1-SIN(Y/2)", u"1", u"2", u"1", u"10", u"20"},
    {u"Y1*COS(Y-Y1)", u"1", u"3", u"1", u"2", u"20"},
};

}  // namespace

QString SecondOrderFormulaFilePath() { return ProgramFolder + QStringLiteral("/Files/fordgl2.fdd"); }

SecondOrderOdeWindow::SecondOrderOdeWindow(QWidget* parent) : OdeTopicForm(parent, kValues132, {true, false}) {
    setObjectName(QStringLiteral("Form132"));
    // Called here and not left to the base constructor: while the base is being constructed,
    // virtual calls do not yet reach the BuildTopPanel and BindHandlers of this class.
    BuildOdeWindow(kClientWidth, kTopHeight, Image3);
}

void SecondOrderOdeWindow::BuildTopPanel() {
    // The edits and the result list stand on the panel over their groups: the
    // layout pass moves them by name, with the groups.
    constexpr int groupWidth = kClientWidth - 16;
    Ed_Formel1 = BuildFormulaGroup(Pan_Oben, Groupbox1, groupWidth, 74,
                                   QStringLiteral("Differential equation of form y'' = f(x;y;y')"),
                                   QStringLiteral("y'' ="), 40, "Ed_Formel1", Pop_Speichern);
    Make<Label>(Groupbox1, "Label9", {52, 52, groupWidth - 64, 16},
                QStringLiteral("Designations:   X = x    Y = y    Y1 = y'"));

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 82, 200, 80}, QStringLiteral("Initial values"));
    Make<Label>(Groupbox2, "Label2", {12, 26, 80, 16}, QStringLiteral("y(x) = y ="));
    // The parent is the panel, so the position is the corner of Groupbox2 plus the offset in it: 8
    // + 100 = 108 and 82 + 22 = 104. Moving the group means changing these sums as well.
    Ed_Start1 = Make<MaskEdit>(Pan_Oben, "Ed_Start1", {8 + 100, 82 + 22, 84, 22});
    Make<Label>(Groupbox2, "Label3", {12, 54, 86, 16}, QStringLiteral("y'(x) = y1 ="));
    Ed_Start2 = Make<MaskEdit>(Pan_Oben, "Ed_Start2", {8 + 100, 82 + 50, 84, 22});

    BuildRangeGroup(216, 82, kClientWidth - 224, 80, 4, QStringLiteral("Number steps:"));

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 166, kResultsWidth, 232}, QStringLiteral("Results"));
    Lb_Ausgabe = Make<ListBox>(Pan_Oben, "Lb_Ausgabe", {8 + 12, 166 + 40, kResultsWidth - 24, 182});
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
    // The tab width has to be set before TabStopPixels is read below, because the headings take
    // their positions from it.
    Lb_Ausgabe->SetTabWidth(kOdeResultTabWidth);
    // The headings stand over the list's tab stops.
    const int tab = static_cast<int>(Lb_Ausgabe->TabStopPixels());
    Make<Label>(Groupbox4, "Label7", {16, 20, 80, 16}, QStringLiteral("Position X"));
    Make<Label>(Groupbox4, "Label8", {16 + tab, 20, 40, 16}, QStringLiteral("Y"));
    Make<Label>(Groupbox4, "Label10", {16 + 2 * tab, 20, 40, 16}, QStringLiteral("Y1"));

    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {kResultsWidth + 16, 166, kClientWidth - kResultsWidth - 24, 232},
                               QStringLiteral("Display"));
    Make<Label>(Groupbox5, "Label11", {12, 26, 120, 16}, QStringLiteral("Solution curve"));
    Image1 = Make<Image>(Groupbox5, "Image1", {12, 48, 42, 12});
    Chb_Bereich = Make<CheckBox>(Groupbox5, "Chb_Bereich", {12, 76, 130, 20}, QStringLiteral("Mark range"));
}

void SecondOrderOdeWindow::BindHandlers() {
    // The formula edit is left out because it holds free text; it gets its own binding below.
    BindNumberEdits({Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    ChainTabOrder({Ed_Formel1, Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    BindFormulaEdit(Ed_Formel1);
    BindCloseButton(Btn_Fertig);
    BindOdeCommands();
}

void SecondOrderOdeWindow::FormCreate() {
    OdeTopicForm::FormCreate();   // layout, style record 45
    // Follows the base call because the preview shows the pen of the style record set up there.
    DrawPenPreview(*Image1, 1);
    // The lists must exist before the first calculation: the row callback of the run appends to
    // them without testing the pointers.
    for (auto& list : OdeSecondOrderLists) list = std::make_unique<QStringList>();
    SetNumberMasks();
    Ed_Start1->SetText(QStringLiteral("0"));
    Ed_Start2->SetText(QStringLiteral("0"));
    SetRangeTexts(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("11"));
}

void SecondOrderOdeWindow::FormClose(CloseAction& action) {
    // A reset list reads as null, which the graph topic takes as no points.
    for (auto& list : OdeSecondOrderLists) list.reset();
    TopicForm::FormClose(action);
    // The global pointer is cleared only if it still names this window, so another window that has
    // taken its place stays reachable.
    if (gSecondOrderOdeWindow == this) gSecondOrderOdeWindow = nullptr;
}

void SecondOrderOdeWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The run processes messages between its steps, so a second click can arrive in the middle of
    // it. It is turned away here, before it could clear the lists being filled.
    if (Busy) return;
    Lb_Ausgabe->Clear();
    // Old results go before the input is checked. A refused formula or range therefore leaves an
    // empty list and not the points of an earlier equation.
    for (auto& list : OdeSecondOrderLists)
        if (list) list->clear();
    const QString formula = Trim(Ed_Formel1->Text());
    const QString name = QString::fromUtf16(kEquationName);
    if (!FormulaGiven(formula, name)) return;
    // Only X and Y are named as variables, so the formula passes through SecondOrderCheckText
    // first instead of being checked as typed with its Y1.
    if (!CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, SecondOrderCheckText(formula))) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error);
        GraphAllowed = 0;
        return;
    }
    long double a = 0, b = 0;
    // The array has room for the highest order of the integrator and starts as zeros; this
    // equation fills the first two places, y and y'. They are set by the function given to
    // ReadRange and count only when that returns true.
    std::array<long double, kOdeMostOrder> start{};
    int n = 0;
    if (!ReadRange(a, b, n, [&] {
            start[0] = FieldNumber(Ed_Start1);
            start[1] = FieldNumber(Ed_Start2);
        }))
        return;
    if (!PointCountAllowed(n)) return;
    rangeStart_ = static_cast<double>(a);
    rangeEnd_ = static_cast<double>(b);
    const QString runText = SecondOrderRunText(formula);
    // Decides whether the third column is shown. Without a U in the run text the column stays
    // blank, yet the third text list still receives every y'.
    const bool usesSlope = runText.contains(u'U');

    // Set for each run so that SIN and COS take radians whatever mode was in force before.
    RadianMode = 1;
    BeginRun();
    // Processing messages can close and destroy the window during the run. The guarded pointer
    // then turns null, while a plain this would dangle.
    const QPointer<SecondOrderOdeWindow> self(this);
    const auto aborted = [this, &self] {
        ProcessMessages();
        // The order matters: AbortRequested is a member and may be read only while the window
        // still exists.
        return !self || AbortRequested;
    };
    const auto list = [this, usesSlope](long double x, long double y, long double y1) {
        const QString y1Text = usesSlope ? OdeRowValueText(y1) : QString();
        // The list shows the row itself, with the rows that follow it within
        // its pace: a repaint of its own at every point would cost more than
        // the point.
        Lb_Ausgabe->Items().Add(u' ' + FloatToStrF(x, ffFixed, 12, 5) + u'\t' + OdeRowValueText(y) + u'\t' + y1Text);
        // The lists keep the general number text and not the rounded one of the row: an x of 1/3
        // is listed as 0.33333 but stored with more digits for the graph.
        OdeSecondOrderLists[0]->append(FloatToStr(x));
        OdeSecondOrderLists[1]->append(FloatToStr(y));
        OdeSecondOrderLists[2]->append(FloatToStr(y1));
    };
    const SecondOrderSlope f(runText);
    // The chain has v[0] = y and v[1] = y'. The formula supplies the derivative of the last
    // member, y''.
    const auto slope = [&f](const std::array<long double, kOdeMostOrder>& v, long double x) { return f(x, v[0], v[1]); };
    const OdeRunEnd end = SolveOdeChain(slope, a, b, start, n, 2, kOdeSubSteps, aborted, list);
    // Nothing of the window may be touched once it is gone, not even to end the run.
    if (!self) return;
    // The closing remark is added to the visible list alone. The three text lists keep only
    // numbers, and the points found before the stop remain.
    if (end == OdeRunEnd::Aborted) Lb_Ausgabe->Items().Add(QStringLiteral("Calculation aborted"));
    if (end == OdeRunEnd::Overflow) Lb_Ausgabe->Items().Add(QStringLiteral("Overflow"));
    EndRun();
}

bool SecondOrderOdeWindow::GraphInputGiven() { return FormulaGiven(Ed_Formel1->Text(), QString::fromUtf16(kEquationName)); }

void SecondOrderOdeWindow::Formelspeichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    const QString formula = Trim(Ed_Formel1->Text());
    // An invalid formula does not end the handler here: the result of the check goes into the
    // plan, which covers both outcomes.
    const bool valid = CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, SecondOrderCheckText(formula));
    const QString path = SecondOrderFormulaFilePath();
    RunFormulaListSavePlan(PlanListFileSave(formula, valid, QString::fromUtf16(kEquationName), path), path);
}

void SecondOrderOdeWindow::FillExample(int n) {
    // There is no range check, so n must be 1 or 2.
    const SecondOrderExample& e = kExamples[n - 1];
    Chb_Bereich->SetChecked(false);
    SetNumberMasks();
    Lb_Ausgabe->Clear();
    QString formula = QString::fromUtf16(e.formula);
    // With a decimal comma 0.2*Y1 becomes 0,2*Y1. Replacing every point is right only while the
    // example formulas use points for decimals alone.
    if (DecimalComma == 1) formula.replace(u'.', u',');
    Ed_Formel1->SetText(formula);
    Ed_Start1->SetText(DecimalToLocale(QString::fromUtf16(e.y0)));
    Ed_Start2->SetText(DecimalToLocale(QString::fromUtf16(e.y10)));
    SetRangeTexts(DecimalToLocale(QString::fromUtf16(e.from)), DecimalToLocale(QString::fromUtf16(e.to)),
                  QString::fromUtf16(e.points));
    Btn_BerechnenClick(Btn_Berechnen);
}

}  // namespace kv
