/*
 * Rebuilds the segment array from the entry list between the common first and last build steps,
 * using whatever SceneScale is already set.
 */
#include "view3d/builders/SelfbuildLinesPoints.h"

#include <cmath>

#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

void BuildSelfbuildLinesPoints(const ScenePicture& PaintBox, const std::vector<SelfbuildEntry3D>& Entries,
                               bool Lines) {
    BeginSceneBuild();
    SelfbuildSegments.assign(Entries.size() + 1, TSegment3D{});
    // AxisExtent keeps the sign of the copied range, the other two take its magnitude: -5 gives
    // -5, 5 and 5.
    AxisExtent = AxisLabelRangeCopy;
    SceneExtent = std::fabs(AxisLabelRangeCopy);
    AxisLabelRange = std::fabs(AxisLabelRangeCopy);
    for (const SelfbuildEntry3D& e : Entries) {
        const EnginePoint a = MapTopicPoint(e.X1, e.Y1, e.Z1);
        const EnginePoint b = Lines ? MapTopicPoint(e.X2, e.Y2, e.Z2) : a;
        AppendSegment(SelfbuildSegments, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
    }
    FinishSceneBuild(PaintBox, {SelfbuildSegments});
}

}  // namespace kv
