// The wire meshes of the curve-faced solids window in the 3D window: each
// solid in fixed proportions (the entered dimensions do not change it), its
// segments in the order the round-solid fill takes its cells from.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// What the window hands the scene when its Graph button is pressed.
struct CurvedSolidChoice {
    bool VolumesPage = false;   // "Calculations with volumes" instead of "Curve faced solids"
    int Item = 0;               // the solid of the page's radio group
    int Corners = 5;            // the regular prism's vertex count
    bool Filled = true;         // "Fill volume"
};

inline CurvedSolidChoice CurvedSolidSceneInput{};

// The length of the mesh array (1199 segments at most and the spare one).
inline constexpr int kRoundSolidMeshLength = 1200;

// The divisor of the solid's size and the round-solid fill type of its mesh
// (RoundSolidFill.h); type -1 where the page and item name no solid.
struct CurvedSolidMeshKind {
    double Divisor = 1.0;
    int FillType = -1;
};
CurvedSolidMeshKind CurvedSolidMeshKindOf(const CurvedSolidChoice& Choice);

// The edges of the chosen solid's mesh in solid units (x1, y1, z1, x2, y2,
// z2), in their order; for the window's pictures of the solids.
std::vector<std::array<double, 6>> CurvedSolidMeshEdges(const CurvedSolidChoice& Choice);

// Fills Mesh (kRoundSolidMeshLength elements, the tail zero) with the mesh of
// the chosen solid times SceneScale and Stretch / 100 / its divisor, then
// scales it by WorldFactor. Stretch is the position 0 .. 200 of the 3D
// window's size bar. Returns the number of mesh segments.
int BuildRoundSolid(const ScenePicture& PaintBox, SegmentArray& Mesh, const CurvedSolidChoice& Choice, int Stretch);

}  // namespace kv
