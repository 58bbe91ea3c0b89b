// "Harmonic synthesis" topic window: controls, menus, Graph and the
// examples. The partial sums are built in HarmonicSynthesis.cpp.
#include "topics/calculus/HarmonicSynthesisWindow.h"

#include <QPointer>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/HarmonicSynthesis.h"
#include "topics/calculus/TabChain.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Builds the topic window, turns a click on Graph into a HarmonicInput, and shows the resulting
// formula texts in the modal graph window. The results travel through shared variables:
// GraphFormulaList and GraphItemList exist only while the graph is shown, whereas HarmonicLegend
// lives from FormCreate to FormClose and is refilled by a click. The examples take the same path,
// writing their values into the edits and calling Btn_GraphClick. The display buttons also follow
// the user, since entering or typing in certain edits checks the button that belongs to them.
constexpr EnterJump kJumps241[] = {{"Ed_5", "Ed_Formel"}};
// The control names in LayoutNames and in the Enter jump are spelled as in BuildTopPanel, so
// renaming a control there needs the same change here.
constexpr CalculusWindowValues kValues241{
    {.Unit = 241, .Caption = u"Harmonic synthesis", .StatusText = u" Harmonic synthesis",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2750, .StyleIndex = 52,
     .LayoutNames =
       u"Groupbox6 Groupbox7 Groupbox8 Ed_Formel Ed_Von Ed_Bis Rb_Gesamt Rb_Einzel Rb_Auswahl Ed_1 Ed_2 Ed_3 Ed_4 "
       u"Ed_5", .EnterJumps = kJumps241},
    u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X K", nullptr};
const CalculusWindowRegistration kValues241Registration{kValues241};

constexpr int kClientWidth = 560;
// The last group of the top panel ends at 116 + 112 = 228, which leaves 4 pixels below it.
constexpr int kTopHeight = 232;
constexpr int kBottomHeight = 48;

}  // namespace

