// The renderer of the scenes that can show filled solids and surfaces. One
// call does one of three jobs, chosen by the pass flags the 3D window sets
// around it: the scale frame with its faces and labels (frame pass), the
// solid of the open topic through that topic's fill painter (fill pass), or
// the given array as lines (line pass; with the fill flag clear only the
// frame lines of the faces that face the viewer).
#pragma once
#include <array>
#include <cstddef>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

// A fill painter a topic offers to the fill pass. The fill pass asks the
// painters in rising Place; the first whose Applies answers yes paints, and
// the pass ends there unless GoesOn is set (the tests then go on with the
// next painter, and after the last with the line pass). Paint draws from the
// topic's own arrays; Segments is the array the renderer was given.
//
// The places of the topics, in the order the fill pass tests them:
//   10 3D integrals (the cells of the solid of rotation; goes on)
//   20 sphere - plane        30 sphere - line        40 sphere - sphere
//   50 curve-faced solids    60 space figures        70 special polyhedra
//   80 rotation paraboloid   90 Archimedean solids  100 space grids
//  110 regular polyhedra
struct SceneFillPainter {
    const char* Name;
    int Place = 0;
    bool (*Applies)() = nullptr;
    void (*Paint)(Bitmap& Bitmap, SegmentSpan Segments) = nullptr;
    bool GoesOn = false;
};

// Lists a painter for the fill pass; define one at namespace scope beside
// the painter: const SceneFillPainterRegistration kX{kXPainter};
class SceneFillPainterRegistration {
public:
    explicit SceneFillPainterRegistration(const SceneFillPainter& painter);
};

// Frame face orientations stored by the last frame pass: far face, left face,
// floor (elements 123/124, 125/126, 127/128 of the scale frame). A positive
// value: the face lies between the viewer and the scene.
enum class FrameFace : std::size_t { Far = 0, Left = 1, Floor = 2 };
const std::array<double, 3>& FrameFaceOrientations();
// Sets them back to 0 (as at program start).
void ResetFrameFaceOrientations();

// The orientation value of a face from the pixels of its first three
// corners: (x1 - x0) * (y0 - y2) - (y0 - y1) * (x2 - x0).
double FaceOrientation(int X0, int Y0, int X1, int Y1, int X2, int Y2);

// Which face of the scale frame element i belongs to in the hidden-edge
// line pass, or -1 for none.
int FrameFaceOfElement(std::size_t Element);

// The renderer; see the head of this file. Faults are caught per pass.
void RenderSegments(Bitmap& Bitmap, TColor Color, SegmentSpan Segments);

// The cells of a solid of rotation of the 3D integrals, filled in
// Graph3DFillColor from the given array (the fill painter of that topic).
void FillIntegralCells(Bitmap& Bitmap, SegmentSpan Segments);

}  // namespace kv
