// What the 2D graph window asks of the topic Bell curve, vectorial relation, interest and logistic topics by GraphMode.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

constexpr ModePage kCurveGrowthModePages[] = {
    {kModeBellCurve, 30054}, {kModeVectorialRelation, 30055}, {kModeInterest, 26100},
    {kModeLogisticEquationI, 26200}, {kModeLogisticEquationII, 26300},
};

int CurveGrowthModesHelp() { return ModePageOf(kCurveGrowthModePages); }

}  // namespace

extern const GraphTopicRecord kCurveGrowthModesTopic;

namespace {

bool BellCurveOffersLines() { return GraphMode == kModeBellCurve; }

void BellCurveLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    if (linear && GraphMode == kModeBellCurve) PutCaption(captions, NthCaption({u"Bell-shaped curve "}, item));
}

}  // namespace

namespace {

// The logistic equations: the mouse drags their starting point only, and a
// zoom by the mouse in the first leaves the view reset as it was.
constexpr std::uint8_t kLogisticModes[] = {kModeLogisticEquationI, kModeLogisticEquationII};
constexpr std::uint8_t kLogisticIModes[] = {kModeLogisticEquationI};

}  // namespace

extern const GraphTopicRecord kCurveGrowthModesTopic{
    .Name = "Bell curve, vectorial relation, interest and logistic topics by GraphMode",
    .Places = {.Readers = 60, .Help = 620},
    .HelpContext = CurveGrowthModesHelp,
    .Scaling = {.ModeOffersLines = BellCurveOffersLines, .LineCaptions = {130, BellCurveLineCaptions}},
    .Mouse = {.Place = 630, .Modes = kLogisticModes, .PointOnly = true, .FollowsPicker = true, .RefreshesPickers = true},
};
const GraphTopicRegistration kCurveGrowthModesTopicRegistration{kCurveGrowthModesTopic};

extern const GraphTopicRecord kLogisticZoomTopic{
    .Name = "Logistic equation I by GraphMode, its zoom",
    .Mouse = {.Place = 640, .Modes = kLogisticIModes, .ZoomKeepsViewReset = true},
};
const GraphTopicRegistration kLogisticZoomTopicRegistration{kLogisticZoomTopic};

}  // namespace kv
