// The mouse figure of the topic "Circle-Straight line-Point": circle C1 with
// a point P and its tangents, a second circle with the chordale, or a
// straight line, drawn from the dragged topic points with the equations,
// touch and intersection points written beside it.
#pragma once
#include "topics/graph-topic-frame/CircleFigureChoice.h"

namespace kv {

class Canvas;

bool IsCircleLinePointMode();

// Draws the figure on the canvas of the object layer: hands the points and
// radii of the chosen figure over to the construction, runs it, sets the
// pickers of P1..P5, draws the circles, lines and marks, and writes the text
// block (while GraphShowText is set) and the labels of the topic points.
void PaintCircleMouseFigure(Canvas& canvas, const CircleLinePointOptions& options);

// Draws C1, C2, P with its tangents, g and the cut points of the last
// construction, with the pens of style record 27. markCoordinates: the marks'
// names carry coordinates; fill: the circles are filled.
void PaintCircleIntersections(Canvas& canvas, bool markCoordinates, bool fill);

}  // namespace kv
