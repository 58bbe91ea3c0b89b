// "Upper and lower sums" topic window: controls, menus, set-up and the small
// handlers of its edits and scroll bar.
#include "topics/calculus/UpperLowerSumsWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/TabChain.h"

namespace kv {

namespace {

// Describes the window to the calculus frame, builds its controls and connects their events. The
// constructor's steps depend on each other: the panels come before the groups placed on them, and
// the tab chain and the handlers come last because they use the pointers filled before. FormCreate
// then puts in the start values and sets the masks again. The edit handlers carry the sums' range
// over to the integration limits and replace an empty or zero count, while the two buttons are
// only connected here to the handlers that calculate and draw.
constexpr PrintCommand kPrint32[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportUpperLowerSums, 1}};
// The names in a row are separated by blanks and share the mask beside them. kRangeMask and
// kCountMask repeat the two masks for later resets, so a change must be made in both places.
constexpr EditMaskRow kMasks32[] = {
    {u"Ed_Von Ed_Bis Ed_Darst_Von Ed_Darst_Bis", u"#99999,999;1; "},
    {u"Ed_Anzahl", u"999;1; "},
};
constexpr EnterJump kJumps32[] = {{"Ed_Bis", "Ed_Oben"}};
// The control names in this record are plain text that the compiler cannot check: a control
// renamed in BuildTopPanel must be renamed here and in the mask and jump rows as well.
constexpr CalculusWindowValues kValues32{
    {.Unit = 32, .Caption = u"Upper and lower sums", .StatusText = u" Upper and Lower Sums",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2810, .StyleIndex = 13, .HasBusy = true,
     .LayoutExtra = 15,
     .LayoutNames =
       u"Groupbox1 Groupbox2 Groupbox3 Groupbox5 Groupbox6 Groupbox4 Ed_anzahl Ed_Von Ed_oben Ed_bis Ed_Darst_von "
       u"Ed_Darst_bis GroupBox9", .Print = kPrint32, .Masks = kMasks32, .EnterJumps = kJumps32},
    u"&Formula", true, true, SaveRule::Single, "Ed_Oben", nullptr, u"Function f(x)", nullptr, u"X", nullptr};
// Constructed during the program's static initialisation, so the values are registered without a
// window having been made.
const CalculusWindowRegistration kValues32Registration{kValues32};

constexpr int kClientWidth = 760;
constexpr int kTopHeight = 475;     // the layout pass makes the window 35 pixels higher
constexpr int kBottomHeight = 48;
constexpr int kHalfWidth = 368;
// The left group spans 8 to 376; with a gap of 8 the right one starts at 384 and ends at 752,
// which leaves the same margin of 8 to the client width of 760.
constexpr int kRightColumn = 384;
constexpr int kEditOffset = 226;    // of the range edits, from the left of their group
constexpr char16_t kRangeMask[] = u"#99999,999;1; ";
constexpr char16_t kCountMask[] = u"999;1; ";
constexpr char16_t kDefaultCount[] = u"50";

}  // namespace

