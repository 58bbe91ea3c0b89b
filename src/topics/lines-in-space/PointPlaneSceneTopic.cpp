// What the 3D window asks of the point distance dialog opened from a plane
// window: the plane, its three points in the three-point form, the point P
// and, with "Auxiliary line", the perpendicular from P to the plane.
#include <array>

#include "platform/ui/Controls.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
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

constexpr TSceneKind kKinds[] = {kScenePointPlanePointDirection, kScenePointPlaneThreePoints, kScenePointPlaneNormal,
                                 kScenePointPlaneCoordinate};

std::array<TSegment3D, 2> PointSegment{};          // the point P, the spare
std::array<TSegment3D, 2> PerpendicularSegment{};  // P to its foot, the spare

bool ThreePoints() { return SceneKind == kScenePointPlaneThreePoints; }
bool Auxiliary() { return gPointLineDistanceDialog && gPointLineDistanceDialog->Chb_Hilfslinien->Checked(); }

void Append(SegmentSpan a, const SpacePoint& from, const SpacePoint& to) {
    const double s = SceneScaleBase;
    AppendSegment(a, from[1] * s, from[2] * s, -from[0] * s, to[1] * s, to[2] * s, -to[0] * s);
}

// The foot of the perpendicular from the coordinate form of the hidden
// details sheet (d, a, b, c); nothing for a plane without a normal.
void BuildPerpendicular(const ScenePicture& picture) {
    BeginSceneBuild();
    PerpendicularSegment.fill(TSegment3D{});
    SegmentSpan a(PerpendicularSegment);
    const double d = PlaneCoordForm[0], pa = PlaneCoordForm[1], pb = PlaneCoordForm[2], pc = PlaneCoordForm[3];
    const double q = pa * pa + pb * pb + pc * pc;
    const SpacePoint& P = GivenPoint3D;
    if (q != 0) {
        const double t = (d - pa * P[0] - pb * P[1] - pc * P[2]) / q;
        Append(a, {P[0] + t * pa, P[1] + t * pb, P[2] + t * pc}, P);
    } else {
        Append(a, {0, 0, 0}, {0, 0, 0});
    }
    FinishSceneBuild(picture, {a});
}

SceneBuildOutcome BuildPointAndPlane(const ScenePicture& picture, const ScenePanelValues&) {
    BuildPlanePolygon(picture, PlanePolygonOptions{});
    if (ThreePoints()) BuildPlanePoints(picture);
    BeginSceneBuild();
    PointSegment.fill(TSegment3D{});
    SegmentSpan point(PointSegment);
    Append(point, GivenPoint3D, GivenPoint3D);
    FinishSceneBuild(picture, {point});
    if (Auxiliary()) BuildPerpendicular(picture);
    return {};
}

void DrawPointAndPlane(Bitmap& picture) {
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 5, Graph3DObjectColor1, PlanePolygonSegments);
    if (ThreePoints()) DrawPointMarkers(picture, 2, Graph3DObjectColor1, PlanePointSegments);
    if (Auxiliary())
        DrawVectorArrows(picture, 0, Graph3DObjectColor2, PerpendicularSegment, {},
                         {.Element = 0, .Pen = AuxiliaryLinePen::DashDotYellow});
    DrawPointMarkers(picture, 1, Graph3DObjectColor2, PointSegment);
}

void AddPointAndPlaneArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(PlanePolygonSegments);
    if (ThreePoints()) arrays.push_back(PlanePointSegments);
    arrays.push_back(PointSegment);
    if (Auxiliary()) arrays.push_back(PerpendicularSegment);
}

}  // namespace

extern const SceneTopicRecord kPointPlaneScene{
    .Name = "Distance of a point to a plane (Form45)",
    .Kinds = kKinds,
    .Build = BuildPointAndPlane,
    .Draw = DrawPointAndPlane,
    .AddArrays = AddPointAndPlaneArrays,
};
const SceneTopicRegistration kPointPlaneSceneRegistration{kPointPlaneScene};

}  // namespace kv
