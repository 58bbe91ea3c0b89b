// Vector tests, the reflection of a coordinate, binomial coefficients, the
// common point of two planes and the two circle centres of a triangle.
#include "core/numeric/GeometryRoutines.h"

#include <cmath>
#include <numbers>

namespace kv {

bool VectorsNotParallel(const std::array<double, 6>& V) {
    const double c1 = V[1] * V[5] - V[2] * V[4];
    const double c2 = V[2] * V[3] - V[0] * V[5];
    const double c3 = V[0] * V[4] - V[1] * V[3];
    const double length = std::sqrt(c1 * c1 + c2 * c2 + c3 * c3);
    return length != 0;
}

bool AnyNonZero(std::span<const double> Values) {
    for (double v : Values) {
        if (v != 0) return true;
    }
    return false;
}

double ReflectCoordinate(double v, double c) {
    if (v > c) return c - (v - c);
    if (v < c) return c + (c - v);
    return c;
}

long double BinomialCoefficient(std::int32_t N, std::int32_t K) {
    if (K == 0) return 1;
    long double numerator = 1;
    for (std::int64_t i = static_cast<std::int64_t>(N) - K + 1; i <= N; ++i) numerator *= static_cast<long double>(i);
    long double denominator = 1;
    for (std::int64_t i = 1; i <= K; ++i) denominator *= static_cast<long double>(i);
    return numerator / denominator;
}

namespace {

bool SetCommonPoint(double x, double y, double z) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
    CommonPointX = x;
    CommonPointY = y;
    CommonPointZ = z;
    return true;
}

}  // namespace

// Each case eliminates one unknown by setting it to 0 and solves the remaining
// 2 x 2 system. A case whose divisor (A1 or B1) is 0 is skipped, so a plane
// with a zero coefficient yields no point rather than an undefined one.
bool PlanesCommonPoint(double A1, double B1, double C1, double A2, double B2, double C2, double D1,
                       double D2) {
    if (A1 != 0) {   // z = 0
        const double den = B2 - A2 * B1 / A1;
        if (den != 0) {
            const double y = (A2 * D1 / A1 - D2) / den;
            const double x = -D1 / A1 - (B1 / A1) * y;
            if (SetCommonPoint(x, y, 0)) return true;
        }
    }
    if (B1 != 0) {   // x = 0
        const double den = C2 - B2 * C1 / B1;
        if (den != 0) {
            const double z = (B2 * D1 / B1 - D2) / den;
            const double y = -D1 / B1 - (C1 / B1) * z;
            if (SetCommonPoint(0, y, z)) return true;
        }
    }
    if (A1 != 0) {   // y = 0
        const double den = C2 - A2 * C1 / A1;
        if (den != 0) {
            const double z = (A2 * D1 / A1 - D2) / den;
            const double x = -D1 / A1 - (C1 / A1) * z;
            if (SetCommonPoint(x, 0, z)) return true;
        }
    }
    return false;
}

namespace {

constexpr long double kVerticalSlope = 1e10L;   // stands for the slope of a vertical line
constexpr long double kDegree = std::numbers::pi_v<long double> / 180;

struct Line {
    long double m, c;   // y = m x + c
};

Line LineThrough(long double xa, long double ya, long double xb, long double yb) {
    const long double m = xb == xa ? kVerticalSlope : (yb - ya) / (xb - xa);
    return {m, ya - xa * m};
}

// The perpendicular bisector of the side from (xa, ya) to (xb, yb).
Line PerpendicularBisector(long double xa, long double ya, long double xb, long double yb) {
    const long double alpha = xa == xb ? 90 : std::atan((ya - yb) / (xa - xb)) / kDegree;
    const long double mx = (xa + xb) / 2;
    const long double my = (ya + yb) / 2;
    long double qx = mx + 8;
    long double qy = my - 8 * std::tan((90 - alpha) * kDegree);
    if (ya == yb) qx = mx;
    if (xa == xb) qy = my;
    const long double m = qx == mx ? kVerticalSlope : (qy - my) / (qx - mx);
    return {m, my - mx * m};
}

}  // namespace

void TriangleCircleCentres(long double X1, long double Y1, long double X2, long double Y2,
                           long double X3, long double Y3) {
    const long double a = std::hypot(X3 - X2, Y3 - Y2);
    const long double b = std::hypot(X3 - X1, Y3 - Y1);
    const long double c = std::hypot(X2 - X1, Y2 - Y1);

    // Feet of the bisectors from P1 (on P2 P3) and from P3 (on P1 P2).
    const long double dx = X3 + (X2 - X3) * b / (b + c);
    const long double dy = Y3 + (Y2 - Y3) * b / (b + c);
    const long double ex = X2 + (X1 - X2) * a / (a + b);
    const long double ey = Y2 + (Y1 - Y2) * a / (a + b);
    const Line l1 = LineThrough(X1, Y1, dx, dy);
    const Line l2 = LineThrough(X3, Y3, ex, ey);
    IncentreX = (l2.c - l1.c) / (l1.m - l2.m);
    IncentreY = l1.m * IncentreX + l1.c;

    const Line p1 = PerpendicularBisector(X1, Y1, X3, Y3);
    const Line p2 = PerpendicularBisector(X2, Y2, X3, Y3);
    CircumcentreX = (p2.c - p1.c) / (p1.m - p2.m);
    CircumcentreY = p1.m * CircumcentreX + p1.c;
}

}  // namespace kv
