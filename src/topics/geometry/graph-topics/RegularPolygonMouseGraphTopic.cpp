// What the 2D graph window asks of the topic Regular polygon with mouse.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/PolygonFigure.h"
#include "topics/geometry/graph-topics/RegularPolygonPanel.h"

namespace kv {

namespace {

// The regular polygon with what its panel sets; the panel's value labels
// follow the scroll bars.
IllustrationEnd PolygonBlock(Canvas& layer) {
    if (gRegularPolygonPanel) gRegularPolygonPanel->ShowValues();
    PaintPolygonFigure(layer, CurrentPolygonFigureOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kPolygonForms[] = {
    OwnParameterForm<RegularPolygonPanel, gRegularPolygonPanel>(400, "Form279", kModePolygons),
};

}  // namespace

extern const GraphTopicRecord kRegularPolygonMouseTopic{
    .Name = "Regular polygon with mouse (Form279)",
    .Illustration = {.Place = 20, .Runs = IsPolygonMode, .Paint = PolygonBlock},
    .ParameterForms = kPolygonForms,
};
const GraphTopicRegistration kRegularPolygonMouseTopicRegistration{kRegularPolygonMouseTopic};

}  // namespace kv
