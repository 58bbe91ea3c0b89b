// The right triangle in a semicircle with the squares of the theorem of
// Pythagoras and the rectangle of Euclid's theorem: the corners of the
// squares on the legs and the result texts of both figures. No widgets.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "topics/geometry/graph-topics/RightTriangleMath.h"

namespace kv {

// The squares that stand on the legs outside the triangle, each from the end
// of the diameter to the apex: A, its two outer corners, C; and B, its two
// outer corners, C.
struct LegSquares {
    std::array<WorldPoint, 4> onAC, onBC;
};
LegSquares SquaresOnTheLegs(const RightTriangleValues& v);

// A text of a figure at its pixel place on the layer.
struct PlacedText {
    int x = 0, y = 0;
    QString text;
};

// The result texts of "Theorem of Pythagoras" and of "Euclid's theorem" for
// the figure and its angles in degrees (alpha at A, beta at B, gamma at C),
// in the order they are written; numbers with three decimals, an exponent
// "2" four pixels above its letter.
std::vector<PlacedText> PythagorasResultTexts(const RightTriangleValues& v, long double alpha, long double beta,
                                              long double gamma);
std::vector<PlacedText> EuclidResultTexts(const RightTriangleValues& v, long double alpha, long double beta,
                                          long double gamma);

}  // namespace kv
