// "Calculation of zeros" topic window: controls, menus, set-up and the small
// handlers of its edits and method boxes.
#include "topics/calculus/RootFindingWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "topics/geometry/PlaneGeometryFrame.h"
#include "topics/calculus/TabChain.h"

namespace kv {

namespace {

// The last number of each row tells the two method reports apart, 1 for the left slot and 2 for
// the right.
constexpr PrintCommand kPrint39[] = {
    {"Ausdrucken1", u"Print method &1", ReportForm::Results, kReportZerosMethod1, 1},
    {"Ausdrucken2", u"Print method &2", ReportForm::Results, kReportZerosMethod2, 1},
};
// RunNumericExample sets the same two masks by hand, so a change here has to be repeated there.
// The names are those the edits are made with in BuildTopPanel.
constexpr EditMaskRow kMasks39[] = {
    {u"Ed_Von Ed_Bis", u"#99999,999;1; "},
    {u"ED_Anzahl", u"999;1; "},
};
// Closes the circle of the tab chain: the step count is its last edit, and Enter there leads back
// to the formula, its first.
constexpr EnterJump kJumps39[] = {{"ED_Anzahl", "Ed_Formel"}};
// The frame's description of this window, handed to the CalculusTopicForm constructor. It refers
// to the tables above by address, so they need static lifetime, which namespace scope gives them.
constexpr CalculusWindowValues kValues39{
    {.Unit = 39, .Caption = u"Calculation of zeros", .StatusText = u" Calculation of zeros",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2820, .StyleIndex = 14,
     .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4", .Print = kPrint39, .MasksOnActivate = true,
     .Masks = kMasks39, .EnterJumps = kJumps39},
    u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", nullptr};
// Registers the window's values during static initialization. kValues39 is constexpr and therefore
// complete before this object is constructed.
const CalculusWindowRegistration kValues39Registration{kValues39};

constexpr int kClientWidth = 720;
constexpr int kTopHeight = 494;
constexpr int kBottomHeight = 48;
// Leaves 8 pixels on either side of a group: 720 - 16 = 704.
constexpr int kGroupWidth = kClientWidth - 16;
constexpr int kListWidth = 336;
// The left list runs from 12 to 348, so 356 leaves a gap of 8. The right list then ends at 356 +
// 336 = 692, which is 12 short of the group's edge, the same margin as on the left.
constexpr int kRightColumn = 356;   // the second method's column, from the left of its group
// Used twice: as the text at the start and as the replacement when the user leaves the edit empty
// or at zero.
constexpr char16_t kDefaultIterations[] = u"100";

// The order must follow the ZeroMethod values, because RunSlot casts the selected position
// straight to that enum. A name moved here without its enum value would run a different method
// than the one shown.
const char16_t* const kMethodNames[kZeroMethodCount] = {u"Newton method", u"Bisections method", u"Regula falsi",
                                                        u"Secant method", u"Brent method"};

}  // namespace

// The steps depend on each other. The two panels must exist before controls are put on them, and
// SetTabChain and BindHandlers come last because they use the pointers that the build steps fill
// in.
RootFindingWindow::RootFindingWindow(QWidget* parent) : CalculusTopicForm(parent, kValues39) {
    setObjectName(QStringLiteral("Form39"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildBottomPanel();
    SetTabChain({Ed_Formel, Ed_Von, Ed_Bis, ED_Anzahl});
    BindHandlers();
}

void RootFindingWindow::BuildMenus() {
    StandardMenuOptions options;
    // Both callbacks store the new items in members, which BindHandlers dereferences later, so
    // they have to have run by the time BuildMenus returns.
    options.AddExamples = [this](MenuItem* examples, MenuItem* examplesII) {
        (void)examplesII;
        Bsp1_Num = Make<MenuItem>(examples, "Bsp1_Num", {}, QStringLiteral("Example &1 numerically"));
        Bsp2_Num = Make<MenuItem>(examples, "Bsp2_Num", {}, QStringLiteral("Example &2 numerically"));
        Bsp3_Num = Make<MenuItem>(examples, "Bsp3_Num", {}, QStringLiteral("Example &3 numerically"));
        N1 = Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        // The access keys move along the word, G, R and A, so that the three graphic entries stay
        // distinct; the numeric ones use the digits.
        Bsp1_Graph = Make<MenuItem>(examples, "Bsp1_Graph", {}, QStringLiteral("Example 1 &graphically"));
        Bsp2_Graph = Make<MenuItem>(examples, "Bsp2_Graph", {}, QStringLiteral("Example 2 g&raphically"));
        Bsp3_Graph = Make<MenuItem>(examples, "Bsp3_Graph", {}, QStringLiteral("Example 3 gr&aphically"));
    };
    options.AddMenus = [this](MainMenu* bar) {
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("F&ile"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
    };
    BuildStandardMenu(options);
    // Further names for items the frame has made, not new items. They can be read only after
    // BuildStandardMenu has filled GraphLayouts.
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];

    // The window is passed as parent, and the dialog is kept for reuse by each Save command.
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.txt|*.txt");
    SaveDialog1->DefaultExt = QStringLiteral("txt");
}

// Group tops and heights are chosen to leave 4 pixels between neighbours: the first ends at 4 + 52
// = 56 and the second starts at 60. The last ends at 412 + 76 = 488, inside the panel height of
// 494, so a taller group means moving those below it and raising kTopHeight.
void RootFindingWindow::BuildTopPanel() {
    // The four groups move down together when the window is laid out; every
    // control sits inside one of them.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kGroupWidth, 52}, QStringLiteral("Function f(x)"));
    Make<Label>(Groupbox1, "Label1", {12, 24, 44, 16}, QStringLiteral("f(x) ="));
    Ed_Formel = Make<Edit>(Groupbox1, "Ed_Formel", {60, 20, kGroupWidth - 76, 22});

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 60, kGroupWidth, 52}, QStringLiteral("Analysis"));
    Make<Label>(Groupbox2, "Label2", {12, 24, 104, 16}, QStringLiteral("Range from x1 ="));
    Ed_Von = Make<MaskEdit>(Groupbox2, "Ed_Von", {118, 20, 90, 22});
    // Whole numbers, so the starting range reads the same with a decimal point or a comma.
    Ed_Von->SetText(QStringLiteral("-1"));
    Make<Label>(Groupbox2, "Label3", {224, 24, 50, 16}, QStringLiteral("to x2 ="));
    Ed_Bis = Make<MaskEdit>(Groupbox2, "Ed_Bis", {276, 20, 90, 22});
    Ed_Bis->SetText(QStringLiteral("1"));
    Make<Label>(Groupbox2, "Label4", {398, 24, 136, 16}, QStringLiteral("Max. iteration steps:"));
    ED_Anzahl = Make<MaskEdit>(Groupbox2, "ED_Anzahl", {536, 20, 50, 22});
    ED_Anzahl->SetText(QString::fromUtf16(kDefaultIterations));

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, 116, kGroupWidth, 292}, QStringLiteral("Results"));
    // Holds what differs between the two result columns, so that one loop can build both with the
    // same inner offsets.
    const struct {
        const char* method;
        const char* box;
        const char* list;
        const char* caption;
        int left;
    } sides[] = {{"Label5", "Cbb_Links", "Lb_Links", "Method 1:", 12},
                 {"Label6", "Cbb_Rechts", "Lb_Rechts", "Method 2:", kRightColumn}};
    // Addresses of the members, not their values: the controls do not exist yet, and the loop
    // writes each new pointer through these into the window.
    ComboBox** boxes[] = {&Cbb_Links, &Cbb_Rechts};
    ListBox** lists[] = {&Lb_Links, &Lb_Rechts};
    static constexpr const char* kHeadNames[2][3] = {{"Label7", "Label8", "Label9"}, {"Label10", "Label11", "Label12"}};
    for (int side = 0; side < 2; ++side) {
        const int left = sides[side].left;
        Make<Label>(Groupbox3, sides[side].method, {left, 26, 64, 16}, QString::fromLatin1(sides[side].caption));
        ComboBox* box = Make<ComboBox>(Groupbox3, sides[side].box, {left + 68, 22, 180, 22});
        // A drop-down list takes no typed text, so the selection is either one of the names added
        // below or none.
        box->SetStyle(ComboStyle::DropDownList);
        for (const char16_t* name : kMethodNames) box->Items().Add(QString::fromUtf16(name));
        *boxes[side] = box;
        // The three headings stand over the columns of the text lines in the list below. Their
        // offsets of 4, 80 and 200 have to suit the spacing that ZeroSlotLines gives its lines.
        Make<Label>(Groupbox3, kHeadNames[side][0], {left + 4, 54, 30, 16}, QStringLiteral("No"));
        Make<Label>(Groupbox3, kHeadNames[side][1], {left + 80, 54, 80, 16}, QStringLiteral("x-value"));
        Make<Label>(Groupbox3, kHeadNames[side][2], {left + 200, 54, 80, 16}, QStringLiteral("y-value"));
        *lists[side] = Make<ListBox>(Groupbox3, sides[side].list, {left, 72, kListWidth, 208});
        (*lists[side])->setUniformItemSizes(true);   // rows of one height
    }

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 412, kGroupWidth, 76}, QStringLiteral("Display"));
    Make<Label>(Groupbox4, "Label13", {12, 22, 60, 16}, QStringLiteral("Function"));
    Image1 = Make<Image>(Groupbox4, "Image1", {76, 24, 42, 12});
    Chb_Bereich = Make<CheckBox>(Groupbox4, "Chb_Bereich", {12, 46, 170, 20}, QStringLiteral("Mark analysis range"));
    Make<Label>(Groupbox4, "Label14", {212, 22, 70, 16}, QStringLiteral("Method 1:"));
    Chb_Pkt_Zeigen1 = Make<CheckBox>(Groupbox4, "Chb_Pkt_Zeigen1", {290, 20, 110, 20}, QStringLiteral("Mark points"));
    Chb_Pkt_Text1 = Make<CheckBox>(Groupbox4, "Chb_Pkt_Text1", {290, 46, 110, 20}, QStringLiteral("Sign points"));
    Make<Label>(Groupbox4, "Label15", {452, 22, 70, 16}, QStringLiteral("Method 2:"));
    Chb_Pkt_Zeigen2 = Make<CheckBox>(Groupbox4, "Chb_Pkt_Zeigen2", {530, 20, 110, 20}, QStringLiteral("Mark points"));
    Chb_Pkt_Text2 = Make<CheckBox>(Groupbox4, "Chb_Pkt_Text2", {530, 46, 110, 20}, QStringLiteral("Sign points"));
}

