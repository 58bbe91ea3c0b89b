// The figures of "Theorem of Pythagoras" (the squares on the three sides) and
// "Euclid's theorem" (the square on a leg and the rectangle of equal area
// under the hypotenuse), drawn over the shared right triangle in a semicircle.
#pragma once

namespace kv {

class Canvas;
struct RightTriangleValues;
struct TheoremFigureOptions;

// Draws the figure of the current GraphMode when it is one of the two, with
// the options read from its open parameter form; nothing otherwise.
void PaintPythagorasEuclidFigure(Canvas& layer, const RightTriangleValues& v, const TheoremFigureOptions& view);

}  // namespace kv
