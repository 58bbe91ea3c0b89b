// The fixed construction of the topic "Sine - Cosine graphically": the unit
// circle on the left, the sine and cosine graphs on two horizontal axes to
// its right, the guide lines at their extreme values and the quarter arcs
// that carry a length from the horizontal to the vertical axis.
#pragma once

namespace kv {

class Canvas;

// Draws the construction on the curve canvas for the current view. World
// points lie at x / ViewScaleX + ViewOriginX and, with the fixed row offset
// 5, at ViewOriginY - y / ViewScaleY + 5; the circle's centre is (-3.5, 3.5)
// and the graphs' vertical axis is x = -pi/2, so their angle is x + pi/2.
// Lines and texts the construction gives no colour take the canvas's pen
// colour; the pen is left black and of width 1.
void PaintSineCosineConstruction(Canvas& curves);

}  // namespace kv
