// What the 2D graph window asks of the topic Ellipse with mouse.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/graph-modes/EllipseFigure.h"
#include "topics/graph-modes/Unit280.h"

namespace kv {

namespace {

// The ellipse with what its panel switches on.
IllustrationEnd EllipseBlock(Canvas& layer) {
    PaintEllipseFigure(layer, CurrentEllipseFigureOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kEllipseForms[] = {
    OwnParameterForm<TForm280, Form280>(410, "Form280", kModeEllipse),
};

}  // namespace

extern const GraphTopicRecord kEllipseMouseTopic{
    .Name = "Ellipse with mouse (Form280)",
    .Illustration = {.Place = 24, .Runs = IsEllipseMode, .Paint = EllipseBlock},
    .ParameterForms = kEllipseForms,
};
const GraphTopicRegistration kEllipseMouseTopicRegistration{kEllipseMouseTopic};

}  // namespace kv
