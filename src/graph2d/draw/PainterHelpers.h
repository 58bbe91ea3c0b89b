// Helpers of the main painter: the mirror image of a point at a line g and
// an area estimate from six samples.
#pragma once
#include <QString>
#include <array>

namespace kv {

// The mirror image of (X, Y) at the line g through (x1, y1) and (x2, y2),
// given in Line as x1, x2, y1, y2; Slope receives the slope of g (1 for a
// vertical g, whose x1 is moved by 1e-9 and stays so).
long double GraphLineReflectedX(double X, double Y, std::array<long double, 4>& Line, long double& Slope);
long double GraphLineReflectedY(double X, double Y, std::array<long double, 4>& Line, long double& Slope);

// The integral of Formula (in X) from A to B, estimated from six equally
// spaced samples with the weights of Simpson's rule on the first two and the
// three-eighths rule on the last three intervals, which is exact for
// polynomials up to degree 3. Error is set when a sample could not be
// evaluated; an exception gives 0 with Error set.
long double IntegrateBySimpson(const QString& Formula, long double A, long double B, bool& Error);

}  // namespace kv
