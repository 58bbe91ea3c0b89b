/*
 * Computes segments, iterates and caption lines for the two logistic figures and draws nothing
 * itself. The cobweb and its curve share the factor 4 on y, so that scale must change in both
 * together.
 */
#include "topics/calculus/LogisticMath.h"

#include "core/formula/FormulaEngine.h"

namespace kv {

std::vector<WorldSegment> LogisticCobweb(long double p, int steps) {
    std::vector<WorldSegment> segments;
    long double x = 0.001L, previousX = 0, previousY = 0;
    for (int n = 1; n <= steps; ++n) {
        const long double next = p * x * (1 - x);
        const long double after = 4 * p * next * (1 - next);
        // The previous point lies on the curve at height 4 * next, so the joining line is
        // horizontal; only the first one, from the origin, runs along the diagonal.
        if (n < steps) segments.push_back({next, after, next, 4 * next});
        segments.push_back({previousX, previousY, next, 4 * next});
        previousX = next;
        previousY = after;
        x = next;
    }
    return segments;
}

// The peak at x = 0.5 is 4p * 0.25 = p, so a point dragged in that column to height p sits on the
// curve.
long double LogisticCurve(long double p, long double x) { return 4 * p * x * (1 - x); }

std::array<long double, 200> LogisticIterates(long double p, long double x0) {
    std::array<long double, 200> table{};
    long double x = x0;
    for (int n = 1; n <= 200; ++n) {
        x = p * x * (1 - x);
        // The test keeps the last pass from writing past the array. With p = 3.1 and x0 = 0.05,
        // entry 1 is 3.1 * 0.05 * 0.95 = 0.14725.
        if (n < 200) table[static_cast<std::size_t>(n)] = x;
    }
    return table;
}

std::vector<FigureText> LogisticCobwebTexts(int steps, long double p) {
    return {{20, 20, QStringLiteral("Logistic equation x(n+1) = p*x(n)*(1-x(n))")},
            {20, 40, QStringLiteral("Iteration steps n = ") + FixedText(steps, 12, 0)},
            {20, 60, QStringLiteral("p = ") + FixedText(p, 12, 3)}};
}

std::vector<FigureText> LogisticSequenceTexts(long double p, long double x0) {
    return {{20, 20, QStringLiteral("Curve of the logistic equation x(n+1) = p*x(n)*(1-x(n))")},
            {20, 40, QStringLiteral("Parameter p = ") + FixedText(p, 12, 2)},
            {20, 60, QStringLiteral("Initial value xo = ") + FixedText(x0, 12, 2)}};
}

}  // namespace kv
