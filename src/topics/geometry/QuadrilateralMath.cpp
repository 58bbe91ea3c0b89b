/*
 * Solves rectangles, trapezoids, deltoids and parallelograms from typed measures and places their
 * corners for drawing. A solver refuses a wrong count first, and for three of the kinds an
 * unsuitable angle, then calculates straight through: an impossible figure shows up as NaN,
 * infinity or a number that is not positive, and the checks before the return turn that into
 * NoComputation. The parallelogram solver first brings its three given measures to a, b, h and
 * alpha, then derives the rest in one common tail. QuadrilateralCornersOf works from the measures
 * of a solved result; the functions share no state.
 */
#include "topics/geometry/QuadrilateralMath.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

constexpr long double kRad = std::numbers::pi_v<long double> / 180;

long double SinD(long double degrees) { return std::sin(degrees * kRad); }
long double CosD(long double degrees) { return std::cos(degrees * kRad); }
long double Degrees(long double radians) { return radians / kRad; }

// NaN and infinity fail here like zero and negative numbers, so one test at the end catches a
// failed root, arcsine or division from an earlier step.
bool Positive(long double v) { return std::isfinite(v) && v > 0; }

QuadrilateralResult Refused(QuadrilateralOutcome outcome, int needed = 0) { return {outcome, needed, {}}; }

// The angle between the diagonals from the area: A = e f sin(phi) / 2. A
// quotient a rounding above 1 counts as 1 (the diagonals at right angles).
long double DiagonalAngle(long double area, long double e, long double f) {
    // The arcsine ends at 90, so this is the smaller of the two angles between the diagonals. A
    // quotient further above 1 is left alone: asin then gives NaN and the caller refuses the
    // figure.
    long double q = 2 * area / (e * f);
    if (q > 1 && q < 1 + 1e-12L) q = 1;
    return Degrees(std::asin(q));
}

// The larger root of t^2 + P t + Q = 0; NaN when there is none.
long double LargerRoot(long double P, long double Q) { return std::sqrt(P * P / 4 - Q) - P / 2; }

}  // namespace

QuadrilateralResult SolveRectangle(int given, long double a, long double b) {
    if (given < 2) return Refused(QuadrilateralOutcome::TooFew, 2);
    QuadrilateralMeasures m;
    m.A = a;
    m.B = b;
    m.E = m.F = std::sqrt(b * b + a * a);
    m.Area = a * b;
    m.Perimeter = 2 * a + 2 * b;
    if (!Positive(m.E) || !std::isfinite(m.Area) || !std::isfinite(m.Perimeter))
        return Refused(QuadrilateralOutcome::NoComputation);
    return {QuadrilateralOutcome::Solved, 0, m};
}

// Example: a = 10, c = 4, h = 3, alpha = 45 give b = 4.243 and x = 3, both diagonals sqrt(9 + 49)
// = 7.616, the area 21 and the other leg sqrt(9 + 9) = 4.243.
QuadrilateralResult SolveTrapezoid(int given, long double a, long double c, long double h, long double alpha) {
    if (given < 4) return Refused(QuadrilateralOutcome::TooFew, 4);
    if (alpha >= 90) return Refused(QuadrilateralOutcome::AngleTooLarge);
    QuadrilateralMeasures m;
    m.A = a;
    m.C = c;
    m.H = h;
    m.Alpha = alpha;
    m.B = h / SinD(alpha);
    const long double x = std::sqrt(m.B * m.B - h * h);   // the projection of leg b on a
    m.E = std::sqrt(h * h + (x + c) * (x + c));
    m.F = std::sqrt(h * h + (a - x) * (a - x));
    m.Area = h * (a + c) / 2;
    const long double offset = std::fabs(a - x - c);       // the projection of leg d
    const long double d = std::sqrt(h * h + offset * offset);
    m.Perimeter = a + m.B + c + d;
    m.Angle = DiagonalAngle(m.Area, m.E, m.F);
    for (long double v : {m.B, m.E, m.F, m.Area, m.Perimeter, m.Angle})
        if (!Positive(v)) return Refused(QuadrilateralOutcome::NoComputation);
    return {QuadrilateralOutcome::Solved, 0, m};
}

