// What the 2D graph window asks of the interactive topic "Affine maps".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/AffineMapsPanel.h"

namespace kv {

namespace {

bool IsAffineDemoMode() { return GraphMode == kModeAffineMaps; }

// Without a panel there are no settings to draw from, so the block paints nothing. Either way it
// returns Continue.
IllustrationEnd AffineDemoBlock(Canvas& layer) {
    if (!gAffineMapsPanel) return IllustrationEnd::Continue;
    PaintAffineDemo(layer, gAffineMapsPanel->Settings());
    gAffineMapsPanel->ShowValues();
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kAffineDemoForms[] = {
    OwnParameterForm<AffineMapsPanel, gAffineMapsPanel>(750, "Form321", kModeAffineMaps),
};

}  // namespace

// A const object at namespace scope is local to its source file by default; extern makes the
// record visible to others.
extern const GraphTopicRecord kAffineDemoTopic{
    .Name = "Affine maps (Form321)",
    .Illustration = {.Place = 69, .Runs = IsAffineDemoMode, .Paint = AffineDemoBlock},
    .ParameterForms = kAffineDemoForms,
};
// Built during static initialisation, with the record above it as its argument.
const GraphTopicRegistration kAffineDemoTopicRegistration{kAffineDemoTopic};

}  // namespace kv
