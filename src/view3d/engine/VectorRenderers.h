// The renderers of the vector-geometry scenes: lines and plane polygons
// (hatched when Graph3DPlaneHatched is set, named P1 / P2 in the two-plane
// scenes). Point markers are drawn by DrawPointMarkers (ObjectRenderer.h).
#pragma once
#include <cstdint>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

// Mode: 0 a line without name, 1 "s1", 2 "s2", 3 plane "P1", 4 plane "P2",
// 5 a single plane. The planes (modes 3 to 5) are hatched in groups of three
// or four corners when Graph3DPlaneHatched is set, else drawn as lines.
void DrawVectorArrows(Bitmap& Bitmap, std::uint8_t Mode, TColor Color, SegmentSpan Segments);


}  // namespace kv
