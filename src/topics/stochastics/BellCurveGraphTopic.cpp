// What the 2D graph window asks of the topic "Bell-shaped curve ".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/stochastics/BellCurveFigure.h"
#include "topics/stochastics/BellCurvePanel.h"

namespace kv {

namespace {

bool IsBellCurveMode() { return GraphMode == kModeBellCurve; }

// The curve the panel's scroll bars set, whose value labels follow them.
IllustrationEnd BellCurveBlock(Canvas& layer) {
    if (!gBellCurvePanel) return IllustrationEnd::Continue;
    gBellCurvePanel->ShowValues();
    PaintBellCurve(layer, gBellCurvePanel->Settings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kBellCurveForms[] = {
    OwnParameterForm<BellCurvePanel, gBellCurvePanel>(650, "Form306", kModeBellCurve),
};

}  // namespace

extern const GraphTopicRecord kBellCurveTopic{
    .Name = "Bell-shaped curve (Form306)",
    .Illustration = {.Place = 48, .Runs = IsBellCurveMode, .Paint = BellCurveBlock},
    .ParameterForms = kBellCurveForms,
};
const GraphTopicRegistration kBellCurveTopicRegistration{kBellCurveTopic};

}  // namespace kv
