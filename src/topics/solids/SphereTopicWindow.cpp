/*
 * Runs the commands common to the sphere windows and leaves what differs to virtual methods of the
 * derived window. The build methods create the example items and the bottom buttons;
 * BindCommonCommands then connects them and must come after, since it dereferences them. The
 * lambdas call virtual handlers, so a click reaches the derived window's override where there is
 * one. Layout runs pass their settings to the graphical examples through LayoutChoice and the
 * global 3D settings.
 */
#include "topics/solids/SphereTopicWindow.h"

#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Make.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

void SphereTopicWindow::FormClose(CloseAction& action) {
    // The setting is global to the 3D view and would otherwise outlive this window.
    Graph3DShowFunctionTerm = 0;
    SpaceTopicForm::FormClose(action);
}

void SphereTopicWindow::Btn_Ebene_BerechnenClick(QObject* Sender) {
    (void)Sender;
    try {
        Calculate();
    } catch (const ConvertError& error) {
        ResultValid = 0;
        ClearResults();
        ShowErrorMessage(error.Message());
    }
}

void SphereTopicWindow::Beispiell11Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample(1);
}

void SphereTopicWindow::Beispiel21Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample(2);
}

void SphereTopicWindow::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    // The example receives its own menu item as Sender, as if it had been chosen from the menu.
    RunSpaceSimulation([this] { Beispiel1graphisch1Click(Beispiel1graphisch1); });
}

// The settings must be in place before the example runs and are taken back after it returns. A run
// of {1, 2, true, false, true} sets scaling 1, choice 2 and the term, runs example 1, then sets
// all three to 0. The scaling goes back to 0, not to its earlier value.
void SphereTopicWindow::RunLayoutExample(QObject* Sender, const SphereLayoutRun& run,
                                         const std::function<void()>& preset) {
    if (run.Scaling >= 0) Graph3DShowScaling = static_cast<std::uint8_t>(run.Scaling);
    LayoutChoice = run.Choice;
    if (run.Term) Graph3DShowFunctionTerm = 1;
    if (preset) preset();
    if (run.SecondExample) Beispiel2graphisch1Click(Sender);
    else Beispiel1graphisch1Click(Sender);
    LayoutChoice = 0;
    if (run.ResetScaling) Graph3DShowScaling = 0;
    if (run.Term) Graph3DShowFunctionTerm = 0;
}

void SphereTopicWindow::AddNumericExamples() {
    Beispiell11 = Make<MenuItem>(Menu.Beispiele1, "Beispiell11", {}, QStringLiteral("Example &1 numerically"));
    Beispiel21 = Make<MenuItem>(Menu.Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2 numerically"));
}

void SphereTopicWindow::AddGraphicalExamples() {
    Beispiel1graphisch1 =
        Make<MenuItem>(Menu.Beispiele1, "Beispiel1graphisch1", {}, QStringLiteral("Example 1 &graphically"));
    Beispiel2graphisch1 =
        Make<MenuItem>(Menu.Beispiele1, "Beispiel2graphisch1", {}, QStringLiteral("Example 2 g&raphically"));
}

void SphereTopicWindow::BuildCommandButtons() {
    // Comes first because it supplies the panel and the Graph and Close buttons placed below.
    // Buttons 110 wide at 8, 126, 244 and 362 leave gaps of 8.
    BuildSpaceTopicButtons(false);
    Btn_Ebene_Berechnen =
        Make<BitBtn>(Buttons.Pan_Unten, "Btn_Ebene_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Buttons.Btn_Graph->setGeometry(126, 10, 110, 28);
    Btn_Loeschen = Make<BitBtn>(Buttons.Pan_Unten, "Btn_Loeschen", {244, 10, 110, 28}, QStringLiteral("&Delete"));
    Buttons.Btn_Fertig->setGeometry(362, 10, 110, 28);
}

void SphereTopicWindow::BindCommonCommands() {
    Btn_Ebene_Berechnen->OnClick = [this](QObject* s) { Btn_Ebene_BerechnenClick(s); };
    Buttons.Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    Beispiel1graphisch1->OnClick = [this](QObject* s) { Beispiel1graphisch1Click(s); };
    Beispiel2graphisch1->OnClick = [this](QObject* s) { Beispiel2graphisch1Click(s); };
    Menu.GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    for (MenuItem* item : Menu.GraphLayouts) item->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
}

}  // namespace kv
