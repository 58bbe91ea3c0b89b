// What the 2D graph window asks of the topic Hypothesis test graph (HypothesisTestGraph).
#include <cmath>
#include <numbers>

#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

namespace {

// The graph of the second kind of error, which the hypothesis test form
// shows on a probability axis.
void HypothesisTestGraphView(ViewPresetStage stage, const ViewPresetForms&) {
    if (CreationOrReset(stage) && HypothesisTestGraph) SetViewRange(0, 1, -100, 100);
}

void ReadHypothesisTestGraphCurves(CurveTopics& topics) {
    if (HypothesisTestGraph) topics.PercentAxes = true;
}

}  // namespace


namespace {

bool HypothesisTestGraphShown() { return HypothesisTestGraph != 0; }

}  // namespace

extern const GraphTopicRecord kHypothesisTestGraphTopic{
    .Name = "Hypothesis test graph (HypothesisTestGraph)",
    .Places = {.Readers = 630, .CreationView = 110, .ResetView = 170},
    .ViewPreset = HypothesisTestGraphView,
    .ReadCurveTopics = ReadHypothesisTestGraphCurves,
    .Mouse = {.Place = 50, .Holds = HypothesisTestGraphShown, .Blocked = true},
};
const GraphTopicRegistration kHypothesisTestGraphTopicRegistration{kHypothesisTestGraphTopic};

}  // namespace kv
