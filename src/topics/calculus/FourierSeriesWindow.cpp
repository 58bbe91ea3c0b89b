// "Fourier Series" topic window: controls, menus, Calculate, Graph and the
// examples. The coefficients are computed in FourierSeries.cpp; the graph
// window draws the partial sum from them.
#include "topics/calculus/FourierSeriesWindow.h"

#include <QPointer>
#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/FourierSeries.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Builds the input window for a function and a number of harmonics, lists the computed
// coefficients and opens the graph on request. Control runs from the examples or the Graph button
// into Button1Click, which checks the input, calculates and, when the Graph button is the Sender,
// goes on to ShowGraph. The coefficients and the graph's formula lists, markers and modes are
// global state, so they have to be set before the graph window opens. Busy keeps a second
// calculation, graph or example from starting meanwhile.
constexpr PrintCommand kPrint115[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFourierSeries, 1}};
constexpr CalculusWindowValues kValues115{
    {.Unit = 115, .Caption = u"Fourier Series", .StatusText = u" Fourier Series",
     .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2730, .StyleIndex = 11, .HasBusy = true,
     .LayoutNames = u"Groupbox1 Groupbox2 Ed_Analyse Ed_Absziss", .Print = kPrint115},
    u"&Formula", true, true, SaveRule::Single, "Ed_Analyse", nullptr, u"Function f(x)", nullptr, u"X", nullptr};
const CalculusWindowRegistration kValues115Registration{kValues115};

constexpr int kClientWidth = 600;
constexpr int kTopHeight = 400;
constexpr int kBottomHeight = 48;
constexpr int kMsgCount = 131;      // "Input value between 1 and 36 necessary !"
constexpr int kMsgSign = 165;       // "Computation and representation only for constant functions !"
constexpr int kListTabWidth = 90;
constexpr char16_t kCountMask[] = u"99;1; ";
// Stands in for an empty count field; the window itself starts with 5.
constexpr char16_t kDefaultCount[] = u"6";
constexpr double kTwoPi = 6.283185307179586;

void RefuseFunction(const char16_t* name) {
    ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(name), QString()}, MsgDlgType::Error);
}

// Upper case first, so that sgn(x) is found as well as SGN(x).
bool HoldsSign(const QString& f) { return f.toUpper().contains(QStringLiteral("SGN(")); }

}  // namespace

