// What the 2D graph window asks of the topic "Logarithmic functions".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/calculus/LogarithmCurve.h"
#include "topics/calculus/LogarithmPanel.h"

namespace kv {

namespace {

bool IsLogarithmMode() { return GraphMode == kModeLogarithmicFunction; }

// The curve the panel's scroll bars set, whose value labels follow them.
IllustrationEnd LogarithmBlock(Canvas& layer) {
    if (!gLogarithmPanel) return IllustrationEnd::Continue;
    gLogarithmPanel->ShowValues();
    PaintLogarithmCurve(layer, gLogarithmPanel->Settings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kLogarithmForms[] = {
    OwnParameterForm<LogarithmPanel, gLogarithmPanel>(330, "Form272", kModeLogarithmicFunction),
};

}  // namespace

extern const GraphTopicRecord kLogarithmTopic{
    .Name = "Logarithmic functions (Form272)",
    .Illustration = {.Place = 92, .Runs = IsLogarithmMode, .Paint = LogarithmBlock},
    .ParameterForms = kLogarithmForms,
};
const GraphTopicRegistration kLogarithmTopicRegistration{kLogarithmTopic};

}  // namespace kv
