#include "topics/conics/VertexConicMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

constexpr double kVanishing = 0.0001;
constexpr double kPi = 3.14159265358979323846;

QString N(double v) { return FixedText(v, 12, 3); }

// "(x / y)" of a focus: the coordinate that is 0 written without decimals.
QString FocusText(const VertexConic& c, double e) {
    const QString zero = FixedText(0, 12, 0);
    return c.FociOnYAxis ? zero + QStringLiteral(" / ") + N(e) : N(e) + QStringLiteral(" / ") + zero;
}

// The perimeter of the ellipse with half axes a >= b: 4a E(e) through the
// arithmetic-geometric mean, 2 pi (a^2 - sum 2^(n-1) c_n^2) / AGM(a, b),
// exact to the last digits where a closed-form approximation is not.
double EllipsePerimeter(double a, double b) {
    long double an = a, bn = b, weight = 0.5L;
    long double sum = weight * (static_cast<long double>(a) * a - static_cast<long double>(b) * b);
    for (int n = 0; n < 64 && an - bn > 1e-18L * an; ++n) {
        const long double c = (an - bn) / 2;
        const long double next = (an + bn) / 2;
        bn = std::sqrt(an * bn);
        an = next;
        weight *= 2;
        sum += weight * c * c;
    }
    return static_cast<double>(2 * static_cast<long double>(kPi) * (static_cast<long double>(a) * a - sum) / an);
}

}  // namespace

VertexConic VertexConicOf(double a, double b) {
    VertexConic c;
    c.A = a;
    c.B = b;
    const double absA = std::fabs(a), absB = std::fabs(b);
    // Half axes so large that the area or the perimeter overflows define no
    // conic either.
    c.Defined = absA > kVanishing && absB > kVanishing && std::isfinite(kPi * absA * absB) &&
                std::isfinite(2 * (absA * absA + absB * absB));
    c.FociOnYAxis = absB > absA;
    // sqrt|a^2 - b^2| as (l - s)(l + s), which does not overflow before the
    // half axes do.
    const double longer = std::fmax(absA, absB), shorter = std::fmin(absA, absB);
    const double e = std::sqrt(longer - shorter) * std::sqrt(longer + shorter);
    c.E = std::isfinite(e) ? e : 1;
    c.Eta = c.Defined ? c.E / longer : 0;
    c.F1 = c.FociOnYAxis ? ConicPoint{0, -c.E} : ConicPoint{-c.E, 0};
    c.F2 = c.FociOnYAxis ? ConicPoint{0, c.E} : ConicPoint{c.E, 0};
    return c;
}

QStringList VertexConicRows(const VertexConic& c) {
    if (!c.Defined) return {QStringLiteral("None conic section defined")};
    const double a = std::fabs(c.A), b = std::fabs(c.B);
    const double longer = std::fmax(a, b), shorter = std::fmin(a, b);
    return {
        QStringLiteral("Kind : Ellipse"),
        QStringLiteral("Main axis a = ") + N(2 * a),
        QStringLiteral("Main axis b = ") + N(2 * b),
        QStringLiteral("Lin. eccentricity e = ") + N(c.E),
        QStringLiteral("Num. eccentricity eta = ") + N(c.Eta),
        QStringLiteral("Area A = ") + N(kPi * a * b) + QStringLiteral(" SU"),
        QStringLiteral("Half parameter p = ") + N(shorter * shorter / longer),
        QStringLiteral("Perimeter p = ") + N(EllipsePerimeter(longer, shorter)),
        QStringLiteral("Focus F1 (") + FocusText(c, -c.E) + u')',
        QStringLiteral("Focus F2 (") + FocusText(c, c.E) + u')',
    };
}

QString VertexCoordinateText(double x, double y) { return N(x) + QStringLiteral(" / ") + N(y); }

}  // namespace kv
