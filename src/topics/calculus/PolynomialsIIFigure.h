// The figure of the topic "Polynomials II": the polynomial through the two
// to six topic points the user drags, its equation, the points' coordinates
// and their labels.
#pragma once
#include <functional>

namespace kv {

class Canvas;

// What the topic's panel switches on, read where the figure is drawn.
struct PolynomialsIIOptions {
    bool Points = true;         // "Points": the point labels
    bool Coordinates = false;   // "Coordinates": the labels carry the coordinates
};

bool IsPolynomialsIIMode();

// Draws the figure on the canvas of the object layer: the polynomial through
// P1..P(PointCount) in pen 0 of style record 110 and, while the text block is
// shown, "f(x) = ..." with the points' coordinates, or the two lines saying
// that no function passes through points with the same x. Leaves the system
// and its solution in the shared linear-system variables.
void PaintPolynomialsII(Canvas& canvas, const PolynomialsIIOptions& options);


}  // namespace kv
