// "Space grid structures": controls, menus, the points listing, the Graph
// command, the examples and the layouts.
#include "topics/space-grids/SpaceGridWindow.h"

#include <algorithm>
#include <tuple>

#include "core/forms/PrintReport.h"
#include "core/forms/ReportKind.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/StartupSettings.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/TopicFrame3D.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/solids/SpaceGrids.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// The settings section that Btn_GraphClick loads before the scene is shown.
const QString kSection = QStringLiteral("Gitter");

constexpr PrintCommand kPrint318[] = {
    {"Druckvorschau1", u"Print preview", ReportForm::Results, kReportSpaceGrids, 1}};

constexpr TopicFrameValues kValues{.Unit = 318,
                                   .Caption = u"Space grid structures",
                                   .HelpContext = 26400,
                                   .Print = kPrint318,
                                   .FocusPanel = "Pan_Oben",
                                   .Name = "Form318"};

// BuildControls takes the finished buttons by position, so this order is tied to the indices used
// there.
constexpr FrameButton kButtons[] = {
    {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
    {"Btn_Fertig", u"Cl&ose", 126, 10, 110, 28, mrAbort},
};

constexpr int kWidth = 560, kTopHeight = 330, kBottomHeight = 48;

// The layouts: the scaling and function term switches (-1: left as they
// are), object colour 1, the frame fill, the frame colour, the frame and
// the coordinate axes.
struct Layout {
    int scaling, term;
    TColor object1, frameFill, frameColour;
    std::uint8_t frameOn, frameStyle, coordAxes;
    // These set the switch back to 0 after the run, for layouts that turn it on for their own
    // picture only.
    bool clearScaling, clearTerm;
};

// One row per layout menu item, in menu order; LayoutClick uses the item's position as the row
// index. The sixth row, for instance, turns the function term on and clears it again afterwards.
constexpr Layout kLayouts[8] = {
    {1, -1, 0x00FFFF, 0x808080, 0, 1, 3, 0, true, false},
    {1, -1, 0xFFFFFF, 0x808080, 0, 1, 3, 0, true, false},
    {1, -1, 0x000000, 0xC0C0C0, 0, 1, 3, 0, true, false},
    {1, -1, 0xFFFFFF, 0x800000, 0, 1, 3, 0, true, false},
    {0, -1, 0xFFFFFF, 0x0000FF, 0, 1, 3, 0, false, false},
    {0, 1, 0xFFFFFF, 0x800000, 0xFFFFFF, 1, 2, 0, false, true},
    {0, -1, 0xFFFFFF, 0xFF0000, 0, 1, 3, 1, false, false},
    {0, -1, 0xFFFFFF, 0xFF0000, 0, 0, 0, 0, false, false},
};

}  // namespace

// BindHandlers comes last because it dereferences the menu items and controls that the two build
// steps create.
SpaceGridWindow::SpaceGridWindow(QWidget* parent) : TopicFrame(parent, kValues) {
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    BuildControls();
    BindHandlers();
}

void SpaceGridWindow::BuildMenus() {
    FrameMenu menu;
    // The items are created when the frame calls this back, which must have happened before
    // BindHandlers runs.
    menu.AddMenus = [this](MainMenu* bar) {
        std::tie(Beispiele1, BeispieleII1) = AddExampleMenus(bar);
        Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
        Simulation1 = Make<MenuItem>(BeispieleII1, "Simulation1", {}, QStringLiteral("Graph - &Simulation"));
        GraphLayouts = AddLayoutItems(BeispieleII1, kSceneLayoutItemNames);
    };
    BuildFrameMenu(menu);
}

void SpaceGridWindow::BuildControls() {
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kWidth, kTopHeight, kBottomHeight);
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 4, 544, 264}, QStringLiteral("Presentation"));
    ListBox1 = Make<ListBox>(GroupBox3, "ListBox1", {10, 20, 190, 234});
    // Rows are added in the order of the type names, so a row's index serves directly as the type
    // number for the listing and for SolidIndex.
    for (const char16_t* name : kSpaceGridTypeNames) ListBox1->Items().Add(QString::fromUtf16(name));
    ListBox2 = Make<ListBox>(GroupBox3, "ListBox2", {210, 20, 324, 234});
    ListBox2->SetTabWidth(40);
    // The drawing surface of the listing run only.
    PaintBox1 = Make<PaintBox>(GroupBox3, "PaintBox1", {500, 230, 20, 20});
    PaintBox1->SetEnabled(false);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 274, 544, 50}, QStringLiteral("Options"));
    Chb_Text = Make<CheckBox>(GroupBox1, "Chb_Text", {10, 20, 200, 20}, QStringLiteral("Mark points"));
    const std::vector<BitBtn*> buttons = BuildPanelButtons(
        Pan_Unten, kWidth, kButtons, {.Name = "Image3", .Left = -40, .Top = 10, .Width = 28, .Height = 28}, &Image3);
    Btn_Graph = buttons[0];
    Btn_Fertig = buttons[1];
}

