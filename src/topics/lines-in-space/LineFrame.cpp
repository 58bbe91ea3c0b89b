// The line operation windows: their controls, menus, keys and the line test.
#include "topics/lines-in-space/LineFrame.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/numeric/GeometryRoutines.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/PointDistanceCommands.h"
#include "topics/lines-in-space/LineLegend.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr int kMsgNoLine = 60;
// One place for a digit or sign, six optional digits, the comma and three optional digits.
// Unfilled places are blanks that stay in the text, which is why readers of these edits trim or
// strip it before comparing or converting.
constexpr char16_t kMask[] = u"#999999,999;1; ";

// LineFrame keeps only a reference to its member record, so both records need static storage that
// outlives the windows.
constexpr LineMember kPointDirection{"Form44", false, u"Operations with straight lines in P-D-Form",
                                     u" Operations with straight lines in P-D-Form", 6700};
constexpr LineMember kTwoPoints{"Form46", true, u"Operations with straight lines in 2-P-Form",
                                u" Operations with straight lines in 2-P-Form", 6800};

// "&Details", "&Graph" and "Cl&ose" of the bottom panel.
constexpr FrameButton kBottomButtons[] = {
    {"Btn_Sonstiges", u"&Details", 19, 14, 110, 25},
    {"Btn_Graph", u"&Graph", 150, 14, 110, 25},
    {"Btn_Fertig", u"Cl&ose", 282, 14, 110, 25, mrAbort},
};

// The point-direction window writes its status text when activated, the
// two-point window when it paints.
TopicFrameValues FamilyValues(const LineMember& member) {
    return {.Caption = member.Caption,
            .StatusText = member.StatusText,
            .StatusWritten = member.TwoPoints ? StatusMoment::FormPaint : StatusMoment::FormActivate,
            .HelpContext = member.HelpContext,
            .FocusPanel = nullptr,
            .Name = member.FormName};
}

}  // namespace

// The base is constructed before member_, so FamilyValues takes the constructor argument. The
// controls must exist before the lines below: BindHelpPicture needs Image3, and LineEdits would
// still return null pointers before BuildControls has run.
LineFrame::LineFrame(const LineMember& member, QWidget* parent) : TopicFrame(parent, FamilyValues(member)), member_(member) {
    BuildMenus();
    BuildControls();
    BindHelpPicture(Image3);
    RegisterLineLegends();
    // Enter from the last edit goes back to the first.
    const std::vector<MaskEdit*> edits = LineEdits();
    BindNumberEdits(edits, false);
    AddEnterJump(edits.back(), edits.front());
}

