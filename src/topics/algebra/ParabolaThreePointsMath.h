// The parabola through three points, y = A x^2 + B x + C, with a straight
// line in slope form through P4 or through P4 and P5, and the area between
// the parabola and the x axis between its zeros. Values only.
#pragma once
#include <optional>

#include "topics/algebra/ParabolaLineFigureMath.h"

namespace kv {

// The parabola through (x1, y1), (x2, y2), (x3, y3); none when two of the
// points have the same x, or nearly (|(x1-x2)(x1-x3)(x2-x3)| below 0.00001
// in either of two expanded forms).
std::optional<Quadratic> ParabolaThroughPoints(const long double x[3], const long double y[3]);

// The line y = m x + k through P4: with the slope of the panel, or through
// P5 (slope 10000 when P4 and P5 have the same x).
Quadratic SlopeLineThrough(long double x4, long double y4, long double slope);
Quadratic TwoPointLineThrough(long double x4, long double y4, long double x5, long double y5);

enum class ThreePointsLine : std::uint8_t { None, Slope, TwoPoint };

// The result block: f1 with the parabola's lines, the area between the
// zeros (while the slope bar is not at 0), then f2 with the line's lines
// and the intersection lines, unless there is no line or the two-point line
// is vertical. Style 1 is the parabola's colour, 2 the line's, 0 black.
struct ThreePointsBlock {
    std::vector<ParabolaLineText> texts;
    int secondKeyY = 0;   // the key stroke (5, y) - (15, y) of f2; 0: none
};
ThreePointsBlock ParabolaThreePointsTexts(const Quadratic& parabola, int slopePosition, ThreePointsLine line,
                                          bool verticalLine, const ParabolaLineAnalysis& a);

}  // namespace kv
