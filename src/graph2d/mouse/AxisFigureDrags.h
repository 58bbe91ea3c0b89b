// The drag of the figures symmetric to both axes whose vertices lie on the
// half axes (ellipse, deltoid, rectangle): the dragged vertex stays on its
// half axis, and the ellipse keeps its opposite vertex in step and its width
// not below its height, leaving its new size in the figure values.
#pragma once
#include <QPoint>

namespace kv {

// Whether the current GraphMode drags its vertices by these rules.
bool IsAxisFigureMode();

// The picker of the dragged vertex k (1 left, 2 top, 3 right, 4 bottom) for
// the mouse at paint-box pixel (X, Y); moves the dependent vertex of the
// ellipse and the deltoid with it.
void ApplyAxisFigureDragRule(int k, int X, int Y, QPoint& picker);

}  // namespace kv
