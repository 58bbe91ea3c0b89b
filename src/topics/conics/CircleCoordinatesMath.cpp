/*
 * Computes the point on a circle from two slider positions and writes its values as text.
 * CircleCoordinatesOf fills the struct that CircleCoordinatesTexts then reads, so the formula
 * lines show the same numbers as the computed point; CirclePointLabel works on a single point and
 * needs no struct. Numbers pass through Fixed, which gives three decimals unless the caller asks
 * for another count.
 */
#include "topics/conics/CircleCoordinatesMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "topics/vectors/VectorFiguresMath.h"

namespace kv {

namespace {

QString Fixed(long double v, int decimals = 3) { return FixedText(v, 12, decimals); }

}  // namespace

CircleCoordinates CircleCoordinatesOf(CirclePoint m, int radiusPosition, int degrees) {
    CircleCoordinates c;
    c.m = m;
    c.r = radiusPosition / 10.0L;
    c.degrees = degrees;
    // The angle is measured from the downward vertical: turned back by a
    // quarter turn, the point lies at (cos phi, sin phi) from M.
    const long double turned = degrees * std::numbers::pi_v<long double> / 180 - std::numbers::pi_v<long double> / 2;
    // Position 60 at 0 degrees gives r = 6 and turned = -pi/2, whose sine is -1 and cosine 0, so P
    // lies at (xm + 6, ym).
    c.p = {m.x - c.r * std::sin(turned), m.y + c.r * std::cos(turned)};
    c.arcRadius = c.r > 1 ? 1.0L : 0.4L;
    return c;
}

QStringList CircleCoordinatesTexts(const CircleCoordinates& c) {
    // The angle is a whole number of degrees, so it is written without decimals.
    const QString phi = Fixed(c.degrees, 0);
    return {
        QStringLiteral("r = ") + Fixed(c.r, 1),
        CircleAngleText(c.degrees),
        QStringLiteral("x = ") + Fixed(std::fabs(c.p.x - c.m.x)),
        QStringLiteral("y = ") + Fixed(std::fabs(c.p.y - c.m.y)),
        QStringLiteral("P (") + Fixed(c.p.x) + QStringLiteral(" / ") + Fixed(c.p.y) + u')',
        QStringLiteral("M (") + Fixed(c.m.x) + QStringLiteral(" / ") + Fixed(c.m.y) + u')',
        QStringLiteral("  = ") + Fixed(c.m.x, 2) + u'+' + Fixed(c.r, 2) + QStringLiteral("*cos(") + phi +
            QStringLiteral("°) = ") + Fixed(c.p.x),
        QStringLiteral("  = ") + Fixed(c.m.y, 2) + u'+' + Fixed(c.r, 2) + QStringLiteral("*sin(") + phi +
            QStringLiteral("°) = ") + Fixed(c.p.y),
    };
}

QString CirclePointLabel(const char16_t* name, CirclePoint at, bool coordinates) {
    const QString text = QString::fromUtf16(name);
    if (!coordinates) return text;
    return text + QStringLiteral(" (") + Fixed(at.x, 2) + QStringLiteral(" / ") + Fixed(at.y, 2) + u')';
}

}  // namespace kv