void RootFindingWindow::BuildBottomPanel() {
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {570, 10, 110, 28}, QStringLiteral("&Close"));
    // The button carries the dialog result itself; BindCloseButton adds the frame's part later.
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {688, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
}

// Runs once, from the constructor, after all controls and menu items are made. The frame's general
// bindings come first and the window's own handlers after them, so the own ones are the last to be
// assigned.
void RootFindingWindow::BindHandlers() {
    BindFormulaEdits({Ed_Formel});
    BindNumberEdits({Ed_Von, Ed_Bis, ED_Anzahl});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    // Enter in the formula edit moves on, as in the number edits.
    Ed_Formel->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        NumberEditKeyDown(Sender, key, shift);
    };
    // An event holds one handler, so this assignment has to call the general exit step itself.
    // That step runs first, and ED_AnzahlExit then has the last word on the text.
    ED_Anzahl->OnExit = [this](QObject* Sender) {
        NumberEditExit(Sender);
        ED_AnzahlExit(Sender);
    };
    Cbb_Links->OnClick = [this](QObject* Sender) { Cbb_LinksClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    Bsp1_Num->OnClick = [this](QObject* Sender) { Bsp1_NumClick(Sender); };
    Bsp2_Num->OnClick = [this](QObject* Sender) { Bsp2_NumClick(Sender); };
    Bsp3_Num->OnClick = [this](QObject* Sender) { Bsp3_NumClick(Sender); };
    Bsp1_Graph->OnClick = [this](QObject* Sender) { Bsp1_GraphClick(Sender); };
    Bsp2_Graph->OnClick = [this](QObject* Sender) { Bsp2_GraphClick(Sender); };
    Bsp3_Graph->OnClick = [this](QObject* Sender) { Bsp3_GraphClick(Sender); };
}

