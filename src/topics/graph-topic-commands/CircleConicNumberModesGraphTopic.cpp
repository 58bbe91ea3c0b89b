// What the 2D graph window asks of the topic Circle, conic and number topics by GraphMode.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

constexpr ModePage kCircleConicNumberModePages[] = {
    {kModeCircleLinePoint, 30039}, {kModeCircleTangents, 30040}, {kModeCircleCoordinates, 30041},
    {kModeCircleVectorForm, 30042}, {kModeConicMidpoint, 30043}, {kModeConicAxisParallel, 30044},
    {kModeConicMidpointLine, 30045}, {kModeConicSections, 30046}, {kModeComplexRoots, 30047},
    {kModeComplexFormats, 30048}, {kModeAdditionSubtraction, 25300}, {kModeIrrationalNumbers, 30050},
    {kModeSquareRoots, 25500}, {kModeDecimalFraction, 25600},
};

int CircleConicNumberModesHelp() { return ModePageOf(kCircleConicNumberModePages); }

}  // namespace

// The help command asks for the pages of the other graph modes at three
// later places.
extern const GraphTopicRecord kCircleConicNumberModesTopic{
    .Name = "Circle, conic and number topics by GraphMode",
    .Places = {.Readers = 30, .Help = 600},
    .HelpContext = CircleConicNumberModesHelp,
};
const GraphTopicRegistration kCircleConicNumberModesTopicRegistration{kCircleConicNumberModesTopic};

}  // namespace kv
