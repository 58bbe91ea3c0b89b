// What the 2D graph window asks of the interactive topic "Affine maps".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/Unit321.h"

namespace kv {

namespace {

bool IsAffineDemoMode() { return GraphMode == kModeAffineMaps; }

IllustrationEnd AffineDemoBlock(Canvas& layer) {
    if (!Form321) return IllustrationEnd::Continue;
    PaintAffineDemo(layer, Form321->Settings());
    Form321->ShowValues();
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kAffineDemoForms[] = {
    OwnParameterForm<TForm321, Form321>(750, "Form321", kModeAffineMaps),
};

}  // namespace

extern const GraphTopicRecord kAffineDemoTopic{
    .Name = "Affine maps (Form321)",
    .Illustration = {.Place = 69, .Runs = IsAffineDemoMode, .Paint = AffineDemoBlock},
    .ParameterForms = kAffineDemoForms,
};
const GraphTopicRegistration kAffineDemoTopicRegistration{kAffineDemoTopic};

}  // namespace kv
