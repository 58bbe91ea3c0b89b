// The figures of "Lune of Hippocrates" (the half discs over the legs of the
// right triangle in a semicircle) and "Soddy circles" (three mutually
// touching circles about the corners of a dragged triangle) on the graph
// window's object layer.
#pragma once

#include "topics/geometry/graph-topics/RightTriangleFigure.h"

namespace kv {

class Canvas;

// The lune over the triangle the shared section has just drawn (topic point
// 1 already clamped), with its result texts and point labels.
void PaintLuneFigure(Canvas& layer, const TheoremFigureOptions& view);

// What the figure of the three circles reads of its parameter form.
struct SoddyFigureOptions {
    bool points = true, coordinates = false, fill = true;
};

// The three circles about topic points 1 to 3, the triangle, the result
// texts and the point labels.
void PaintSoddyCirclesFigure(Canvas& layer, const SoddyFigureOptions& view);

}  // namespace kv
