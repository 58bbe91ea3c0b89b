// What the 2D graph window asks of the topic Running point (gRunningPointPanel).
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/state/GraphModes.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/state/CalculusGraphState.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/RunningPointPanel.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

bool RunningPointControlOpen() {
    return gRunningPointPanel != nullptr;
}

// The example starts the point at once: it can be paused and terminated.
// At the end of a pass the point can be started again or terminated.
void ShowRunningPointSimulation(SimulationStage stage) {
    if (!gRunningPointPanel) return;
    if (stage == SimulationStage::ExampleRuns) {
        gRunningPointPanel->Btn_SimuStop->SetEnabled(true);
        gRunningPointPanel->Btn_SimEnde->SetEnabled(true);
        return;
    }
    gRunningPointPanel->Btn_NeuStart->SetEnabled(true);
    gRunningPointPanel->Btn_SimEnde->SetEnabled(true);
    gRunningPointPanel->Btn_SimuStart->SetEnabled(false);
    gRunningPointPanel->Btn_SimuStop->SetEnabled(false);
}

int RunningPointDelay() { return gRunningPointPanel ? gRunningPointPanel->Scr_Sleep->Position() : 50; }

// The simulation control opens while the tangent or the parametric window
// runs its point.
bool RunningPointFormOpens() { return (gTangentNormalWindow || gParametricFunctionsWindow) && RunningPointMode; }

constexpr GraphTopicParameterForm kRunningPointForms[] = {
    OwnParameterForm<RunningPointPanel, gRunningPointPanel>(70, "Form250", kModeNone, RunningPointFormOpens),
};

}  // namespace


// The simulation control the running-point animation of a function graph
// runs by.
extern const GraphTopicRecord kRunningPointTopic{
    .Name = "Running point (Form250)",
    .Places = {.Readers = 160, .Simulation = 10},
    .SimulationControlOpen = RunningPointControlOpen,
    .ShowSimulation = ShowRunningPointSimulation,
    .SimulationDelay = RunningPointDelay,
    .ParameterForms = kRunningPointForms,
};
const GraphTopicRegistration kRunningPointTopicRegistration{kRunningPointTopic};

}  // namespace kv
