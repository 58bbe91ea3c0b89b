// The vertex scene of the polyhedra windows: every vertex of the chosen solid
// as a segment of length zero, in the numbering of its table, sized by the
// 3D window's stretch bar or left unscaled for the windows' point listings.
#pragma once
#include <cstdint>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

inline SegmentArray PolyhedronSegments{};                 // vertex k in element k, then the spare
inline constinit std::uint8_t SolidIndex = 0;             // the solid chosen in the open polyhedra window
inline constinit std::uint8_t PolyhedronListing = 0;      // 1 while the Archimedean window lists its points
inline constinit std::uint8_t SpecialPolyhedronListing = 0;   // 1 while the special polyhedra window lists them

// What the builder reads of the windows: which of them is open, and the
// position of the 3D window's stretch bar (read only when not listing).
struct PolyhedronWindows {
    bool ArchimedeanOpen = false;
    bool SpecialOpen = false;
    int StretchPosition = 160;
};

// Builds PolyhedronSegments for the open window. The Archimedean vertices are
// scaled by position / 100 * 1.5 and by WorldFactor unless listing; a
// SolidIndex beyond the 13 solids appends nothing and leaves the array as it
// was. The special polyhedra have no tables here yet: their window appends nothing.
void BuildPolyhedronVertices(const ScenePicture& PaintBox, const PolyhedronWindows& Windows);

}  // namespace kv