void LineFrame::BuildMenus() {
    // The callback captures nothing but this, so it does not depend on the local menu object. The
    // menu items it makes are stored in members, because later handlers compare the sender with
    // them.
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        // Both calls yield the two example menus; the two-point window passes its own captions and
        // object name, the other takes the defaults.
        std::tie(Beispiele1, BeispieleII1) =
            member_.TwoPoints ? AddExampleMenus(bar, QStringLiteral("&Examples I"), QStringLiteral("E&xample II"),
                                                "BeispieleI1")
                              : AddExampleMenus(bar);
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &Point"));
        Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
        Beispiel21 =
            Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example - Second line in P-D-Form"));
        Beispiel31 =
            Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example - Second line in 2-P-Form"));
        Make<MenuItem>(Beispiele1, "N2", {}, QStringLiteral("-"));
        BeispielDetails1 = Make<MenuItem>(Beispiele1, "BeispielDetails1", {}, QStringLiteral("Example &Details"));
        Make<MenuItem>(Beispiele1, "N3", {}, QStringLiteral("-"));
        BeispielGraph1 = Make<MenuItem>(Beispiele1, "BeispielGraph1", {}, QStringLiteral("Example &Graph"));
        // The simulation must be pushed first: index 0 is bound to SimulationClick below and the
        // layouts are expected from index 1 on.
        SecondExamples.push_back(Make<MenuItem>(BeispieleII1, "GraphAutosimulation1", {},
                                                member_.TwoPoints ? QStringLiteral("Graph - &Simulation")
                                                                  : QStringLiteral("Graph - &Autosimulation")));
        Make<MenuItem>(BeispieleII1, "N4", {}, QStringLiteral("-"));
        for (MenuItem* item : AddLayoutItems(BeispieleII1, kSceneLayoutItemNames)) SecondExamples.push_back(item);
        Beispiell11->OnClick = [this](QObject* Sender) { LinePointExampleClick(*this, Sender); };
        Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
        Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
        BeispielDetails1->OnClick = [this](QObject* s) { BeispielDetails1Click(s); };
        // The item passes itself on as sender. BeispielGraph1Click compares that sender with
        // BeispielGraph1 to tell a direct choice from a run started by the simulation or a layout,
        // so the argument must not be dropped.
        BeispielGraph1->OnClick = [this](QObject* s) { BeispielGraph1Click(s); };
        SecondExamples[0]->OnClick = [this](QObject* s) { SimulationClick(s); };
        // Position k in the list becomes layout index k - 1: "Graph - Layout 1" sits at position 1
        // and arrives as index 0, "Layout 8" at position 8 as index 7. k is captured by value, as
        // the loop variable is gone when the click comes.
        for (int k = 1; k < static_cast<int>(SecondExamples.size()); ++k)
            SecondExamples[static_cast<std::size_t>(k)]->OnClick = [this, k](QObject* s) { GraphLayoutClick(s, k - 1); };
    };
    BuildFrameMenu(menu);
}

