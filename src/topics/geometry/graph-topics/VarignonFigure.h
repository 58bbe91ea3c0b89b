// The figure of the topic "Varignon Parallelogram": the dragged
// quadrilateral P1 P2 P3 P4, the parallelogram of its side midpoints, their
// marks and labels, and the angles and areas of both figures.
#pragma once
#include "topics/geometry/graph-topics/VarignonPanel.h"

namespace kv {

class Canvas;

bool IsVarignonMode();

// Draws on the canvas of the object layer in the pen the painter set.
void PaintVarignonFigure(Canvas& canvas, const VarignonFigureOptions& options);

}  // namespace kv
