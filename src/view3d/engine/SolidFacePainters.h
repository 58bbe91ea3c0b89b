// Painters that fill solids from the fixed element layout of their
// builders' arrays: the faces of the space figures (segment, triangle,
// pyramid, cube, right parallelepiped), the lattice models of the space
// grids and the cylinders of the rotation paraboloid. A face is drawn when
// the orientation value of its first three projected corners has the sign
// given with it; faces are painted in table order without depth sorting.
#pragma once
#include <cstdint>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

class Bitmap;

// What the space figure window asks for: filled faces, the corner names,
// the diagonals of the boxes; and which figure the array holds.
struct SpaceFigureLook {
    TSceneKind Kind = 0;   // kSceneTriangle, kScenePyramid, kSceneFigureLine, kSceneCube, kSceneParallelepiped
    bool Filled = false;
    bool Names = false;
    bool Diagonals = false;
};

// The faces of the figure (triangle 0.1, 1.1, 2.1; pyramid corners 0.1 ..
// 3.1; box corners 1.1, 3.1, 4.1, 5.1, 7.1, 8.1, 12.1, 12.2) in
// Graph3DFillColor with edges in Graph3DFillLineColor when filled, then its
// edges (the boxes' face diagonals from element 13 on only when asked for),
// the corner discs and names.
void FillSpaceFigureFaces(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, const SpaceFigureLook& Look);

// The lattice model of the space grid of type GridType (0 "Hexagonal" ..
// 13 "Triclinic"): its faces outlined in Graph3DObjectColor1, a white disc
// at every lattice point (the first end of each element) and, with
// NumberPoints, the element index beside it.
void DrawSpaceGridModel(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, std::uint8_t GridType, bool NumberPoints);

// The rotation paraboloid of n cylinders (48 elements each, then the top
// point): the walls, the chords and the lids filled in Graph3DObjectColor2
// with outlines in Graph3DObjectColor1, then the description block.
void FillRotationParaboloid(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, int Cylinders);

}  // namespace kv
