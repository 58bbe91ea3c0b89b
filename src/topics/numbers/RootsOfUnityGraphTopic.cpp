// What the 2D graph window asks of the topic "Complex primitive root".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/numbers/RootsOfUnityFigure.h"
#include "topics/numbers/RootsOfUnityPanel.h"

namespace kv {

namespace {

bool IsRootsOfUnityMode() { return GraphMode == kModeComplexRoots; }

// The roots the panel sets, whose exponent label follows the scroll bar.
IllustrationEnd RootsOfUnityBlock(Canvas& layer) {
    if (!gRootsOfUnityPanel) return IllustrationEnd::Continue;
    gRootsOfUnityPanel->ShowValues();
    PaintRootsOfUnity(layer, gRootsOfUnityPanel->Settings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kRootsOfUnityForms[] = {
    OwnParameterForm<RootsOfUnityPanel, gRootsOfUnityPanel>(620, "Form302", kModeComplexRoots),
};

}  // namespace

extern const GraphTopicRecord kRootsOfUnityTopic{
    .Name = "Complex primitive root (Form302)",
    .Illustration = {.Place = 138, .Runs = IsRootsOfUnityMode, .Paint = RootsOfUnityBlock},
    .ParameterForms = kRootsOfUnityForms,
};
const GraphTopicRegistration kRootsOfUnityTopicRegistration{kRootsOfUnityTopic};

}  // namespace kv