UpperLowerSumsWindow::UpperLowerSumsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues32) {
    setObjectName(QStringLiteral("Form32"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    // Has to come before BuildTopPanel, which uses Pan_Oben as the parent of its groups and edits.
    BuildFocusPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildCalculateGraphRow(Pan_Unten, kClientWidth, Btn_Berechnen, Btn_Graph, Btn_Fertig, Image4, "Image4");
    // The list gives the order of the chain, from the formula through both ranges to the count,
    // and needs edits that exist already.
    SetTabChain({Ed_Oben, Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis, Ed_Anzahl});
    // Last, since it dereferences the edits, the scroll bar and the buttons made by the steps
    // above.
    BindHandlers();
}

void UpperLowerSumsWindow::BuildMenus() {
    StandardMenuOptions options;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        // Each row gives the address of the member that receives the made item; ExampleClick and
        // Btn_GraphClick later compare Sender with these members. The "-" rows are separators and
        // keep no pointer.
        AddExampleItems(examples,
                        {{"Bsp_Numerisch", u"Example Upper and lower sum numerically", &Bsp_Numerisch},
                         {"N3", u"-", nullptr},
                         {"Bsp_Ober", u"Example Upper sum graphically", &Bsp_Ober},
                         {"Bsp_Unter", u"Example Lower sum graphically", &Bsp_Unter},
                         {"Bsp_Beide", u"Example Upper and lower sum graphically", &Bsp_Beide},
                         {"N4", u"-", nullptr},
                         {"Bsp_Variabel", u"Example Steps variable", &Bsp_Variabel}},
                        [this](QObject* Sender) { ExampleClick(Sender); });
    };
    BuildStandardMenu(options);
}

void UpperLowerSumsWindow::BuildTopPanel() {
    // The groups and the number and formula edits move down together when
    // the window is laid out; the edits therefore sit on the panel, over
    // their groups, and the captions inside the groups.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kClientWidth - 16, 52}, QStringLiteral("Function"));
    Make<Label>(Groupbox1, "Label1", {12, 24, 50, 16}, QStringLiteral("f(x) ="));
    // Edits are placed in panel coordinates, written as the group's corner plus the place inside
    // it: 8 + 66 = 74 and 4 + 20 = 24 put this one beside Label1. Moving a group means changing
    // the first number here too.
    Ed_Oben = Make<Edit>(Pan_Oben, "Ed_Oben", {8 + 66, 4 + 20, kClientWidth - 100, 22});

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 60, kHalfWidth, 110},
                               QStringLiteral("Options - Numerical integration"));
    Make<Label>(Groupbox2, "Label2", {12, 26, 200, 16}, QStringLiteral("Integration from x1 ="));
    Ed_Von = Make<MaskEdit>(Pan_Oben, "Ed_Von", {8 + kEditOffset, 60 + 22, 100, 22});
    Make<Label>(Groupbox2, "Label3", {12, 54, 200, 16}, QStringLiteral("to x2 ="));
    Ed_Bis = Make<MaskEdit>(Pan_Oben, "Ed_Bis", {8 + kEditOffset, 60 + 50, 100, 22});
    Make<Label>(Groupbox2, "Label4", {12, 82, 80, 16}, QStringLiteral("Step count:"));
    Scr_Bar_Int = Make<ScrollBar>(Groupbox2, "Scr_Bar_Int", {96, 81, 200, 18});
    // Position, minimum and maximum: the bar starts at its lowest value, 250, and ends at 20000.
    Scr_Bar_Int->SetParams(250, 250, 20000);
    Scr_Bar_Int->SetLargeChange(250);
    // The text repeats the bar's start position, because OnChange is connected only later in
    // BindHandlers and does not write the first value.
    Lbl_Anz = Make<Label>(Groupbox2, "Lbl_Anz", {306, 82, 56, 16}, QStringLiteral("250"));

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {kRightColumn, 60, kHalfWidth, 110},
                               QStringLiteral("Options - Upper and lower sums"));
    Make<Label>(Groupbox3, "Label5", {12, 26, 210, 16}, QStringLiteral("Range (interval limits) from x1 ="));
    Ed_Darst_Von = Make<MaskEdit>(Pan_Oben, "Ed_Darst_Von", {kRightColumn + kEditOffset, 60 + 22, 100, 22});
    Make<Label>(Groupbox3, "Label6", {12, 54, 200, 16}, QStringLiteral("to x2 ="));
    Ed_Darst_Bis = Make<MaskEdit>(Pan_Oben, "Ed_Darst_Bis", {kRightColumn + kEditOffset, 60 + 50, 100, 22});
    Make<Label>(Groupbox3, "Label7", {12, 82, 200, 16}, QStringLiteral("Step count:"));
    Ed_Anzahl = Make<MaskEdit>(Pan_Oben, "Ed_Anzahl", {kRightColumn + kEditOffset, 60 + 78, 60, 22});

    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {8, 174, 240, 96}, QStringLiteral("Display"));
    Rb_Oben = Make<RadioButton>(Groupbox5, "Rb_Oben", {12, 22, 220, 20}, QStringLiteral("Upper sum"));
    Rb_Unten = Make<RadioButton>(Groupbox5, "Rb_Unten", {12, 46, 220, 20}, QStringLiteral("Lower sum"));
    Rb_Beide = Make<RadioButton>(Groupbox5, "Rb_Beide", {12, 70, 220, 20}, QStringLiteral("Upper and lower sum"));
    // Upper is also what DisplayedSumKind falls back to.
    Rb_Oben->SetChecked(true);

    Groupbox6 = Make<GroupBox>(Pan_Oben, "Groupbox6", {256, 174, 120, 96}, QStringLiteral("Steps"));
    Rb_Fix = Make<RadioButton>(Groupbox6, "Rb_Fix", {12, 22, 100, 20}, QStringLiteral("Fix"));
    Rb_Var = Make<RadioButton>(Groupbox6, "Rb_Var", {12, 46, 100, 20}, QStringLiteral("Variable"));
    // Fixed steps mean that Calculate forms the integral as well as the sums; with variable steps
    // it forms the sums alone.
    Rb_Fix->SetChecked(true);

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {kRightColumn, 174, kHalfWidth, 96}, QString());
    // The target is the address of the window's member, so the loop can store the made image
    // there; FormCreate dereferences all three.
    const struct {
        const char* label;
        const char* image;
        const char16_t* caption;
        Image** target;
    } pens[] = {{"Label8", "Image1", u"Function", &Image1},
                {"Label9", "Image2", u"Upper sum", &Image2},
                {"Label10", "Image3", u"Lower sum", &Image3}};
    // The rows come at 16, 42 and 68, so the last label ends at 84, inside the group's height of
    // 96.
    int y = 16;
    for (const auto& pen : pens) {
        Make<Label>(Groupbox4, pen.label, {16, y, 100, 16}, QString::fromUtf16(pen.caption));
        *pen.target = Make<Image>(Groupbox4, pen.image, {130, y + 3, 60, 12});
        y += 26;
    }

    GroupBox9 = Make<GroupBox>(Pan_Oben, "GroupBox9", {8, 274, kClientWidth - 16, 46}, QString());
    // Without a number until a graph has been shown. ShowGraph writes the whole caption anew,
    // words included, so the wording stands in two places.
    Lbl_Osum = Make<Label>(GroupBox9, "Lbl_Osum", {12, 18, 230, 16}, QStringLiteral("Upper sum O = "));
    Lbl_Usum = Make<Label>(GroupBox9, "Lbl_Usum", {252, 18, 230, 16}, QStringLiteral("Lower sum U = "));
    Lbl_Intervall =
        Make<Label>(GroupBox9, "Lbl_Intervall", {492, 18, 236, 16}, QStringLiteral("Error interval D = O - U ="));

    // The result lists stay where they are; the groups above end 20 pixels lower.
    GroupBox7 = Make<GroupBox>(Pan_Oben, "GroupBox7", {8, 346, kHalfWidth, 150},
                               QStringLiteral("Results - Numerical integration"));
    Lb_Ausgabe = Make<ListBox>(GroupBox7, "Lb_Ausgabe", {8, 20, kHalfWidth - 16, 122});
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
    GroupBox8 = Make<GroupBox>(Pan_Oben, "GroupBox8", {kRightColumn, 346, kHalfWidth, 150},
                               QStringLiteral("Results - Upper and lower sums"));
    Lb_Oben = Make<ListBox>(GroupBox8, "Lb_Oben", {8, 20, kHalfWidth - 16, 122});
    Lb_Oben->setUniformItemSizes(true);   // rows of one height
    // The edits are siblings of the group boxes, not their children, so the stacking order decides
    // which is seen; raised, they lie above the groups they overlap.
    for (QWidget* edit : std::initializer_list<QWidget*>{Ed_Oben, Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis, Ed_Anzahl})
        edit->raise();
}

