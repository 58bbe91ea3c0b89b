// "Differential equations second order" topic window: controls, the run of
// the chain integrator point by point, the graph hand-off, the formula file
// and the examples. The integrator is OdeIntegrators.
#include "topics/algebra/Unit132.h"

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
// tab stops (kResultTabWidth dialog units apart), the last one whole.
constexpr int kClientWidth = 700;
// Fixes the split of the lower half: the list takes 524 - 24 = 500 pixels, and the display group
// gets what is left of the client width.
constexpr int kResultsWidth = 524;
constexpr int kTopHeight = 404;
constexpr int kBottomHeight = 48;
constexpr int kResultTabWidth = 100;
constexpr int kMessageRangeReversed = 126;
constexpr int kMessageTooManyValues = 96;
constexpr char16_t kRangeMask[] = u"#99999,999;1; ";
constexpr char16_t kStepsMask[] = u"9999;1; ";
constexpr char16_t kEquationName[] = u"differential equation y\u00B4\u00B4";

constexpr PrintCommand kPrint132[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportSecondOrderEquation, 1},
};

// Enter in the last field returns to the formula. Both names are object names given to Make in
// BuildTopPanel and have to change together with them.
constexpr EnterJump kJumps132[] = {{"Ed_Anz", "Ed_Formel1"}};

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
    // The texts go to the fields one by one in FillExample: y0 is the start value of y, y10 that
    // of y', and points fills Ed_Anz.
    const char16_t *formula, *y0, *y10, *from, *to, *points;
};
// The first formula begins with a blank, which does no harm because the calculation trims the
// field text. At its start point, with y = 1 and y' = 2, it gives y'' = 0.4 - sin(0.5), about
// -0.08.
constexpr SecondOrderExample kExamples[] = {
    {u" 0.2*Y1-SIN(Y/2)", u"1", u"2", u"1", u"10", u"20"},
    {u"Y1*COS(Y-Y1)", u"1", u"3", u"1", u"2", u"20"},
};

}  // namespace

QString SecondOrderFormulaFilePath() { return ProgramFolder + QStringLiteral("/Files/fordgl2.fdd"); }

TForm132::TForm132(QWidget* parent) : OdeTopicForm(parent, kValues132, {true, false}) {
    setObjectName(QStringLiteral("Form132"));
    BuildOdeMenus();
    // Sets Pan_Oben and Pan_Unten, which the two builders after it use as parents; neither can run
    // earlier.
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildBottomButtons(Pan_Unten, kClientWidth, Btn_Berechnen, &Btn_Graph, Btn_Fertig, Image3);
    BindHandlers();
}

