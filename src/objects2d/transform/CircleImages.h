// The images of circles (KRE, KRV, KDP, KKO) under the stretching, the
// similarity transformation and the shearings. Under every map the image is
// a circle of the same kind: the centre and the main picker go through the
// point map, the radius is multiplied by k or, under a shearing, by m itself
// (keeping its sign), and the rim pickers are set anew from centre and
// radius. A circle through three points maps its points and its drag base,
// a circle in coordinate form its equation. Only the stretching and the
// similarity record how the image was made.
#pragma once
#include <cstdint>

#include "objects2d/transform/AffineMaps.h"

namespace kv {

void MapCircleImage(int kind, std::int32_t index, const AffineMap& map);
void RecordCircleImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

}  // namespace kv
