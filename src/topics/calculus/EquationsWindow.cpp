// "Equations" topic window: controls, menus, set-up and the small handlers
// of its check boxes and edits.
#include "topics/calculus/EquationsWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/FunctionMarkers.h"
#include "topics/calculus/EquationScan.h"
#include "topics/calculus/TabChain.h"

namespace kv {

namespace {

// Builds the equations window and keeps its controls consistent. The constructor makes the menu
// and the two panels and then attaches the handlers, so the controls must exist before they are
// bound. FormCreate makes the result lists and draws the pen samples; FormClose asks a running
// scan to stop, frees the lists and clears the global pointer by which other code finds the
// window. ScanStep turns the accuracy choice into the interval width of the scan. The check box
// handlers tie numbering to marking, and editing a side marks the results as stale.
constexpr PrintCommand kPrint75[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportEquations, 1}};
// SetExample sets this same mask again, so a change here has to be made there as well.
constexpr EditMaskRow kMasks75[] = {{u"Ed_Von Ed_Bis", u"#999999,999;1; "}};
// Enter in the last range edit leads back to the left side, which closes the circle of the four
// edits.
constexpr EnterJump kJumps75[] = {{"Ed_Bis", "Ed_Gl_Links"}};
// The control names in these strings are the ones given to Make below, so a control renamed there
// must be renamed here too.
constexpr CalculusWindowValues kValues75{
    {.Unit = 75, .Caption = u"Equations", .StatusText = u" Equations", .StatusWritten = StatusMoment::FormPaint,
     .HelpContext = 4400, .StyleIndex = 30, .HasBusy = true,
     .LayoutNames =
       u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Gl_Links Ed_Gl_Rechts Ed_Von Ed_Bis Lb_Schnittpunkte "
       u"Chb_Beide Chb_Li Chb_Re Chb_0 Chb_SP Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein", .Print = kPrint75,
     .Masks = kMasks75, .EnterJumps = kJumps75},
    u"&Formula", true, true, SaveRule::Pair, "Ed_Gl_Links", "Ed_Gl_Rechts", u"Formula", u"Formula", u"X", nullptr};
// Constructed during static initialization. kValues75 is constexpr and therefore ready by then,
// whatever the order in which the source files are initialized.
const CalculusWindowRegistration kValues75Registration{kValues75};

constexpr int kClientWidth = 680;
constexpr int kTopHeight = 360;
constexpr int kBottomHeight = 48;
// The layout pass moves the group boxes and the controls it lists down by
// this much; the listed controls sit on the panel beside their groups (not
// inside them), so that they move once, with their group.
constexpr int kLayoutShift = 20;

}  // namespace

EquationsWindow::EquationsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues75) {
    setObjectName(QStringLiteral("Form75"));
    StandardMenuOptions menu;
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel1numerisch1 = Make<MenuItem>(examples, "Beispiel1numerisch1", {}, QStringLiteral("Example &1 numerically"));
        Beispiel2numerisch1 = Make<MenuItem>(examples, "Beispiel2numerisch1", {}, QStringLiteral("Example &2 numerically"));
        Beispiel3numerisch1 = Make<MenuItem>(examples, "Beispiel3numerisch1", {}, QStringLiteral("Example &3 numerically"));
        N1 = Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel1graphisch1 = Make<MenuItem>(examples, "Beispiel1graphisch1", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel2graphisch1 = Make<MenuItem>(examples, "Beispiel2graphisch1", {}, QStringLiteral("Example 2 g&raphically"));
        Beispiel3graphisch1 = Make<MenuItem>(examples, "Beispiel3graphisch1", {}, QStringLiteral("Example 3 gr&aphically"));
        // The items share one handler, which tells them apart by comparing Sender with the member
        // pointers; an item it doesn't know would run example 1.
        for (MenuItem* item : {Beispiel1numerisch1, Beispiel2numerisch1, Beispiel3numerisch1})
            item->OnClick = [this](QObject* Sender) { NumericExampleClick(Sender); };
        for (MenuItem* item : {Beispiel1graphisch1, Beispiel2graphisch1, Beispiel3graphisch1})
            item->OnClick = [this](QObject* Sender) { Beispiel3graphisch1Click(Sender); };
    };
    BuildStandardMenu(menu);
    if (AlleFormeln1) AlleFormeln1->SetCaption(QStringLiteral("&All formulas"));
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];

    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(Client(), "Pan_Oben", {0, 0, kClientWidth, kTopHeight});
    Pan_Unten = Make<Panel>(Client(), "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});
    for (Panel* panel : {Pan_Oben, Pan_Unten}) {
        panel->SetBevelOuter(BevelCut::None);
        panel->SetColor(kTopicFaceColor);
    }
    Pan_Unten->SetAlign(Align::Bottom);
    Pan_Oben->SetAlign(Align::Client);
    BuildTopPanel();
    BuildBottomPanel();

    // Has to come before the loop, which captures the OnChange found in each edit and calls it
    // from its own handler. Bound afterwards, it could replace the handler that sets
    // FormulaChanged.
    BindFormulaEdits({Ed_Gl_Links, Ed_Gl_Rechts});
    for (Edit* side : {Ed_Gl_Links, Ed_Gl_Rechts}) {
        // After the frame's capitals rule: editing a side marks the results stale.
        side->OnChange = [this, capitals = side->OnChange](QObject* Sender) {
            if (capitals) capitals(Sender);
            Ed_GlChange(Sender);
        };
        // Enter in a side moves on, as in the range edits.
        side->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
    }
    BindNumberEdits({Ed_Von, Ed_Bis});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image4);
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    // The two check box handlers are attached after BuildTopPanel has set the initial checks, so
    // those first settings don't run them.
    Chb_SP->OnClick = [this](QObject* Sender) { Chb_SPClick(Sender); };
    Chb_Pkt->OnClick = [this](QObject* Sender) { Chb_PktClick(Sender); };
    SetTabChain({Ed_Gl_Links, Ed_Gl_Rechts, Ed_Von, Ed_Bis});
}

