#include "view3d/builders/LineScene.h"

#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

void AppendTopicSegment(SegmentSpan a, double x1, double y1, double z1, double x2, double y2, double z2) {
    const double s = SceneScaleBase;
    AppendSegment(a, y1 * s, z1 * s, -x1 * s, y2 * s, z2 * s, -x2 * s);
}

}  // namespace

void BuildStraightLine(const ScenePicture& PaintBox, const std::optional<SceneLinePiece>& Line) {
    BeginSceneBuild();
    StraightLineSegments.assign(2, TSegment3D{});
    SegmentSpan a(StraightLineSegments);
    if (Line) {
        const SceneLinePiece& p = *Line;
        AppendTopicSegment(a, p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    FinishSceneBuild(PaintBox, {a});
}

void BuildPlanePoints(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    PlanePointSegments.fill(TSegment3D{});
    SegmentSpan a(PlanePointSegments);
    for (int k = 0; k < 3; ++k) {
        const double x = PlaneThreePoints[3 * k], y = PlaneThreePoints[3 * k + 1], z = PlaneThreePoints[3 * k + 2];
        AppendTopicSegment(a, x, y, z, x, y, z);
    }
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
