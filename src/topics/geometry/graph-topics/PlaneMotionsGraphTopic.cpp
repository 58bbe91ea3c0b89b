// What the 2D graph window asks of the topic "Motions in the plane".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/PlaneMotionsFigure.h"
#include "topics/geometry/graph-topics/PlaneMotionsPanel.h"

namespace kv {

namespace {

bool IsPlaneMotionsMode() { return GraphMode == kModePlaneMotions; }

constexpr std::uint8_t kPlaneMotionsModes[] = {kModePlaneMotions};

// The parallel stretching keeps its first point, on the axis of the
// stretching, where it stands.
bool AxisPointStays(int k) { return k == 1 && gPlaneMotionsPanel && gPlaneMotionsPanel->Rb_Parallelstreckung->Checked(); }

// The polygon and its image under the panel's motion. Two parallel lines of
// a parallel stretching end the redraw before the construction objects.
IllustrationEnd PlaneMotionsBlock(Canvas& layer) {
    if (!gPlaneMotionsPanel) return IllustrationEnd::Continue;
    if (!PaintPlaneMotions(layer, gPlaneMotionsPanel->Settings())) return IllustrationEnd::EndCall;
    gPlaneMotionsPanel->ShowValues();
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kPlaneMotionsForms[] = {
    OwnParameterForm<PlaneMotionsPanel, gPlaneMotionsPanel>(740, "Form320", kModePlaneMotions),
};

}  // namespace

extern const GraphTopicRecord kPlaneMotionsTopic{
    .Name = "Motions in the plane (Form320)",
    .Illustration = {.Place = 68, .Runs = IsPlaneMotionsMode, .Paint = PlaneMotionsBlock},
    .ParameterForms = kPlaneMotionsForms,
    .Mouse = {.Place = 690,
              .Modes = kPlaneMotionsModes,
              .FollowsPicker = true,
              .RefreshesPickers = true,
              .PointStays = AxisPointStays},
};
const GraphTopicRegistration kPlaneMotionsTopicRegistration{kPlaneMotionsTopic};

}  // namespace kv