void UpperLowerSumsWindow::BindHandlers() {
    BindFormulaEdits({Ed_Oben});
    BindNumberEdits({Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis, Ed_Anzahl});
    BindCloseButton(Btn_Fertig);
    // Set after the frame's Bind calls, because an assignment replaces a handler that is already
    // there.
    Ed_Oben->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        NumberEditKeyDown(Sender, key, shift);
    };
    // The exit handler assigned here must itself end with NumberEditExit, as must the one of
    // Ed_Anzahl, or the common exit work would be lost.
    for (MaskEdit* edit : {Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis})
        edit->OnExit = [this](QObject* Sender) { Ed_VonExit(Sender); };
    Ed_Anzahl->OnClick = [this](QObject* Sender) { Ed_AnzahlClick(Sender); };
    // Click and enter share one handler, so the count's mask is restored whether the edit is
    // reached by mouse or by keyboard.
    Ed_Anzahl->OnEnter = [this](QObject* Sender) { Ed_AnzahlClick(Sender); };
    Ed_Anzahl->OnExit = [this](QObject* Sender) { Ed_AnzahlExit(Sender); };
    Scr_Bar_Int->OnChange = [this](QObject* Sender) { Scr_Bar_IntaChange(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
}

void UpperLowerSumsWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // The frame has set the masks; the start values go into them.
    Ed_Von->SetText(QStringLiteral("-5"));
    Ed_Bis->SetText(QStringLiteral("5"));
    // The two ranges start out different, -5 to 5 for the integral and 0 to 2 for the sums;
    // leaving an edit of the sums' range later copies that limit across.
    Ed_Darst_Von->SetText(QStringLiteral("0"));
    Ed_Darst_Bis->SetText(QStringLiteral("2"));
    // Over 0 to 2 this gives rectangles 0.5 wide.
    Ed_Anzahl->SetText(QStringLiteral("4"));
    SetRangeMasks();
    SetEditMasks({Ed_Anzahl}, QString::fromUtf16(kCountMask));
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    DrawPenPreview(*Image3, 3);
    // The lines are shared by the program and not owned by the window, so those of an earlier
    // window are dropped here.
    SumsResultLines.clear();
}

