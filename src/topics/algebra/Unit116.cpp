// "Differential equations first order" topic window: controls, the
// calculation run point by point, the graph hand-off, the formula file and
// the examples. The Runge-Kutta steps come from RungeKutta.
#include "topics/algebra/Unit116.h"

#include <QCloseEvent>
#include <QPointer>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/RungeKutta.h"
#include "topics/calculus/FormulaListPicker.h"
#include "topics/algebra/Unit23.h"

namespace kv {

namespace {

// Runs an initial value problem of first order from typed fields to a list of points and on to the
// graph window. Btn_BerechnenClick checks the formula, reads the range, start value and step
// count, then lets RunPoints advance the solver and write each point both to the visible list and
// to OdeFirstOrderLists. Btn_GraphClick starts the same calculation, then passes the range on as
// MarkerX1 and MarkerX2 and opens the graph. Busy blocks a second run while messages are pumped,
// AbortRequested stops a running one, and GraphAllowed tells the graph command whether the input
// was accepted.
constexpr int kClientWidth = 560;
constexpr int kTopHeight = 382;
constexpr int kBottomHeight = 48;
constexpr int kResultTabWidth = 100;
constexpr int kMessageRangeReversed = 126;
constexpr std::uint16_t kEnter = 13;
constexpr char16_t kRangeMask[] = u"#99999,999;1; ";
constexpr char16_t kStepsMask[] = u"9999;1; ";
// Used twice: as the first text of the step field and as the replacement when the field is left
// empty or at zero.
constexpr char16_t kDefaultSteps[] = u"10";
constexpr char16_t kEquationName[] = u"Differential equation dy";

constexpr PrintCommand kPrint116[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFirstOrderEquation, 1},
};

// The entries of LayoutNames repeat the object names given to Make in BuildTopPanel. A control
// renamed in one place has to be renamed in the other, or the layout pass no longer finds it.
constexpr TopicWindowValues kValues116{
    .Unit = 116,
    .Caption = u"Differential equations first order",
    .StatusText = u" Differential equations first order",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4510,
    .StyleIndex = 32,
    .HasBusy = true,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Formel Ed_Start Ed_Von_Anz Ed_Bis_Anz "
                   u"Ed_Anz Lb_Ausgabe",
    .Print = kPrint116,
    .FocusPanel = "Pan_Oben",
};

// The inputs of the numeric examples, written with a decimal point.
struct FirstOrderExample {
    const char16_t* formula;
    const char16_t* start;
    const char16_t* from;
    const char16_t* to;
    const char16_t* steps;
};
// FillExample picks an entry by its number minus one. The first entry covers 1 to 10 in 20 steps,
// so the step width is 9 / 20 = 0.45 and 21 points are listed; the second covers -1 to 5 in 50
// steps, so 6 / 50 = 0.12 and 51 points.
constexpr FirstOrderExample kExamples[] = {
    {u"-0.4*X^2+0.4*Y", u"1", u"1", u"10", u"20"},
    {u"SIN(X*2+0.2*Y)", u"2", u"-1", u"5", u"50"},
};

// The formula in the locale's form: every decimal point a comma when the
// locale writes numbers with one.
QString LocaleFormula(const char16_t* formula) {
    QString text = QString::fromUtf16(formula);
    // With a decimal comma "-0.4*X^2+0.4*Y" becomes "-0,4*X^2+0,4*Y"; otherwise the text stays as
    // it is. The replacement is blind to context, so an example formula may use a point for
    // decimals only.
    if (DecimalComma == 1) text.replace(u'.', u',');
    return text;
}

// The masked fields may hold blanks, which are taken out before the conversion. Text that is no
// number raises an Error, so calls belong inside a try block as in Btn_BerechnenClick.
long double ReadNumber(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

}  // namespace

QString FirstOrderFormulaFilePath() { return ProgramFolder + QStringLiteral("/Files/fordgl.fdd"); }

// The order of the steps matters: the panels must exist before anything is placed on them, and
// BindHandlers comes last because it dereferences the edits and buttons made by the steps before
// it.
TForm116::TForm116(QWidget* parent) : OdeTopicForm(parent, kValues116, {false, true}) {
    setObjectName(QStringLiteral("Form116"));
    BuildOdeMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildBottomButtons(Pan_Unten, kClientWidth, Btn_Berechnen, &Btn_Graph, Btn_Fertig, Image3);
    BindHandlers();
}

void TForm116::BuildTopPanel() {
    // The edits and the result list stand on the panel over their groups: the
    // layout pass moves them by name, with the groups.
    constexpr int groupWidth = kClientWidth - 16;
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, groupWidth, 54},
                               QStringLiteral("Differential equation of form dy = f(x,y)"));
    Make<Label>(Groupbox1, "Label1", {12, 26, 36, 16}, QStringLiteral("dy ="));
    // Positions written as sums are the origin of the group plus the offset inside it, because the
    // edit is a child of the panel and not of the group. Here 8 + 52 and 4 + 22 put it at (60,
    // 26), beside the label at (12, 26) within Groupbox1. Moving a group means changing the first
    // number of each such sum.
    Ed_Formel = Make<Edit>(Pan_Oben, "Ed_Formel", {8 + 52, 4 + 22, groupWidth - 64, 22});
    Ed_Formel->SetPopupMenu(Pop_Speichern);

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 62, 170, 80}, QStringLiteral("Initial value"));
    Make<Label>(Groupbox2, "Label2", {12, 26, 70, 16}, QStringLiteral("y(x) = y ="));
    Ed_Start = Make<MaskEdit>(Pan_Oben, "Ed_Start", {8 + 76, 62 + 22, 84, 22});

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {186, 62, kClientWidth - 194, 80}, QStringLiteral("Range"));
    Make<Label>(Groupbox3, "Label3", {12, 26, 96, 16}, QStringLiteral("Range from x ="));
    Ed_Von_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Von_Anz", {186 + 110, 62 + 22, 84, 22});
    Make<Label>(Groupbox3, "Label4", {206, 26, 44, 16}, QStringLiteral("to x ="));
    Ed_Bis_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Bis_Anz", {186 + 256, 62 + 22, 84, 22});
    Make<Label>(Groupbox3, "Label5", {12, 54, 110, 16}, QStringLiteral("Number of steps:"));
    Ed_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Anz", {186 + 110, 62 + 50, 50, 22});
    Ed_Anz->SetEditMask(QString::fromUtf16(kStepsMask));

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 146, 380, 230}, QStringLiteral("Results"));
    Make<Label>(Groupbox4, "Label6", {20, 20, 80, 16}, QStringLiteral("Position X"));
    Make<Label>(Groupbox4, "Label7", {176, 20, 40, 16}, QStringLiteral("Y"));
    Lb_Ausgabe = Make<ListBox>(Pan_Oben, "Lb_Ausgabe", {8 + 12, 146 + 40, 356, 180});
    Lb_Ausgabe->SetTabWidth(kResultTabWidth);

    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {396, 146, kClientWidth - 404, 230}, QStringLiteral("Display"));
    Make<Label>(Groupbox5, "Label8", {12, 26, 120, 16}, QStringLiteral("Solution curve"));
    Image1 = Make<Image>(Groupbox5, "Image1", {12, 48, 42, 12});
    Chb_Bereich = Make<CheckBox>(Groupbox5, "Chb_Bereich", {12, 76, 130, 20}, QStringLiteral("Mark range"));
}

