// Reflection at the stored line and the six-sample area estimate.
#include "graph2d/draw/PainterHelpers.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"

namespace kv {

namespace {

// Mirrors a point at a line and estimates an integral from six samples. ReflectionAtLine gives the
// size of the shift across the line, and the two GraphLineReflected functions choose its sign from
// the slope and the side the point lies on. They are called separately for x and y but must get
// the same point and line to give one mirror image.
constexpr long double kDegree = std::numbers::pi_v<long double> / 180;

struct Reflection {
    long double dx = 0, dy = 0, xg = 0, y1 = 0;
};

Reflection ReflectionAtLine(double X, double Y, std::array<long double, 4>& g, long double& Slope) {
    // g holds x1, x2, y1, y2
    Slope = 1;
    // Changes the caller's array and keeps the division below finite: a line from (2, 0) to (2, 4)
    // gets the slope -4 / -1e-9 = 4e9.
    if (g[0] == g[1]) g[0] -= 1e-9L;
    const long double x1 = g[0], x2 = g[1], y1 = g[2], y2 = g[3];
    long double phi = 90;
    if (x1 - x2 != 0) {
        phi = std::atan((y1 - y2) / (x1 - x2)) / kDegree;
        Slope = (y1 - y2) / (x1 - x2);
    }
    // Keeps the cosine formula from dividing by zero when the point lies on L1 or both line points
    // coincide.
    auto nonZero = [](long double v) { return v == 0 ? 1e-12L : v; };
    const long double a = nonZero(std::hypot(X - x1, Y - y1));
    const long double b = nonZero(std::hypot(X - x2, Y - y2));
    const long double c = nonZero(std::hypot(x1 - x2, y1 - y2));
    const long double beta = ClampedArcCos((b * b - a * a - c * c) / (-2 * a * c));   // the angle at L1
    const long double d = a * std::sin(beta);                                       // distance of P from g
    // The perpendicular of g. As phi lies in -90 to 90 degrees, psi lies in 0 to 180: dy is not
    // negative, and dx is negative for a rising line.
    const long double psi = (phi + 90) * kDegree;
    Reflection r;
    r.dx = 2 * d * std::cos(psi);
    r.dy = 2 * d * std::sin(psi);
    r.xg = y1 == y2 ? x1 : (Y - y1) / (y2 - y1) * (x2 - x1) + x1;
    r.y1 = y1;
    return r;
}

}  // namespace

long double GraphLineReflectedX(double X, double Y, std::array<long double, 4>& Line, long double& Slope) {
    const Reflection r = ReflectionAtLine(X, Y, Line, Slope);
    if (Slope < 0) return X >= r.xg ? X - r.dx : X + r.dx;
    // For the line y = x and the point (2, 0), xg is 0 and dx is -2, so x becomes 0;
    // GraphLineReflectedY adds dy = 2 and gives 2.
    if (Slope > 0) return X > r.xg ? X + r.dx : X - r.dx;
    return X;
}

long double GraphLineReflectedY(double X, double Y, std::array<long double, 4>& Line, long double& Slope) {
    const Reflection r = ReflectionAtLine(X, Y, Line, Slope);
    if (Slope < 0) return X >= r.xg ? Y - r.dy : Y + r.dy;
    if (Slope > 0) return X > r.xg ? Y + r.dy : Y - r.dy;
    return r.y1 > Y ? Y + r.dy : Y - r.dy;
}

long double IntegrateBySimpson(const QString& Formula, long double A, long double B, bool& Error) {
    Error = false;
    ReuseBracketCount = 0;
    // Weights of h: Simpson's rule on [x0, x2], the three-eighths rule on [x2, x5].
    constexpr long double kWeights[6] = {1.0L / 3, 4.0L / 3, 1.0L / 3 + 3.0L / 8, 9.0L / 8, 9.0L / 8, 3.0L / 8};
    try {
        const long double h = (B - A) / 5;
        long double positive = 0, negative = 0;
        for (int i = 0; i <= 5; ++i) {
            const long double y = EvaluateFormula(Formula, 0, A + i * h);
            // Error stays set once a sample has failed; the remaining samples are still added up.
            if (EvaluationError) Error = true;
            if (y > 0) positive += kWeights[i] * y;
            if (y < 0) negative += kWeights[i] * y;
        }
        // The sum is signed, so parts below the axis count negative. The weights add up to 5, the
        // number of intervals.
        return (positive + negative) * h;
    } catch (...) {
        Error = true;
        return 0;
    }
}

}  // namespace kv
