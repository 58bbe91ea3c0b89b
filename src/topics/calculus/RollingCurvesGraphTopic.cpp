// What the 2D graph window asks of the curve topics "Cycloid",
// "Hypocycloid", "Epicycloid" and "Star curves": their curves, drawn by the
// topic redraw after the figure, and their side panels.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/calculus/CycloidPanel.h"
#include "topics/calculus/HypocycloidPanel.h"
#include "topics/calculus/EpicycloidPanel.h"
#include "topics/calculus/StarCurvesPanel.h"

namespace kv {

namespace {

// The panel of the present mode, none outside the three rolling curves.
RollingCurvePanel* RollingPanel() {
    switch (GraphMode) {
        case kModeCycloids: return gCycloidPanel;
        case kModeHypocycloid: return gHypocycloidPanel;
        case kModeEpicycloid: return gEpicycloidPanel;
        default: return nullptr;
    }
}

bool IsRollingCurveMode() {
    return GraphMode == kModeCycloids || GraphMode == kModeHypocycloid || GraphMode == kModeEpicycloid;
}

// The curve of the open panel, whose value labels follow it.
IllustrationEnd RollingCurveBlock(Canvas& layer) {
    RollingCurvePanel* panel = RollingPanel();
    if (!panel) return IllustrationEnd::Continue;
    panel->ShowValues();
    PaintRollingCurve(layer, panel->Kind(), panel->Settings());
    return IllustrationEnd::Continue;
}

bool IsStarCurveMode() { return GraphMode == kModeStarCurves; }

IllustrationEnd StarCurveBlock(Canvas& layer) {
    if (gStarCurvesPanel) PaintStarCurve(layer, gStarCurvesPanel->Settings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kRollingCurveForms[] = {
    OwnParameterForm<CycloidPanel, gCycloidPanel>(220, "Form266", kModeCycloids),
    OwnParameterForm<HypocycloidPanel, gHypocycloidPanel>(230, "Form267", kModeHypocycloid),
    OwnParameterForm<EpicycloidPanel, gEpicycloidPanel>(240, "Form268", kModeEpicycloid),
};

constexpr GraphTopicParameterForm kStarCurveForms[] = {
    OwnParameterForm<StarCurvesPanel, gStarCurvesPanel>(290, "Form316", kModeStarCurves),
};

}  // namespace

extern const GraphTopicRecord kRollingCurvesTopic{
    .Name = "Cycloid, hypocycloid and epicycloid (Form266, Form267, Form268)",
    .ParameterForms = kRollingCurveForms,
    .CurveIllustration = {.Place = 10, .Runs = IsRollingCurveMode, .Paint = RollingCurveBlock},
};
const GraphTopicRegistration kRollingCurvesTopicRegistration{kRollingCurvesTopic};

extern const GraphTopicRecord kStarCurvesTopic{
    .Name = "Star curves (Form316)",
    .ParameterForms = kStarCurveForms,
    .CurveIllustration = {.Place = 20, .Runs = IsStarCurveMode, .Paint = StarCurveBlock},
};
const GraphTopicRegistration kStarCurvesTopicRegistration{kStarCurvesTopic};

}  // namespace kv
