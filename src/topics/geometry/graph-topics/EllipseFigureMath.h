// The ellipse of the topic "Ellipse" about the origin: its points tied to
// the half axes, its measures from the two half axes, and the result lines
// the figure writes beside it. No widgets.
#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

// Ties topic points 1 to 4 to their half axes, in place: 1 on the negative
// and 3 on the positive x half axis, 2 on the positive and 4 on the negative
// y half axis. A coordinate off its axis becomes 0, and so does a point on
// the wrong half (1 right of the y axis, 3 left of it, 2 below the x axis,
// 4 above it), which then sits at the origin.
void TieFigurePointsToHalfAxes();

// The distance of either focus from the centre, sqrt(|a^2 - b^2|); the foci
// lie on the x axis whichever half axis is the longer. A computation that
// gives no number gives 1.
long double LinearEccentricity(long double a, long double b);

struct EllipseMeasures {
    long double a = 0, b = 0;   // the half axes, without sign
    long double e = 0;          // linear eccentricity
    // e divided by the signed half axis a; none when a is 0.
    std::optional<long double> eta;
    long double halfParameter = 0;   // b^2 / a
    long double area = 0;            // pi a b
    long double perimeter = 0;       // (sqrt(2 (a^2 + b^2)) + a + b) pi / 2
};

// The measures of the ellipse of the signed half axes a and b (the mouse
// code's sizes and shifts may leave them negative).
EllipseMeasures MeasureEllipse(long double a, long double b);

// The result lines at column 20, rows 20 to 180, numbers with three
// decimals.
std::vector<FigureText> EllipseResultTexts(const EllipseMeasures& m);

}  // namespace kv
