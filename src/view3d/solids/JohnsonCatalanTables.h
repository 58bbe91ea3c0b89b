// The vertex tables of the special polyhedra: the 92 Johnson solids with all
// edges of one length (entry i the solid J(i + 1)), and the 16 further
// polyhedra (the Catalan solids as poles of the faces of their Archimedean
// tables, the pentagonal and the square antiprism, the hexagonal double
// pyramid). Each table is centred on its vertex mean and scaled so that its
// largest coordinate magnitude is 1; every vertex after the first shares an
// edge with one of lower number.
#pragma once
#include <cstddef>
#include <span>

#include "view3d/solids/ArchimedeanTables.h"

namespace kv {

inline constexpr std::size_t kJohnsonSolidCount = 92;
inline constexpr std::size_t kFurtherPolyhedronCount = 16;

// The table of Johnson entry k (0 .. 91); empty for another k.
std::span<const ArchimedeanVertex> JohnsonVertices(std::size_t k);
// The table of further polyhedron k (0 "Deltoid 24 surfaces" .. 15
// "Rhombicdodecahedron"); empty for another k.
std::span<const ArchimedeanVertex> FurtherPolyhedronVertices(std::size_t k);

}  // namespace kv
