// The constructions of the circle - straight line - point figure: the
// tangents from a point to a circle with their touch points, the cuts of a
// straight line with a circle, the radical axis of two circles
// and their cuts, and the texts that report them. PaintCircleTangents runs
// them on the shared circle values; each step is a plain function of its own.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

struct CirclePoint {
    long double x = 0, y = 0;
};

// The roots of u^2 + p*u + q = 0. A discriminant (p/2)^2 - q whose size is
// below the threshold counts as 0; a negative one is taken as 0 and reported.
struct CircleQuadraticRoots {
    long double lower = 0, upper = 0;   // -p/2 - sqrt(d), -p/2 + sqrt(d)
    bool negative = false;
};
CircleQuadraticRoots SolveReducedQuadratic(long double p, long double q, long double threshold);

// The touch points B1, B2 of the tangents from P to the circle with centre M
// and squared radius r2, as the two ends of the common chord of the circle
// and the Thales circle over PM. For P on or inside the circle the clamped
// discriminants make them meet on that chord. The y values are written
// first: a non-finite value throws MathError and leaves what was reached.
struct TouchPoints {
    CirclePoint b1, b2;
};
void TangentTouchPoints(CirclePoint m, long double r2, CirclePoint p, TouchPoints& out);

// "a*X+b*Y = c" of the line through P and B, three decimals each; a negative
// b joins with its own minus sign.
QString TangentEquationText(CirclePoint p, CirclePoint b);

// The cuts IP1, IP2 of the straight line through (x1, y1) and (x2, y2) with
// the circle (M, r2). noCutX: the x values have no real solution (or could
// not be computed); noCutY: the same for the y values. A vertical line uses
// the slope (y2 - y1) / 1e-20.
struct LineCircleCuts {
    CirclePoint ip1, ip2;
    bool noCutX = false, noCutY = false;
};
LineCircleCuts CutLineWithCircle(long double x1, long double y1, long double x2, long double y2, CirclePoint m,
                                 long double r2);

// The text of the cuts: both points, one touching point, the one point left
// when only one coordinate could be solved and it lies inside the circle, or
// "None intersection point". `chord` receives the distance from M of that
// one point (left as it was otherwise).
QString CutPointsText(const LineCircleCuts& cuts, CirclePoint m, long double radius, long double& chord);

// Two points (x = 1 and x = 2, or y = 1 and y = 2 when the centres have one
// height) of the radical axis of the circles (M1, R1) and (M2, R2), written
// in the order x1 (or y1), y1 (or x1), then the second point. Concentric
// circles have none: MathError, with what was reached left in `out`.
struct AxisPoints {
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
void RadicalAxisPoints(CirclePoint m1, long double R1, CirclePoint m2, long double R2, AxisPoints& out);

// Computes from the hand-over values (CircleC1X .. IllustrationLineTwoPointMode,
// CircleLineShowPoint, CircleLineShowCircle2) the touch points, the cuts of g
// and of the two circles, the radical axis, the general form of C1 and the
// six result texts into the shared circle values. Draws nothing; a block that
// does not run leaves its values as they were.
void PaintCircleTangents();

}  // namespace kv
