// The images of points (PKT), line segments (STR), arrows (PFE) and double
// arrows (PFD) under the stretching, the similarity transformation and the
// shearings. Their geometry is nothing but points: a point and its picker,
// or the two end points and their pickers; the similarity also keeps the
// defining points after its turn. Diameter, style and Hidden stay.
#pragma once
#include <cstdint>

#include "objects2d/transform/AffineMaps.h"

namespace kv {

void MapPointImage(int kind, std::int32_t index, const AffineMap& map);
void RecordPointImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

// Segments, arrows and double arrows share their record and their steps.
void MapSegmentImage(int kind, std::int32_t index, const AffineMap& map);
void RecordSegmentImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

}  // namespace kv
