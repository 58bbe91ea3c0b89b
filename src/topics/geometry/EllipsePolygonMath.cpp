/*
 * Solves an ellipse from two given measures and computes the measures of a regular polygon. For
 * the ellipse, SolveEllipse walks a table of measure pairs and runs the first row whose two
 * measures are both given. A row first obtains the half axes a and b and then derives the rest
 * from them, so the order of its lines matters. Each result passes through Store, and a math fault
 * on the way becomes the outcome NoResult. The polygon needs no table, as its measures follow
 * directly from corner count and circumradius.
 */
#include "topics/geometry/EllipsePolygonMath.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kHalfPi = 1.5707963267948966L;
constexpr long double kQuarter = 0.25L;
constexpr long double kThird = 0.33333333333333333334L;

long double Sqr(long double x) { return x * x; }

// A power with a fractional exponent: a negative base has none.
long double CheckedPower(long double base, long double exponent) {
    if (base < 0) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
    return CheckFinite(std::pow(base, exponent));
}

// Stores a computed value; an infinite or undefined one is a fault.
void Store(double& target, long double value) {
    const long double checked = CheckFinite(value);
    // Finite as long double is not enough: where that type is wider, 1e400 passes the first check
    // but does not fit a double.
    if (std::fabs(checked) > static_cast<long double>(std::numeric_limits<double>::max()))
        throw OverflowError(QStringLiteral("Floating point overflow"));
    target = static_cast<double>(checked);
}

using M = EllipseMeasure;

// One row of the table: solve may rely only on the measures first and second and has to leave all
// six consistent.
struct EllipseCase {
    M first, second;
    bool testsEccentricity;   // the given numerical eccentricity must be below 1
    void (*solve)(EllipseMeasures& v);
};

// The recurring formulas, from the stored values.
long double LinearEcc(const EllipseMeasures& v) { return CheckedSqrt(Sqr(v.A) - Sqr(v.B)); }
// The formulas here read the stored a and b, so a row must have both before calling them. With a <
// b the root is of a negative number and throws. For a = 5, b = 3 they give e = 4, eps = 0.8, p =
// 1.8 and the area 15 pi; the examples below use this ellipse.
long double NumericEcc(const EllipseMeasures& v) { return CheckedDiv(CheckedSqrt(Sqr(v.A) - Sqr(v.B)), v.A); }
long double HalfParameter(const EllipseMeasures& v) { return CheckedDiv(Sqr(v.B), v.A); }
long double Area(const EllipseMeasures& v) { return kPi * v.A * v.B; }