// The order matters: the panels must exist before their contents, and the edits and buttons before
// the tab order and the handlers, which use their pointers.
FourierSeriesWindow::FourierSeriesWindow(QWidget* parent) : CalculusTopicForm(parent, kValues115) {
    setObjectName(QStringLiteral("Form115"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildFocusPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildCalculateGraphRow(Pan_Unten, kClientWidth, Btn_Berechnen, Btn_Graph, Btn_Fertig, Image3, "Image3");
    QWidget::setTabOrder(Ed_Analyse, Ed_Absziss);
    BindHandlers();
}

void FourierSeriesWindow::BuildMenus() {
    StandardMenuOptions options;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        // The items are stored through the addresses of the members, which ExampleClick later
        // compares with its Sender.
        AddExampleItems(examples,
                        {{"Beispiel1", u"Example &1 numerically", &Beispiel1},
                         {"Beispiel2", u"Example &2 numerically", &Beispiel2},
                         {"N3", u"-", nullptr},
                         {"Beispiel21", u"Example 1 &graphically", &Beispiel21},
                         {"Beispiel3HarmonischeAnalysegraphisch1", u"Example 2 g&raphically",
                          &Beispiel3HarmonischeAnalysegraphisch1}},
                        [this](QObject* Sender) { ExampleClick(Sender); });
    };
    BuildStandardMenu(options);
}

void FourierSeriesWindow::BuildTopPanel() {
    // The groups and the two edits move down together when the window is laid
    // out; the edits therefore sit on the panel over their groups.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kClientWidth - 16, 52}, QStringLiteral("Function"));
    Make<Label>(Groupbox1, "Label1", {12, 24, 50, 16}, QStringLiteral("f(x) ="));
    // The position is the group's origin plus the offset inside it, as the parent is the panel: 8
    // + 66 and 4 + 20 put the edit beside the label "f(x) =".
    Ed_Analyse = Make<Edit>(Pan_Oben, "Ed_Analyse", {8 + 66, 4 + 20, kClientWidth - 100, 22});

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 60, 290, 110}, QStringLiteral("Options"));
    Rb_Analyse = Make<RadioButton>(Groupbox2, "Rb_Analyse", {12, 20, 260, 20},
                                   QStringLiteral("Harmonic analysis (Fourier series)"));
    // Checked but hidden, the button keeps the analysis switched on: the graph topic reads its
    // state to decide whether curve 0 is the partial sum. The label below takes over its place in
    // the group.
    Rb_Analyse->SetChecked(true);
    Rb_Analyse->SetVisible(false);
    Make<Label>(Groupbox2, "Label2", {12, 26, 160, 16}, QStringLiteral("Count of abscissas:"));
    Ed_Absziss = Make<MaskEdit>(Pan_Oben, "Ed_Absziss", {8 + 180, 60 + 22, 50, 22});
    Chb_Bereich = Make<CheckBox>(Groupbox2, "Chb_Bereich", {12, 56, 200, 20},
                                 QStringLiteral("Only section from 0 to 2"));
    Make<Label>(Groupbox2, "Label3", {212, 58, 20, 16}, QString(QChar(0x03C0)));

    // The layout moves only the groups above; these two start that much lower.
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {306, 80, kClientWidth - 314, 110}, QStringLiteral("Display"));
    Make<Label>(Groupbox3, "Label4", {12, 22, 120, 16}, QStringLiteral("Function"));
    Image1 = Make<Image>(Groupbox3, "Image1", {140, 25, 60, 12});
    Make<Label>(Groupbox3, "Label5", {12, 46, 120, 16}, QStringLiteral("Functional series"));
    Image2 = Make<Image>(Groupbox3, "Image2", {140, 49, 60, 12});
    Chb_Mark = Make<CheckBox>(Groupbox3, "Chb_Mark", {12, 74, 200, 20}, QStringLiteral("Mark range"));

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 196, kClientWidth - 16, 200},
                               QStringLiteral("Results / Options"));
    Make<Label>(Groupbox4, "Label6", {12, 18, 120, 16}, QStringLiteral("Coeff. No: (i)"));
    Make<Label>(Groupbox4, "Label7", {190, 18, 120, 16}, QStringLiteral("a[i]"));
    Make<Label>(Groupbox4, "Label8", {370, 18, 120, 16}, QStringLiteral("b[i]"));
    Lb_Ausgabe = Make<ListBox>(Groupbox4, "Lb_Ausgabe", {8, 36, kClientWidth - 32, 156});
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
    // The edits are siblings of the groups they lie over, so they must be on top in the stacking
    // order to stay visible and clickable.
    Ed_Analyse->raise();
    Ed_Absziss->raise();
}

