// What the 2D graph window asks of the topic Polynomials II, vector addition, distribution and figure topics by GraphMode.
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

// Help pages for modes whose other behaviour is largely set elsewhere: the starting points of the
// first three, for instance, come from ModeStartingPoints in the interactive modes topic. The page
// numbers follow no single sequence, so a new mode needs its own row.
constexpr ModePage kPanelModePages[] = {
    {kModePolynomialsII, 30064}, {kModeVectorAddition, 30065}, {kModeResultant, 30067},
    {kModeBinomialDistribution, 1020}, {kModePoissonDistribution, 1021}, {kModeHypergeometricDistribution, 1022},
    {kModeNormalDistribution, 1066}, {kModeTriangleGraphically, 3700}, {kModeQuadrilateralGraphically, 3800},
};

int PanelModesHelp() { return ModePageOf(kPanelModePages); }

}  // namespace

extern const GraphTopicRecord kPanelModesTopic;

namespace {

bool PolynomialsIIOffersLines() { return GraphMode == kModePolynomialsII; }

// Names lines in the linear dialog only, whereas PolynomialsIIOffersLines looks at the mode alone
// because it receives no dialog flag.
void PolynomialsIILineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    if (linear && GraphMode == kModePolynomialsII) PutCaption(captions, NthCaption({u"Function "}, item));
}

}  // namespace

// The scaling rules concern kModePolynomialsII alone; both functions test for it, so the record's
// other modes get nothing but their help page.
extern const GraphTopicRecord kPanelModesTopic{
    .Name = "Polynomials II, vector addition, distribution and figure topics by GraphMode",
    .Places = {.Readers = 140, .Help = 640},
    .HelpContext = PanelModesHelp,
    .Scaling = {.ModeOffersLines = PolynomialsIIOffersLines, .LineCaptions = {160, PolynomialsIILineCaptions}},
};
const GraphTopicRegistration kPanelModesTopicRegistration{kPanelModesTopic};

}  // namespace kv
