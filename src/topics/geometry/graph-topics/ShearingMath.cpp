/*
 * Derives the strips, the inclination angle and the result lines from the corner C alone and keeps
 * no state. Strips and angle both divide by the height of C, so each tests it for zero first.
 */
#include "topics/geometry/graph-topics/ShearingMath.h"

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "topics/geometry/graph-topics/FigureResultTexts.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

}  // namespace

std::vector<ShearStrip> ShearStrips(AxisPoint c, int n) {
    std::vector<ShearStrip> strips;
    if (c.y == 0 || n < 1) return strips;
    // Each strip is shifted by the slant of the side D C over its height.
    const long double t = std::atan((c.x - 4) / c.y);
    const long double alpha0 = kPi / 2 - t;
    const long double h = c.y / n;
    // tan(pi/2 - t) is 1 / tan(t), so dx comes to (c.x - 4) / n. For C = (6, 4) and n = 4, h is 1,
    // dx is 0.5 and the left edges are -4, -3.5, -3 and -2.5. With C below the axis h is negative,
    // and top lies under bottom.
    const long double dx = h / std::tan(alpha0);
    for (int i = 1; i <= n; ++i) {
        const long double left = (i - 1) * dx - 4, top = i * h;
        strips.push_back({left, left + 8, top - h, top});
    }
    return strips;
}

bool ShearAngle(AxisPoint c, long double& degrees) {
    if (c.y == 0) return false;
    const long double t = std::atan((c.x - 4) / c.y);
    // C = (6, 4) gives 90 - 26.6 = 63.4 degrees, C = (6, -4) gives 270 + 26.6 = 296.6.
    degrees = ((c.y >= 0 ? kPi / 2 : 3 * kPi / 2) - t) * 180 / kPi;
    return true;
}

std::vector<FigureText> ShearingResultTexts(AxisPoint c) {
    // Shearing keeps width and height, so one area serves all three lines; c.y = -3 gives 24.
    const long double area = std::fabs(c.y) * 8;
    std::vector<FigureText> lines{
        {20, 20, QStringLiteral("Height rectangle h = ") + ResultNumber(std::fabs(c.y))},
        {20, 40, QStringLiteral("Width rectangle b = ") + ResultNumber(8)},
        {20, 80, QStringLiteral("Area of blue rectangle A = ") + ResultNumber(area) + QStringLiteral(" SU")},
        {20, 100, QStringLiteral("Compl. area of yellow rectangles A = ") + ResultNumber(area) + QStringLiteral(" SU")},
        {20, 120, QStringLiteral("Area parallelogram A = ") + ResultNumber(area) + QStringLiteral(" SU")},
        {20, 160, ResultPoint("A", -4, 0)},
        {20, 180, ResultPoint("B", c.x - 8, c.y)},
        {20, 200, ResultPoint("C", c.x, c.y)},
        {20, 220, ResultPoint("D", 4, 0)},
    };
    long double alpha = 0;
    if (ShearAngle(c, alpha))
        lines.push_back({20, 260, QStringLiteral("Inclination angle alpha = ") + ResultNumber(alpha) + QStringLiteral(" °")});
    return lines;
}

}  // namespace kv
