// What the 2D graph window asks of the topic Running point (Form250).
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/state/GraphModes.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/state/CalculusGraphState.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit55.h"
#include "topics/graph-modes/Unit250.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

bool RunningPointControlOpen() {
    return Form250 != nullptr;
}

void ShowRunningPointSimulation(SimulationStage stage) {
    if (!Form250) return;
    if (Form250->Btn_SimEnde) Form250->Btn_SimEnde->SetEnabled(true);
    if (Form250->Btn_SimuStop) Form250->Btn_SimuStop->SetEnabled(stage == SimulationStage::ExampleRuns);
}

// The simulation control opens while the tangent or the parametric window
// runs its point.
bool RunningPointFormOpens() { return (Form55 || Form20) && RunningPointMode; }

constexpr GraphTopicParameterForm kRunningPointForms[] = {
    OwnParameterForm<TForm250, Form250>(70, "Form250", kModeNone, RunningPointFormOpens),
};

}  // namespace


// The simulation control the running-point animation of a function graph
// runs by.
extern const GraphTopicRecord kRunningPointTopic{
    .Name = "Running point (Form250)",
    .Places = {.Readers = 160, .Simulation = 10},
    .SimulationControlOpen = RunningPointControlOpen,
    .ShowSimulation = ShowRunningPointSimulation,
    .ParameterForms = kRunningPointForms,
};
const GraphTopicRegistration kRunningPointTopicRegistration{kRunningPointTopic};

}  // namespace kv
