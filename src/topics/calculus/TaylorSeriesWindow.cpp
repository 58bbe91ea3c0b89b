// "Taylor Series" topic window: controls, menus, Calculate, Graph and the
// examples. The polynomials come from TaylorSeries.cpp.
#include "topics/calculus/TaylorSeriesWindow.h"

#include <QPointer>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/symbolic/SymbolicPasses.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/TaylorSeries.h"
#include "topics/calculus/FormulaListGraph.h"
#include "topics/calculus/SymbolicNameLists.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

constexpr EditMaskRow kMasks240[] = {{u"Ed_Start", u"#9999,999;1; "}};
constexpr EnterJump kJumps240[] = {{"Ed_Start", "Ed_Formel"}};
constexpr CalculusWindowValues kValues240{
    {.Unit = 240, .Caption = u"Taylor Series", .StatusText = u" Taylor Series",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2740, .StyleIndex = 51,
     .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Memo1", .Masks = kMasks240, .EnterJumps = kJumps240}};
const CalculusWindowRegistration kValues240Registration{kValues240};

constexpr int kClientWidth = 560;
constexpr int kTopHeight = 344;
constexpr int kBottomHeight = 48;
// Repeats the mask text of the Ed_Start row in kMasks240. SetInputs applies this copy again, so
// the two have to change together.
constexpr char16_t kStartMask[] = u"#9999,999;1; ";

}  // namespace

TaylorSeriesWindow::TaylorSeriesWindow(QWidget* parent) : CalculusTopicForm(parent, kValues240) {
    setObjectName(QStringLiteral("Form240"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    // Fills Pan_Oben and Pan_Unten, the parents of all controls made below, so it has to run
    // before BuildTopPanel and BuildPanelButtons.
    BuildFocusPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    static constexpr FrameButton kButtons[] = {
        {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
        {"Btn_Berechnen", u"&Calculate", 126, 10, 110, 28},
        {"Btn_Abbruch", u"Cl&ose", -158, 10, 110, 28, mrCancel},
    };
    const std::vector<BitBtn*> made = BuildPanelButtons(
        Pan_Unten, kClientWidth, kButtons,
        {.Name = "Image3", .Left = -36, .Top = 13, .Width = 22, .Height = 22, .Hint = true}, &Image3);
    // The indexes follow the order of the rows in kButtons; a row moved there has to be moved here
    // too.
    Btn_Graph = made[0];
    Btn_Berechnen = made[1];
    Btn_Abbruch = made[2];

    BindFormulaEdits({Ed_Formel});
    BindNumberEdits({Ed_Start});
    // Enter in the function edit moves on as in the start edit.
    Ed_Formel->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        NumberEditKeyDown(Sender, key, shift);
    };
    QWidget::setTabOrder(Ed_Start, Ed_Formel);
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
}

void TaylorSeriesWindow::BuildMenus() {
    StandardMenuOptions options;
    options.ExamplesCaption = QStringLiteral("&Example I");
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        // Each row passes the address of a member pointer that receives the new item. ExampleClick
        // later compares its Sender with these pointers. The "-" row is a separator and has none.
        AddExampleItems(examples,
                        {{"Beispiel11", u"Example &1 numerically", &Beispiel11},
                         {"Beispiel21", u"Example &2 numerically", &Beispiel21},
                         {"N3", u"-", nullptr},
                         {"Beispiel1graphisch1", u"Example 1 &graphically", &Beispiel1graphisch1},
                         {"Beispiel2graphisch1", u"Example 2 g&raphically", &Beispiel2graphisch1}},
                        [this](QObject* Sender) { ExampleClick(Sender); });
    };
    BuildStandardMenu(options);
}

void TaylorSeriesWindow::BuildTopPanel() {
    // 560 - 16 = 544: the groups start at 8 and leave 8 free on the right.
    const int inner = kClientWidth - 16;
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, inner, 52}, QStringLiteral("Value"));
    Make<Label>(Groupbox1, "Label1", {12, 24, 140, 16}, QStringLiteral("Initial position  x ="));
    Ed_Start = Make<MaskEdit>(Groupbox1, "Ed_Start", {156, 20, 100, 22});

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 60, inner, 52}, QStringLiteral("Function"));
    Make<Label>(Groupbox2, "Label2", {12, 24, 80, 16}, QStringLiteral("Y = f(x) ="));
    Ed_Formel = Make<Edit>(Groupbox2, "Ed_Formel", {96, 20, inner - 112, 22});

    // Covers 116 to 288 on the panel. Memo1 is placed by panel coordinates as well, from 156 to
    // 280, so moving or resizing this group means adjusting the memo by hand.
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, 116, inner, 172}, QStringLiteral("Results"));
    Make<Label>(Groupbox3, "Label3", {12, 20, 200, 16}, QStringLiteral("Taylor functions"));
    // The memo sits on the panel over its group: the layout moves both.
    Memo1 = Make<Memo>(Pan_Oben, "Memo1", {20, 116 + 40, inner - 24, 124});
    Memo1->SetReadOnly(true);
    // Without wrapping, a long polynomial stays on one visible line, so the orders can be counted
    // by line.
    Memo1->SetWordWrap(false);
    Memo1->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 292, inner, 48}, QStringLiteral("Display"));
    Chb_Alles = Make<CheckBox>(Groupbox4, "Chb_Alles", {12, 20, 260, 20}, QStringLiteral("Show Taylor functions"));
    Chb_Alles->SetChecked(true);

    BuildSymbolicNameLists(Pan_Oben, Memo_Druck, Lb_Variable, Lb_Variable2);
    // Memo1 is a sibling of Groupbox3, not its child. Raising it last keeps the group, and
    // whatever else was put on the panel before, from covering it.
    Memo1->raise();
}

void TaylorSeriesWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    Ed_Start->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers({Ed_Start});
}

void TaylorSeriesWindow::FormClose(CloseAction& action) {
    CalculusTopicForm::FormClose(action);
    // Cleared only if it still points here, so closing one window does not wipe the pointer to
    // another.
    if (gTaylorSeriesWindow == this) gTaylorSeriesWindow = nullptr;
}

void TaylorSeriesWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // Drops a click that arrives while a calculation is still running.
    if (Busy) return;
    Memo1->Clear();
    TaylorValid = true;
    TaylorLines lines;
    {
        // The scope ends with this block, so the busy state is over before the message box below
        // opens or the memo is filled.
        const BusyScope busy(*this);
        SetScreenCursor(CursorShape::HourGlass);
        lines = CalculateTaylorLines(Ed_Formel->Text(), Ed_Start->Text());
        SetScreenCursor(CursorShape::Default);
    }
    if (lines.FormulaRefused) {
        // Btn_GraphClick reads this flag after the call and then draws nothing. The memo stays
        // empty, since it was cleared above.
        TaylorValid = false;
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QStringLiteral("Function f(x)"), QString()}, MsgDlgType::Error);
        return;
    }
    TaylorValid = lines.Valid;
    // Also runs when Valid is false: the list then holds the single refusal line, which the user
    // reads in the memo in place of polynomials.
    for (const QString& line : lines.Lines) Memo1->Lines().Add(line);
}

// Draws the function, with its polynomials if Chb_Alles is ticked. In that case it calculates
// first, so that the memo lines it draws from belong to the present inputs. Unticked, it skips the
// calculation and older memo lines are ignored.
void TaylorSeriesWindow::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    TaylorValid = true;
    if (Chb_Alles->Checked()) {
        // The calculation may show a message box, and the window may be gone when it returns. The
        // pointer is then null, and it is tested before TaylorValid because that is a member.
        QPointer<TaylorSeriesWindow> self(this);
        Btn_BerechnenClick(Sender);
        if (!self || !TaylorValid) return;
    }
    // Six short polynomials give seven formulas and six "0" items. A single line in the memo, such
    // as a refusal, leaves the function alone.
    const TaylorGraphLists lists =
        TaylorGraphListsOf(Ed_Formel->Text(), Memo1->Lines().ToStringList(), Chb_Alles->Checked());
    // Both shared lists are replaced before the graph is shown, so that it does not start with
    // those of an earlier topic.
    GraphItemList = std::make_unique<QStringList>(lists.Items);
    GraphFormulaList = std::make_unique<QStringList>(lists.Formulas);
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
    ShowFormulaListGraph();
}

// Puts the start back to 0 along with the formula, so every example is expanded about 0 whatever
// was typed before. The mask is set before the text it governs, and the alignment comes after
// both.
void TaylorSeriesWindow::SetInputs(const QString& formula) {
    SetEditMasks({Ed_Start}, QString::fromUtf16(kStartMask));
    Ed_Start->SetText(QStringLiteral("0"));
    Ed_Formel->SetText(formula);
    AlignMaskEditNumbers({Ed_Start});
}

void TaylorSeriesWindow::ExampleClick(QObject* Sender) {
    if (Busy || !Sender) return;
    struct Example {
        MenuItem* item;
        const char16_t* f;
        bool graph;
    };
    // Built on each call because the item pointers are members that BuildMenus fills at run time.
    const Example examples[] = {
        {Beispiel11, u"SIN(X)*COS(X-1)", false},
        {Beispiel21, u"2*SIN(X)^2+(X-1)/8", false},
        {Beispiel1graphisch1, u"SIN(X)+X", true},
        {Beispiel2graphisch1, u"X-COS(1+X)", true},
    };
    for (const Example& e : examples) {
        if (Sender != e.item) continue;
        if (!e.graph) {
            SetInputs(QString::fromUtf16(e.f));
            Btn_BerechnenClick(Btn_Berechnen);
            return;
        }
        // The callback holds e by reference, and e lives in the local array above, so it must run
        // before this method returns.
        RunExample(Sender, true, [this, &e] {
            // Ticked even if the user had cleared it; otherwise the example would draw the
            // function without its polynomials.
            Chb_Alles->SetChecked(true);
            SetInputs(QString::fromUtf16(e.f));
            Btn_GraphClick(Btn_Graph);
        });
        return;
    }
}

void TaylorSeriesWindow::RunTaylorExample(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    ExampleRunning = 1;
    // Switched on only while the graph is being opened, and set back to 0 right after the call.
    GraphShowText = 1;
    Chb_Alles->SetChecked(true);
    SetInputs(QStringLiteral("(SIN(X)+COS(X))/5"));
    QPointer<TaylorSeriesWindow> self(this);
    Btn_GraphClick(Btn_Graph);
    GraphShowText = 0;
    // Needs the window to be still there, unlike GraphShowText above, which is reset in either
    // case.
    if (self) ExampleRunning = 0;
}

}  // namespace kv