void TForm116::BindHandlers() {
    BindNumberEdits({Ed_Start, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    QWidget::setTabOrder(Ed_Formel, Ed_Start);
    QWidget::setTabOrder(Ed_Start, Ed_Von_Anz);
    QWidget::setTabOrder(Ed_Von_Anz, Ed_Bis_Anz);
    QWidget::setTabOrder(Ed_Bis_Anz, Ed_Anz);
    // This assignment follows BindNumberEdits, so the handler set here is the one that stays in
    // force for the four number fields, and the formula field shares it.
    for (Edit* edit : {Ed_Formel, static_cast<Edit*>(Ed_Start), static_cast<Edit*>(Ed_Von_Anz),
                       static_cast<Edit*>(Ed_Bis_Anz), static_cast<Edit*>(Ed_Anz)})
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            Ed_FormelKeyDown(Sender, key, shift);
        };
    Ed_Formel->OnKeyPress = [this](QObject* Sender, char16_t& key) { Ed_FormelKeyPress(Sender, key); };
    // Text set by code is shown in capitals too.
    Ed_Formel->OnChange = [this](QObject*) {
        const QString text = Ed_Formel->Text();
        const QString upper = UpperCase(text);
        // Ends the repetition: if SetText below raises OnChange again, the text is already in
        // capitals and the second pass returns here.
        if (upper == text) return;
        // Taken before SetText, which moves the cursor to the end of the field. Without restoring
        // it, a letter inserted in the middle of a formula would throw the cursor to the end.
        const int cursor = Ed_Formel->cursorPosition();
        Ed_Formel->SetText(upper);
        Ed_Formel->setCursorPosition(cursor);
    };
    Ed_Anz->OnExit = [this](QObject* Sender) { Ed_AnzExit(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Btn_Fertig->OnClick = [this](QObject* Sender) { Btn_FertigClick(Sender); };
    Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    for (MenuItem* item : {Formelholen1, Getformula1})
        item->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
    for (MenuItem* item : {Formelspeichern1, Saveformula1})
        item->OnClick = [this](QObject* Sender) { Formelspeichern1Click(Sender); };
    Beispiel1numerisch1->OnClick = [this](QObject* Sender) { Beispiel1numerisch1Click(Sender); };
    Beispiel2numerisch1->OnClick = [this](QObject* Sender) { Beispiel2numerisch1Click(Sender); };
    Beispiel1graphisch1->OnClick = [this](QObject* Sender) { Beispiel1graphisch1Click(Sender); };
    Beispiel2graphisch1->OnClick = [this](QObject* Sender) { Beispiel2graphisch1Click(Sender); };
}

// FormCreate and FillExample call this before they write the texts, so the new values are entered
// under the mask. Ed_Anz is not included, as it has a mask of its own from BuildTopPanel.
void TForm116::SetRangeMasks() {
    SetEditMasks({Ed_Von_Anz, Ed_Bis_Anz, Ed_Start}, QString::fromUtf16(kRangeMask));
}

void TForm116::FormCreate() {
    TopicForm::FormCreate();   // layout, style record 32
    DrawPenPreview(*Image1, 1);
    GraphAllowed = 0;
    Busy = false;
    AbortRequested = false;
    SetRangeMasks();
    Ed_Start->SetText(QStringLiteral("0"));
    Ed_Von_Anz->SetText(QStringLiteral("1"));
    Ed_Bis_Anz->SetText(QStringLiteral("5"));
    Ed_Anz->SetText(QString::fromUtf16(kDefaultSteps));
    AlignMaskEditNumbers({Ed_Von_Anz, Ed_Bis_Anz, Ed_Start});
}

void TForm116::FormClose(CloseAction& action) {
    // Released here and made anew by the next calculation. From this point the entries are null,
    // so a run still on the stack must not append to them any more.
    for (auto& list : OdeFirstOrderLists) list.reset();
    TopicForm::FormClose(action);
    // Clears the global pointer only if it refers to this window, so that closing one instance
    // does not drop the pointer to another.
    if (Form116 == this) Form116 = nullptr;
}

// Makes Enter walk through the fields. The key is set to zero so that it is not processed further,
// and from the last field, Ed_Anz, the focus returns to the formula instead of leaving for the
// buttons.
void TForm116::Ed_FormelKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kEnter) return;
    key = 0;
    if (Sender == Ed_Anz) Ed_Formel->SetFocus();
    else if (auto* from = qobject_cast<QWidget*>(Sender)) SelectNext(from);
}

void TForm116::Ed_FormelKeyPress(QObject* Sender, char16_t& key) {
    (void)Sender;
    // A typed comma turns into a point only where the locale writes numbers with a point; with a
    // decimal comma it is kept, since it is then part of a number.
    if (key == u',' && DecimalComma == 0) key = u'.';
    // Covers the letters a to z as they are typed, for example x to X, which matches the variable
    // names X and Y given to CheckFormula. Pasted text and text set by code go through OnChange
    // instead.
    if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - u'a' + u'A');
}

