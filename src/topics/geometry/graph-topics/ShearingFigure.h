// The figure of the topic "Sharing of a rectangle": the blue rectangle of
// width 8 on the x axis, the black parallelogram into which it is sheared by
// the dragged corner C, and the yellow strips that fill the parallelogram
// like a staircase.
#pragma once
#include "topics/geometry/graph-topics/RectangleShearPanel.h"

namespace kv {

class Canvas;

bool IsShearingMode();

// Draws on the canvas of the object layer.
void PaintShearingFigure(Canvas& canvas, const ShearingFigureOptions& options);

}  // namespace kv
