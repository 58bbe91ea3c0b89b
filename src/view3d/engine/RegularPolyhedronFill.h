// The faces of the five regular polyhedra, filled in fixed colours from the
// edge arrays of their builders, with faces turned away left out.
#pragma once
#include <cstdint>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

// Paints the faces of solid SolidType (0 tetrahedron .. 4 dodecahedron; any
// other value paints nothing) from its edge array in its current position.
// Each face takes its corners from fixed end points of fixed elements and is
// painted when the turn of its first three projected corners has the sign
// stored with it. Color is not used: outlines are black. A fault (a corner at
// the eye's depth, a pixel beyond 64 bits) ends the painting; the faces
// painted so far stay. An array shorter than the face table asks paints nothing.
void FillRegularPolyhedronFaces(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, std::uint8_t SolidType);

}  // namespace kv