void SpaceGridWindow::BindHandlers() {
    ListBox1->OnClick = [this](QObject*) { ListGridPoints(); };
    ListBox1->OnDblClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    BindCloseButton(Btn_Fertig);
    for (MenuItem* item : {Beispiel11, Beispiel21}) item->OnClick = [this](QObject* s) { ExampleClick(s); };
    Simulation1->OnClick = [this](QObject* s) { Simulation1Click(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { LayoutClick(s); };
}

// Selecting a row by code does not list its points, hence the explicit ListGridPoints call after
// row 0 is chosen.
void SpaceGridWindow::FormCreate() {
    TopicFrame::FormCreate();
    LayoutTopicForm(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "Groupbox3"});
    SpaceGridListing = 0;
    LayoutVariant = 0;
    ListBox1->SetItemIndex(0);
    ListGridPoints();
}

void SpaceGridWindow::ListGridPoints() {
    const int type = ListBox1->ItemIndex();
    // Without a selection the points already listed stay as they are.
    if (type < 0) return;
    // The paint box contributes nothing but its width and height; no drawing target is passed.
    ListBox2->Items().Assign(ListSpaceGridPoints({PaintBox1->width(), PaintBox1->height(), nullptr}, type));
}

// Sets scale, axes and type in the shared scene state, then hands over to the 3D window. The
// scene's draw function reads SolidIndex and the "Mark points" box from there on.
void SpaceGridWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // Scales the scene extent to 2, the value given to AxisExtent: an extent of 4 yields 0.5. An
    // extent of 0 would divide by zero and gets the factor 2 instead.
    SceneScaleBase = SceneExtent != 0 ? 2 / SceneExtent : 2;
    SceneScale = SceneScaleBase;
    AxisExtent = 2;
    // With nothing selected the first type is drawn; the index -1 would otherwise turn into 255 in
    // the unsigned byte.
    SolidIndex = static_cast<std::uint8_t>(std::max(ListBox1->ItemIndex(), 0));
    Graph3DFill = 1;
    // The fixed colour set leaves object colour 2 as it is.
    const TopicFixedColours fixed{.FillHigh = 0xC08000, .FillLow = 0x008000, .CoordAxes = 1};
    HandOverTo3DWindow(
        LayoutVariant,
        [&fixed] {
            // Kept across the loading of the section, which may overwrite it.
            const TColor object2 = Graph3DObjectColor2;
            LoadSurfaceTopicSection(kSection, fixed, false);
            Graph3DObjectColor2 = object2;
        },
        2, kSceneSpaceGrids);
}

// Shared by the examples, the simulation and the layouts: switches to the fixed colours, removes
// the point marks, selects the type and goes through the same path as the Graph button.
void SpaceGridWindow::RunExample(int index) {
    Graph3DFixedColors = 1;
    Chb_Text->SetChecked(false);
    // Chosen by code, the type is not listed: the list keeps the points of the one before.
    ListBox1->SetItemIndex(index);
    Btn_GraphClick(Btn_Graph);
}

// The numbers are zero-based rows of the type list, so the two examples show the second and the
// thirteenth type.
void SpaceGridWindow::ExampleClick(QObject* Sender) { RunExample(Sender == Beispiel21 ? 12 : 1); }

void SpaceGridWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    Chb_Text->SetChecked(false);
    // The example is passed as a callback, leaving it to the simulation when to run it.
    RunSpaceSimulation([this] { RunExample(1); });
}

// Writes the layout's colours and switches into the global 3D settings, runs the first example
// with them and then takes back what was meant for this run only.
void SpaceGridWindow::LayoutClick(QObject* Sender) {
    int index = -1;
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k) {
        if (Sender == GraphLayouts[k]) index = static_cast<int>(k);
    }
    // A sender that is no layout item leaves all settings untouched.
    if (index < 0) return;
    const Layout& l = kLayouts[index];
    // Must be set before RunExample, because Btn_GraphClick passes it on in the hand-over; it
    // returns to 0 afterwards so that the next plain Graph command is not treated as a layout.
    LayoutVariant = 3;
    Graph3DScaleColor = 0xFFFFFF;
    SetGraph3DBackground(0xFF8000);
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DShowMainAxes = 0;
    if (l.scaling >= 0) Graph3DShowScaling = static_cast<std::uint8_t>(l.scaling);
    if (l.term >= 0) Graph3DShowFunctionTerm = static_cast<std::uint8_t>(l.term);
    Graph3DObjectColor1 = l.object1;
    Graph3DFrameFillColor = l.frameFill;
    Graph3DFrameColor = l.frameColour;
    Graph3DFrameOn = l.frameOn;
    Graph3DFrameStyle = l.frameStyle;
    Graph3DShowCoordAxes = l.coordAxes;
    RunExample(1);
    LayoutVariant = 0;
    // Cleared to 0 whatever the switch was before the click; no earlier value is kept.
    if (l.clearScaling) Graph3DShowScaling = 0;
    if (l.clearTerm) Graph3DShowFunctionTerm = 0;
}

}  // namespace kv
