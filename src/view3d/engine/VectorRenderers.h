// The renderers of the vector-geometry scenes: lines and plane polygons
// (hatched when Graph3DPlaneHatched is set, named P1 / P2 in the two-plane
// scenes), and point markers.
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

// Points as discs of radius 3 with the label of the mode: 0 and 4 none,
// 1 "P", 2 "P " + number (while LinePlaneIntersects is clear), 3 "IP", 5 "LP".
void DrawPointMarkers(Bitmap& Bitmap, std::uint8_t Mode, TColor Color, SegmentSpan Points);

}  // namespace kv