// Creates the point lists that both methods write to and that Save reads. They are shared globals
// and live until FormClose, so a calculation is possible only between the two.
void RootFindingWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    for (std::unique_ptr<QStringList>& list : ZeroSearchLists) list = std::make_unique<QStringList>();
    DrawPenPreview(*Image1, 1);
}

void RootFindingWindow::FormActivate() {
    // Every activation, also after the graph window or a message box, starts
    // again with bisection on the left and Newton's method on the right.
    Cbb_Links->SetItemIndex(kZeroBisection);
    // Only the selection changes here; no calculation is started, and the list boxes keep their
    // lines.
    Cbb_Rechts->SetItemIndex(kZeroNewton);
    CalculusTopicForm::FormActivate();
}

// Releases the point lists, which leaves null entries behind; the Calculate handler tests for
// these before clearing.
void RootFindingWindow::FormClose(CloseAction& action) {
    for (std::unique_ptr<QStringList>& list : ZeroSearchLists) list.reset();
    CalculusTopicForm::FormClose(action);
    // The global is cleared only if it still refers to this window, so closing one instance cannot
    // drop the pointer to another.
    if (gRootFindingWindow == this) gRootFindingWindow = nullptr;
}

void RootFindingWindow::Cbb_LinksClick(QObject* Sender) {
    (void)Sender;
    // Moves the focus from the box to the panel, but only when the panel can take it, being
    // visible and enabled.
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void RootFindingWindow::ED_AnzahlExit(QObject* Sender) {
    (void)Sender;
    const QString text = StripBlanks(ED_Anzahl->Text());
    // StrToIntDef turns unreadable text into 0, so one comparison covers that case and a typed
    // zero. Thus an empty edit and "000" both become "100", while "25" stays. RunSlot can then
    // count on a usable number once the edit has been left.
    if (text.isEmpty() || StrToIntDef(text, 0) == 0) ED_Anzahl->SetText(QString::fromUtf16(kDefaultIterations));
}

}  // namespace kv
