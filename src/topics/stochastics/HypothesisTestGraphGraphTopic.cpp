// What the 2D graph window asks of the topic Hypothesis test graph (HypothesisTestGraph).
#include <cmath>
#include <numbers>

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


extern const GraphTopicRecord kHypothesisTestGraphTopic{
    .Name = "Hypothesis test graph (HypothesisTestGraph)",
    .Places = {.Readers = 630, .CreationView = 110, .ResetView = 170},
    .ViewPreset = HypothesisTestGraphView,
    .ReadCurveTopics = ReadHypothesisTestGraphCurves,
};
const GraphTopicRegistration kHypothesisTestGraphTopicRegistration{kHypothesisTestGraphTopic};

}  // namespace kv
