// The faces of the solid chosen in the polyhedra windows, painted from its
// vertex scene (one element of PolyhedronSegments per vertex): each face is
// projected, kept or left out by the turn of its first three corners, and
// filled in the object colour of its number of sides, or outlined in white.
#pragma once
#include <cstdint>

#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

// The three display switches of a polyhedra window.
struct PolyhedronDisplay {
    bool Fill = true;          // "Fill polyhedrons"
    bool HiddenLines = false;  // "Show hidden lines": with Fill off, the outlines of all faces
    bool Inscribe = false;     // "Inscribe points": with Fill off, numbered vertex marks
};

// What the painter reads of the open windows at every paint.
struct PolyhedronPaintState {
    bool ArchimedeanOpen = false;
    PolyhedronDisplay Archimedean;
    bool SpecialOpen = false;
    PolyhedronDisplay Special;
    bool JohnsonActive = true;    // the special window's Johnson list is active
    bool FurtherActive = false;   // its list of further polyhedra is active
};

// Paints the faces of entry SolidIndex of the open window's active list, then
// projects every vertex in front of the 160-unit limit into its screen
// fields and, where a window asks for them, marks it with its number. A fault
// while painting the faces ends the faces; the vertex stage runs in any case.
void FillPolyhedronFaces(Bitmap& Bitmap, SegmentSpan Vertices, const PolyhedronPaintState& State);

// The object colour of a face of `sides` sides: 3, 4, 5, 6, 8, 10 sides take
// Graph3DObjectColor1 .. 6.
std::int32_t PolyhedronFaceColour(int sides);

}  // namespace kv