// Fifteen rows, one for each pair of the six measures. Their order decides when more than two are
// given.
const EllipseCase kCases[] = {
    {M::kEllipseHalfAxisA, M::kEllipseHalfAxisB, false,
     [](EllipseMeasures& v) {
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseHalfAxisA, M::kEllipseLinearEcc, false,
     [](EllipseMeasures& v) {
         Store(v.B, CheckedSqrt(Sqr(v.A) - Sqr(v.LinearEcc)));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseHalfAxisA, M::kEllipseNumericEcc, true,
     [](EllipseMeasures& v) {
         Store(v.B, CheckedSqrt(Sqr(v.A) - Sqr(static_cast<long double>(v.A) * v.NumericEcc)));
         Store(v.LinearEcc, LinearEcc(v));
         // Replaces the given number by the one that the stored a and b yield.
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseHalfAxisA, M::kEllipseHalfParameter, false,
     [](EllipseMeasures& v) {
         Store(v.B, CheckedSqrt(static_cast<long double>(v.HalfParameter) * v.A));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseHalfAxisA, M::kEllipseArea, false,
     [](EllipseMeasures& v) {
         Store(v.B, CheckedDiv(v.Area, v.A * kPi));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
     }},
    {M::kEllipseHalfAxisB, M::kEllipseLinearEcc, false,
     [](EllipseMeasures& v) {
         Store(v.A, CheckedSqrt(Sqr(v.LinearEcc) + Sqr(v.B)));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseHalfAxisB, M::kEllipseNumericEcc, true,
     [](EllipseMeasures& v) {
         // From b^2 = a^2 (1 - eps^2) with both signs turned: -9 / (0.64 - 1) = 25, so a = 5.
         Store(v.A, CheckedSqrt(CheckedDiv(-Sqr(v.B), Sqr(v.NumericEcc) - 1)));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseHalfAxisB, M::kEllipseHalfParameter, false,
     [](EllipseMeasures& v) {
         Store(v.A, CheckedDiv(Sqr(v.B), v.HalfParameter));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseHalfAxisB, M::kEllipseArea, false,
     [](EllipseMeasures& v) {
         Store(v.A, CheckedDiv(v.Area, v.B * kPi));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
     }},
    {M::kEllipseLinearEcc, M::kEllipseNumericEcc, true,
     [](EllipseMeasures& v) {
         Store(v.A, CheckedDiv(v.LinearEcc, v.NumericEcc));
         Store(v.B, CheckedSqrt(Sqr(v.A) - Sqr(v.LinearEcc)));
         Store(v.HalfParameter, HalfParameter(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseLinearEcc, M::kEllipseHalfParameter, false,
     [](EllipseMeasures& v) {
         const long double halfP = static_cast<long double>(v.HalfParameter) / 2;
         // With b^2 = p a, the relation e^2 = a^2 - p a is a quadratic in a, and this is its
         // positive root: sqrt(16 + 0.81) + 0.9 = 5.
         Store(v.A, CheckedSqrt(Sqr(v.LinearEcc) + Sqr(halfP)) + halfP);
         Store(v.B, CheckedSqrt(static_cast<long double>(v.HalfParameter) * v.A));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseLinearEcc, M::kEllipseArea, false,
     [](EllipseMeasures& v) {
         const long double halfE2 = Sqr(v.LinearEcc) / 2;
         // Putting b = area / (pi a) into e^2 = a^2 - b^2 leaves a quadratic in a^2: sqrt(15^2 +
         // 8^2) + 8 = 25, so a = 5.
         Store(v.A, CheckedSqrt(CheckedSqrt(Sqr(v.Area) / (kPi * kPi) + Sqr(halfE2)) + halfE2));
         Store(v.B, CheckedDiv(v.Area, v.A * kPi));
         Store(v.NumericEcc, NumericEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
     }},
    {M::kEllipseNumericEcc, M::kEllipseHalfParameter, true,
     [](EllipseMeasures& v) {
         Store(v.A, CheckedDiv(-static_cast<long double>(v.HalfParameter), Sqr(v.NumericEcc) - 1));
         Store(v.B, CheckedSqrt(static_cast<long double>(v.HalfParameter) * v.A));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.Area, Area(v));
     }},
    {M::kEllipseNumericEcc, M::kEllipseArea, true,
     [](EllipseMeasures& v) {
         // Solves area^2 = pi^2 a^4 (1 - eps^2) for a: 225 / 0.36 = 625, whose fourth root is 5.
         Store(v.A, CheckedPower(CheckedDiv(-Sqr(v.Area), Sqr(kPi * v.NumericEcc) - kPi * kPi), kQuarter));
         Store(v.B, CheckedDiv(v.Area, kPi * v.A));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.HalfParameter, HalfParameter(v));
     }},
    {M::kEllipseHalfParameter, M::kEllipseArea, false,
     [](EllipseMeasures& v) {
         // Eliminating a from b^2 = p a and area = pi a b leaves b^3 = p area / pi: 1.8 * 15 = 27,
         // so b = 3.
         Store(v.B, CheckedPower(static_cast<long double>(v.HalfParameter) * v.Area / kPi, kThird));
         Store(v.A, CheckedDiv(Sqr(v.B), v.HalfParameter));
         Store(v.LinearEcc, LinearEcc(v));
         Store(v.NumericEcc, NumericEcc(v));
     }},
};

}  // namespace

// Returns a reference, so given values can be written by index. The default branch serves
// kEllipseArea.
double& EllipseMeasures::operator[](EllipseMeasure m) {
    switch (m) {
    case kEllipseHalfAxisA: return A;
    case kEllipseHalfAxisB: return B;
    case kEllipseLinearEcc: return LinearEcc;
    case kEllipseNumericEcc: return NumericEcc;
    case kEllipseHalfParameter: return HalfParameter;
    default: return Area;
    }
}

long double EllipsePerimeter(long double a, long double b) {
    // Exact for a circle: a = b = r gives pi / 2 * 4 r = 2 pi r. For a = 5, b = 3 it gives about
    // 25.52.
    return kHalfPi * (a + b + std::sqrt(2 * (a * a + b * b)));
}

EllipseOutcome SolveEllipse(const std::array<bool, kEllipseMeasureCount>& given, EllipseMeasures& values) {
    for (const EllipseCase& c : kCases) {
        // Only one row ever runs. With a, b and e all given, the row (a, b) wins and overwrites e.
        if (!given[c.first] || !given[c.second]) continue;
        try {
            // Tested before the row runs, so NotAnEllipse leaves the values untouched.
            if (c.testsEccentricity && values.NumericEcc >= 1) return EllipseOutcome::NotAnEllipse;
            c.solve(values);
            Store(values.Perimeter, EllipsePerimeter(values.A, values.B));
        } catch (const MathError&) {
            return EllipseOutcome::NoResult;
        }
        return EllipseOutcome::Solved;
    }
    return EllipseOutcome::NoPair;
}

// A refused input returns before anything is written to out and before the divisions by n.
RegularPolygonOutcome SolveRegularPolygon(long double n, long double R, RegularPolygonMeasures& out) {
    if (R == 0) return RegularPolygonOutcome::ZeroRadius;
    if (n < 3) return RegularPolygonOutcome::TooFewCorners;
    // Half the central angle in radians: n = 6 gives 30 degrees, that is pi / 6.
    const long double theta = (180 / n) * kPi / 180;
    out.Inradius = static_cast<double>(std::cos(theta) * R);
    out.InteriorAngle = static_cast<double>(180 - 360 / n);
    const long double side = std::sin(theta) * (2 * R);
    out.Side = static_cast<double>(side);
    // For n = 4 and R = 1 the squared side is 2 and the tangent 1, so the area is 2 * 4 / 4 = 2.
    out.Area = static_cast<double>(side * side * n / (std::tan(theta) * 4));
    out.AngleSum = static_cast<double>((2 * n - 4) * 90);
    // Each corner joins n - 3 others and every diagonal is counted twice: a hexagon has 9, a
    // triangle none.
    out.Diagonals = static_cast<double>((n - 3) * n / 2);
    out.Perimeter = static_cast<double>(n * side);
    return RegularPolygonOutcome::Solved;
}

}  // namespace kv
