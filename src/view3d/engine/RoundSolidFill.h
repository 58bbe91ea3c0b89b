// The fill of the curve-faced solids: a solid's wire mesh painted as a
// surface of filled cells. The routine knows no geometry: for each solid type
// it has a fixed recipe of cells, each a polygon of three or four corners that
// are end points of mesh elements at positions fixed relative to a running
// element index. Most cells are drawn only when they face the viewer (the
// sign of the 2D cross product of three projected corners); cells are painted
// in index order without depth sorting.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

// The solid types of the recipes: 0..9 the solids of the curve-faced solids
// topic (sphere, spherical segment, spherical sector, sphere cap, cylinder,
// hollow cylinder, cone, frustum of cone, torus, elliptical cylinder), 10 and
// 11 the first and second sphere of the sphere topics, 12 the regular prism,
// 13 the regular pyramid.
inline constexpr std::uint8_t kRoundSolidFirstSphere = 10;
inline constexpr std::uint8_t kRoundSolidSecondSphere = 11;
inline constexpr std::uint8_t kRoundSolidPrism = 12;
inline constexpr std::uint8_t kRoundSolidPyramid = 13;

// A corner: the start (End false) or end point of mesh element Element.
struct RoundSolidCorner {
    int Element = 0;
    bool End = false;
};

// Which three corners decide whether a cell faces the viewer, and the sign:
// F1 c(P0,P1,P2) >= 0, F2 < 0, F3 c(P0,P2,P3) >= 0, F4 < 0; None: always.
enum class CellFacing : std::uint8_t { None, F1, F2, F3, F4 };

struct RoundSolidCell {
    std::array<RoundSolidCorner, 4> Corners{};
    int Count = 0;   // 3 or 4
    CellFacing Facing = CellFacing::None;
};

// The number of element indices the cell loop runs through for a type
// (the prism's line pass runs through 8 n of them); PrismCorners is the
// prism's corner count n.
int RoundSolidCellLoopCount(std::uint8_t SolidType, int PrismCorners);
int RoundSolidLinePassCount(std::uint8_t SolidType, int PrismCorners);

// Appends the cells of the type's recipe at element index I, in the order
// in which the recipe applies them.
void AppendRoundSolidCells(std::uint8_t SolidType, int I, int PrismCorners, std::vector<RoundSolidCell>& Cells);

// The colours and pen of one fill, from the 3D window's settings.
struct RoundSolidPaint {
    TColor Fill = 0;           // cell colour
    TColor Line = 0;           // outline and mesh line colour
    bool SphereOutlines = false;   // types 10 and 11: the cells are outlined in Line (else in Fill)
    int PrismCorners = 0;      // the prism's corner count
};

// The paint of a type from the 3D window's colours: the second pair
// (Graph3DFillColor2, Graph3DFillLineColor2) for the second sphere, the
// first pair for all others.
RoundSolidPaint RoundSolidPaintOf(std::uint8_t SolidType, bool SphereOutlines, int PrismCorners);

// Paints the cells of the type over the mesh (Color is not used), then, for
// every type but the two spheres, the mesh lines over the fill, storing their
// pixels in the elements' screen fields. A fault (a corner on the eye plane,
// a pixel beyond 32 bits) ends the cell loop or the line pass silently.
// Cells whose corners lie beyond the array are left out.
void FillRoundSolidMesh(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, std::uint8_t SolidType,
                        const RoundSolidPaint& Paint);

}  // namespace kv