void EquationsWindow::BuildTopPanel() {
    const int width = kClientWidth - 16;
    // Listed controls start 20 higher, and the layout pass brings them to the written position:
    // Ed_Von is made at y = 68 and ends at 88.
    const int top = -kLayoutShift;   // the listed controls' offset before the layout pass

    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4 + top, width, 56}, QStringLiteral("Equation"));
    // (664 - 64) / 2 = 300, so the left edit spans x = 20 to 320, the "=" starts at 328 and the
    // right edit spans 352 to 652.
    const int sideWidth = (width - 64) / 2;
    Ed_Gl_Links = Make<Edit>(Pan_Oben, "Ed_Gl_Links", {20, 28 + top, sideWidth, 22});
    // A child of the group uses the group's coordinates and moves with it, so it takes no offset
    // of its own.
    Make<Label>(Groupbox1, "Label1", {sideWidth + 20, 26, 16, 16}, QStringLiteral("="));
    Ed_Gl_Rechts = Make<Edit>(Pan_Oben, "Ed_Gl_Rechts", {sideWidth + 52, 28 + top, sideWidth, 22});

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 64 + top, 420, 56}, QStringLiteral("Analysis range"));
    Make<Label>(Groupbox2, "Label2", {12, 26, 164, 16}, QStringLiteral("Analysis in range from x ="));
    Ed_Von = Make<MaskEdit>(Pan_Oben, "Ed_Von", {186, 88 + top, 86, 22});
    Make<Label>(Groupbox2, "Label3", {274, 26, 46, 16}, QStringLiteral("to x ="));
    Ed_Bis = Make<MaskEdit>(Pan_Oben, "Ed_Bis", {330, 88 + top, 86, 22});
    Ed_Von->SetText(QStringLiteral("-10"));
    Ed_Bis->SetText(QStringLiteral("10"));

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {436, 64 + top, width - 428, 56}, QStringLiteral("Accuracy"));
    Rb_Grob = Make<RadioButton>(Pan_Oben, "Rb_Grob", {446, 80 + top, 100, 18}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(Pan_Oben, "Rb_Mittel", {556, 80 + top, 110, 18}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(Pan_Oben, "Rb_Fein", {446, 98 + top, 100, 18}, QStringLiteral("Fine"));
    Rb_Sehrfein = Make<RadioButton>(Pan_Oben, "Rb_Sehrfein", {556, 98 + top, 110, 18}, QStringLiteral("Very fine"));
    // Medium is also what ScanStep falls back to.
    Rb_Mittel->SetChecked(true);

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 124 + top, 250, 248}, QStringLiteral("Results"));
    Lb_Schnittpunkte = Make<ListBox>(Pan_Oben, "Lb_Schnittpunkte", {18, 144 + top, 230, 218});

    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {266, 124 + top, width - 258, 248}, QStringLiteral("Display"));
    // The pen samples of slots 1 to 3: the difference, the left and the right side.
    Image1 = Make<Image>(Groupbox5, "Image1", {14, 27, 40, 10});
    Chb_Beide = Make<CheckBox>(Pan_Oben, "Chb_Beide", {330, 146 + top, 322, 20},
                               QStringLiteral("Show both sides of the equation as 1 function"));
    // In a group that ends at y = 124 this sample covers 181 to 191, centred on its check box at
    // 176 to 196. Moving one means moving the other.
    Image2 = Make<Image>(Groupbox5, "Image2", {14, 57, 40, 10});
    Chb_Li = Make<CheckBox>(Pan_Oben, "Chb_Li", {330, 176 + top, 300, 20},
                            QStringLiteral("Show left side of the equation as function"));
    Image3 = Make<Image>(Groupbox5, "Image3", {14, 87, 40, 10});
    Chb_Re = Make<CheckBox>(Pan_Oben, "Chb_Re", {330, 206 + top, 310, 20},
                            QStringLiteral("Show right side of the equation as function"));
    // Chb_Pkt lines up with this box although it uses group coordinates: 266 + 64 = 330 across and
    // 124 + 156 = 280 down, midway between 250 and 310.
    Chb_SP = Make<CheckBox>(Pan_Oben, "Chb_SP", {330, 250 + top, 124, 20}, QStringLiteral("Mark results"));
    // "Number results" is not in the layout list: it sits inside its group.
    Chb_Pkt = Make<CheckBox>(Groupbox5, "Chb_Pkt", {64, 156, 140, 20}, QStringLiteral("Number results"));
    Chb_0 = Make<CheckBox>(Pan_Oben, "Chb_0", {330, 310 + top, 170, 20}, QStringLiteral("Mark analysis range"));
    Chb_Li->SetChecked(true);
    Chb_Re->SetChecked(true);
    Chb_SP->SetChecked(true);
}