void TForm116::Ed_AnzExit(QObject* Sender) {
    (void)Sender;
    const QString text = StripBlanks(Ed_Anz->Text());
    // Empty, "0" and "00" all become 10. Text that is no whole number yields -1 here and is left
    // alone; StrToInt reports it when the calculation starts.
    if (text.isEmpty() || StrToIntDef(text, -1) == 0) Ed_Anz->SetText(QString::fromUtf16(kDefaultSteps));
}

void TForm116::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    // Setting the flag while nothing runs has no lasting effect, because Btn_BerechnenClick clears
    // it before each run.
    AbortRequested = true;
    SetScreenCursor(CursorShape::Default);
    // While a calculation runs the button has no modal result: the run
    // stops and the window stays open.
    if (!Busy) Close();
}

void TForm116::Beenden1Click(QObject* Sender) {
    (void)Sender;
    // Must come before Close. During a run this click arrives through ProcessMessages in
    // RunPoints, and FormClose releases the point lists; the flag makes the loop leave before it
    // would append to them.
    AbortRequested = true;
    Close();
}

void TForm116::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // RunPoints pumps messages, so another click can arrive in the middle of a run. It would
    // replace the lists the outer run is still filling.
    if (Busy) return;
    const QString formula = Trim(Ed_Formel->Text());
    if (StripBlanks(formula).isEmpty()) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(kEquationName), QString()},
                             MsgDlgType::Error);
        return;
    }
    // X and Y are the only variables the formula may use. A refusal clears GraphAllowed, which
    // makes a waiting Btn_GraphClick stop.
    if (!CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(kEquationName), QString()},
                             MsgDlgType::Error);
        GraphAllowed = 0;
        return;
    }
    long double a = 0, b = 0, y0 = 0, h = 0;
    int n = 0;
    try {
        a = ReadNumber(Ed_Von_Anz);
        b = ReadNumber(Ed_Bis_Anz);
        // Only a reversed range is refused. Equal ends pass and give a step width of zero, so the
        // x value does not move on from point to point.
        if (b < a) {
            ShowCatalogueMessage(kMessageRangeReversed, {}, MsgDlgType::Error);
            GraphAllowed = 0;
            return;
        }
        // Every input is read before the list is touched: a value that is
        // no number, or no steps at all, leaves the last results in place.
        n = StrToInt(StripBlanks(Ed_Anz->Text()));
        y0 = ReadNumber(Ed_Start);
        // The values set in FormCreate, 1 to 5 in 10 steps, give h = 4 / 10 = 0.4. A failure here
        // is raised as an Error and lands in the handler below, before any old result is dropped.
        h = CheckFinite(CheckedDiv(b - a, static_cast<long double>(n)));
    } catch (const Error& error) {
        GraphAllowed = 0;
        ShowErrorMessage(error.Message());
        return;
    }
    // Stored only once the whole input has been accepted, so a refused input leaves the range of
    // the last run for Btn_GraphClick.
    rangeStart_ = static_cast<double>(a);
    rangeEnd_ = static_cast<double>(b);

    AbortRequested = false;
    Busy = true;
    // RunPoints appends through these pointers without testing them, so they have to be filled
    // before it is called. FormClose leaves them null and FormCreate does not make them.
    for (auto& list : OdeFirstOrderLists) list = std::make_unique<QStringList>();
    ReuseBracketCount = 0;
    RadianMode = 1;
    Lb_Ausgabe->Clear();
    Lb_Ausgabe->SetTabWidth(kResultTabWidth);
    SetScreenCursor(CursorShape::HourGlass);
    // While the run goes on, "Cl&ose" only stops it.
    Btn_Fertig->SetModalResult(mrNone);
    const bool alive = RunPoints(a, y0, h, n);
    SetScreenCursor(CursorShape::Default);
    // False means that this object was destroyed during the run. No member may be touched after
    // that, which is why Busy and the button are reset only further down.
    if (!alive) return;
    // Also reached after an abort or a number error, since RunPoints returns true for both.
    // Otherwise the window would stay busy and refuse further commands.
    Btn_Fertig->SetModalResult(mrCancel);
    Busy = false;
}