QuadrilateralResult SolveDeltoid(int given, long double a, long double b, long double alpha) {
    if (given < 3) return Refused(QuadrilateralOutcome::TooFew, 3);
    if (alpha >= 90) return Refused(QuadrilateralOutcome::DeltoidAngle);
    QuadrilateralMeasures m;
    m.A = a;
    m.B = b;
    // The diagonal e lies on the axis of symmetry and halves alpha, so f is twice a sin(alpha /
    // 2). With a = 5, b = 6.5 and alpha = 60, f is 5, rest is 36 and e is 6 + 4.33 = 10.33.
    m.F = 2 * a * SinD(alpha / 2);
    // Side b must reach beyond the diagonal f, else the corner C falls on it or short of it.
    const long double rest = b * b - m.F * m.F / 4;
    if (!(rest > 0)) return Refused(QuadrilateralOutcome::NoComputation);
    m.E = std::sqrt(rest) + a * CosD(alpha / 2);
    m.Perimeter = 2 * a + 2 * b;
    m.Area = m.E * m.F / 2;
    m.Alpha = 90;   // the diagonals of a deltoid are perpendicular
    m.Angle = 90;
    for (long double v : {m.E, m.F, m.Area, m.Perimeter})
        if (!Positive(v)) return Refused(QuadrilateralOutcome::NoComputation);
    return {QuadrilateralOutcome::Solved, 0, m};
}

