// What the 2D graph window asks of the topic Running point (Form250).
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/modes/Unit250.h"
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

}  // namespace


// The simulation control the running-point animation of a function graph
// runs by.
extern const GraphTopicRecord kRunningPointTopic{
    .Name = "Running point (Form250)",
    .Places = {.Readers = 160, .Simulation = 10},
    .SimulationControlOpen = RunningPointControlOpen,
    .ShowSimulation = ShowRunningPointSimulation,
};
const GraphTopicRegistration kRunningPointTopicRegistration{kRunningPointTopic};

}  // namespace kv