void EquationsWindow::BuildBottomPanel() {
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 150, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Image4 = Make<Image>(Pan_Unten, "Image4", {kClientWidth - 32, 13, 22, 22});
    Image4->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image4);
}

void EquationsWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // Made here and freed in FormClose, so the lists start empty with each window.
    for (std::unique_ptr<QStringList>& list : EquationsResultLists) list = std::make_unique<QStringList>();
    Image* samples[] = {Image1, Image2, Image3};
    // Slots count from 1 and the array from 0: slot 2 draws on samples[1], which is Image2, the
    // sample of the left side.
    for (std::uint8_t slot = 1; slot <= 3; ++slot) DrawPenPreview(*samples[slot - 1], slot);
}

void EquationsWindow::FormClose(CloseAction& action) {
    // This close can arrive from within a scan, which lets events through between intervals; the
    // flag asks that scan to end.
    StopRequested = true;
    MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
    // The pointers become null here, so readers must expect that. The calculation tests them
    // before it clears or fills the lists.
    for (std::unique_ptr<QStringList>& list : EquationsResultLists) list.reset();
    CalculusTopicForm::FormClose(action);
    // Cleared only while it still points to this window, so that closing an older window can't
    // hide a newer one.
    if (gEquationsWindow == this) gEquationsWindow = nullptr;
}

// On the range -10 to 10, Coarse gives about 200 intervals and Very fine about 4000, so a finer
// choice takes longer but can separate roots that lie closer together.
long double EquationsWindow::ScanStep() const {
    if (Rb_Grob->Checked()) return kEquationScanSteps[0];
    if (Rb_Fein->Checked()) return kEquationScanSteps[2];
    if (Rb_Sehrfein->Checked()) return kEquationScanSteps[3];
    return kEquationScanSteps[1];
}

// Any edit of a side counts, even one that restores the old text. Only a calculation that gets
// past its checks clears the flag, and changes to the range don't set it.
void EquationsWindow::Ed_GlChange(QObject* Sender) {
    (void)Sender;
    FormulaChanged = true;
}

void EquationsWindow::Chb_SPClick(QObject* Sender) {
    (void)Sender;
    // Numbers need marks, so they go when the marks go. This handler acts on unchecking and
    // Chb_PktClick on checking, so the two can't call each other in a circle.
    if (!Chb_SP->Checked()) Chb_Pkt->SetChecked(false);
}

void EquationsWindow::Chb_PktClick(QObject* Sender) {
    (void)Sender;
    // Asking for numbers turns the marks on as well, while removing the numbers leaves the marks
    // as they are.
    if (Chb_Pkt->Checked()) Chb_SP->SetChecked(true);
}

}  // namespace kv
