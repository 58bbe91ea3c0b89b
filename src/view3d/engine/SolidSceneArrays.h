// The scene arrays of the sphere and regular polyhedra scenes. The meshes and
// the sphere points have fixed lengths; each regular solid array holds its
// edges and the spare.
#pragma once
#include <array>

#include "view3d/engine/Segment3D.h"

namespace kv {

inline constexpr std::size_t kSphereMeshLength = 950;    // 912 or 936 mesh segments and an unused tail
inline constexpr std::size_t kSpherePointLength = 5;     // four points and the spare

inline SegmentArray SphereMeshSegments{};           // the (first) sphere of the sphere topics
inline SegmentArray SecondSphereMeshSegments{};     // the second sphere of two
inline SegmentArray SpherePointSegments{};          // the four points of a sphere in four-point form
// 0 tetrahedron, 1 octahedron, 2 hexahedron, 3 icosahedron, 4 dodecahedron.
inline std::array<SegmentArray, 5> RegularSolidSegments{};

// Empties every array above (the 3D window closes).
void EmptySolidSceneArrays();

}  // namespace kv
