// What the 3D window asks of the relation dialogs of a line with a plane
// (gPlaneLinePointDirectionWindow, gPlaneLineTwoPointWindow): the plane, the line and, for the second kind of each
// pair, the intersection point.
#include <array>

#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

// Both pairs of every plane form, the line in two-point and in point-direction form.
constexpr auto kKinds = [] {
    std::array<TSceneKind, 16> kinds{};
    // Four entries for each plane form k: the two-point pair, then the point-direction pair, the
    // second kind of a pair being the first plus 1. So k = 1 fills elements 4 to 7.
    for (std::size_t k = 0; k < 4; ++k) {
        kinds[4 * k] = kSceneLinePlaneTwoPoints[k];
        kinds[4 * k + 1] = kSceneLinePlaneTwoPoints[k] + 1;
        kinds[4 * k + 2] = kSceneLinePlanePointDirection[k];
        kinds[4 * k + 3] = kSceneLinePlanePointDirection[k] + 1;
    }
    return kinds;
}();

// The intersection point and a spare element.
std::array<TSegment3D, 2> IntersectionPointSegments{};

bool IsSecondOfPair() {
    for (std::size_t k = 0; k < 4; ++k)
        if (SceneKind == kSceneLinePlaneTwoPoints[k] + 1 || SceneKind == kSceneLinePlanePointDirection[k] + 1)
            return true;
    return false;
}

// Building, drawing and AddArrays must all ask this same test. IntersectionPointSegments keeps its
// earlier content when no point is built, so a caller that skipped the test could show the point
// of a previous scene.
bool ShowsPoint() { return IsSecondOfPair() && LinePlaneIntersects == 1 && NoIntersectionPoint == 0; }

// Index 1 is the three-point form in both kind tables. Both kinds of each pair count, as the three
// points are shown with or without the intersection point.
bool ThreePointPlane() {
    return SceneKind == kSceneLinePlaneTwoPoints[1] || SceneKind == kSceneLinePlaneTwoPoints[1] + 1 ||
           SceneKind == kSceneLinePlanePointDirection[1] || SceneKind == kSceneLinePlanePointDirection[1] + 1;
}

std::optional<SceneLinePiece> LineOfScene() {
    const ClippedLine* line = ClippedLineOfKind(SceneKind);
    // A kind without a clipped line gives nullopt, which is handed on to BuildStraightLine in
    // place of a piece.
    if (!line) return std::nullopt;
    return SceneLinePiece{line->X[0], line->Y[0], line->Z[0], line->X[1], line->Y[1], line->Z[1]};
}

void BuildIntersectionPoint(const ScenePicture& picture) {
    BeginSceneBuild();
    IntersectionPointSegments.fill(TSegment3D{});
    SegmentSpan a(IntersectionPointSegments);
    const double s = SceneScaleBase;
    const auto& p = IntersectionPoint;
    // Scene axes are (y, z, -x) of the maths axes, so (1, 2, 3) becomes (2, 3, -1) times the
    // scale. Start and end coincide because the segment stands for a point.
    AppendSegment(a, p[1] * s, p[2] * s, -p[0] * s, p[1] * s, p[2] * s, -p[0] * s);
    FinishSceneBuild(picture, {a});
}

SceneBuildOutcome BuildLineAndPlane(const ScenePicture& picture, const ScenePanelValues&) {
    BuildPlanePolygon(picture, PlanePolygonOptions{});
    // The point segments are built only for a three-point plane, so drawing and AddArrays use them
    // under the same condition.
    if (ThreePointPlane()) BuildPlanePoints(picture);
    BuildStraightLine(picture, LineOfScene());
    if (ShowsPoint()) BuildIntersectionPoint(picture);
    return {};
}

void DrawLineAndPlane(Bitmap& picture) {
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 5, Graph3DObjectColor1, PlanePolygonSegments);
    if (ThreePointPlane()) {
        PointMarkerTopic topic;
        topic.LinePlaneIntersects = LinePlaneIntersects != 0;
        DrawPointMarkers(picture, 2, Graph3DObjectColor1, PlanePointSegments, topic);
    }
    DrawVectorArrows(picture, 0, Graph3DObjectColor2, StraightLineSegments);
    if (ShowsPoint()) DrawPointMarkers(picture, 3, Graph3DObjectColor3, IntersectionPointSegments);
}

void AddArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(PlanePolygonSegments);
    if (ThreePointPlane()) arrays.push_back(PlanePointSegments);
    arrays.push_back(StraightLineSegments);
    if (ShowsPoint()) arrays.push_back(IntersectionPointSegments);
}

// The range bar moved: the dialog's line cut anew against the new cube (the
// plane windows' record cuts the plane).
void ReclipLine() {
    if (!gPlaneLinePointDirectionWindow && !gPlaneLineTwoPointWindow) return;
    bool ours = false;
    // The range callback can arrive while a dialog is open but the scene belongs to another topic;
    // then the line must not be cut.
    for (TSceneKind k : kKinds) ours = ours || k == SceneKind;
    if (!ours) return;
    const auto& l = SceneLine;
    // SceneLine always holds two points here. The two-point dialog passes them on as they are, one
    // pair per axis, and it takes precedence if both dialogs are open.
    if (gPlaneLineTwoPointWindow) {
        ClipLineToViewCube(1, 1, 1, std::array<double, 2>{l[0], l[3]}, std::array<double, 2>{l[1], l[4]},
                           std::array<double, 2>{l[2], l[5]});
    } else {
        // This form wants point and direction, so the direction is recovered as P2 - P1: x values
        // 1 and 4 are passed as {1, 3}.
        ClipLineToViewCube(0, 0, 1, std::array<double, 2>{l[0], l[3] - l[0]}, std::array<double, 2>{l[1], l[4] - l[1]},
                           std::array<double, 2>{l[2], l[5] - l[2]});
    }
}

}  // namespace

// A const object at namespace scope has internal linkage by default; `extern` on the definition
// makes the record visible to other translation units.
extern const SceneTopicRecord kLinePlaneScene{
    .Name = "Straight line and plane (Form52, Form49)",
    .Kinds = kKinds,
    .RangeChanged = ReclipLine,
    .Build = BuildLineAndPlane,
    .Draw = DrawLineAndPlane,
    .AddArrays = AddArrays,
    .OptionsTopic = [] { return SceneOptionsTopic{.LocalResetShowsScaling = gPlaneLineTwoPointWindow != nullptr}; },
};
const SceneTopicRegistration kLinePlaneSceneRegistration{kLinePlaneScene};

}  // namespace kv