// The order matters: BuildTopPanel puts its controls on Pan_Oben, which BuildFocusPanels provides,
// and BindHandlers dereferences both buttons and the edits, so it comes last.
HarmonicSynthesisWindow::HarmonicSynthesisWindow(QWidget* parent) : CalculusTopicForm(parent, kValues241) {
    setObjectName(QStringLiteral("Form241"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildFocusPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    static constexpr FrameButton kButtons[] = {
        {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
        {"Btn_Fertig", u"Cl&ose", -126, 10, 110, 28},
    };
    const std::vector<BitBtn*> made = BuildPanelButtons(Pan_Unten, kClientWidth, kButtons);
    Btn_Graph = made[0];
    Btn_Fertig = made[1];
    BindHandlers();
}

void HarmonicSynthesisWindow::BuildMenus() {
    StandardMenuOptions options;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel31 = Make<MenuItem>(examples, "Beispiel31", {}, QStringLiteral("Example &1"));
        Beispiel1HarmonischeSynthese1 =
            Make<MenuItem>(examples, "Beispiel1HarmonischeSynthese1", {}, QStringLiteral("Example &2"));
        Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
        Beispiel1HarmonischeSynthese1->OnClick = [this](QObject* Sender) { Beispiel1HarmonischeSynthese1Click(Sender); };
    };
    BuildStandardMenu(options);
    // The main menu's save items carry the saving; the popup offers only the library.
    for (MenuItem* item : {M_normal1, M_Param1, M_Polar1, Formelspeichern2}) {
        if (!item) continue;
        item->OnClick = nullptr;
        item->SetEnabled(false);
    }
    if (M_Param2) M_Param2->SetCaption(QStringLiteral("in parameter form"));
}

void HarmonicSynthesisWindow::BuildTopPanel() {
    const int inner = kClientWidth - 16;
    // The groups and the controls named by the layout sit side by side on the
    // panel, so that the layout moves them together.
    Groupbox6 = Make<GroupBox>(Pan_Oben, "Groupbox6", {8, 4, inner, 52}, QStringLiteral("Function"));
    Make<Label>(Groupbox6, "Label1", {12, 24, 60, 16}, QStringLiteral("f(x,k) ="));
    // The edit is a child of the panel, not of the group, so the group's origin 8, 4 is added to
    // its place inside the group. The labels are children of the group and need no such offset.
    Ed_Formel = Make<Edit>(Pan_Oben, "Ed_Formel", {8 + 76, 4 + 20, inner - 92, 22});

    Groupbox7 = Make<GroupBox>(Pan_Oben, "Groupbox7", {8, 60, inner, 52}, QStringLiteral("Options"));
    Make<Label>(Groupbox7, "Label2", {12, 24, 176, 16}, QStringLiteral("Summation range from k ="));
    Ed_Von = Make<MaskEdit>(Pan_Oben, "Ed_Von", {8 + 192, 60 + 20, 56, 22});
    Make<Label>(Groupbox7, "Label3", {260, 24, 20, 16}, QStringLiteral("to"));
    Ed_Bis = Make<MaskEdit>(Pan_Oben, "Ed_Bis", {8 + 284, 60 + 20, 64, 22});

    Groupbox8 = Make<GroupBox>(Pan_Oben, "Groupbox8", {8, 116, inner, 112}, QStringLiteral("Display"));
    Rb_Gesamt = Make<RadioButton>(Pan_Oben, "Rb_Gesamt", {20, 116 + 20, 220, 20}, QStringLiteral("Complete function"));
    Rb_Einzel = Make<RadioButton>(Pan_Oben, "Rb_Einzel", {20, 116 + 50, 176, 20},
                                  QStringLiteral("Single function No.:"));
    // Unlike the radio buttons, the spin edit is a child of its group: 192, 48 here is 200, 164 on
    // the panel, beside Rb_Einzel at height 166.
    Sp_Anz = Make<SpinEdit>(Groupbox8, "Sp_Anz", {192, 48, 56, 22});
    Sp_Anz->SetMinValue(1);
    Sp_Anz->SetMaxValue(5);
    Sp_Anz->SetIncrement(1);
    Sp_Anz->SetValue(1);
    Rb_Auswahl = Make<RadioButton>(Pan_Oben, "Rb_Auswahl", {20, 116 + 80, 176, 20},
                                   QStringLiteral("Single function(s):"));
    const char* names[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5"};
    MaskEdit** edits[] = {&Ed_1, &Ed_2, &Ed_3, &Ed_4, &Ed_5};
    for (int i = 0; i < 5; ++i) *edits[i] = Make<MaskEdit>(Pan_Oben, names[i], {8 + 192 + i * 60, 116 + 78, 52, 22});
    Rb_Gesamt->SetChecked(true);
    // Group boxes and these controls are overlapping siblings; raising the controls keeps them
    // visible and within reach of the mouse.
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Formel, Ed_Von, Ed_Bis, Rb_Gesamt, Rb_Einzel, Rb_Auswahl, Ed_1,
                                                      Ed_2, Ed_3, Ed_4, Ed_5})
        w->raise();
    SetTabChain({Ed_Formel, Ed_Von, Ed_Bis, Rb_Gesamt});
}

void HarmonicSynthesisWindow::BindHandlers() {
    BindFormulaEdits({Ed_Formel});
    BindCloseButton(Btn_Fertig);
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Sp_Anz->OnChange = [this](QObject* Sender) { Sp_AnzChange(Sender); };
    Sp_Anz->OnEnter = [this](QObject* Sender) { Sp_AnzEnter(Sender); };
    // The formula and range edits share this handler, so a key typed there checks Rb_Auswahl as
    // well. If all index edits are empty at the click on Graph, the complete sum is shown and
    // Rb_Gesamt is checked again.
    for (Edit* edit : std::initializer_list<Edit*>{Ed_Formel, Ed_Von, Ed_Bis, Ed_1, Ed_2, Ed_3, Ed_4, Ed_5})
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) { Ed_1KeyDown(Sender, key, shift); };
    for (MaskEdit* edit : IndexEdits()) edit->OnEnter = [this](QObject* Sender) { Ed_1Enter(Sender); };
    Ed_1->OnClick = [this](QObject* Sender) {
        Ed_1->SelectAll();
        Ed_1Enter(Sender);
    };
    for (Edit* edit : std::initializer_list<Edit*>{Ed_Formel, Ed_2, Ed_3, Ed_4, Ed_5})
        edit->OnClick = [this](QObject* Sender) { Ed_FormelClick(Sender); };
    // The pointer is captured by value because the loop variable is gone when the click arrives.
    // Clicks on the range edits leave the display choice alone.
    for (MaskEdit* edit : {Ed_Von, Ed_Bis})
        edit->OnClick = [edit](QObject*) { edit->SelectAll(); };
}

void HarmonicSynthesisWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    SetEditMasks({Ed_Von, Ed_1, Ed_2, Ed_3, Ed_4, Ed_5}, QStringLiteral("999;1; "));
    SetEditMasks({Ed_Bis}, QStringLiteral("9999;1; "));
    Ed_Von->SetText(QStringLiteral("0"));
    Ed_Bis->SetText(QStringLiteral("5"));
    HarmonicLegend = std::make_unique<QStringList>();
}

void HarmonicSynthesisWindow::FormClose(CloseAction& action) {
    CalculusTopicForm::FormClose(action);
    HarmonicLegend.reset();
    // The pointer is cleared only if it still names this window. From then on the callbacks of the
    // graph topic find no window to read.
    if (gHarmonicSynthesisWindow == this) gHarmonicSynthesisWindow = nullptr;
}

void HarmonicSynthesisWindow::Sp_AnzChange(QObject* Sender) {
    (void)Sender;
    const int value = ClampHarmonicCount(Ed_Von->Text(), Ed_Bis->Text(), Sp_Anz->Value());
    // Writing only a different value ends the process should SetValue raise OnChange again: for 2
    // .. 4, 5 becomes 3, and 3 is returned unchanged.
    if (value != Sp_Anz->Value()) Sp_Anz->SetValue(value);
}

void HarmonicSynthesisWindow::Sp_AnzEnter(QObject* Sender) {
    (void)Sender;
    Rb_Einzel->SetChecked(true);
    FocusTopPanel();
}

