// The images of circle sectors (KRA), circular arcs (KRB), circle segments
// (KRS) and ellipses (ELL) under the stretching, the similarity
// transformation and the shearings. The image keeps its kind: centre and
// end points (the ellipse's axis points) go through the point map, the
// radius, the segment's height and the half axes are multiplied by k or,
// under a shearing, by m, keeping their sign; the similarity adds its angle
// to the figure's own turn; the shearings keep the figure's orientation.
#pragma once
#include <cstdint>

#include "objects2d/transform/AffineMaps.h"

namespace kv {

// Sectors, arcs and segments.
void MapCirclePartImage(int kind, std::int32_t index, const AffineMap& map);
void RecordCirclePartImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

void MapEllipseImage(int kind, std::int32_t index, const AffineMap& map);
void RecordEllipseImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

}  // namespace kv
