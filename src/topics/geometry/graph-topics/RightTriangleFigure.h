// The right triangle in a semicircle, drawn for the theorem topics: the
// shared section (apex kept on the semicircle, height, legs, corner marks)
// and the figures of "Thales's theorem" and "Height formula".
#pragma once

namespace kv {

class Canvas;

// GraphMode is one of the topics that share the triangle in the semicircle.
bool IsRightTriangleMode();

// What the figure of "Thales's theorem" or "Height formula" reads of its
// parameter form.
struct TheoremFigureOptions {
    bool points = false, coordinates = false, sides = false;
};

// Draws the shared section on the layer canvas with, given the options of
// the current mode's open parameter form, the figure of that mode. Keeps
// topic point 1 strictly between A and B and puts its picker over the
// clamped apex.
void PaintRightTriangleSection(Canvas& layer, const TheoremFigureOptions* figure);

}  // namespace kv