void LineFrame::BuildControls() {
    const bool two = member_.TwoPoints;
    SetClientSize(414, two ? 470 : 500);
    QWidget* c = Client();
    Pan_Oben = MakeTopicPanel(c, "Pan_Oben", {0, 0, 414, two ? 415 : 445});
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 393, 57}, QStringLiteral("Definition"));
    Make<Label>(GroupBox1, "Lbl_Definition", {16, 26, 370, 18},
                two ? QStringLiteral("s:   r\u20D7(\u03BB) = r\u20D71 + \u03BB * P1P2\u20D7        (2-P-Form)")
                    : QStringLiteral("s:   r\u20D7(\u03BB) = r\u20D71 + \u03BB * a\u20D7        (P-D-Form)"));
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 72, 393, two ? 137 : 169},
                               two ? QStringLiteral("Points on straight line")
                                   : QStringLiteral("Vector ordinates of the straight line"));
    // The two forms use different members: Ed_1 to Ed_6 for point and direction, Ed_4 to Ed_9 for
    // two points. The other three stay null in each window, so shared code should reach the edits
    // through LineEdits and not by member name.
    MaskEdit** left[3] = {two ? &Ed_4 : &Ed_1, two ? &Ed_5 : &Ed_2, two ? &Ed_6 : &Ed_3};
    MaskEdit** right[3] = {two ? &Ed_7 : &Ed_4, two ? &Ed_8 : &Ed_5, two ? &Ed_9 : &Ed_6};
    static constexpr const char* kNames[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"};
    // Offsets into kNames that must agree with the pointer tables above. With two points the left
    // column starts at 3, giving "Ed_4", and the right one at 6, giving "Ed_7"; FormCreate later
    // passes these object names to the layout.
    const int firstLeft = two ? 3 : 0, firstRight = two ? 6 : 3;
    const int leftX = two ? 128 : 96, rightX = two ? 216 : 248, top = two ? 112 : 128;
    Make<Label>(Pan_Oben, "", {leftX + 20, top - 22, 40, 16}, two ? QStringLiteral("P1") : QStringLiteral("r\u20D71"));
    Make<Label>(Pan_Oben, "", {rightX + 20, top - 22, 40, 16}, two ? QStringLiteral("P2") : QStringLiteral("a\u20D7"));
    static constexpr const char* kAxis[] = {"x", "y", "z"};
    // Rows are 32 pixels apart: with two points the edits stand at 112, 144 and 176.
    for (int r = 0; r < 3; ++r) {
        Make<Label>(Pan_Oben, "", {leftX - 40, top + 32 * r + 2, 24, 16}, QString::fromLatin1(kAxis[r]) + " :");
        *left[r] = Make<MaskEdit>(Pan_Oben, kNames[firstLeft + r], {leftX, top + 32 * r, 65, 19});
    }
    for (int r = 0; r < 3; ++r) *right[r] = Make<MaskEdit>(Pan_Oben, kNames[firstRight + r], {rightX, top + 32 * r, 65, 19});
    const std::vector<MaskEdit*> order = LineEdits();
    // Qt builds the tab chain from consecutive pairs, so the calls have to run in list order: five
    // calls link the six edits.
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", two ? QRect{8, 216, 393, 57} : QRect{8, 248, 393, 49},
                               QStringLiteral("Distance Point - Straight line"));
    Btn_Abst_P_G = Make<BitBtn>(GroupBox3, "Btn_Abst_P_G", {281, two ? 18 : 14, 85, 25}, QStringLiteral("&Point"));
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, two ? 276 : 304, 393, 73},
                               QStringLiteral("Distance, intersection point, intersection angle of two straight lines"));
    Btn_Abst_G_G = Make<BitBtn>(GroupBox4, "Btn_Abst_G_G", {281, two ? 35 : 30, 85, 25}, QStringLiteral("&2. Line"));
    Rg_Form = Make<RadioGroup>(GroupBox4, "Rg_Form", {8, 24, 249, 41}, QStringLiteral("Type of second straight line"));
    Rg_Form->SetColumns(2);
    Rg_Form->Items().Add(QStringLiteral("P-D-Form"));
    Rg_Form->Items().Add(QStringLiteral("2 P- Form"));
    // One form is preselected, so "&2. Line" finds a choice even if the user never touches the
    // group.
    Rg_Form->SetItemIndex(0);
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, two ? 353 : 381, 393, 41}, QStringLiteral("Display"));
    // Read by Btn_GraphClick at each start of the 3D picture, where it decides
    // Graph3DShowFunctionTerm; ticking it changes nothing by itself here.
    Chb_Werte = Make<CheckBox>(GroupBox5, "Chb_Werte", {16, 16, 110, 20}, QStringLiteral("Show values"));
    Chb_Vektoren = Make<CheckBox>(GroupBox5, "Chb_Vektoren", {144, 16, 110, 20}, QStringLiteral("Vectors"));
    Image3 = Make<Image>(GroupBox5, "Image3", {352, 4, 36, 34});
    Image3->SetHint(QStringLiteral("Help"));
    Pan_Unten = MakeTopicPanel(c, "Pan_Unten", {0, two ? 415 : 445, 414, 55}, Align::None, true);
    // The result follows the order of kBottomButtons, so the three indices below must change
    // together with that table. "Cl&ose" gets no click handler here; its table entry carries
    // mrAbort instead.
    const std::vector<BitBtn*> buttons = BuildPanelButtons(Pan_Unten, 414, kBottomButtons);
    Btn_Sonstiges = buttons[0];
    Btn_Graph = buttons[1];
    Btn_Fertig = buttons[2];
    Btn_Abst_P_G->OnClick = [this](QObject* Sender) { LinePointButtonClick(*this, Sender); };
    Btn_Sonstiges->OnClick = [this](QObject* s) { Btn_SonstigesClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    // "&2. Line" opens the dialog of the second line in the form Rg_Form names.
    Btn_Abst_G_G->OnClick = [this](QObject* Sender) { Btn_Abst_G_GClick(Sender); };
}

// Callers rely on the positions: 0 to 2 are x, y, z of the first point, 3 to 5 those of the
// direction or of the second point. LineNumbers and the scene hand-off split the list at index 3.
std::vector<MaskEdit*> LineFrame::LineEdits() const {
    if (member_.TwoPoints) return {Ed_4, Ed_5, Ed_6, Ed_7, Ed_8, Ed_9};
    return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6};
}