void TForm132::BuildTopPanel() {
    // The edits and the result list stand on the panel over their groups: the
    // layout pass moves them by name, with the groups.
    constexpr int groupWidth = kClientWidth - 16;
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, groupWidth, 74},
                               QStringLiteral("Differential equation of form y'' = f(x;y;y')"));
    Make<Label>(Groupbox1, "Label1", {12, 26, 40, 16}, QStringLiteral("y'' ="));
    Ed_Formel1 = Make<Edit>(Pan_Oben, "Ed_Formel1", {8 + 52, 4 + 22, groupWidth - 64, 22});
    Ed_Formel1->SetPopupMenu(Pop_Speichern);
    Make<Label>(Groupbox1, "Label9", {52, 52, groupWidth - 64, 16},
                QStringLiteral("Designations:   X = x    Y = y    Y1 = y'"));

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 82, 200, 80}, QStringLiteral("Initial values"));
    Make<Label>(Groupbox2, "Label2", {12, 26, 80, 16}, QStringLiteral("y(x) = y ="));
    // The first number of each sum is the corner of the group, the second the offset inside it: 8
    // + 100 and 82 + 22 give (108, 104). The same pattern holds for the other edits, so a group
    // can't be moved without them.
    Ed_Start1 = Make<MaskEdit>(Pan_Oben, "Ed_Start1", {8 + 100, 82 + 22, 84, 22});
    Make<Label>(Groupbox2, "Label3", {12, 54, 86, 16}, QStringLiteral("y'(x) = y1 ="));
    Ed_Start2 = Make<MaskEdit>(Pan_Oben, "Ed_Start2", {8 + 100, 82 + 50, 84, 22});

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {216, 82, kClientWidth - 224, 80}, QStringLiteral("Range"));
    Make<Label>(Groupbox3, "Label4", {12, 26, 96, 16}, QStringLiteral("Range from x ="));
    Ed_Von_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Von_Anz", {216 + 110, 82 + 22, 84, 22});
    Make<Label>(Groupbox3, "Label5", {206, 26, 44, 16}, QStringLiteral("to x ="));
    Ed_Bis_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Bis_Anz", {216 + 256, 82 + 22, 84, 22});
    Make<Label>(Groupbox3, "Label6", {12, 54, 110, 16}, QStringLiteral("Number steps:"));
    Ed_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Anz", {216 + 110, 82 + 50, 50, 22});
    Ed_Anz->SetEditMask(QString::fromUtf16(kStepsMask));

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 166, kResultsWidth, 232}, QStringLiteral("Results"));
    Lb_Ausgabe = Make<ListBox>(Pan_Oben, "Lb_Ausgabe", {8 + 12, 166 + 40, kResultsWidth - 24, 182});
    // Must be set before TabStopPixels is asked below, because the headings are placed from that
    // width.
    Lb_Ausgabe->SetTabWidth(kResultTabWidth);
    // The headings stand over the list's tab stops.
    const int tab = static_cast<int>(Lb_Ausgabe->TabStopPixels());
    // The group starts at 8 and the list at 20, so a heading at 16 in the group stands at 24 on
    // the panel, 4 pixels inside the list's left edge. The other two keep this distance by adding
    // one and two tab widths.
    Make<Label>(Groupbox4, "Label7", {16, 20, 80, 16}, QStringLiteral("Position X"));
    Make<Label>(Groupbox4, "Label8", {16 + tab, 20, 40, 16}, QStringLiteral("Y"));
    Make<Label>(Groupbox4, "Label10", {16 + 2 * tab, 20, 40, 16}, QStringLiteral("Y1"));

    // The group starts at 524 + 16 = 540 and is 700 - 524 - 24 = 152 wide. It thus ends at 692,
    // leaving the same margin of 8 as on the left side.
    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {kResultsWidth + 16, 166, kClientWidth - kResultsWidth - 24, 232},
                               QStringLiteral("Display"));
    Make<Label>(Groupbox5, "Label11", {12, 26, 120, 16}, QStringLiteral("Solution curve"));
    Image1 = Make<Image>(Groupbox5, "Image1", {12, 48, 42, 12});
    Chb_Bereich = Make<CheckBox>(Groupbox5, "Chb_Bereich", {12, 76, 130, 20}, QStringLiteral("Mark range"));
}

