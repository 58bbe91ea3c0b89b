/*
 * Fits a parabola through three points, builds straight lines in the same Quadratic form with a
 * zero square term, and lays out the result texts. The fit comes first, because without a parabola
 * there is nothing to lay out. The texts combine that parabola with lists and formulas already
 * worked out by the caller. No state is kept between calls.
 */
#include "topics/algebra/ParabolaThreePointsMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

std::optional<Quadratic> ParabolaThroughPoints(const long double x[3], const long double y[3]) {
    const long double x1 = x[0], x2 = x[1], x3 = x[2], y1 = y[0], y2 = y[1], y3 = y[2];
    const long double d1 = x2 * x2 * x3 - x1 * x1 * x3 + x1 * x1 * x2 - x2 * x2 * x1 + x3 * x3 * x1 - x3 * x3 * x2;
    const long double d2 = (x1 * x1 + x2 * x3 - x2 * x1 - x3 * x1) * (x2 - x3);
    // For x = 0, 1, 2 both forms give -2 and the fit goes on; for 0, 0.01, 0.02 the product is
    // only 0.000002 in size and there is no parabola. The negation turns NaN away too.
    if (!(std::fabs(d1) >= 0.00001L) || !(std::fabs(d2) >= 0.00001L)) return std::nullopt;
    const long double d = (x1 - x2) * (x1 - x3) * (x2 - x3);
    Quadratic q;
    // For (0,0), (1,1), (2,4), d is -2 and a = (-4 + 2) / -2 = 1. Points on one straight line are
    // accepted and give a = 0, up to rounding.
    q.a = (x1 * (y3 - y2) + x2 * (y1 - y3) + x3 * (y2 - y1)) / d;
    q.b = (x1 * x1 * (y2 - y3) + x2 * x2 * (y3 - y1) + x3 * x3 * (y1 - y2)) / d;
    q.c = (x1 * x1 * (x2 * y3 - x3 * y2) + x2 * x2 * (x3 * y1 - x1 * y3) + x3 * x3 * (x1 * y2 - x2 * y1)) / d;
    return q;
}

Quadratic SlopeLineThrough(long double x4, long double y4, long double slope) {
    return {0, slope, y4 - slope * x4};
}

Quadratic TwoPointLineThrough(long double x4, long double y4, long double x5, long double y5) {
    // The exact comparison keeps the division away from zero.
    const long double slope = x5 == x4 ? 10000 : (y5 - y4) / (x5 - x4);
    return SlopeLineThrough(x4, y4, slope);
}

ThreePointsBlock ParabolaThreePointsTexts(const Quadratic& parabola, int slopePosition, ThreePointsLine line,
                                          bool verticalLine, const ParabolaLineAnalysis& a) {
    ThreePointsBlock block;
    int style = 1;
    auto add = [&](int y, const QString& text) { block.texts.push_back({{20, y, text}, style}); };
    int k = 0;
    add(20, QStringLiteral("f1(x) = ") + a.firstQuadratic);
    if (a.firstFunction)
        for (const QString& row : *a.firstFunction) add(20 * ++k + 20, row);
    if (slopePosition != 0) {
        const long double area = AreaBetweenRoots(parabola, a.roots[0], a.roots[1]);
        add(20 * k + 20,
            QStringLiteral("Area between x-axis and parabola I = ") + FixedText(area, 12, 3) + QStringLiteral(" SU"));
        ++k;
    }
    k += 2;
    // Returning here leaves secondKeyY at 0, which tells the caller to draw no second stroke.
    if (line == ThreePointsLine::None || (line == ThreePointsLine::TwoPoint && verticalLine)) return block;
    style = 2;
    // The stroke lies 5 pixels below the y of its text, as for f1 with 25 and 20. With k = 4, f2
    // stands at 88, its stroke at 93 and its rows at 108, 128 and so on.
    block.secondKeyY = 20 * k + 13;
    add(20 * k + 8, QStringLiteral("f2(x) = ") + a.secondQuadratic);
    if (a.secondFunction)
        for (qsizetype j = 0; j < a.secondFunction->size(); ++j) {
            if (j > 0) ++k;
            add(20 * k + 28, a.secondFunction->at(j));
        }
    ++k;
    style = 0;
    if (a.intersections)
        for (const QString& row : *a.intersections) add(20 * ++k + 40, row);
    return block;
}

}  // namespace kv