void FourierSeriesWindow::BindHandlers() {
    BindFormulaEdits({Ed_Analyse});
    BindNumberEdits({Ed_Absziss});
    BindCloseButton(Btn_Fertig);
    Ed_Analyse->OnClick = [this](QObject* Sender) { Ed_AnalyseClick(Sender); };
    // Both edits share one handler, which tells them apart by Sender.
    Ed_Absziss->OnClick = [this](QObject* Sender) { Ed_AnalyseClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Button1Click(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
}

void FourierSeriesWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    SetEditMasks({Ed_Absziss}, QString::fromUtf16(kCountMask));
    Ed_Absziss->SetText(QStringLiteral("5"));
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
}

void FourierSeriesWindow::FormClose(CloseAction& action) {
    CalculusTopicForm::FormClose(action);
    // The graph topic and the report take a non-null pointer as the sign that this window is open.
    // It is cleared only while it still points here, so that another window registered in the
    // meantime is kept.
    if (gFourierSeriesWindow == this) gFourierSeriesWindow = nullptr;
}

void FourierSeriesWindow::Ed_AnalyseClick(QObject* Sender) {
    Btn_Berechnen->SetEnabled(true);
    if (Sender == Ed_Absziss) Ed_Absziss->SelectAll();
}

// --- Calculate --------------------------------------------------------------------------------

void FourierSeriesWindow::Button1Click(QObject* Sender) {
    if (Busy) return;
    // Cleared before the checks, so a refused input leaves no coefficients of the previous
    // function behind.
    FourierCoefficients.fill(0);
    FourierCoefficients2.fill(0);
    const QString f = Trim(Ed_Analyse->Text());
    if (f.isEmpty() || !CheckFormula({QStringLiteral("X")}, f)) return RefuseFunction(u"Function f(x)");
    if (HoldsSign(f)) return ShowCatalogueMessage(kMsgSign, {}, MsgDlgType::Error);
    // The field can hold blanks beside the digits, so they are stripped before the test and the
    // conversion: a blank field becomes 6, "5 " gives 5.
    if (StripBlanks(Ed_Absziss->Text()).isEmpty()) Ed_Absziss->SetText(QString::fromUtf16(kDefaultCount));
    // Text that is no number gives 0 and falls under the range check with it. The upper limit of
    // 36 also protects the coefficient arrays, which the calculation indexes up to n.
    const int n = StrToIntDef(StripBlanks(Ed_Absziss->Text()), 0);
    if (n < 1 || n > kFourierMaxTerms) {
        ShowCatalogueMessage(kMsgCount, {}, MsgDlgType::Error);
        Ed_Absziss->setFocus(Qt::OtherFocusReason);
        return;
    }
    Lb_Ausgabe->Clear();
    Lb_Ausgabe->SetTabWidth(kListTabWidth);
    // Becomes null when the window is destroyed, which the callbacks and the code after the
    // calculation test before they touch a member.
    QPointer<FourierSeriesWindow> self(this);
    {
        const BusyScope busy(*this);
        SetScreenCursor(CursorShape::HourGlass);
        ReuseBracketCount = 0;
        RadianMode = 1;
        if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
        const bool done = CalculateFourierCoefficients(
            f, n, [self] { return !self || self->StopPolled(); },
            [self](const QString& row) {
                if (!self) return;
                self->Lb_Ausgabe->Items().Add(row);
                // Paints at once instead of waiting for the event loop, so the rows appear one by
                // one during the calculation.
                self->Lb_Ausgabe->repaint();
            });
        // The cursor belongs to the screen, not to the window, and is therefore restored before
        // the test for a destroyed window.
        SetScreenCursor(CursorShape::Default);
        if (!self) return;
        if (!done) {
            // The rows listed so far give way to the message, and the return keeps the graph from
            // opening with an incomplete series.
            Lb_Ausgabe->Clear();
            Lb_Ausgabe->Items().Add(QStringLiteral("Calculation aborted"));
            return;
        }
        // Busy lasts while the graph window is open.
        if (Sender && Sender == Btn_Graph) ShowGraph();
    }
}

// Hands the two curves to the graph window and shows it modally. It relies on Button1Click having
// just filled the coefficients, since no curve line carries the partial sum as a formula.
void FourierSeriesWindow::ShowGraph() {
    if (Chb_Mark->Checked()) {
        MarkerX1On = MarkerX2On = 1;
        MarkerX1 = 0;
        // The markers enclose the period that the coefficients were integrated over, 0 to 2 pi.
        MarkerX2 = kTwoPi;
    } else {
        MarkerX1On = MarkerX2On = 0;
    }
    // The blank first line with item 1 is the partial sum, drawn from the
    // coefficients; item 0 is the function.
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("  "), Trim(Ed_Analyse->Text())});
    // The position in the lists selects how a curve is computed, the item number its pen and
    // caption. The two run in opposite order here: curve 0 is item 1, "Series", and curve 1 is
    // item 0, "Function".
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("1"), QStringLiteral("0")});
    GraphFormulaListMode = 1;
    RadianMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    // The lists may go only after the modal call has returned, because the graph window draws from
    // them while it is open.
    GraphItemList.reset();
    GraphFormulaList.reset();
}

