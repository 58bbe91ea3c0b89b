// What the 2D graph window asks of the topic Circle - Straight line - Point
// with mouse.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/conics/CircleMouseFigure.h"
#include "topics/calculus/CircleLinePointPanel.h"

namespace kv {

namespace {

// The circle with a point, a second circle or a straight line, with what its
// panel sets.
IllustrationEnd CircleLinePointBlock(Canvas& layer) {
    PaintCircleMouseFigure(layer, CurrentCircleLinePointOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kCircleLinePointForms[] = {
    OwnParameterForm<CircleLinePointPanel, gCircleLinePointPanel>(730, "Form296", kModeCircleLinePoint),
};

}  // namespace

extern const GraphTopicRecord kCircleLinePointMouseTopic{
    .Name = "Circle - Straight line - Point with mouse (Form296)",
    .Illustration = {.Place = 80, .Runs = IsCircleLinePointMode, .Paint = CircleLinePointBlock},
    .ParameterForms = kCircleLinePointForms,
};
const GraphTopicRegistration kCircleLinePointMouseTopicRegistration{kCircleLinePointMouseTopic};

}  // namespace kv
