// What the 2D graph window asks of the topic Sharing of a rectangle: the
// rectangle sheared by its dragged corner C and the strips that fill it.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/ShearingFigure.h"
#include "topics/geometry/graph-topics/RectangleShearPanel.h"

namespace kv {

namespace {

IllustrationEnd Block(Canvas& layer) {
    // The number of strips is written into the form on every redraw.
    if (gRectangleShearPanel) gRectangleShearPanel->Label1->SetCaption(gRectangleShearPanel->StripsText());
    PaintShearingFigure(layer, CurrentShearingOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kForms[] = {
    OwnParameterForm<RectangleShearPanel, gRectangleShearPanel>(390, "Form278", kModeRectangleShearing),
};

}  // namespace

extern const GraphTopicRecord kShearingTopic{
    .Name = "Shearing of a rectangle by GraphMode",
    .Illustration = {.Place = 95, .Runs = IsShearingMode, .Paint = Block},
    .ParameterForms = kForms,
};
const GraphTopicRegistration kShearingTopicRegistration{kShearingTopic};

}  // namespace kv