// --- Graph ------------------------------------------------------------------------------------

void FourierSeriesWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    const QString f = Trim(Ed_Analyse->Text());
    if (f.isEmpty()) return RefuseFunction(u"Function f(x)");
    if (HoldsSign(f)) return ShowCatalogueMessage(kMsgSign, {}, MsgDlgType::Error);
    if (!CheckFormula({QStringLiteral("X")}, f)) return RefuseFunction(u"Function f1(x)");
    if (StripBlanks(Ed_Absziss->Text()).isEmpty()) {
        Ed_Absziss->SetText(QString::fromUtf16(kDefaultCount));
        // The default of 6 lies inside the permitted range, so the range check can be skipped.
        return Button1Click(Btn_Graph);
    }
    const int n = StrToIntDef(StripBlanks(Ed_Absziss->Text()), 0);
    if (n >= 1 && n <= kFourierMaxTerms) return Button1Click(Btn_Graph);
    ShowCatalogueMessage(kMsgCount, {}, MsgDlgType::Error);
    Ed_Absziss->setFocus(Qt::OtherFocusReason);
}

// --- examples ---------------------------------------------------------------------------------

void FourierSeriesWindow::ExampleClick(QObject* Sender) {
    if (Busy) return;
    struct Example {
        MenuItem* item;
        const char16_t* f;
        const char16_t* count;
        bool section;
        bool graph;
    };
    // Built on each call because it holds the menu items of this window. The counts have to lie
    // between 1 and 36, or the example ends in the range message.
    const Example examples[] = {
        {Beispiel1, u"X^2/50*(-X)", u"5", true, false},
        {Beispiel2, u"COS(-2-X^2)/2+X/3", u"5", true, false},
        {Beispiel21, u"X^2/50*(-X)", u"4", false, true},
        {Beispiel3HarmonischeAnalysegraphisch1, u"X^2/50*(-X)", u"4", true, true},
    };
    // The graph layouts show "Example 1 &graphically".
    const bool layout = Sender && std::ranges::count(GraphLayouts, Sender) > 0;
    // A layout item matches no entry of the table, so the loop leaves this preset as it is;
    // another unknown Sender ends with null and does nothing.
    const Example* example = layout ? &examples[2] : nullptr;
    for (const Example& e : examples) {
        if (Sender && Sender == e.item) example = &e;
    }
    if (!example) return;
    // A graphical example returns only after the graph has been closed; the window is tested again
    // before it gets the focus.
    QPointer<FourierSeriesWindow> self(this);
    auto fill = [this, example] {
        Rb_Analyse->SetChecked(true);
        Ed_Analyse->SetText(QString::fromUtf16(example->f));
        Ed_Absziss->SetText(QString::fromUtf16(example->count));
        Chb_Bereich->SetChecked(example->section);
    };
    if (!example->graph) {
        fill();
        Button1Click(Btn_Berechnen);
    } else {
        // A layout brings its own colours.
        RunExample(Sender, !layout, [this, example, &fill] {
            fill();
            // The test goes by the chosen example, not by the Sender, so a graph layout sets this
            // as well.
            if (example->item == Beispiel21) GraphShowText = 1;
            Btn_GraphClick(Btn_Graph);
        });
    }
    if (self) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
