// The scene of the self-built lines and points: one segment per listed line,
// or one zero-length segment per listed point, in list order, with the
// spare element after them.
#pragma once
#include <vector>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

inline SegmentArray SelfbuildSegments{};

// One listed entry in topic coordinates: a line from start to end, or the
// point start (end unused).
struct SelfbuildEntry3D {
    double X1 = 0, Y1 = 0, Z1 = 0;
    double X2 = 0, Y2 = 0, Z2 = 0;
};

// Takes the scene range from AxisLabelRangeCopy (AxisExtent, SceneExtent and
// AxisLabelRange), keeps SceneScale as the topic set it, and appends each
// entry as (Y, Z, -X) times SceneScale: its line, or its point.
void BuildSelfbuildLinesPoints(const ScenePicture& PaintBox, const std::vector<SelfbuildEntry3D>& Entries,
                               bool Lines);

}  // namespace kv
