// The lines of triangles and rectangles.
#include <cmath>
#include <limits>

#include "core/formula/FormulaText.h"
#include "graph2d/state/TopicPoints.h"
#include "objects2d/analysis/AnalysisText.h"

namespace kv {

namespace {

constexpr long double kPi = 3.1415926535897932385L;
// Degrees per radian: multiplying by it gives degrees, dividing gives radians.
constexpr long double kDegrees = 180 / kPi;

// A quotient that is 0 where the divisor is, for the values of a triangle
// whose sides have collapsed.
long double Quotient(long double a, long double b) { return b == 0 ? 0 : a / b; }

}  // namespace

// Writes the corners, and with detailed set everything derived from the three side lengths. Side a
// joins P1 and P2, b joins P1 and P3, c joins P2 and P3, so alpha, opposite a, lies at P3, beta at
// P2 and gamma at P1. The corners (0,0), (3,0), (0,4) serve as the example below: a = 3, b = 4, c
// = 5.
void AppendTriangleLines(QStringList& out, const TDreieck& r, bool detailed) {
    const long double x1 = r.X1, y1 = r.Y1, x2 = r.X2, y2 = r.Y2, x3 = r.X3, y3 = r.Y3;
    out << QStringLiteral("P1 ") + PointText(x1, y1) + QStringLiteral("   P2 ") + PointText(x2, y2) +
               QStringLiteral("   P3 ") + PointText(x3, y3);
    if (!detailed) return;
    const long double a = Distance(x1, y1, x2, y2), b = Distance(x1, y1, x3, y3), c = Distance(x2, y2, x3, y3);
    const struct {
        const char16_t* Label;
        long double Angle;
    } inclinations[] = {
        {u"Angle of inclination side a = P1-P2 = ", Inclination(x1, y1, x2, y2)},
        {u"Angle of inclination side b = P1-P3 = ", Inclination(x1, y1, x3, y3)},
        {u"Angle of inclination side c = P2-P3 = ", Inclination(x2, y2, x3, y3)},
    };
    // An angle that is not finite drops its whole line, where Num would have written "-".
    for (const auto& line : inclinations)
        if (std::isfinite(line.Angle)) out << QString::fromUtf16(line.Label) + Num(line.Angle) + QStringLiteral(" °");

    // A side of length 0 leaves the angles at 0.
    long double alpha = 0, beta = 0, gamma = 0;
    // Both products are nonzero only if all three sides are, so neither division below meets a
    // zero.
    if (b * c != 0 && a * c != 0) {
        // Law of cosines. In the example alpha is the arc cosine of (9 - 16 - 25) / -40 = 0.8,
        // about 36.87 degrees, and beta that of 0.6, about 53.13.
        alpha = ClampedArcCos((a * a - b * b - c * c) / (-2 * b * c)) * kDegrees;
        beta = ClampedArcCos((b * b - a * a - c * c) / (-2 * a * c)) * kDegrees;
        // Taken as the remainder, so the three angles add up to 180 despite rounding.
        gamma = 180 - alpha - beta;
    }
    auto sine = [](long double deg) { return std::sin(deg / kDegrees); };
    auto cosine = [](long double deg) { return std::cos(deg / kDegrees); };
    // Half of c times b times the sine of the angle between them: 0.6 * 2.5 * 4 = 6. With a
    // collapsed side alpha is 0 and so is the area.
    const long double area = sine(alpha) * (c * 0.5L) * b;
    const long double p = a + b + c, s = p / 2;
    // Heron's product, the square of the area: 6 * 3 * 2 * 1 = 36. Rounding can push it slightly
    // below zero for nearly flat triangles, hence fabs before each root.
    const long double heron = s * (s - a) * (s - b) * (s - c);
    // s is 0 when all corners coincide. In the example the inradius is 6 / 6 = 1.
    const long double inradius = s == 0 ? 0 : std::sqrt(std::fabs(heron)) / s;
    // Corners on one line have no circumscribed circle.
    const long double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    // d is four times the signed area, 24 in the example, and 0 for corners on one line. The
    // infinity then reaches Num, which writes "-". Otherwise the example gives 60 / (4 * 6) = 2.5.
    const long double circumradius =
        d == 0 ? std::numeric_limits<long double>::infinity() : a * b * c / (4 * std::sqrt(std::fabs(heron)));
    const long double ma = 0.5L * std::sqrt(std::fabs(2 * (b * b + c * c) - a * a));
    const long double mb = 0.5L * std::sqrt(std::fabs(2 * (a * a + c * c) - b * b));
    const long double mc = 0.5L * std::sqrt(std::fabs(2 * (a * a + b * b) - c * c));
    // The bisector of alpha is 2bc / (b + c) times the cosine of half the angle. Quotient covers
    // two sides that are both 0.
    const long double ba = cosine(alpha / 2) * Quotient(2 * b * c, b + c);
    const long double bb = cosine(beta / 2) * Quotient(2 * a * c, a + c);
    const long double bc = cosine(gamma / 2) * Quotient(2 * a * b, a + b);
    // Each altitude stands on the side it is named after: 4, 3 and 2.4 in the example.
    const long double ha = sine(beta) * c, hb = sine(alpha) * c, hc = sine(alpha) * b;
    out << QStringLiteral("Side lengths :  a = P1-P2 = ") + Num(a) + QStringLiteral("  b  = P1-P3 = ") + Num(b) +
               QStringLiteral("  c = P2-P3 = ") + Num(c);
    out << QStringLiteral("Angle : alpha = ") + Num(alpha) + QStringLiteral(" °  beta = ") + Num(beta) +
               QStringLiteral(" °  gamma = ") + Num(gamma) + QStringLiteral(" °");
    out << QStringLiteral("Medians : ma = ") + Num(ma) + QStringLiteral("  mb = ") + Num(mb) + QStringLiteral("  mc = ") +
               Num(mc);
    out << QStringLiteral("Bisectors : ba = ") + Num(ba) + QStringLiteral("  bb = ") + Num(bb) +
               QStringLiteral("  bc = ") + Num(bc);
    out << QStringLiteral("Altitudes : ha = ") + Num(ha) + QStringLiteral("  hb = ") + Num(hb) +
               QStringLiteral("  hc = ") + Num(hc);
    out << QStringLiteral("Area A = ") + Num(area) + QStringLiteral("  Perimeter p = ") + Num(p) +
               QStringLiteral("  Inradius r = ") + Num(inradius) + QStringLiteral("  Circumradius R = ") +
               Num(circumradius);
    // Shared state outside the written lines. It is set before the early return below, so flat
    // triangles update it too, but a call without detailed leaves the old value.
    TriangleHalfPerimeter = static_cast<double>(s);

    // Centroid: the mean of the corners. Orthocentre: P1 + P2 + P3 - 2U with
    // U the centre of the circumscribed circle; corners on one line have
    // neither circle nor orthocentre, and the line is left out.
    if (d == 0) return;
    // Squared distances of the corners from the world origin, from which U follows. The example
    // has q = 0, 9, 16 and U = (1.5, 2), so the orthocentre is (3 - 3, 4 - 4) = (0, 0), the corner
    // with the right angle.
    const long double q1 = x1 * x1 + y1 * y1, q2 = x2 * x2 + y2 * y2, q3 = x3 * x3 + y3 * y3;
    const long double ux = (q1 * (y2 - y3) + q2 * (y3 - y1) + q3 * (y1 - y2)) / d;
    const long double uy = (q1 * (x3 - x2) + q2 * (x1 - x3) + q3 * (x2 - x1)) / d;
    const long double hx = x1 + x2 + x3 - 2 * ux, hy = y1 + y2 + y3 - 2 * uy;
    out << QStringLiteral("Centroid C ") + PointText((x1 + x2 + x3) / 3, (y1 + y2 + y3) / 3) +
               QStringLiteral("   Orthocenter O ") + PointText(hx, hy);
}

// Members holds indices into all, with the root last, so it must not be empty and Position must
// lie within it.
void AppendRectangleLines(QStringList& out, const std::vector<TRechteck>& all, const MemberContext& m) {
    const TRechteck& r = all[static_cast<std::size_t>(m.Members[m.Position])];
    out << QStringLiteral("Relation points P1 ") + PointText(r.X1, r.Y1) + QStringLiteral("   P2 ") +
               PointText(r.X2, r.Y2);
    if (!m.Detailed) return;
    // The sides of the root, then scaled by every stretching and similarity
    // from the root down to this member.
    const TRechteck& root = all[static_cast<std::size_t>(m.Members.back())];
    // The relation points are opposite corners of an axis-parallel root: (1,1) and (4,3) give
    // sides 3 and 2.
    long double a = std::fabs(static_cast<long double>(root.X1) - root.X2);
    long double b = std::fabs(static_cast<long double>(root.Y1) - root.Y2);
    // The test uses k before the decrement, so the body runs from the last index down to Position
    // inclusive: with three members and Position 1 it visits 2, then 1.
    for (std::size_t k = m.Members.size(); k-- > m.Position;) {
        const TRechteck& member = all[static_cast<std::size_t>(m.Members[k])];
        const QString code = member.OperationCode.Value();
        // Operations other than these two keep the factor 1 and so the side lengths. The two codes
        // store their factor at different parameter indices.
        long double factor = 1;
        if (code == QLatin1String("S")) factor = member.OperationParams[3];
        else if (code == QLatin1String("DS")) factor = member.OperationParams[4];
        // A negative factor must not make a side negative. Sides 3 and 2 with factors -2 and 0.5
        // become 6 and 4, then 3 and 2 again.
        a *= std::fabs(factor);
        b *= std::fabs(factor);
    }
    const long double e = std::sqrt(a * a + b * b);
    out << QStringLiteral("P1 ") + PointText(r.X1, r.Y1) + QStringLiteral("   P2 ") + PointText(r.X2, r.Y2) +
               QStringLiteral("   P3 ") + PointText(r.X3, r.Y3) + QStringLiteral("   P4 ") + PointText(r.X4, r.Y4);
    out << QStringLiteral("Self rotation angle alpha = ") + Num(r.OperationParams[2]) + QStringLiteral(" °");
    out << QStringLiteral("Sides   a =  ") + Num(a) + QStringLiteral("  b =  ") + Num(b);
    out << QStringLiteral("Diagonal length  e =  ") + Num(e);
    out << QStringLiteral("Area A =  ") + Num(a * b) + QStringLiteral("  Perimeter p =  ") + Num(2 * a + 2 * b);
}

}  // namespace kv
