// The drag of the figures centred on the origin: those whose vertices lie on
// the half axes (ellipse, deltoid, rectangle; the dragged vertex stays on its
// half axis, and the ellipse keeps its opposite vertex in step and its width
// not below its height), the trapezoid and the parallelogram with two
// horizontal sides (their corners keep to their edge and side of the y axis,
// the middle points of the legs and the mirrored edge follow), and the circle
// segment and sector (radius and chord height). Each leaves the figure's new
// size in the figure values.
#pragma once
#include <QPoint>

namespace kv {

// Whether the current GraphMode drags its vertices by these rules.
bool IsAxisFigureMode();

// The picker of the dragged point k for the mouse at paint-box pixel (X, Y),
// each in its modes and nothing in another; they move the dependent points
// with it. The half-axis figures (ellipse, deltoid, rectangle; point 1 left,
// 2 top, 3 right, 4 bottom):
void DragHalfAxisFigure(int k, int X, int Y, QPoint& picker);
// The trapezoid and the parallelogram (points 1 to 8):
void DragQuadrilateralWithHorizontalSides(int k, int X, int Y, QPoint& picker);
// The circle segment and the circle sector:
void DragCirclePart(int k, int X, int Y, QPoint& picker);

}  // namespace kv
