/*
 * Fills the segment arrays for the marks of a point-and-line scene, each in its own
 * BeginSceneBuild and FinishSceneBuild round. BuildPointLineMarks only reads SceneLine,
 * GivenPoint3D and PointLineSceneFoot, so they must be set beforehand. Points are stored as
 * segments whose two ends coincide.
 */
#include "topics/lines-in-space/PointLineScene.h"

#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

void AppendTopicSegment(SegmentSpan a, const SpacePoint& from, const SpacePoint& to) {
    const double s = SceneScaleBase;
    // Topic (x, y, z) becomes scene (y, z, -x): (1, 2, 3) is stored as (2, 3, -1) times the scale.
    AppendSegment(a, from[1] * s, from[2] * s, -from[0] * s, to[1] * s, to[2] * s, -to[0] * s);
}

SpacePoint SceneLinePoint(int k) { return {SceneLine[3 * k], SceneLine[3 * k + 1], SceneLine[3 * k + 2]}; }

}  // namespace

void BuildPointLineMarks(const ScenePicture& picture, bool auxiliary) {
    BeginSceneBuild();
    PointLineMarkSegments.fill(TSegment3D{});
    SegmentSpan marks(PointLineMarkSegments);
    for (int k = 0; k < 2; ++k) AppendTopicSegment(marks, SceneLinePoint(k), SceneLinePoint(k));
    FinishSceneBuild(picture, {marks});

    BeginSceneBuild();
    PointLinePointSegment.fill(TSegment3D{});
    SegmentSpan point(PointLinePointSegment);
    AppendTopicSegment(point, GivenPoint3D, GivenPoint3D);
    FinishSceneBuild(picture, {point});

    BeginSceneBuild();
    // Without the auxiliary line one blank element replaces any earlier perpendicular. The span is
    // taken after this resize so that it covers the new elements.
    PointLinePerpendicularSegments.assign(auxiliary ? 2 : 1, TSegment3D{});
    SegmentSpan perpendicular(PointLinePerpendicularSegments);
    if (auxiliary) {
        if (PointLineSceneFoot.Valid) AppendTopicSegment(perpendicular, GivenPoint3D, PointLineSceneFoot.Foot);
        else AppendTopicSegment(perpendicular, {0, 0, 0}, {0, 0, 0});
    }
    FinishSceneBuild(picture, {perpendicular});
}

}  // namespace kv
