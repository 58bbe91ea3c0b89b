// The images of series of lines (LFO), series of arrows (PFO), series of
// points (PUF), polylines (POL) and polygons (PLY) under the stretching, the
// similarity transformation and the shearings: every point in use, its
// picker and the main picker are mapped, the similarity keeps the points in
// use after its turn, and the image records how it was made. A count beyond
// the 101 places of the arrays is taken as 101; places beyond the count stay.
#pragma once
#include <cstdint>

#include "objects2d/transform/AffineMaps.h"

namespace kv {

void MapSeriesImage(int kind, std::int32_t index, const AffineMap& map);
void RecordSeriesImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

}  // namespace kv
