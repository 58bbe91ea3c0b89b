/*
 * Computes sides, height, diagonals, area, perimeter and angles of both quadrilaterals and turns
 * them into positioned text lines, without drawing. The measuring functions fill one record, which
 * the text functions only read; in it alpha is in radians but beta already in degrees. Flat or
 * collapsed figures are handled by fallbacks, among them the caller's previous beta, so the caller
 * has to store the returned beta for its next call.
 */
#include "topics/geometry/graph-topics/TrapezoidFiguresMath.h"

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

QString Number(long double v) { return FixedText(v, 12, 3); }

long double Distance(AxisPoint p, AxisPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The acute angle of the diagonals from the area, 2 A = e f sin(beta); the
// previous value where it cannot be formed.
long double DiagonalAngle(long double area, long double e, long double f, long double previous) {
    // With area 12 and both diagonals 5 the ratio is 24 / 25 = 0.96, which gives about 73.74
    // degrees. A diagonal of length 0 makes the ratio infinite or not a number, and rounding can
    // push that of perpendicular diagonals just over 1; both cases keep the previous angle.
    const long double ratio = 2 * area / (e * f);
    if (!std::isfinite(ratio) || ratio < -1 || ratio > 1) return previous;
    return std::asin(ratio) * 180 / kPi;
}

// A value that cannot be formed for a flat figure falls back to `instead`.
long double Finite(long double v, long double instead) { return std::isfinite(v) ? v : instead; }

// The eight lines fill the rows 20 to 160, so the callers' own lines start at 180.
std::vector<FigureText> PointLines(const CornerQuadrilateralMeasures& m) {
    std::vector<FigureText> lines;
    for (int k = 1; k <= 8; ++k)
        lines.push_back({20, 20 * k, QStringLiteral("Point P") + IntToStr(k) + QStringLiteral(" (") +
                                         Number(m.p[k].x) + QStringLiteral(" / ") + Number(m.p[k].y) + u')'});
    return lines;
}

}  // namespace

// The arcsine measures the lean from the vertical and is added to a right angle. For P1 (0, 0) and
// P3 (3, 4) it is asin(-3 / 5), about -36.87 degrees, so alpha is about 53.13 degrees. Coinciding
// points count as an upright leg, 90 degrees.
long double LegAngle(AxisPoint p1, AxisPoint p3) {
    const long double d = Distance(p1, p3);
    const long double sigma = d == 0 ? 0 : std::asin((p1.x - p3.x) / d);
    return kPi / 2 + sigma;
}

CornerQuadrilateralMeasures MeasureTrapezoid(const AxisPoint (&p)[9], long double previousBeta) {
    CornerQuadrilateralMeasures m;
    for (int k = 0; k < 9; ++k) m.p[k] = p[k];
    m.alpha = LegAngle(p[1], p[3]);
    m.d = Distance(p[1], p[3]);
    m.b = Distance(p[5], p[7]);
    // Height and horizontal sides keep their sign here: P3 below P1 gives a negative h.
    m.h = p[3].y - p[1].y;
    m.a = p[7].x - p[1].x;
    m.c = p[5].x - p[3].x;
    // The left leg from the height and the angle, and the offset of P3 from P1.
    const long double leg = Finite(m.h / std::sin(m.alpha), m.d);
    // Here u is how far P3 lies to the right of P1, negative when it lies to the left. The
    // absolute value keeps rounding from putting a negative number under the root.
    const long double u = p[1].x < p[3].x ? std::sqrt(std::fabs(leg * leg - m.h * m.h)) : p[3].x - p[1].x;
    // For P1 (0, 0), P3 (3, 4), P5 (7, 4) and P7 (12, 0): h = 4, a = 12, c = 4 and u = 3, so e =
    // sqrt(16 + 49), about 8.062, and f = sqrt(16 + 81), about 9.849.
    m.e = std::sqrt(m.h * m.h + (u + m.c) * (u + m.c));
    m.f = std::sqrt(m.h * m.h + (m.a - u) * (m.a - u));
    m.area = (m.a + m.c) * m.h / 2;
    const long double g = m.a - u - m.c;   // offset of the right leg
    m.perimeter = m.a + leg + m.c + std::sqrt(m.h * m.h + g * g);
    m.beta = DiagonalAngle(m.area, m.e, m.f, previousBeta);
    // Taken from the points P2 and P6 themselves, not from (a + c) / 2.
    m.m = std::fabs(p[2].x - p[6].x);
    return m;
}

