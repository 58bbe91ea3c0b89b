// The images of straight lines (GPE, GSE, GTE, GHE, GVE), horizontal and
// vertical ranges (BHO, BVE) and texts (TEE, TME) under the stretching, the
// similarity transformation and the shearings.
//
// Lines given by two points map both points and their pickers; a line in
// slope form then takes its slope and intercept from the mapped points, and
// a line through points keeps its points after the similarity's turn.
// Lines and ranges parallel to an axis keep their kind: a map that would
// tilt them gives the line parallel to the same axis through the image of
// the line's point nearest to the map's fixed point (the centre P of the
// stretching and the similarity, the origin for the shearings), which is the
// exact image wherever the map keeps the direction. A text stays where it
// stands under every map. Only the line through points records how it was
// made.
#pragma once
#include <cstdint>

#include "objects2d/transform/AffineMaps.h"

namespace kv {

// What an image of a line or range takes from its source beyond the shared
// copy: the picker copies of its coordinates.
void CopyLineImageExtra(int kind, std::int32_t source, std::int32_t image);
void MapLineImage(int kind, std::int32_t index, const AffineMap& map);
// The provenance of a line through points (GSE); the other line kinds keep none.
void RecordLineImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);

void CopyRangeImageExtra(int kind, std::int32_t source, std::int32_t image);
void MapRangeImage(int kind, std::int32_t index, const AffineMap& map);

// What the image of a text takes beyond the shared copy: the picker copy of
// its anchor, from which it is drawn. The maps move no text.
void CopyTextImageExtra(int kind, std::int32_t source, std::int32_t image);

// The new constant of a line parallel to an axis: `value` is the line's y
// (horizontal) or x (vertical).
double AxisParallelImage(const AffineMap& map, bool horizontal, double value);

}  // namespace kv
