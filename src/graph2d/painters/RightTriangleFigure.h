// The right triangle in a semicircle, drawn for the theorem topics: the
// shared section (apex kept on the semicircle, height, legs, corner marks)
// and the figures of "Thales's theorem" and "Height formula".
#pragma once

namespace kv {

class Canvas;

// GraphMode is one of the topics that share the triangle in the semicircle.
bool IsRightTriangleMode();

// Draws the shared section with the figure of the current mode on the layer
// canvas. Keeps topic point 1 strictly between A and B and puts its picker
// over the clamped apex.
void PaintRightTriangleSection(Canvas& layer);

}  // namespace kv