// Expects the positions read from the pickers. These sit on whole pixels, so b and c, measured on
// their own, can differ slightly from d and a.
CornerQuadrilateralMeasures MeasureParallelogram(const AxisPoint (&q)[9], long double previousBeta) {
    CornerQuadrilateralMeasures m;
    for (int k = 0; k < 9; ++k) m.p[k] = q[k];
    m.d = Distance(q[1], q[3]);
    const long double sigma = m.d == 0 ? 0 : std::asin((q[1].x - q[3].x) / m.d);
    m.alpha = kPi / 2 + sigma;
    m.h = q[3].y - q[1].y;
    m.a = std::fabs(q[1].x - q[7].x);
    m.b = Distance(q[5], q[7]);
    m.c = Distance(q[3], q[5]);
    // With q1 (0, 0), q3 (3, 4) and a = 10 the shift is 0.75 * 4 = 3, so e = sqrt(16 + 169) and f
    // = sqrt(16 + 49).
    if (sigma != 0) {
        // cot(alpha) h is the offset of the upper side against the lower one.
        const long double shift = Finite(std::cos(m.alpha) / std::sin(m.alpha) * m.h, 0);
        m.e = std::sqrt(m.h * m.h + (shift + m.a) * (shift + m.a));
        m.f = std::sqrt(m.h * m.h + (m.a - shift) * (m.a - shift));
    } else {
        // An upright leg makes a rectangle with equal diagonals. Coinciding q1 and q3 also end up
        // here, and both diagonals become a.
        m.e = m.f = std::sqrt(m.d * m.d + m.a * m.a);
    }
    m.area = m.a * m.h;
    m.perimeter = 2 * m.a + 2 * m.d;
    m.beta = DiagonalAngle(m.area, m.e, m.f, previousBeta);
    return m;
}

std::vector<FigureText> TrapezoidResultTexts(const CornerQuadrilateralMeasures& m) {
    std::vector<FigureText> lines = PointLines(m);
    // Only alpha is converted to degrees, because beta is stored in degrees.
    const FigureText more[] = {
        {20, 180, QStringLiteral("Angle alpha = ") + Number(m.alpha * 180 / kPi) + QStringLiteral(" °")},
        {20, 200, QStringLiteral("Side a = ") + Number(m.a)},
        {20, 220, QStringLiteral("Side b = ") + Number(m.b)},
        {20, 250, QStringLiteral("Side c = ") + Number(m.c)},
        {20, 270, QStringLiteral("Side d = ") + Number(m.d)},
        {20, 290, QStringLiteral("Height h = ") + Number(m.h)},
        {20, 310, QStringLiteral("Area A = ") + Number(m.area)},
        {20, 330, QStringLiteral("Perimeter p = ") + Number(m.perimeter)},
        {20, 350, QStringLiteral("Diagonal e = ") + Number(m.e)},
        {20, 370, QStringLiteral("Diagonal f = ") + Number(m.f)},
        {20, 390, QStringLiteral("Diagonal angle beta = ") + Number(m.beta) + QStringLiteral(" °")},
        {20, 410, QStringLiteral("Centre parallel m = ") + Number(m.m)},
    };
    lines.insert(lines.end(), std::begin(more), std::end(more));
    return lines;
}

// There is no line for the centre parallel, since MeasureParallelogram does not set m.m.
std::vector<FigureText> ParallelogramResultTexts(const CornerQuadrilateralMeasures& m) {
    std::vector<FigureText> lines = PointLines(m);
    const FigureText more[] = {
        {20, 180, QStringLiteral("Angle alpha = ") + Number(m.alpha * 180 / kPi) + QStringLiteral(" °")},
        {20, 200, QStringLiteral("Side a = ") + Number(m.a)},
        {20, 220, QStringLiteral("Side b = ") + Number(m.b)},
        {20, 260, QStringLiteral("Side c = ") + Number(m.c)},
        {20, 280, QStringLiteral("Side d = ") + Number(m.d)},
        {20, 300, QStringLiteral("Height ha = ") + Number(m.h)},
        {20, 320, QStringLiteral("Area A = ") + Number(m.area)},
        {20, 340, QStringLiteral("Perimeter p = ") + Number(m.perimeter)},
        {20, 360, QStringLiteral("Diagonal e = ") + Number(m.e)},
        {20, 380, QStringLiteral("Diagonal f = ") + Number(m.f)},
        {20, 400, QStringLiteral("Diagonal angle beta = ") + Number(m.beta) + QStringLiteral(" °")},
    };
    lines.insert(lines.end(), std::begin(more), std::end(more));
    return lines;
}

}  // namespace kv
