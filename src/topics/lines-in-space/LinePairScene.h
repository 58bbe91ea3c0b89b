// The scene of two straight lines in the 3D window: the second line's clipped
// piece and the common perpendicular of the two lines.
#pragma once
#include <array>

#include "topics/space-parts/LinePairMath.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// The two defining points Q and Q + v of the second line: x1, y1, z1, x2, y2, z2.
inline constinit std::array<double, 6> SceneLine2{};
// The feet of the common perpendicular, on the first line and on the second,
// as the scene hand-off found them; Found is false for parallel lines.
struct PerpendicularFeet {
    bool Found = false;
    Vec3 First{}, Second{};
};
inline constinit PerpendicularFeet SceneLineFeet{};

// Element 0 the second line's clipped piece, element 1 the common
// perpendicular from its foot on the second line to the one on the first;
// a third element (empty) when "Auxiliary line" is checked, and only then
// is the perpendicular drawn (the renderer draws elements 0 .. size - 2).
inline SegmentArray LineDistanceSegments{};

void BuildLineDistanceSegment(const ScenePicture& PaintBox, bool auxiliaryLine);

}  // namespace kv