bool TForm116::RunPoints(long double a, long double y0, long double h, int n) {
    const QPointer<TForm116> self(this);
    // The solver receives a function that reads the formula field and not a fixed text, so it
    // works with what the field holds at the time of the call. That function uses this window, so
    // the solver must not be stepped once self is null.
    FirstOrderRungeKutta solver([this] { return Trim(Ed_Formel->Text()); }, a, y0, h);
    try {
        // The loop includes both ends: k = 0 lists the start point before any step, so 10 steps
        // give 11 rows.
        for (int k = 0; k <= n; ++k) {
            ProcessMessages();
            // Has to stand directly after the message pump and before the abort test, because
            // AbortRequested is itself a member of the window that may be gone.
            if (!self) return false;
            if (AbortRequested) {
                Lb_Ausgabe->Items().Add(QStringLiteral("Calculation aborted"));
                return true;
            }
            const OdePointTexts point = FirstOrderPointTexts(solver.X(), solver.Y());
            OdeFirstOrderLists[0]->append(point.X);
            OdeFirstOrderLists[1]->append(point.Y);
            // The row shown and the entries kept for the graph come from the same pair of texts,
            // so both hold the same figures.
            Lb_Ausgabe->Items().Add(FirstOrderRow(point));
            Lb_Ausgabe->update();
            solver.Step();
        }
    } catch (const Error& error) {
        // A value beyond the number range ends the run; the points so far stay.
        ShowErrorMessage(error.Message());
    }
    return true;
}

