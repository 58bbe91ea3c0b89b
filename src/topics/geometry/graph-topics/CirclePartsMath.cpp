/*
 * Derives every measure of the cut circle from the radius and the chord height, then lays the
 * measures out as result lines. The text functions compute nothing themselves, so the figure and
 * its lines agree as long as both get the same CirclePartMeasures.
 */
#include "topics/geometry/graph-topics/CirclePartsMath.h"

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "topics/geometry/graph-topics/FigureResultTexts.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

}  // namespace

// For r = 5 and yc = 3: w = 4, h = 2, s = 8, alpha about 106.26 degrees, segment area about 11.18,
// arc about 9.27 and sector area about 23.18.
CirclePartMeasures MeasureCirclePart(long double r, long double yc) {
    CirclePartMeasures m;
    m.r = r;
    m.yc = yc;
    // With |yc| > r, or 0 / 0, acos yields no number; the angle then becomes 0, and with it w, so
    // A and B coincide on the y axis.
    const long double sigma = 2 * std::acos(yc / r);
    m.centralAngle = std::isfinite(sigma) ? sigma : 0;
    m.w = r * std::sin(m.centralAngle / 2);
    m.h = r - yc;
    // A chord through the centre is the diameter. Setting it directly keeps rounding from pushing
    // s / (2r) just above 1, where asin would fail and alpha drop to 0.
    if (std::fabs(m.h - r) <= 0.0001L) {
        m.s = 2 * r;
        m.alpha = 180;
    } else {
        // Off the circle the chord has no length (and the segment no angle).
        m.s = 2 * std::sqrt(std::max<long double>(0, 2 * m.h * r - m.h * m.h));
        const long double alpha = 2 * std::asin(m.s / (2 * r)) * 180 / kPi;
        m.alpha = std::isfinite(alpha) ? alpha : 0;
    }
    const long double radians = m.alpha * kPi / 180;
    m.segmentArea = (radians - std::sin(radians)) * r * r / 2;
    // Twice the segment plus twice the triangle MAB is twice the sector, and that over r is the
    // arc: (22.36 + 3 * 8) / 5 = 9.27 in the example. A radius of 0 must not reach the division.
    m.arcLength = r == 0 ? 0 : (2 * m.segmentArea + (r - m.h) * m.s) / r;
    m.circleArea = kPi * r * r;
    m.perimeter = 2 * kPi * r;
    m.sectorArea = kPi * r * r * m.alpha / 360;
    return m;
}

// The list order is not the screen order: each line carries its own place, and the sector area
// stands lowest, at 300.
std::vector<FigureText> CircleSegmentResultTexts(const CirclePartMeasures& m, AxisPoint p1, AxisPoint p2) {
    return {
        {20, 20, ResultPoint("P1", p1.x, p1.y)},
        {20, 40, ResultPoint("P2", p2.x, p2.y)},
        {20, 60, ResultPoint("A", -m.w, m.yc)},
        {20, 80, ResultPoint("B", m.w, m.yc)},
        {20, 100, QStringLiteral("Radius r = ") + ResultNumber(m.r)},
        {20, 120, QStringLiteral("Area segment AB = ") + ResultNumber(m.segmentArea) + QStringLiteral(" SU")},
        {20, 300, QStringLiteral("Area sector ABM = ") + ResultNumber(m.sectorArea) + QStringLiteral(" SU")},
        {20, 140, QStringLiteral("Height h = ") + ResultNumber(m.h)},
        {20, 160, QStringLiteral("Angle alpha = ") + ResultNumber(m.alpha) + QStringLiteral(" °")},
        {20, 180, QStringLiteral("Arc length a = ") + ResultNumber(m.arcLength)},
        {20, 200, QStringLiteral("Chord c = ") + ResultNumber(m.s)},
        {20, 220, QStringLiteral("Area circle A = ") + ResultNumber(m.circleArea) + QStringLiteral(" SU")},
        {20, 280, QStringLiteral("Perimeter circle p = ") + ResultNumber(m.perimeter)},
    };
}

// Segment and sector area trade places against the other list. With no P2 line, the rows from A
// down to the chord move up by 20.
std::vector<FigureText> CircleSectorResultTexts(const CirclePartMeasures& m, AxisPoint p) {
    return {
        {20, 20, ResultPoint("P", p.x, p.y)},
        {20, 40, ResultPoint("A", -m.w, m.yc)},
        {20, 60, ResultPoint("B", m.w, m.yc)},
        {20, 80, QStringLiteral("Radius r = ") + ResultNumber(m.r)},
        {20, 300, QStringLiteral("Area segment AB = ") + ResultNumber(m.segmentArea) + QStringLiteral(" SU")},
        {20, 100, QStringLiteral("Area sector ABM = ") + ResultNumber(m.sectorArea) + QStringLiteral(" SU")},
        {20, 120, QStringLiteral("Height h = ") + ResultNumber(m.h)},
        {20, 140, QStringLiteral("Angle alpha = ") + ResultNumber(m.alpha) + QStringLiteral(" °")},
        {20, 160, QStringLiteral("Arc length a = ") + ResultNumber(m.arcLength)},
        {20, 180, QStringLiteral("Chord c = ") + ResultNumber(m.s)},
        {20, 260, QStringLiteral("Area circle A = ") + ResultNumber(m.circleArea) + QStringLiteral(" SU")},
        {20, 280, QStringLiteral("Circle perimeter p = ") + ResultNumber(m.perimeter)},
    };
}

}  // namespace kv