QuadrilateralResult SolveParallelogram(const ParallelogramGiven& given,
                                       const std::array<long double, kParallelogramMeasureCount>& values) {
    int count = 0;
    // One bit for each given measure, at its ParallelogramMeasure index, so that the switch below
    // can name a triple as its case. The count check leaves exactly three bits set.
    unsigned set = 0;
    for (int k = 0; k < kParallelogramMeasureCount; ++k) {
        if (!given[static_cast<std::size_t>(k)]) continue;
        ++count;
        set |= 1u << k;
    }
    if (count < 3) return Refused(QuadrilateralOutcome::TooFew, 3);
    if (count > 3) return Refused(QuadrilateralOutcome::TooMany, 3);
    const auto v = [&values](ParallelogramMeasure k) { return values[static_cast<std::size_t>(k)]; };
    if (given[kParallelogramAlpha] && v(kParallelogramAlpha) >= 90) return Refused(QuadrilateralOutcome::AngleTooLarge);

    constexpr unsigned A = 1u << kParallelogramA, B = 1u << kParallelogramB, H = 1u << kParallelogramH,
                       W = 1u << kParallelogramAlpha, E = 1u << kParallelogramE, F = 1u << kParallelogramF;
    // Entries that were not given hold no usable value here. Each branch that goes on to the tail
    // must therefore assign those of a, b, h and alpha that are missing from its triple.
    long double a = v(kParallelogramA), b = v(kParallelogramB), h = v(kParallelogramH), alpha = v(kParallelogramAlpha);
    const long double e = v(kParallelogramE), f = v(kParallelogramF);
    // Both lambdas read alpha by reference: a branch that has just worked out alpha gets the sine
    // and cotangent of the new angle.
    const auto s = [&alpha] { return SinD(alpha); };
    const auto k = [&alpha] { return CosD(alpha) / SinD(alpha); };
    // Sides a and b and a diagonal: the projection x of b on a, and the angle
    // on the side of x (above 90 degrees when x is negative).
    const auto fromProjection = [&](long double x) {
        h = std::sqrt(b * b - x * x);
        alpha = Degrees(std::atan2(h, x));
    };
    switch (set) {
    case B | H | W: return Refused(QuadrilateralOutcome::Infinite);   // side a is free
    case A | B | W: h = b * s(); break;
    // The arcsine yields the acute angle of the two that fit; h above b gives NaN.
    case A | B | H: alpha = Degrees(std::asin(h / b)); break;
    // From e^2 = a^2 + b^2 + 2 a x. With a = 5, b = 3, e = 7: x = 15 / 10 = 1.5, h = 2.598, alpha
    // = 60.
    case A | B | E: fromProjection((e * e - a * a - b * b) / (2 * a)); break;
    case A | B | F: fromProjection((a * a + b * b - f * f) / (2 * a)); break;
    case A | H | W: b = h / s(); break;
    // From h^2 + (a + h cot(alpha))^2 = e^2, a quadratic in h. For f the bracket is a - h
    // cot(alpha), which only flips the sign of P; the branches below use the same switch of sign.
    case A | W | E:
    case A | W | F: {
        const long double kk = k(), P = 2 * a * kk / (kk * kk + 1);
        const long double Q = (a * a - (set & E ? e * e : f * f)) / (kk * kk + 1);
        h = set & E ? LargerRoot(P, Q) : LargerRoot(-P, Q);
        b = h / s();
        break;
    }
    case A | H | E:
    case A | H | F: {
        // the cotangent of alpha, then the angle; a negative cotangent is an angle above 90
        const long double P = 2 * a / h, Q = (a * a + h * h - (set & E ? e * e : f * f)) / (h * h);
        const long double c = set & E ? LargerRoot(P, Q) : LargerRoot(-P, Q);
        alpha = Degrees(std::atan2(1.0L, c));
        b = h / s();
        break;
    }
    case B | W | E:
    case B | W | F: {
        const long double P = 2 * b * CosD(alpha);
        a = LargerRoot(set & E ? P : -P, b * b - (set & E ? e * e : f * f));
        h = s() * b;
        break;
    }
    case H | W | E:
    case H | W | F:
    case B | H | E:
    case B | H | F: {
        // With b given instead of alpha the angle must come first, since k() depends on it.
        if (set & B) alpha = Degrees(std::asin(h / b));
        const long double kk = k(), P = 2 * h * kk;
        a = LargerRoot(set & E ? P : -P, h * h * (kk * kk + 1) - (set & E ? e * e : f * f));
        b = h / s();
        break;
    }
    case A | E | F:
    case B | E | F: {
        // e^2 + f^2 = 2 (a^2 + b^2)
        const long double other = std::sqrt((e * e + f * f) / 2 - (set & A ? a * a : b * b));
        (set & A ? b : a) = other;
        fromProjection((e * e - a * a - b * b) / (2 * a));
        break;
    }
    case W | E | F: {
        // a^2 + b^2 = (e^2 + f^2) / 2 and a b cos(alpha) = (e^2 - f^2) / 4: a^2 and
        // b^2 are the roots of t^2 - S t + (a b)^2 = 0.
        const long double S = (e * e + f * f) / 2, ab = (e * e - f * f) / 4 / CosD(alpha);
        // The angle is below 90 here, so e must be the longer diagonal. With e = 7, f^2 = 19 and
        // alpha = 60: S = 34, ab = 15, a = 5, b = 3.
        if (!(ab > 0)) return Refused(QuadrilateralOutcome::NoComputation);
        a = std::sqrt((S + std::sqrt(S * S - 4 * ab * ab)) / 2);
        b = ab / a;
        h = b * s();
        break;
    }
    case H | E | F: {
        // the diagonals reach over the base: a + x and a - x from e and f
        const long double u = std::sqrt(e * e - h * h), w = std::sqrt(f * f - h * h);
        a = (u + w) / 2;
        const long double x = (u - w) / 2;
        b = std::sqrt(x * x + h * h);
        alpha = Degrees(std::atan2(h, x));
        break;
    }
    default: return Refused(QuadrilateralOutcome::NoComputation);
    }

    QuadrilateralMeasures m;
    m.A = a;
    m.B = b;
    m.H = h;
    m.Alpha = alpha;
    for (long double x : {a, b, h}) {
        if (!Positive(x)) return Refused(QuadrilateralOutcome::NoComputation);
    }
    if (!(alpha > 0 && alpha < 180)) return Refused(QuadrilateralOutcome::NoComputation);
    // Signed: above 90 degrees the cotangent is negative, which makes e the shorter diagonal and f
    // the longer. A diagonal that was given is kept as typed, not recalculated.
    const long double kh = h * k();
    m.HeightB = a * h / b;
    m.E = set & E ? e : std::sqrt(h * h + (kh + a) * (kh + a));
    m.F = set & F ? f : std::sqrt(h * h + (a - kh) * (a - kh));
    m.Area = a * h;
    m.Angle = DiagonalAngle(m.Area, m.E, m.F);
    m.Perimeter = 2 * a + 2 * b;
    for (long double x : {m.HeightB, m.E, m.F, m.Area, m.Angle, m.Perimeter}) {
        if (!Positive(x)) return Refused(QuadrilateralOutcome::NoComputation);
    }
    return {QuadrilateralOutcome::Solved, 0, m};
}

// In each kind corners 0 and 2 end the diagonal e, corners 1 and 3 the diagonal f. The slanted
// kinds divide by sin(alpha), so m has to come from a solved result.
QuadrilateralCorners QuadrilateralCornersOf(QuadrilateralKind kind, const QuadrilateralMeasures& m,
                                            long double deltoidA, long double deltoidAlpha) {
    QuadrilateralCorners c;
    switch (kind) {
    case QuadrilateralKind::Rectangle:
        c.X = {0, 0, m.A, m.A};
        c.Y = {0, m.B, m.B, 0};
        break;
    case QuadrilateralKind::Parallelogram:
    case QuadrilateralKind::Trapezoid: {
        const long double x = m.H * CosD(m.Alpha) / SinD(m.Alpha);
        const long double top = kind == QuadrilateralKind::Trapezoid ? m.C : m.A;
        c.X = {0, x, x + top, m.A};
        c.Y = {0, m.H, m.H, 0};
        break;
    }
    case QuadrilateralKind::Deltoid: {
        const long double w = deltoidA * CosD(deltoidAlpha / 2);
        c.X = {0, w, m.E, w};
        c.Y = {0, -m.F / 2, 0, m.F / 2};
        break;
    }
    }
    return c;
}

}  // namespace kv