void TForm132::BindHandlers() {
    BindNumberEdits({Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    QWidget::setTabOrder(Ed_Formel1, Ed_Start1);
    QWidget::setTabOrder(Ed_Start1, Ed_Start2);
    QWidget::setTabOrder(Ed_Start2, Ed_Von_Anz);
    QWidget::setTabOrder(Ed_Von_Anz, Ed_Bis_Anz);
    QWidget::setTabOrder(Ed_Bis_Anz, Ed_Anz);
    // The formula field is not in the BindNumberEdits call, so it gets the shared key handler by
    // hand. Without it Enter would not lead from the formula to the first start value.
    Ed_Formel1->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        NumberEditKeyDown(Sender, key, shift);
    };
    Ed_Formel1->OnKeyPress = [this](QObject* Sender, char16_t& key) { FormulaEditKeyPress(Sender, key); };
    ShowInCapitals(Ed_Formel1);
    Ed_Anz->OnExit = [this](QObject* Sender) { Ed_AnzExit(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    BindCloseButton(Btn_Fertig);
    for (MenuItem* item : {Formelholen1, Getformula1})
        item->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
    for (MenuItem* item : {Formelspeichern1, Saveformula1})
        item->OnClick = [this](QObject* Sender) { Formelspeichern1Click(Sender); };
    Beispiel1numerisch1->OnClick = [this](QObject* Sender) { Beispiel1numerisch1Click(Sender); };
    Beispiel2numerisch1->OnClick = [this](QObject* Sender) { Beispiel2numerisch1Click(Sender); };
    Beispiel1graphisch1->OnClick = [this](QObject* Sender) { Beispiel1graphisch1Click(Sender); };
    Beispiel2graphisch1->OnClick = [this](QObject* Sender) { Beispiel2graphisch1Click(Sender); };
}

// Called ahead of the texts in FormCreate and FillExample, so that each new value is entered under
// the mask. The count field keeps the separate mask set when it was built.
void TForm132::SetNumberMasks() {
    SetEditMasks({Ed_Von_Anz, Ed_Bis_Anz, Ed_Start2, Ed_Start1}, QString::fromUtf16(kRangeMask));
}

void TForm132::FormCreate() {
    TopicForm::FormCreate();   // layout, style record 45
    DrawPenPreview(*Image1, 1);
    // The three lists for x, y and y' live as long as the window is open. A calculation only
    // empties them and then appends, so they have to exist before the first run.
    for (auto& list : OdeSecondOrderLists) list = std::make_unique<QStringList>();
    GraphAllowed = 0;
    Busy = false;
    AbortRequested = false;
    SetNumberMasks();
    Ed_Start1->SetText(QStringLiteral("0"));
    Ed_Start2->SetText(QStringLiteral("0"));
    Ed_Von_Anz->SetText(QStringLiteral("0"));
    Ed_Bis_Anz->SetText(QStringLiteral("5"));
    Ed_Anz->SetText(QStringLiteral("11"));
    AlignMaskEditNumbers({Ed_Von_Anz, Ed_Bis_Anz, Ed_Start2, Ed_Start1});
}

void TForm132::FormClose(CloseAction& action) {
    // After this the pointers are null. Btn_BerechnenClick tests for that when it empties the
    // lists, but its row function does not, so no point may be reported once the window has
    // closed.
    for (auto& list : OdeSecondOrderLists) list.reset();
    TopicForm::FormClose(action);
    // Another instance may have been stored in Form132 meanwhile; its pointer is left alone.
    if (Form132 == this) Form132 = nullptr;
}

void TForm132::Ed_AnzExit(QObject* Sender) {
    (void)Sender;
    const QString text = StripBlanks(Ed_Anz->Text());
    // An empty field and a zero become 10, which is not the 11 the window opens with. Text that is
    // no whole number gives -1, stays in the field and is reported by StrToInt at the next
    // calculation.
    if (text.isEmpty() || StrToIntDef(text, -1) == 0) Ed_Anz->SetText(QStringLiteral("10"));
}

void TForm132::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // Messages are pumped during the integration, so a second click can get here while the first
    // run is still on the stack. Going on would empty the lists that run is filling.
    if (Busy) return;
    // The old results go before the input is checked, so after a refused formula or field both the
    // display and the point lists are empty.
    Lb_Ausgabe->Clear();
    for (auto& list : OdeSecondOrderLists)
        if (list) list->clear();
    const QString formula = Trim(Ed_Formel1->Text());
    const QString name = QString::fromUtf16(kEquationName);
    if (StripBlanks(formula).isEmpty()) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error);
        return;
    }
    // Y1 is allowed in the formula but is not among the two names passed here. The check therefore
    // works on the text made by SecondOrderCheckText and not on what the user typed.
    if (!CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, SecondOrderCheckText(formula))) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error);
        GraphAllowed = 0;
        return;
    }
    long double a = 0, b = 0;
    // Index 0 is y and index 1 is y' at the start of the range. The array has room for the highest
    // order the integrator takes; entries beyond these two stay zero.
    std::array<long double, kOdeMostOrder> start{};
    int n = 0;
    try {
        a = FieldNumber(Ed_Von_Anz);
        b = FieldNumber(Ed_Bis_Anz);
        // Equal ends are accepted; only a start beyond the end is refused. GraphAllowed is cleared
        // so that a graph command waiting for this calculation ends.
        if (a > b) {
            ShowCatalogueMessage(kMessageRangeReversed, {}, MsgDlgType::Error);
            GraphAllowed = 0;
            return;
        }
        // Converted inside the same try block as the other fields, so an entry that is no whole
        // number ends in the message below and not in an exception leaving the click handler.
        n = StrToInt(StripBlanks(Ed_Anz->Text()));
        start[0] = FieldNumber(Ed_Start1);
        start[1] = FieldNumber(Ed_Start2);
    } catch (const Error& error) {
        GraphAllowed = 0;
        ShowErrorMessage(error.Message());
        return;
    }
    // The integration keeps at most 2048 points; more would compute nothing.
    if (n > kOdeMostPoints) {
        ShowCatalogueMessage(kMessageTooManyValues, {IntToStr(kOdeMostPoints)}, MsgDlgType::Error);
        GraphAllowed = 0;
        return;
    }
    // Written after the last check, so a refused input does not change the range that
    // Btn_GraphClick hands on as markers.
    rangeStart_ = static_cast<double>(a);
    rangeEnd_ = static_cast<double>(b);
    const QString runText = SecondOrderRunText(formula);
    // A letter U in the converted text is the sign that the equation uses y'. It decides whether
    // the third column of the results is filled.
    const bool usesSlope = runText.contains(u'U');

    Lb_Ausgabe->SetTabWidth(kResultTabWidth);
    SetScreenCursor(CursorShape::HourGlass);
    AbortRequested = false;
    Busy = true;
    RadianMode = 1;
    // While the run goes on, "Cl&ose" only stops it.
    Btn_Fertig->SetModalResult(mrNone);
    const QPointer<TForm132> self(this);
    // Called by the integrator during the run. It lets waiting clicks through and then reports
    // whether to stop; self has to be tested first, because AbortRequested can't be read once the
    // window is destroyed.
    const auto aborted = [this, &self] {
        ProcessMessages();
        return !self || AbortRequested;
    };
    // Receives each computed point from the integrator. It uses the window and the lists without
    // testing them, so it must not be called after aborted has returned true.
    const auto list = [this, usesSlope](long double x, long double y, long double y1) {
        // Without y' in the equation the column stays blank in the display, yet the value is still
        // stored in the third list below.
        const QString y1Text = usesSlope ? OdeRowValueText(y1) : QString();
        // The tabs match the tab stops under the headings. The x value is written with five
        // decimals, so 2 appears as a 2 followed by five zeros.
        Lb_Ausgabe->Items().Add(u' ' + FloatToStrF(x, ffFixed, 12, 5) + u'\t' + OdeRowValueText(y) + u'\t' + y1Text);
        Lb_Ausgabe->update();
        // The lists get the numbers through FloatToStr and not the shortened texts of the row, so
        // the stored points are not limited to the five decimals shown for x.
        OdeSecondOrderLists[0]->append(FloatToStr(x));
        OdeSecondOrderLists[1]->append(FloatToStr(y));
        OdeSecondOrderLists[2]->append(FloatToStr(y1));
    };
    const SecondOrderSlope f(runText);
    // Adapts the argument order: the integrator passes the state and then x, while f takes x, y
    // and y'. It holds f by reference, so f must outlive the run, as it does in this scope.
    const auto slope = [&f](const std::array<long double, kOdeMostOrder>& v, long double x) { return f(x, v[0], v[1]); };
    // The 2 is the order of the equation and tells how many entries of start count. The call
    // returns only when the run has ended, been stopped or overflowed.
    const OdeRunEnd end = SolveOdeChain(slope, a, b, start, n, 2, kOdeSubSteps, aborted, list);
    // The window may have been destroyed while messages were pumped. Everything below uses
    // members, so nothing may be moved above this test.
    if (!self) return;
    if (end == OdeRunEnd::Aborted) Lb_Ausgabe->Items().Add(QStringLiteral("Calculation aborted"));
    // The points listed before the overflow stay, and this row marks where the run broke off. Both
    // this and an abort still pass through the reset of the cursor, the button and Busy below.
    if (end == OdeRunEnd::Overflow) Lb_Ausgabe->Items().Add(QStringLiteral("Overflow"));
    SetScreenCursor(CursorShape::Default);
    Btn_Fertig->SetModalResult(mrCancel);
    Busy = false;
}

