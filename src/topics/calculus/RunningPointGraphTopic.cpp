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
#include "topics/calculus/Unit250.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

bool RunningPointControlOpen() {
    return Form250 != nullptr;
}

// The example starts the point at once: it can be paused and terminated.
// At the end of a pass the point can be started again or terminated.
void ShowRunningPointSimulation(SimulationStage stage) {
    if (!Form250) return;
    if (stage == SimulationStage::ExampleRuns) {
        Form250->Btn_SimuStop->SetEnabled(true);
        Form250->Btn_SimEnde->SetEnabled(true);
        return;
    }
    Form250->Btn_NeuStart->SetEnabled(true);
    Form250->Btn_SimEnde->SetEnabled(true);
    Form250->Btn_SimuStart->SetEnabled(false);
    Form250->Btn_SimuStop->SetEnabled(false);
}

int RunningPointDelay() { return Form250 ? Form250->Scr_Sleep->Position() : 50; }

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
    .SimulationDelay = RunningPointDelay,
    .ParameterForms = kRunningPointForms,
};
const GraphTopicRegistration kRunningPointTopicRegistration{kRunningPointTopic};

}  // namespace kv
