/*
 * Derives the measures of a regular polygon from its edge count and one given radius, then turns
 * them into text rows with fixed pixel positions. The second function relies on the struct filled
 * by the first and computes the remaining values, such as angles and diagonals, itself.
 */
#include "topics/geometry/graph-topics/PolygonFigureMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;

QString Number(long double v) { return FixedText(v, 12, 3); }

QString Whole(long double v) { return IntToStr(static_cast<std::int64_t>(Round(v))); }

}  // namespace

RegularPolygonMeasures MeasureRegularPolygon(int n, long double g, bool insideCircle) {
    RegularPolygonMeasures m;
    m.n = n;
    // Half the central angle of one edge in radians: six edges give 30 degrees. It divides by n,
    // so n must not be 0.
    const long double half = 180.0L / n * kPi / 180;
    // The radii are linked by r = R cos(half). With n = 4 and g = 5 the inner polygon has r =
    // 3.536, the outer one R = 7.071.
    if (insideCircle) {
        m.circumradius = g;
        m.inradius = g * std::cos(half);
    } else {
        m.inradius = g;
        m.circumradius = g / std::cos(half);
    }
    m.side = 2 * m.circumradius * std::sin(half);
    // Check with the inner square of g = 5: side 7.071, its square 50, tan(half) 1, area 50.
    m.area = m.side * m.side * n / (4 * std::tan(half));
    return m;
}

std::vector<ResultLine> RegularPolygonResultLines(const RegularPolygonMeasures& m, long double cx, long double cy) {
    // Floating point on purpose: seven edges give an interior angle of 128.571, which integer
    // division would cut.
    const long double n = m.n;
    // Taken from the inradius in both cases, so the error line is the share of the polygon outside
    // its incircle, 21.46 % for a square.
    const long double circleArea = kPi * m.inradius * m.inradius;
    return {
        {20, QStringLiteral("Count of edges n = ") + IntToStr(m.n)},
        {40, QStringLiteral("Inradius r = ") + Number(m.inradius)},
        {60, QStringLiteral("Circumradius R = ") + Number(m.circumradius)},
        {80, QStringLiteral("Side s = ") + Number(m.side)},
        {100, QStringLiteral("Interior angle phi = ") + Number((n - 2) * 180 / n) + QStringLiteral(" °")},
        {120, QStringLiteral("Area A = ") + Number(m.area) + QStringLiteral(" SU")},
        {140, QStringLiteral("Sum of angles = ") + Whole((2 * n - 4) * 90) + QStringLiteral(" °")},
        {160, QStringLiteral("Sum of diagonals = ") + Whole(n * (n - 3) / 2)},
        {180, QStringLiteral("Perimeter p = ") + Number(n * m.side)},
        {200, QStringLiteral("Centre point C (") + Number(cx) + QStringLiteral(" / ") + Number(cy) + u')'},
        {260, QStringLiteral("Area of circle Ac = ") + Number(circleArea) + QStringLiteral(" SU")},
        {280, QStringLiteral("Error = ") + Number(100 - (circleArea / m.area) * 100) + QStringLiteral(" %")},
    };
}

}  // namespace kv
