// What the 2D graph window asks of the topic Varignon Parallelogram: the
// dragged quadrilateral and the parallelogram of its side midpoints.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/VarignonPanel.h"
#include "topics/geometry/graph-topics/VarignonFigure.h"

namespace kv {

namespace {

IllustrationEnd Block(Canvas& layer) {
    PaintVarignonFigure(layer, CurrentVarignonOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kForms[] = {
    OwnParameterForm<VarignonPanel, gVarignonPanel>(210, "Form265", kModeVarignonParallelogram),
};

}  // namespace

extern const GraphTopicRecord kVarignonTopic{
    .Name = "Varignon parallelogram by GraphMode",
    .Illustration = {.Place = 27, .Runs = IsVarignonMode, .Paint = Block},
    .ParameterForms = kForms,
};
const GraphTopicRegistration kVarignonTopicRegistration{kVarignonTopic};

}  // namespace kv
