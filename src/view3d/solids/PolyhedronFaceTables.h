// The faces of the 13 Archimedean solids, the 92 Johnson solids and the 16
// further polyhedra, named by the numbers of their vertex tables. A face lists
// its 3 to 10 vertices in boundary order; Clockwise tells the sense of that
// order: false when (P1 - P0) x (P2 - P0) of its first three vertices points
// out of the solid. A face's colour follows from its number of sides.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "view3d/solids/JohnsonCatalanTables.h"

namespace kv {

struct TPolyhedronFace {
    std::uint8_t Count;            // the number of vertices, 3 .. 10
    bool Clockwise;
    std::uint8_t Indices[10];      // the first Count are used
};

enum class PolyhedronList : std::uint8_t { Archimedean, Johnson, Further };

// The faces of entry `index` of `list`; empty beyond the end of the list.
std::span<const TPolyhedronFace> PolyhedronFaces(PolyhedronList list, std::size_t index);

}  // namespace kv
