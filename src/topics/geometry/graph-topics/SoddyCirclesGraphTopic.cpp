// What the 2D graph window asks of the topic "Soddy circles": the three
// mutually touching circles about the corners of the dragged triangle, and
// their parameter form.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/LuneSoddyFigure.h"
#include "topics/geometry/graph-topics/SoddyCirclesPanel.h"

namespace kv {

namespace {

bool IsSoddyCirclesMode() { return GraphMode == kModeSoddyCircles; }

IllustrationEnd SoddyCirclesBlock(Canvas& layer) {
    PaintSoddyCirclesFigure(layer, CurrentSoddyFigureOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kSoddyForms[] = {
    OwnParameterForm<SoddyCirclesPanel, gSoddyCirclesPanel>(170, "Form261", kModeSoddyCircles),
};

}  // namespace

extern const GraphTopicRecord kSoddyCirclesTopic{
    .Name = "Soddy circles (Form261)",
    .Illustration = {.Place = 16, .Runs = IsSoddyCirclesMode, .Paint = SoddyCirclesBlock},
    .ParameterForms = kSoddyForms,
};
const GraphTopicRegistration kSoddyCirclesTopicRegistration{kSoddyCirclesTopic};

}  // namespace kv
