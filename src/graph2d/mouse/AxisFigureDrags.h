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

// The picker of the dragged point k for the mouse at paint-box pixel (X, Y)
// in the modes above (for the half-axis figures 1 left, 2 top, 3 right, 4
// bottom); moves the dependent points with it.
void ApplyAxisFigureDragRule(int k, int X, int Y, QPoint& picker);

}  // namespace kv