// Commands call this first and stop on false; the user has then already been told, so they add no
// message. True does not mean that all six fields are numbers: the first point is not converted
// here, nor is anything in the two-point form, so callers that need values convert them again and
// catch ConvertError.
bool LineFrame::LineDefined() {
    AlignMaskEditNumbers(LineEdits());
    bool defined = false;
    if (member_.TwoPoints) {
        // The points are compared as texts without blanks, and one differing coordinate is enough.
        // (2, 7, 1) and (1, 2, 3) define a line; two points with the same three texts do not.
        defined = StripBlanks(Ed_7->Text()) != StripBlanks(Ed_4->Text()) ||
                  StripBlanks(Ed_8->Text()) != StripBlanks(Ed_5->Text()) ||
                  StripBlanks(Ed_9->Text()) != StripBlanks(Ed_6->Text());
    } else {
        // Only the direction is tested, since any point will do. (0, 0, 2) defines a line, (0, 0,
        // 0) does not and leads to message 60.
        try {
            const double a[] = {static_cast<double>(StrToFloat(Ed_4->Text().trimmed())),
                                static_cast<double>(StrToFloat(Ed_5->Text().trimmed())),
                                static_cast<double>(StrToFloat(Ed_6->Text().trimmed()))};
            defined = AnyNonZero(a);
        } catch (const ConvertError& error) {
            // A direction whose text is no number (set from outside its mask)
            // is told, and defines no line; every command asking stops.
            ShowErrorMessage(error.Message());
            // Returning here skips the message below, so an unreadable direction produces one
            // message and not two.
            return false;
        }
    }
    if (!defined) ShowCatalogueMessage(kMsgNoLine, {QString()}, MsgDlgType::Error);
    return defined;
}

// Runs on finished controls, because the layout is given the object names of the edits and the
// masks are set on the edits themselves.
void LineFrame::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down.
    QStringList names{"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Rg_Form"};
    for (MaskEdit* e : LineEdits()) names << e->objectName();
    LayoutTopicForm(this, 0, 0, 0, names);
    // The flags start cleared: with LayoutColoursSet at 0, "&Graph" loads its colours from the
    // settings, and with BlackBackground at 0 the fixed colours use the normal background.
    SubDialogExample = LayoutColoursSet = BlackBackground = 0;
    SetEditMasks(LineEdits(), QString::fromUtf16(kMask));
}

// Coming back to the window ends any example state and realigns the numbers before the base class
// does its own activation work.
void LineFrame::FormActivate() {
    ExampleRunning = 0;
    AlignMaskEditNumbers(LineEdits());
    TopicFrame::FormActivate();
}

// Graph3DShowFunctionTerm is shared by the 3D scenes, so the value left by "Show values" is
// cleared and does not reach the next topic. The form variable is reset last, after the base class
// has handled the close.
void LineFrame::FormClose(CloseAction& action) {
    Graph3DShowFunctionTerm = 0;
    TopicFrame::FormClose(action);
    ResetFormVariable();
}

LinePointDirectionWindow::LinePointDirectionWindow(QWidget* parent) : LineFrame(kPointDirection, parent) {}
void LinePointDirectionWindow::ResetFormVariable() {
    // The variable is cleared only if it points to this very window; closing a second instance
    // leaves the registered one reachable.
    if (gLinePointDirectionWindow == this) gLinePointDirectionWindow = nullptr;
}

LineTwoPointWindow::LineTwoPointWindow(QWidget* parent) : LineFrame(kTwoPoints, parent) {}
void LineTwoPointWindow::ResetFormVariable() {
    // Same rule as in the point-direction window: a variable that refers to another instance stays
    // untouched.
    if (gLineTwoPointWindow == this) gLineTwoPointWindow = nullptr;
}

}  // namespace kv
