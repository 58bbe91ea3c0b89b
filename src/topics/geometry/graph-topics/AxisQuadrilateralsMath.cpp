/*
 * Measures the deltoid and the rectangle and formats the figures as positioned text lines. Each
 * shape has a measuring function that fills a plain struct and a text function that reads only
 * that struct, so measuring comes first. Angles stay in radians for the deltoid and are converted
 * when written, while the rectangle's diagonal angle is stored in degrees. Degenerate shapes get
 * fixed fallback angles, which keeps NaN out of the angle lines.
 */
#include "topics/geometry/graph-topics/AxisQuadrilateralsMath.h"

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

QString Number(long double v) { return FixedText(v, 12, 3); }

QString PointText(const char* name, AxisPoint p) {
    return QStringLiteral("Point ") + QLatin1String(name) + QStringLiteral(" (") + Number(p.x) +
           QStringLiteral(" / ") + Number(p.y) + u')';
}

long double Distance(AxisPoint p, AxisPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The half angle at a vertex on the x axis whose side to D has this length.
long double HalfAngle(long double height, long double side) {
    // A side of length 0 would divide by zero. A ratio that rounding pushes past 1 makes asin
    // return NaN, and the finite test below turns that into 0 too.
    if (side == 0) return 0;
    const long double angle = std::asin(height / side);
    return std::isfinite(angle) ? angle : 0;
}

}  // namespace

DeltoidMeasures MeasureDeltoid(AxisPoint p1, AxisPoint p2, AxisPoint p3, AxisPoint p4) {
    DeltoidMeasures m;
    m.A = p1;
    m.D = p2;
    m.C = p3;
    m.B = p4;
    // The y of D serves as the height of the right triangle, which holds only with A and C on the
    // x axis.
    m.halfAlpha = HalfAngle(p2.y, Distance(p1, p2));
    m.halfBeta = HalfAngle(p2.y, Distance(p3, p2));
    m.a = Distance(p1, p2);
    m.b = Distance(p3, p4);
    m.e = p3.x - p1.x;
    m.f = p2.y - p4.y;
    m.perimeter = 2 * m.a + 2 * m.b;
    // Half the product of the diagonals is valid because they are perpendicular. A(-2, 0), D(0,
    // 3), C(6, 0) and B(0, -3) give e = 8, f = 6 and an area of 24.
    m.area = m.e * m.f / 2;
    return m;
}

std::vector<FigureText> DeltoidResultTexts(const DeltoidMeasures& m) {
    const long double degrees = 180 / kPi;
    return {
        {20, 20, PointText("A", m.A)},
        {20, 40, PointText("B", m.B)},
        {20, 60, PointText("C", m.C)},
        {20, 80, PointText("D", m.D)},
        {20, 100, QStringLiteral("Side a = ") + Number(m.a)},
        {20, 120, QStringLiteral("Side b = ") + Number(m.b)},
        {20, 140, QStringLiteral("Angle alpha = ") + Number(2 * m.halfAlpha * degrees) + QStringLiteral(" °")},
        {20, 160, QStringLiteral("Angle beta = ") + Number(2 * m.halfBeta * degrees) + QStringLiteral(" °")},
        {20, 180, QStringLiteral("Area A = ") + Number(m.area)},
        {20, 200, QStringLiteral("Perimeter p = ") + Number(m.perimeter)},
        {20, 260, QStringLiteral("Diagonal e = ") + Number(m.e)},
        {20, 280, QStringLiteral("Diagonal f = ") + Number(m.f)},
        // The diagonals of a deltoid are always perpendicular.
        {20, 300, QStringLiteral("Diagonal angle gamma = ") + FixedText(90, 12, 0) + QStringLiteral(" °")},
    };
}

RectangleMeasures MeasureRectangle(long double x1, long double x3, long double y2, long double y4) {
    RectangleMeasures m{x1, x3, y2, y4};
    m.a = x3 - x1;
    m.b = y2 - y4;
    m.e = std::sqrt(m.a * m.a + m.b * m.b);
    m.area = m.a * m.b;
    m.perimeter = 2 * m.a + 2 * m.b;
    // sin and cos of the diagonal angle from 2 A / (e f); a rectangle without
    // diagonals (a point) keeps 90.
    const long double ratio = 2 * m.area / (m.e * m.e);
    // asin alone cannot exceed 90 degrees, so an upright rectangle takes acos plus 90. Sides 4 and
    // 3 give a ratio of 0.96 and 73.74 degrees; sides 3 and 4 give 16.26 + 90 = 106.26.
    const long double gamma =
        m.a >= m.b ? std::asin(ratio) * 180 / kPi : (std::acos(ratio) + kPi / 2) * 180 / kPi;
    // This also catches a square whose ratio rounds to just above 1, where 90 is the exact answer.
    m.gamma = std::isfinite(gamma) ? gamma : 90;
    return m;
}

std::vector<FigureText> RectangleResultTexts(const RectangleMeasures& m) {
    return {
        {20, 20, PointText("A", {m.x1, m.y4})},
        {20, 40, PointText("B", {m.x3, m.y4})},
        {20, 60, PointText("C", {m.x3, m.y2})},
        {20, 80, PointText("D", {m.x1, m.y2})},
        {20, 100, QStringLiteral("Side a = ") + Number(m.a)},
        {20, 120, QStringLiteral("Side b = ") + Number(m.b)},
        {20, 140, QStringLiteral("Area A = ") + Number(m.area)},
        {20, 160, QStringLiteral("Perimeter p = ") + Number(m.perimeter)},
        {20, 180, QStringLiteral("Diagonal e = ") + Number(m.e)},
        {20, 200, QStringLiteral("Diagonal f = ") + Number(m.e)},
        {20, 220, QStringLiteral("Diagonal angle gamma = ") + Number(m.gamma) + QStringLiteral(" °")},
    };
}

}  // namespace kv