void TForm116::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    // Tested here as well because Btn_BerechnenClick leaves GraphAllowed unchanged for an empty
    // formula; without this test the graph would open with the points of an earlier run.
    if (StripBlanks(Ed_Formel->Text()).isEmpty()) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(kEquationName), QString()},
                             MsgDlgType::Error);
        return;
    }
    // Assumes success before calculating; Btn_BerechnenClick sets it back to 0 when it refuses the
    // formula or a field.
    GraphAllowed = 1;
    const QPointer<TForm116> self(this);
    // A graphic example as Sender starts no calculation here, so the points and the range must
    // already be there from an earlier one.
    if (!IsGraphicExampleSender(Sender)) Btn_BerechnenClick(Btn_Berechnen);
    // Self is tested first because GraphAllowed belongs to the window. An aborted run leaves
    // GraphAllowed at 1, so the points found up to then still go to the graph.
    if (!self || GraphAllowed != 1) return;
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
    MarkerX1 = rangeStart_;
    MarkerX2 = rangeEnd_;
    GraphHandOff handOff;
    handOff.Flag = &DiffEquationGraph;
    handOff.FormulaListMode = 0;
    ShowInGraphWindow(handOff);
}

void TForm116::Formelholen1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    CreateFormIfNeeded(Form23);
    ShowFormModal(Form23, 1);
}

void TForm116::Formelspeichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    const QString path = FirstOrderFormulaFilePath();
    const SavePlan plan =
        PlanSaveSingle(Ed_Formel->Text(), {QStringLiteral("X"), QStringLiteral("Y")}, QStringLiteral("Function dy"),
                       u'X', [&path] {
                           QStringList lines;
                           ReadFormulaFile(path, lines);
                           return lines;
                       });
    RunFormulaListSavePlan(plan, path);
}

// Takes the example number starting at 1 and does not check it; values other than 1 and 2 would
// read outside kExamples.
void TForm116::FillExample(int n) {
    const FirstOrderExample& e = kExamples[n - 1];
    Chb_Bereich->SetChecked(false);
    SetRangeMasks();
    Lb_Ausgabe->Clear();
    Ed_Formel->SetText(LocaleFormula(e.formula));
    Ed_Start->SetText(DecimalToLocale(QString::fromUtf16(e.start)));
    Ed_Von_Anz->SetText(DecimalToLocale(QString::fromUtf16(e.from)));
    Ed_Bis_Anz->SetText(DecimalToLocale(QString::fromUtf16(e.to)));
    // The step count has no decimals, so it needs no conversion to the locale.
    Ed_Anz->SetText(QString::fromUtf16(e.steps));
    AlignMaskEditNumbers({Ed_Start, Ed_Von_Anz, Ed_Bis_Anz});
    // The fields must be complete by now, as the calculation reads its input from them and not
    // from the example entry.
    Btn_BerechnenClick(Btn_Berechnen);
}

}  // namespace kv
