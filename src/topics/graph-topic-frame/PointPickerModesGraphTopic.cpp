// How the graph window's mouse treats the points of the interactive topics
// whose points follow no rule of their own: whether a dragged point takes its
// world position from its picker, and whether the painter's hand-over brings
// the pickers up to date with the points.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

namespace {

constexpr std::uint8_t kPickerModes[] = {
    kModeIntersectingLines, kModeVarignonParallelogram, kModeParabolaLine, kModeRectangleShearing,
    kModeTriangleGraphically, kModeQuadrilateralGraphically, kModeCircleLinePoint, kModeLineIntersection,
    kModeLinePoint, kModeComplexRoots, kModeComplexFormats, kModePolynomialsII, kModeCircleCoordinates,
    kModeStarCurves, kModeAffineMaps, kModeParabolaThreePoints,
    kModeResultant,
};

// The pickers are brought up to date at the hand-over; a dragged point sits
// where the mouse let it go.
constexpr std::uint8_t kRefreshedModes[] = {kModeSoddyCircles, kModePolygons};

// A dragged point takes its world position from its picker; the hand-over
// leaves the pickers as they are.
constexpr std::uint8_t kFollowingModes[] = {kModeBellCurve, kModeFunctionParameters};

}  // namespace

extern const GraphTopicRecord kPointPickerModesTopic{
    .Name = "Topic points without rules of their own by GraphMode",
    .Mouse = {.Place = 800, .Modes = kPickerModes, .FollowsPicker = true, .RefreshesPickers = true},
};
const GraphTopicRegistration kPointPickerModesTopicRegistration{kPointPickerModesTopic};

extern const GraphTopicRecord kRefreshedPickerModesTopic{
    .Name = "Topic points placed by their figures by GraphMode",
    .Mouse = {.Place = 810, .Modes = kRefreshedModes, .RefreshesPickers = true},
};
const GraphTopicRegistration kRefreshedPickerModesTopicRegistration{kRefreshedPickerModesTopic};

extern const GraphTopicRecord kFollowingPickerModesTopic{
    .Name = "Topic points whose pickers their figures place by GraphMode",
    .Mouse = {.Place = 820, .Modes = kFollowingModes, .FollowsPicker = true},
};
const GraphTopicRegistration kFollowingPickerModesTopicRegistration{kFollowingPickerModesTopic};

}  // namespace kv