// Covers the four limits only; the count has a shorter mask of its own, which Ed_AnzahlExit may
// change.
void UpperLowerSumsWindow::SetRangeMasks() {
    const std::vector<MaskEdit*> edits = {Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis};
    SetEditMasks(edits, QString::fromUtf16(kRangeMask));
    AlignMaskEditNumbers(edits);
}

void UpperLowerSumsWindow::FormClose(CloseAction& action) {
    SumsResultLines.clear();
    CalculusTopicForm::FormClose(action);
    // Cleared only when it points to this window, so closing one instance does not hide another
    // that has taken its place.
    if (gUpperLowerSumsWindow == this) gUpperLowerSumsWindow = nullptr;
}

void UpperLowerSumsWindow::BeforeGraphLayout() {
    // The same state ExampleClick gives a fixed-step example, so the sums' graph mode does not
    // carry over into a layout.
    Rb_Fix->SetChecked(true);
    GraphMode = kModeNone;
}

// Leaving a range edit of the sums copies its text into the limit of the
// numerical integration below it.
void UpperLowerSumsWindow::Ed_VonExit(QObject* Sender) {
    // The copy goes one way: 3 in Ed_Darst_Von overwrites Ed_Von, but leaving Ed_Von does not
    // touch the range of the sums.
    if (Sender == Ed_Darst_Von) {
        Ed_Von->SetText(Ed_Darst_Von->Text());
        AlignMaskEditNumbers({Ed_Von});
    }
    if (Sender == Ed_Darst_Bis) {
        Ed_Bis->SetText(Ed_Darst_Bis->Text());
        AlignMaskEditNumbers({Ed_Bis});
    }
    NumberEditExit(Sender);
}

void UpperLowerSumsWindow::Ed_AnzahlClick(QObject* Sender) {
    // Ed_AnzahlExit may have left the two-digit mask; with three digits back, counts from 100 to
    // 999 can be typed again.
    SetEditMasks({Ed_Anzahl}, QString::fromUtf16(kCountMask));
    NumberEditClick(Sender);
}

// No rectangles make no sums: an empty or zero count becomes 50.
void UpperLowerSumsWindow::Ed_AnzahlExit(QObject* Sender) {
    const QString text = StripBlanks(Ed_Anzahl->Text());
    if (text.isEmpty()) Ed_Anzahl->SetText(QString::fromUtf16(kDefaultCount));
    // An empty edit already holds 50 by now and skips this step. The text "0" arrives here as 0,
    // and so does a text that is no number; both get the two-digit mask and then 50.
    if (StrToIntDef(StripBlanks(Ed_Anzahl->Text()), 0) == 0) {
        SetEditMasks({Ed_Anzahl}, QStringLiteral("99;1; "));
        Ed_Anzahl->SetText(QString::fromUtf16(kDefaultCount));
    }
    NumberEditExit(Sender);
}

void UpperLowerSumsWindow::Scr_Bar_IntaChange(QObject* Sender) {
    (void)Sender;
    // Only the label follows the bar; the position enters the integral at the next Calculate.
    Lbl_Anz->SetCaption(IntToStr(Scr_Bar_Int->Position()));
}

}  // namespace kv
