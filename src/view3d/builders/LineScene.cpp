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

bool IsKindOf(TSceneKind kind, const std::array<TSceneKind, 4>& pairs) {
    for (TSceneKind first : pairs)
        if (kind == first || kind == first + 1) return true;
    return false;
}

const ClippedLine* LineOfKind(TSceneKind kind) {
    switch (kind) {
    case kSceneLinePointDirection:
    case kScenePointLinePointDirection: return &ClippedLine6;
    case kSceneLineTwoPoints:
    case kScenePointLineTwoPoints:
    case kSceneSphereLine: return &ClippedLine4;
    default: break;
    }
    if (IsTwoPlanesSceneKind(kind)) return PlanesIntersect ? &ClippedLine6 : nullptr;
    if (IsKindOf(kind, kSceneLinePlanePointDirection)) return &ClippedLine1;
    if (IsKindOf(kind, kSceneLinePlaneTwoPoints)) return &ClippedLine3;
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
