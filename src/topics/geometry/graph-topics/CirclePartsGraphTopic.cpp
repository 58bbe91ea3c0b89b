// What the 2D graph window asks of the topics Circle segment and Circle
// sector: the circle about the origin and its horizontal chord, both changed
// by dragging.
#include "graph2d/state/MouseState.h"
#include "topics/geometry/graph-topics/FigureDrags.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/CirclePartFigures.h"
#include "topics/geometry/graph-topics/CircleSegmentPanel.h"
#include "topics/geometry/graph-topics/CircleSectorPanel.h"

namespace kv {

namespace {

IllustrationEnd Block(Canvas& layer) {
    PaintCirclePartFigure(layer, GraphMode == kModeCircleSector ? CurrentCircleSectorOptions()
                                                                : CurrentCircleSegmentOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kForms[] = {
    OwnParameterForm<CircleSegmentPanel, gCircleSegmentPanel>(460, "Form285", kModeCircleSegment),
    OwnParameterForm<CircleSectorPanel, gCircleSectorPanel>(470, "Form286", kModeCircleSector),
};

}  // namespace

namespace {

constexpr std::uint8_t kCirclePartModes[] = {kModeCircleSegment, kModeCircleSector};

// The radius and the chord height are measured from the top of the circle:
// no reference width, the reference height of the start figure.
void CirclePartReferences() {
    FigureRefX = 0;
    FigureRefY = 8;
}

}  // namespace

extern const GraphTopicRecord kCirclePartsTopic{
    .Name = "Circle segment and circle sector by GraphMode",
    .Illustration = {.Place = 22, .Runs = IsCirclePartMode, .Paint = Block},
    .ParameterForms = kForms,
    .Mouse = {.Place = 180, .Modes = kCirclePartModes, .FollowsPicker = true, .RefreshesPickers = true, .Press = CirclePartReferences, .Drag = DragCirclePart},
};
const GraphTopicRegistration kCirclePartsTopicRegistration{kCirclePartsTopic};

}  // namespace kv
