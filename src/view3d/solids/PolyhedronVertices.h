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

// What the builder reads of the windows: which of them is open, which list
// of the special polyhedra window is active and the entry chosen in its list
// of further polyhedra (-1: none), and the position of the 3D window's
// stretch bar (read only when not listing).
struct PolyhedronWindows {
    bool ArchimedeanOpen = false;
    bool SpecialOpen = false;
    bool JohnsonActive = true;     // the Johnson list (its entry is SolidIndex)
    bool FurtherActive = false;    // the list of further polyhedra
    int FurtherIndex = -1;
    int StretchPosition = 160;
};

// Builds PolyhedronSegments for the open window. The Archimedean vertices
// (both end points the vertex) are scaled by position / 100 * 1.5 and by
// WorldFactor unless listing; the special polyhedra (end point 2 the origin)
// by position / 100 and WorldFactor. An entry beyond its list appends
// nothing and leaves the array as it was.
void BuildPolyhedronVertices(const ScenePicture& PaintBox, const PolyhedronWindows& Windows);

}  // namespace kv
