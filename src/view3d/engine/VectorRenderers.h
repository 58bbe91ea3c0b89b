// The renderers of the vector-geometry scenes: the vector addition's chain
// and boxes, lines and plane polygons
// (hatched when Graph3DPlaneHatched is set, named P1 / P2 in the two-plane
// scenes). Point markers are drawn by DrawPointMarkers (ObjectRenderer.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

// Which plane window's names the arrows of a plane get.
enum class PlaneArrowNames : std::uint8_t { PointDirection, ThreePoints, Normal, Coordinate };

// What the open plane window asks of the vector display of its plane.
struct PlaneVectorLabels {
    bool PlaneOpen = false;      // a one-plane window is open
    bool ShowsVectors = false;   // its "Normal vector" or "All vectors" is checked
    PlaneArrowNames Names = PlaneArrowNames::Coordinate;
};

// How an array's auxiliary line is drawn: the perpendicular of the point
// distance dialog ("Auxiliary line") dash-dotted in yellow, the common
// perpendicular of two lines solid in yellow. Element is its place in the
// array; the pen keeps the setting for the elements after it.
enum class AuxiliaryLinePen : std::uint8_t { None, DashDotYellow, Yellow };
struct AuxiliaryLine {
    std::size_t Element = 0;
    AuxiliaryLinePen Pen = AuxiliaryLinePen::None;
};

// Mode: 0 a line without name, 1 "s1", 2 "s2", 3 plane "P1", 4 plane "P2",
// 5 a single plane. The planes (modes 3 to 5) are hatched in groups of three
// or four corners when Graph3DPlaneHatched is set, else drawn as lines. With
// a plane window that shows vectors, elements 4 .. 20 of a plane are its
// arrows (the layout of BuildPlanePolygon): the normal's shaft at 4 in white
// and named n, the shafts at 8 (yellow), 12, 16, 20 (aqua) and the
// arrowheads at 6 (silver), 10 (yellow), 14 and 18 (aqua), named by the
// window: r1, a, b (point-direction form), r1, P1-P2, P1-P3 (three-point
// form), r1 at the shaft 8 (normal form). Drawn as lines, the Auxiliary
// element gets its pen.
void DrawVectorArrows(Bitmap& Bitmap, std::uint8_t Mode, TColor Color, SegmentSpan Segments,
                      const PlaneVectorLabels& Plane = {}, const AuxiliaryLine& Auxiliary = {});

// The chain of the vector addition (the first 4n + 4 elements, n the count
// of VectorComponentsX) in Color, each head filled yellow, the resultant's
// (after element 4n) red. Elements behind the near limit are left out and
// not counted toward the heads.
void DrawVectorChain(Bitmap& Bitmap, TColor Color, SegmentSpan Segments);
// The boxes of the vector addition dotted in white, and at the first edge of
// each box but the first the coordinates "(x / y / z)" of the entry before.
void DrawVectorHelperLines(Bitmap& Bitmap, TColor Color, SegmentSpan Segments);


}  // namespace kv