void TForm132::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    // Needed although the calculation makes the same test: that one returns without clearing
    // GraphAllowed, and the graph window would then open on emptied lists.
    if (StripBlanks(Ed_Formel1->Text()).isEmpty()) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(kEquationName), QString()},
                             MsgDlgType::Error);
        return;
    }
    GraphAllowed = 1;
    const QPointer<TForm132> self(this);
    // For a graphic example nothing is calculated here; the lists and the stored range are taken
    // as they stand. In the other cases the current fields are worked out anew, so the curve
    // matches what they show.
    if (!IsGraphicExampleSender(Sender)) Btn_BerechnenClick(Btn_Berechnen);
    // Stops if the window went away or the input was refused. An abort or an overflow does not
    // clear GraphAllowed, so a partly computed curve is still drawn.
    if (!self || GraphAllowed != 1) return;
    MarkerX1 = rangeStart_;
    MarkerX2 = rangeEnd_;
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
    GraphHandOff handOff;
    handOff.FormulaListMode = 0;
    ShowInGraphWindow(handOff);
}

void TForm132::Formelholen1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    OpenDifferentialEquationFormulas();
}

void TForm132::Formelspeichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    const QString formula = Trim(Ed_Formel1->Text());
    // The same check as before a calculation, but without a message of its own; the result goes
    // into the plan together with the formula as typed, not the converted text.
    const bool valid = CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, SecondOrderCheckText(formula));
    const QString path = SecondOrderFormulaFilePath();
    RunFormulaListSavePlan(PlanListFileSave(formula, valid, QString::fromUtf16(kEquationName), path), path);
}

