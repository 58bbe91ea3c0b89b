// What the 2D graph window asks of the topic "Complex primitive root".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/numbers/RootsOfUnityFigure.h"
#include "topics/numbers/Unit302.h"

namespace kv {

namespace {

bool IsRootsOfUnityMode() { return GraphMode == kModeComplexRoots; }

// The roots the panel sets, whose exponent label follows the scroll bar.
IllustrationEnd RootsOfUnityBlock(Canvas& layer) {
    if (!Form302) return IllustrationEnd::Continue;
    Form302->ShowValues();
    PaintRootsOfUnity(layer, Form302->Settings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kRootsOfUnityForms[] = {
    OwnParameterForm<TForm302, Form302>(620, "Form302", kModeComplexRoots),
};

}  // namespace

extern const GraphTopicRecord kRootsOfUnityTopic{
    .Name = "Complex primitive root (Form302)",
    .Illustration = {.Place = 138, .Runs = IsRootsOfUnityMode, .Paint = RootsOfUnityBlock},
    .ParameterForms = kRootsOfUnityForms,
};
const GraphTopicRegistration kRootsOfUnityTopicRegistration{kRootsOfUnityTopic};

}  // namespace kv
