// The space topic family on the topic frame: menu, bottom panel and the
// simulation and layout runs.
#include "topics/space-parts/SpaceTopicFrame.h"

#include "platform/ui/Controls.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// A place is 118 wide, the 110 of a button and a gap of 8, which gives the left edges 8, 126 and
// 244. In the panel of height 48 the top of 10 and height of 28 leave 10 below.
constexpr FrameButton kCalculate{"Btn_Berechnen", u"&Calculate", 8, 10, 110, 28};
constexpr FrameButton kButtons[] = {
    {"Btn_Graph", u"&Graph", 126, 10, 110, 28},
    {"Btn_Fertig", u"Cl&ose", 244, 10, 110, 28, mrAbort},
};
// Without "&Calculate" the others move left by one place.
constexpr FrameButton kButtonsWithoutCalculate[] = {
    {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
    {"Btn_Fertig", u"Cl&ose", 126, 10, 110, 28, mrAbort},
};
// The order counts: BuildSpaceTopicButtons finds Calculate at the front, Graph second to last and
// Close last, so a new button must not go behind Graph.
constexpr FrameButton kButtonsWithCalculate[] = {kCalculate, kButtons[0], kButtons[1]};

TopicFrameValues FamilyValues(TopicFrameValues values) {
    // A focus panel given by a window does not reach TopicFrame. The change is made on a copy, so
    // the caller's values stay as they are.
    values.FocusPanel = nullptr;
    return values;
}

}  // namespace

SpaceTopicForm::SpaceTopicForm(QWidget* parent, const TopicFrameValues& values)
    : TopicFrame(parent, FamilyValues(values)) {}

void SpaceTopicForm::BuildSpaceTopicMenu(bool autosimulation) {
    FrameMenu menu;
    menu.AddMenus = [this, autosimulation](MainMenu* bar) {
        SpaceTopicMenu& m = Menu;
        std::tie(m.Beispiele1, m.BeispieleII1) = AddExampleMenus(bar);
        m.GraphAutosimulation1 =
            Make<MenuItem>(m.BeispieleII1, "GraphAutosimulation1", {}, QStringLiteral("Graph - &Simulation"));
        if (autosimulation) {
            m.GraphAutosimulation2 = Make<MenuItem>(m.BeispieleII1, "GraphAutosimulation2", {},
                                                    QStringLiteral("Graph - &Autosimulation"));
            // Created hidden; without `autosimulation` the pointer stays nullptr, so test it
            // before use.
            m.GraphAutosimulation2->SetVisible(false);
        }
        Make<MenuItem>(m.BeispieleII1, "N3", {}, QStringLiteral("-"));
        const std::vector<MenuItem*> layouts = AddLayoutItems(m.BeispieleII1, kSpaceLayoutItemNames);
        // The copy has no bound of its own: the name list may yield at most the eight items
        // GraphLayouts holds. Their order here is the number LayoutIndex later returns.
        std::copy(layouts.begin(), layouts.end(), m.GraphLayouts.begin());
    };
    menu.AddPrintItems = [this](MenuItem* print) {
        Menu.Ausdrucken1 = Make<MenuItem>(print, "Ausdrucken1", {}, QStringLiteral("Print preview"));
        // Enabled by each window together with the report it previews.
        Menu.Ausdrucken1->SetEnabled(false);
    };
    BuildFrameMenu(menu);
}

void SpaceTopicForm::BuildSpaceTopicButtons(bool calculate) {
    Buttons.Pan_Unten = BuildBottomPanel(48);
    const std::vector<BitBtn*> made =
        BuildPanelButtons(Buttons.Pan_Unten, ClientWidth(),
                          calculate ? std::span<const FrameButton>(kButtonsWithCalculate) : kButtonsWithoutCalculate,
                          {.Name = "Image1", .Left = -40, .Top = 10, .Width = 28, .Height = 28}, &Buttons.Image1);
    if (calculate) Buttons.Btn_Berechnen = made.front();
    // Counted from the end, so that one expression serves both rows: index 1 of three buttons,
    // index 0 of two.
    Buttons.Btn_Graph = made[made.size() - 2];
    Buttons.Btn_Fertig = made.back();
}

namespace {

// Runs the example with the kept layout: main axes off, coordinate axes by
// `coordAxes`, the three-face frame where `frame`, fixed colours where asked
// and the rotation started where `start`.
void RunKeptLayout(bool fixedColours, bool frame, std::uint8_t coordAxes, bool start,
                   const std::function<void()>& example) {
    // When not asked for, the fixed colours are left as they are, not switched off. After the run
    // only Graph3DKeepLayout and Graph3DStartSimulation are taken back here; the colour, axes and
    // frame settings are not.
    if (fixedColours) Graph3DFixedColors = 1;
    Graph3DKeepLayout = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = coordAxes;
    Graph3DFrameStyle = frame ? 3 : 0;
    Graph3DFrameOn = frame ? 1 : 0;
    if (start) Graph3DStartSimulation = 1;
    // The two flags are up only during this call, so work the example puts off until later finds
    // them at 0. An empty function would throw here.
    example();
    if (start) Graph3DStartSimulation = 0;
    Graph3DKeepLayout = 0;
}

}  // namespace

void RunSpaceSimulation(const std::function<void()>& example) { RunKeptLayout(true, true, 1, true, example); }

void RunSpaceAutosimulation(const std::function<void()>& example) { RunKeptLayout(false, false, 0, true, example); }

void RunBlackBackgroundLayout(std::uint8_t& blackBackground, std::uint8_t coordAxes,
                              const std::function<void()>& example) {
    // The flag belongs to the caller and ends at 0, whatever it held before.
    blackBackground = 1;
    RunKeptLayout(true, true, coordAxes, false, example);
    blackBackground = 0;
}

// Compares addresses only, so Sender may be an object of another type. The result must be checked
// against GraphLayouts.size() before it is used as an index.
std::size_t SpaceTopicMenu::LayoutIndex(const QObject* Sender) const {
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k)
        if (Sender == GraphLayouts[k]) return k;
    return GraphLayouts.size();
}

}  // namespace kv
