// Frame of the space topic windows: menu, bottom panel, status text, keys and
// the simulation and layout runs.
#include "topics/solids/SpaceTopicFrame.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/TopicStatus.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "topics/geometry/PlaneGeometryFrame.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// Key code of Enter, the only key SpaceEditKeyDown handles.
constexpr std::uint16_t kKeyEnter = 13;
// Component names in menu order. Their digits do not follow the captions: index 2 is GraphLayout51
// but reads "Graph - Layout &3".
constexpr const char* kLayoutNames[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                         "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};

}  // namespace

// Only creates the items. BindSpaceTopicMenu connects the common ones; the simulation and layout
// items get no handler in either function, so the window has to connect them. GraphAutosimulation2
// stays nullptr when autosimulation is false, so test it before use.
SpaceTopicMenu BuildSpaceTopicMenu(Form& form, bool autosimulation) {
    SpaceTopicMenu m;
    m.MainMenu1 = Make<MainMenu>(&form, "MainMenu1");
    m.Beenden1 = Make<MenuItem>(m.MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    m.Beispiele1 = Make<MenuItem>(m.MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
    m.BeispieleII1 = Make<MenuItem>(m.MainMenu1, "BeispieleII1", {}, QStringLiteral("E&xamples II"));
    m.GraphAutosimulation1 =
        Make<MenuItem>(m.BeispieleII1, "GraphAutosimulation1", {}, QStringLiteral("Graph - &Simulation"));
    if (autosimulation) {
        m.GraphAutosimulation2 =
            Make<MenuItem>(m.BeispieleII1, "GraphAutosimulation2", {}, QStringLiteral("Graph - &Autosimulation"));
        m.GraphAutosimulation2->SetVisible(false);
    }
    // A caption of "-" makes the item a separator line.
    Make<MenuItem>(m.BeispieleII1, "N3", {}, QStringLiteral("-"));
    for (int k = 0; k < 8; ++k) {
        m.GraphLayouts[static_cast<std::size_t>(k)] = Make<MenuItem>(
            m.BeispieleII1, kLayoutNames[k], {}, QStringLiteral("Graph - Layout &") + QString::number(k + 1));
    }
    m.Drucken12 = Make<MenuItem>(m.MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    m.Ausdrucken1 = Make<MenuItem>(m.Drucken12, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    Make<MenuItem>(m.Drucken12, "N2", {}, QStringLiteral("-"));
    m.InZwischenablagekopieren1 =
        Make<MenuItem>(m.Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    m.Fensterausdrucken1 = Make<MenuItem>(m.Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    m.Hilfe1 = Make<MenuItem>(m.MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    return m;
}

// The handlers hold the form by reference, so it must outlive the menu items. The struct itself is
// not captured and may be a temporary; helpContext is copied.
void BindSpaceTopicMenu(Form& form, const SpaceTopicMenu& m, int helpContext) {
    m.Beenden1->OnClick = [&form](QObject*) { form.Close(); };
    // The results report of these windows is not built yet.
    m.Ausdrucken1->SetEnabled(false);
    m.InZwischenablagekopieren1->OnClick = [&form](QObject*) { CopyWindowToClipboard(form); };
    m.Fensterausdrucken1->OnClick = [&form](QObject*) { PrintWindow(form); };
    m.Hilfe1->OnClick = [helpContext](QObject*) { HelpSystem::ShowContext(helpContext); };
}

// Each button is 110 wide with a gap of 8, hence the step of 118. With Calculate the lefts are 8,
// 126 and 244; without it Graph moves to 8 and Close to 126, and Btn_Berechnen stays nullptr.
// Calculate and Graph get no handler here.
SpaceTopicButtons BuildSpaceTopicButtons(Form& form, bool calculate, int helpContext) {
    SpaceTopicButtons b;
    QWidget* c = form.Client();
    b.Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, form.ClientHeight() - 48, form.ClientWidth(), 48});
    b.Pan_Unten->SetBevelOuter(BevelCut::None);
    b.Pan_Unten->SetColor(kTopicFaceColor);
    b.Pan_Unten->SetAlign(Align::Bottom);
    int left = 8;
    if (calculate) {
        b.Btn_Berechnen = Make<BitBtn>(b.Pan_Unten, "Btn_Berechnen", {left, 10, 110, 28}, QStringLiteral("&Calculate"));
        left += 118;
    }
    b.Btn_Graph = Make<BitBtn>(b.Pan_Unten, "Btn_Graph", {left, 10, 110, 28}, QStringLiteral("&Graph"));
    left += 118;
    b.Btn_Fertig = Make<BitBtn>(b.Pan_Unten, "Btn_Fertig", {left, 10, 110, 28}, QStringLiteral("Cl&ose"));
    b.Btn_Fertig->SetModalResult(mrAbort);
    // Starting 40 from the right edge with a width of 28 leaves a margin of 12.
    b.Image1 = Make<Image>(b.Pan_Unten, "Image1", {form.ClientWidth() - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*b.Image1);
    b.Image1->OnClick = [helpContext](QObject*) { HelpSystem::ShowContext(helpContext); };
    return b;
}

void ShowSpaceTopicStatus(const QString& text) {
    ShowTopicStatus(text);
}

// The jump to First needs both Sender equal to Last and a First that is not null; with a null
// First, Enter in the last edit moves on through SelectNext like any other.
void SpaceEditKeyDown(Form& form, QObject* Sender, std::uint16_t& Key, QWidget* Last, QWidget* First) {
    if (Key != kKeyEnter) return;
    if (Sender == Last && First) First->setFocus();
    else if (auto* w = qobject_cast<QWidget*>(Sender)) form.SelectNext(w);
    // Zeroed for every Enter, even when no focus moved, so the key is not processed further.
    Key = 0;
}

// Settings go in before the example, since the example is what reads them. Graph3DKeepLayout stops
// LoadSpaceTopicSettings from replacing the frame and axis switches chosen here. Afterwards only
// the start and keep flags are cleared; the switches and Graph3DFixedColors hold their values.
void RunSpaceSimulation(const std::function<void()>& example) {
    Graph3DFixedColors = 1;
    Graph3DKeepLayout = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = 1;
    Graph3DFrameStyle = 3;
    Graph3DFrameOn = 1;
    Graph3DStartSimulation = 1;
    example();
    Graph3DStartSimulation = 0;
    Graph3DKeepLayout = 0;
}

// Graph3DFixedColors is not touched, so its present value decides whether LoadSpaceTopicSettings
// takes the fixed set or the section's colours.
void RunSpaceAutosimulation(const std::function<void()>& example) {
    Graph3DKeepLayout = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = 0;
    Graph3DFrameStyle = 0;
    Graph3DFrameOn = 0;
    Graph3DStartSimulation = 1;
    example();
    Graph3DStartSimulation = 0;
    Graph3DKeepLayout = 0;
}

// The flag belongs to the window and is raised only while the example runs, so that a colour set
// passing it to ApplyTopicBackground gets black. Graph3DFixedColors must be 1 for
// LoadSpaceTopicSettings to call that colour set at all. No simulation is started.
void RunBlackBackgroundLayout(std::uint8_t& blackBackground, std::uint8_t coordAxes,
                              const std::function<void()>& example) {
    blackBackground = 1;
    Graph3DFixedColors = 1;
    Graph3DKeepLayout = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = coordAxes;
    Graph3DFrameStyle = 3;
    Graph3DFrameOn = 1;
    example();
    Graph3DKeepLayout = 0;
    blackBackground = 0;
}

}  // namespace kv
