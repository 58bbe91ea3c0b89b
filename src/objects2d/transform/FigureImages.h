// The images of rectangles (REC), triangles (DRE) and regular polygons
// (VIE) under the stretching, the similarity transformation and the
// shearings. A rectangle and a triangle map their corners and pickers (a
// sheared rectangle becomes a parallelogram); the rectangle's centre and
// offsets follow its new corners, the triangle's main picker is the image
// of its incircle centre. A regular polygon stays regular about the mapped
// centre with its radius multiplied by k or, under a shearing, by m.
#pragma once
#include <cstdint>

#include "objects2d/transform/AffineMaps.h"

namespace kv {

void MapRectangleImage(int kind, std::int32_t index, const AffineMap& map);
void RecordRectangleImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

void MapTriangleImage(int kind, std::int32_t index, const AffineMap& map);
void RecordTriangleImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

void MapRegularPolygonImage(int kind, std::int32_t index, const AffineMap& map);
void RecordRegularPolygonImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

}  // namespace kv
