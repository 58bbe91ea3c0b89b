// The space grid scene: the lattice points of one unit cell of the 14 space
// lattice types, each the first end of a segment whose second end is the
// origin, sized by the 3D window's stretch bar, or left as in the tables for
// the window's point listing.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

inline SegmentArray SpaceGridSegments{};                 // point k in element k, then the spare
inline constinit std::uint8_t SpaceGridListing = 0;      // 1 while the window lists the points

inline constexpr int kSpaceGridTypeCount = 14;

// The grid types in the order of the window's list ("Hexagonal" .. "Triclinic").
extern const std::array<const char16_t*, kSpaceGridTypeCount> kSpaceGridTypeNames;

struct GridPoint {
    double X, Y, Z;
};
// The stored points of a grid type, in their numbering; empty beyond the 14.
std::span<const GridPoint> SpaceGridPoints(int type);
// The size factor of a grid type with the stretch bar; 1 beyond the 14.
double SpaceGridFactor(int type);

// Builds SpaceGridSegments for the grid type SolidIndex. Unless listing,
// every element, the spare one included, is sized by position / 100 times
// the type's factor and the points by WorldFactor. A SolidIndex beyond the
// 14 appends nothing and leaves the array as it was.
void BuildSpaceGrid(const ScenePicture& PaintBox, int StretchPosition);

// The lines of the window's point listing of a grid type: the header, an
// empty line and "Point n :" with the three coordinates, 3 decimals, tab
// separated. Runs the builder in its listing mode and empties the array.
QStringList ListSpaceGridPoints(const ScenePicture& PaintBox, int type);

}  // namespace kv