void HarmonicSynthesisWindow::Ed_1Enter(QObject* Sender) {
    (void)Sender;
    Rb_Auswahl->SetChecked(true);
}

void HarmonicSynthesisWindow::Ed_FormelClick(QObject* Sender) {
    // Any sender other than Ed_Formel is cast to MaskEdit without a check, so this handler may be
    // bound only to Ed_Formel and to mask edits. A null sender just hides the save items.
    if (Sender && Sender != Ed_Formel) {
        static_cast<MaskEdit*>(Sender)->SelectAll();
        Rb_Auswahl->SetChecked(true);
        Rb_Gesamt->SetChecked(false);
        Rb_Einzel->SetChecked(false);
    }
    for (MenuItem* item : {Formelspeichern1, Formelspeichern2})
        if (item) item->SetVisible(false);
}

void HarmonicSynthesisWindow::Ed_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    Rb_Auswahl->SetChecked(true);
    NumberEditKeyDown(Sender, key, shift);
}

void HarmonicSynthesisWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // Cleared first, so that a refused click leaves no indices of an earlier graph behind.
    if (HarmonicLegend) HarmonicLegend->clear();
    HarmonicInput input;
    input.Formula = Ed_Formel->Text();
    input.From = Ed_Von->Text();
    input.To = Ed_Bis->Text();
    input.Display = Rb_Einzel->Checked() ? HarmonicDisplay::Single
                    : Rb_Auswahl->Checked() ? HarmonicDisplay::Selection
                                            : HarmonicDisplay::Complete;
    input.Count = Sp_Anz->Value();
    for (int i = 0; i < 5; ++i) input.Indices[i] = IndexEdits()[i]->Text();
    const HarmonicOutcome outcome = BuildHarmonicSynthesis(input);
    // Both corrections are written back before the message is examined, so they show even after a
    // refusal. With the range 0 .. 0 and index 3, Ed_Bis changes to 1 and the out of range message
    // follows.
    if (outcome.Display == HarmonicDisplay::Complete && input.Display != HarmonicDisplay::Complete)
        Rb_Gesamt->SetChecked(true);
    if (outcome.ToBecomesOne) Ed_Bis->SetText(QStringLiteral("1"));
    if (outcome.Message == kMessageFormulaIncorrect) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QStringLiteral("Function f(x,k) "), QString()},
                             MsgDlgType::Error);
        return;
    }
    if (outcome.Message) {
        ShowCatalogueMessage(outcome.Message, {},
                             outcome.Message == kMessageRangeTooWide ? MsgDlgType::Information : MsgDlgType::Error);
        return;
    }
    ReuseBracketCount = 0;
    RadianMode = 1;
    LinearScaling = 0;
    // The legend and both lists must be filled before the graph is shown, because its callbacks
    // read them. They hold copies of the outcome, and the two graph lists are released once the
    // modal call returns.
    if (HarmonicLegend) *HarmonicLegend = outcome.Legend;
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    GraphFormulaList = std::make_unique<QStringList>(outcome.Formulas);
    GraphFormulaListMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
    GraphFormulaList.reset();
    GraphFormulaListMode = 0;
}

// Takes at most five indices, one for each index edit. Copying an initializer_list does not copy
// its elements, and these live only until the caller's statement ends, so RunExample has to run
// the lambda before it returns.
void HarmonicSynthesisWindow::RunSynthesisExample(QObject* Sender, bool colours, const char16_t* formula,
                                   std::initializer_list<const char16_t*> indices) {
    if (Busy) return;
    // The window may be destroyed while the example runs; the QPointer then turns null and the
    // focus call is skipped.
    QPointer<HarmonicSynthesisWindow> self(this);
    RunExample(Sender, colours, [this, formula, indices] {
        Ed_Von->SetText(QStringLiteral("1"));
        Ed_Bis->SetText(QStringLiteral("8"));
        Rb_Auswahl->SetChecked(true);
        int i = 0;
        for (const char16_t* index : indices) IndexEdits()[i++]->SetText(QString::fromUtf16(index));
        Ed_Formel->SetText(QString::fromUtf16(formula));
        Btn_GraphClick(Btn_Graph);
    });
    if (self) FocusTopPanel();
}

// Draws the sums up to k = 1, 3 and 8 of the sine series with odd multiples of X, which approaches
// a square wave. The second curve is
// SIN(X*(2*1-1))/(2*1-1)+SIN(X*(2*2-1))/(2*2-1)+SIN(X*(2*3-1))/(2*3-1).
void HarmonicSynthesisWindow::Beispiel31Click(QObject* Sender) {
    // A graph layout brings its own colours.
    RunSynthesisExample(Sender, Sender == Beispiel31, u"SIN(X*(2*K-1))/(2*K-1)", {u"1", u"3", u"8"});
}

// Passes true for the colours whoever the sender is, and fills four index edits, giving the sums
// of one to four terms.
void HarmonicSynthesisWindow::Beispiel1HarmonischeSynthese1Click(QObject* Sender) {
    RunSynthesisExample(Sender, true, u"TAN(SIN(X-K+COS(X)))", {u"1", u"2", u"3", u"4"});
}

}  // namespace kv
