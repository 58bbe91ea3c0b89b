// 3D window: the rotation loop. Each pass applies the held view command to
// the frame, the axes and the scene arrays and paints a new frame; a timer
// runs the passes, so the window's own event loop handles input in between.
#include "platform/ui/Controls.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneArraysOfKind.h"
#include "view3d/window/SceneTopics.h"
#include "view3d/window/View3DWindow.h"
#include "view3d/window/ViewControls.h"

namespace kv {

namespace {

constexpr int kIdleInterval = 20;   // ms between passes while no command is held
constexpr int kBusyInterval = 1;    // while one is held: as fast as the frames are painted

void Apply(const ViewCommand& command, SegmentSpan segments) {
    switch (command.Operation) {
    case ViewOperation::Scale: ScaleSegments(segments, command.Factor); break;
    case ViewOperation::Rotate: RotateSegments(segments, command.StepX, command.StepY, command.StepZ); break;
    case ViewOperation::Translate:
        TranslateSegments(segments, command.StepX, command.StepY, command.StepZ);
        break;
    case ViewOperation::None: break;
    }
}

}  // namespace

std::vector<SegmentSpan> SceneArraysOfKind() {
    std::vector<SegmentSpan> arrays;
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    if (scene && scene->AddArrays) scene->AddArrays(arrays);
    return arrays;
}

void View3DWindow::BitBtn13Click(QObject* Sender) {
    LoopRunning3D = 1;
    if (!Graph3DRelRotation) {
        if (!Graph3DOpening) {
            Button1Click(Sender);
        } else {
            Button1Click(Button1);
            const bool start = Graph3DStartSimulation != 0;
            Chb_Auswahl->SetEnabled(!start);
            SimulationActive3D = start ? 1 : 0;
            RotationCommand3D = start ? 3 : 0;
            Lbl_Stat->SetCaption(start ? QStringLiteral("active") : QStringLiteral("inactive"));
            ShowSimulationState(start);
        }
    } else if (Graph3DOpening && Graph3DStartSimulation) {
        Chb_Auswahl->SetEnabled(true);
        Chb_Auswahl->SetChecked(true);   // runs its click handler: relative controls, redraw with the start view
        SimulationActive3D = 1;
        Graph3DSimulationRunning = 1;
        RotationCommand3D = 0;
        if (SceneTopicTurnsRelativelyAtStart()) RelRotationCommand3D = 5;
        Lbl_Stat->SetCaption(QStringLiteral("active"));
        ShowSimulationState(true);
    }
    RotationLoopStarted = 1;
    Graph3DOpening = 0;
    if (loopActive_) return;   // one loop per window: the running one goes on
    loopActive_ = true;
    WakeLoop();
}

void View3DWindow::WakeLoop() {
    if (!loopActive_) return;
    const bool busy = RotationCommand3D != 0 || RelRotationCommand3D != 0;
    LoopTimer->SetInterval(busy ? kBusyInterval : kIdleInterval);
    LoopTimer->SetEnabled(true);
}

void View3DWindow::RotationPass() {
    if (!LoopRunning3D) {
        LoopTimer->SetEnabled(false);
        loopActive_ = false;
        return;
    }
    RotationStep3D = static_cast<std::uint8_t>(Scr_Winkel->Position());
    BuildRotationTables();
    const std::vector<SegmentSpan> arrays = SceneArraysOfKind();
    if (RelRotationCommand3D >= 1 && RelRotationCommand3D <= 6) {
        const ViewCommand command = RelativeViewCommand(RelRotationCommand3D);
        for (SegmentSpan a : arrays) Apply(command, a);
    }
    if (RotationCommand3D >= 1 && RotationCommand3D <= 14) {
        const ViewCommand command = AbsoluteViewCommand(RotationCommand3D);
        Apply(command, ScaleFrameSegments);
        Apply(command, FrameBoxSegments);
        Apply(command, AxesSegments);
        for (SegmentSpan a : arrays) Apply(command, a);
    }
    if (RotationCommand3D != 0 || RelRotationCommand3D != 0) PaintLoopFrame();
    WakeLoop();
}

}  // namespace kv