// Expects 1 or 2, as the number less one is used directly as an index without a test.
void TForm132::FillExample(int n) {
    const SecondOrderExample& e = kExamples[n - 1];
    Chb_Bereich->SetChecked(false);
    SetNumberMasks();
    Lb_Ausgabe->Clear();
    QString formula = QString::fromUtf16(e.formula);
    // With a decimal comma " 0.2*Y1-SIN(Y/2)" becomes " 0,2*Y1-SIN(Y/2)"; the second example has
    // no decimals and is unchanged.
    if (DecimalComma == 1) formula.replace(u'.', u',');
    Ed_Formel1->SetText(formula);
    Ed_Start1->SetText(DecimalToLocale(QString::fromUtf16(e.y0)));
    Ed_Start2->SetText(DecimalToLocale(QString::fromUtf16(e.y10)));
    Ed_Von_Anz->SetText(DecimalToLocale(QString::fromUtf16(e.from)));
    Ed_Bis_Anz->SetText(DecimalToLocale(QString::fromUtf16(e.to)));
    Ed_Anz->SetText(QString::fromUtf16(e.points));
    AlignMaskEditNumbers({Ed_Start1, Ed_Start2, Ed_Von_Anz, Ed_Bis_Anz});
    // Comes last because the calculation takes its input from the fields filled above. It returns
    // at once if a run is still going on.
    Btn_BerechnenClick(Btn_Berechnen);
}

}  // namespace kv
