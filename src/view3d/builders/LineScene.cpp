#include "view3d/builders/LineScene.h"

#include "topics/lines-in-space/LineClip.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

void AppendTopicSegment(SegmentSpan a, double x1, double y1, double z1, double x2, double y2, double z2) {
    const double s = SceneScaleBase;
    AppendSegment(a, y1 * s, z1 * s, -x1 * s, y2 * s, z2 * s, -x2 * s);
}

const ClippedLine* LineOfKind(std::int32_t kind) {
    switch (kind) {
    case 5:
    case 6: return &ClippedLine6;
    case 9:
    case 10:
    case 104: return &ClippedLine4;
    default: break;
    }
    if (kind >= 29 && kind <= 34) return PlanesIntersect ? &ClippedLine6 : nullptr;
    const int tens = kind / 10, unit = kind % 10;
    if (kind >= 151 && (unit == 1 || unit == 2)) {
        if (tens == 16 || tens == 19 || tens == 23 || tens == 27) return &ClippedLine1;
        if (tens == 15 || tens == 20 || tens == 24 || tens == 28) return &ClippedLine3;
    }
    return nullptr;
}

}  // namespace

void BuildStraightLine(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    StraightLineSegments.assign(2, TSegment3D{});
    SegmentSpan a(StraightLineSegments);
    if (const ClippedLine* line = LineOfKind(SceneKind))
        AppendTopicSegment(a, line->X[0], line->Y[0], line->Z[0], line->X[1], line->Y[1], line->Z[1]);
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
