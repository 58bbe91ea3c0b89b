// The calculations of the "Ellipse - Regular polygon" window without its
// controls: an ellipse from two of its six measures, and the measures of a
// regular polygon from its corner count and circumradius.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

// The six measures the user can give, in the order the window reads them.
enum EllipseMeasure : std::uint8_t {
    kEllipseHalfAxisA,        // a, major half axis
    kEllipseHalfAxisB,        // b, minor half axis
    kEllipseLinearEcc,        // e, linear eccentricity
    kEllipseNumericEcc,       // numerical eccentricity e / a
    kEllipseHalfParameter,    // p, semi-latus rectum b^2 / a
    kEllipseArea,             // A, pi a b
    kEllipseMeasureCount
};

struct EllipseMeasures {
    double A = 0, B = 0, LinearEcc = 0, NumericEcc = 0, HalfParameter = 0, Area = 0, Perimeter = 0;
    double& operator[](EllipseMeasure m);
};

enum class EllipseOutcome : std::uint8_t {
    Solved,
    NoPair,            // fewer than two measures given: nothing computed
    NotAnEllipse,      // a given numerical eccentricity of 1 or more
    NoResult,          // a square root or power of a negative number, a division by zero, an overflow
};

// The mean of the arithmetic-mean and the root-mean-square estimates of the perimeter.
long double EllipsePerimeter(long double a, long double b);

// Solves the ellipse from the first pair of given measures (pairs tested in
// the order (a, b), (a, e), (a, eps), (a, p), (a, A), (b, e), ... (p, A)).
// The given values must already be in `values`; each computed value is
// stored at once, so a fault leaves those computed before it. A solved
// ellipse also gets its perimeter.
EllipseOutcome SolveEllipse(const std::array<bool, kEllipseMeasureCount>& given, EllipseMeasures& values);

struct RegularPolygonMeasures {
    double Inradius = 0, Side = 0, InteriorAngle = 0, Area = 0, AngleSum = 0, Diagonals = 0, Perimeter = 0;
};

enum class RegularPolygonOutcome : std::uint8_t { Solved, ZeroRadius, TooFewCorners };

// The measures of the regular n-gon with circumradius R (angles in degrees;
// the interior angle is the angle between two sides at a corner).
// R = 0 is refused before n < 3.
RegularPolygonOutcome SolveRegularPolygon(long double n, long double R, RegularPolygonMeasures& out);

}  // namespace kv
