// The vertex tables of the 13 Archimedean solids, in the numbering the face
// lists of their painter use: each solid centred on the origin with vertex 0
// at (0, R, 0), vertex 1 in the half-plane x = 0, z > 0, the faces at vertex 0
// in the order of the solid's vertex configuration, and the further vertices
// numbered neighbour by neighbour around the vertices taken in number order.
#pragma once
#include <cstddef>
#include <span>

namespace kv {

struct ArchimedeanVertex {
    double X, Y, Z;
};

inline constexpr std::size_t kArchimedeanSolidCount = 13;

// The table of solid k (0 "Snub Cube" .. 12 "Truncated Icosidodecahedron",
// the order of the solids list); empty for another k.
std::span<const ArchimedeanVertex> ArchimedeanVertices(std::size_t k);

}  // namespace kv
