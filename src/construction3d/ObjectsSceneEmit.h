// What the scene geometry of every kind uses of the builder's frame: the
// style of the segments to come and the append of one mapped segment.
#pragma once
#include <cstdint>

#include "construction3d/ObjectsScene.h"

namespace kv {

// The style record the next segments get (text fields untouched).
void SetLineStyle(std::int32_t color, std::uint8_t penStyle, std::uint8_t penWidth);
// Grows both arrays to k + 2, fills style record k, appends the segment from
// a to b mapped into engine axes with the SceneScale of the build's entry.
void AppendObjectSegment(Point3D a, Point3D b);

// P(t) = (r sin t, r cos t, h) at t = -180 + 15 k degrees, k = 0..24.
Point3D CirclePoint(double rx, double ry, double h, int k);

}  // namespace kv
