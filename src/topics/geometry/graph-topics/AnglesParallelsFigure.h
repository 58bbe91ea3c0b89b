// The figure of "Angles and parallels" on the graph window's object layer:
// the triangle ABC with its base on the x axis and the apex on the parallel
// y = 8, the parallels through the midpoints and the apex, the sides
// extended beyond the corners and the wedges that carry the angles at A and
// B to C.
#pragma once

#include "topics/geometry/graph-topics/AnglesParallelsMath.h"

namespace kv {

class Canvas;

// What the figure reads of its parameter form.
struct ParallelFigureOptions {
    ParallelAngles shown = ParallelAngles::AtBoth;
    bool points = true, coordinates = false;
};

// Draws the figure for the apex above topic point 1 on the parallel y = ys,
// keeping topic point 1 on that parallel. The angles are left in
// SegmentAngle (at A), RightTriangleAngle (at C) and GeneralTriangleGamma
// (at B): in degrees when the result texts are written, else in radians.
void PaintAnglesParallelsFigure(Canvas& layer, const ParallelFigureOptions& options, long double ys);

}  // namespace kv
