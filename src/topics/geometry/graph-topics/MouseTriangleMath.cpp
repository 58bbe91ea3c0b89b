/*
 * Computes the measures of the triangle from its three corners and formats them as text lines.
 * ComputeMouseTriangle works in stages that build on each other: sides, angles, heights, then the
 * feet of the special lines, from these the incentre and circumcentre, and last the excircles,
 * which need the incentre, the bisector feet and the area. A collapsed triangle leaves after the
 * heights, with the later fields still 0. Lines are kept as slope and intercept, so vertical ones
 * are handled by a very steep slope. The excircle centres go through the shared arrays of the
 * linear solver, which each call overwrites.
 */
#include "topics/geometry/graph-topics/MouseTriangleMath.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "core/numeric/LinearSolvers.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegrees = 180 / kPi;
constexpr long double kSteepSlope = 1e10;   // stands in for the slope of a vertical line

TrianglePoint Mid(TrianglePoint p, TrianglePoint q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }
long double Distance(TrianglePoint p, TrianglePoint q) { return std::hypot(q.x - p.x, q.y - p.y); }

// Points with the same x, including coinciding ones, get the steep slope. Through (1, 2) and (3,
// 6) the slope is 2 and the intercept 0.
SlopeLine Through(TrianglePoint p, TrianglePoint q) {
    const long double m = q.x == p.x ? kSteepSlope : (q.y - p.y) / (q.x - p.x);
    return {m, p.y - m * p.x};
}

// The crossing of two lines; parallel lines cross at x = 0.
TrianglePoint Crossing(SlopeLine l1, SlopeLine l2) {
    const long double x = l1.m == l2.m ? 0 : (l2.k - l1.k) / (l1.m - l2.m);
    return {x, l1.m * x + l1.k};
}

// The crossing of two lines as the shared linear solver finds it: the rows
// (m1, 1) and (m2, 1) with the right side (-k1, -k2) give (x, -y).
TrianglePoint SolvedCrossing(SlopeLine l1, SlopeLine l2) {
    // The line y = m * x + k is rewritten as m * x + 1 * (-y) = -k, which is why the second
    // unknown comes back negated. The arrays are filled from index 1 and hold double, so the long
    // double precision ends here.
    LinSysMatrix[1][1] = static_cast<double>(l1.m);
    LinSysMatrix[1][2] = 1;
    LinSysMatrix[2][1] = static_cast<double>(l2.m);
    LinSysMatrix[2][2] = 1;
    LinSysRhs[1] = static_cast<double>(-l1.k);
    LinSysRhs[2] = static_cast<double>(-l2.k);
    SolveLinearSystem(2, LinSysMatrix, LinSysRhs, LinSysSolution);
    return {LinSysSolution[1], -static_cast<long double>(LinSysSolution[2])};
}

// Compares the formatted text rather than the number, so the limit matches what the values block
// shows; both decimal marks are accepted.
bool ShowsAsZero(long double h) {
    const QString text = FixedText(h, 12, 3);
    return text == QStringLiteral("0,000") || text == QStringLiteral("0.000");
}

// Rounding can push a difference of squares slightly below 0 when a foot falls on a corner; it
// then counts as distance 0.
long double RootOrZero(long double radicand) { return radicand < 0 ? 0 : std::sqrt(radicand); }

// The foot of an altitude found from the corner `from` along the side to
// `to`, at the distance d: towards `to` while the angle at `from` is at most
// 90 degrees, away from it otherwise. The offset v points along the side's
// direction angle, to the right (up for a vertical side), so the sense comes
// from the x order of the two points, for a vertical side from their y order.
TrianglePoint FootAlong(TrianglePoint from, TrianglePoint to, long double d, long double angleAtFrom) {
    const long double theta = SideDirection(from, to) / kDegrees;
    const TrianglePoint v{d * std::cos(theta), d * std::sin(theta)};
    const bool toBehind = to.x == from.x ? to.y <= from.y : to.x <= from.x;
    // From (4, 0) to (0, 0) with d = 1 the offset is (1, 0) and the target lies behind. At 60
    // degrees the offset is subtracted, giving (3, 0) towards the target; at 120 degrees it is
    // added, giving (5, 0) away from it.
    const bool back = toBehind == (angleAtFrom <= 90);
    return back ? TrianglePoint{from.x - v.x, from.y - v.y} : TrianglePoint{from.x + v.x, from.y + v.y};
}

// The direction angle of the way from p to q, in 0 .. 2 pi.
long double TravelAngle(TrianglePoint p, TrianglePoint q) {
    long double length = Distance(p, q);
    // Coinciding points would divide by 0; the tiny length makes the quotient 0 instead.
    if (length == 0) length = 1e-10L;
    const long double u = std::clamp((p.x - q.x) / length, -1.0L, 1.0L);
    // The arc cosine covers only half a turn, so the y order picks the half: straight up gives pi
    // / 2, straight down 3 pi / 2. A way exactly to the right gives 2 pi, not 0.
    return p.y >= q.y ? kPi + std::acos(u) : kPi - std::acos(u);
}

// The outer bisector at `corner`, between the way in from `before` and the
// way out to `after`.
SlopeLine OuterBisector(TrianglePoint before, TrianglePoint corner, TrianglePoint after) {
    // The mean of both travel directions runs along the outer bisector. Going from (0, 0) over (1,
    // 0) to (1, 1) the angles are 360 and 90 degrees, their mean 225, a line of slope 1. Where the
    // angles straddle the zero direction the mean is turned by half a circle, which is still the
    // same line.
    const long double mean = (TravelAngle(before, corner) + TravelAngle(corner, after)) / 2;
    return Through(corner, {corner.x + std::cos(mean), corner.y + std::sin(mean)});
}

}  // namespace

// Swapping p and q gives the same angle, as only the slope counts; FootAlong therefore has to find
// the sense from the point order.
long double SideDirection(TrianglePoint p, TrianglePoint q) {
    if (q.x == p.x) return 90;
    return std::atan((q.y - p.y) / (q.x - p.x)) * kDegrees;
}

SlopeLine PerpendicularBisector(TrianglePoint p, TrianglePoint q) {
    const TrianglePoint m = Mid(p, q);
    long double slope = kSteepSlope;   // a horizontal side has a vertical bisector
    // This is -1 divided by the slope of the side, written with angles: a side at 45 degrees gives
    // -1.
    if (q.y != p.y) slope = -std::tan((90 - SideDirection(p, q)) / kDegrees);
    // Placed last so that coinciding points end with slope 0 instead of the steep one.
    if (q.x == p.x) slope = 0;
    return {slope, m.y - slope * m.x};
}

MouseTriangle ComputeMouseTriangle(TrianglePoint A, TrianglePoint B, TrianglePoint C) {
    MouseTriangle t;
    t.A = A;
    t.B = B;
    t.C = C;
    long double a = Distance(B, C), b = Distance(C, A), c = Distance(A, B);
    const long double cosAlpha = (b * b + c * c - a * a) / (2 * b * c);
    const long double cosBeta = (a * a + c * c - b * b) / (2 * a * c);
    const long double cosGamma = (a * a + b * b - c * c) / (2 * a * b);
    // Two equal corners make a side 0 and a quotient 0 / 0, which is not finite. Then the sides
    // are all set to 0 and the angles stay 0, so the heights vanish and the triangle counts as
    // degenerate.
    if (std::isfinite(cosAlpha) && std::isfinite(cosBeta) && std::isfinite(cosGamma)) {
        t.Alpha = ClampedArcCos(cosAlpha) * kDegrees;
        t.Beta = ClampedArcCos(cosBeta) * kDegrees;
        t.Gamma = ClampedArcCos(cosGamma) * kDegrees;
    } else {
        a = b = c = 0;
    }
    t.a = a;
    t.b = b;
    t.c = c;
    t.Ha = c * std::sin(t.Beta / kDegrees);
    t.Hb = c * std::sin(t.Alpha / kDegrees);
    t.Hc = b * std::sin(t.Alpha / kDegrees);
    t.Degenerate = ShowsAsZero(t.Ha) || ShowsAsZero(t.Hb) || ShowsAsZero(t.Hc);
    // Leaving here keeps the divisions by sides and their sums below away from zero lengths.
    if (t.Degenerate || a == 0 || b == 0 || c == 0) return t;

    // The distance from C to the foot is the other leg of the right triangle with hypotenuse a and
    // leg Hb. With a = 3, b = 4, c = 5, Hb is 3, the distance 0 and the foot is C itself.
    t.FootB = FootAlong(C, A, RootOrZero(a * a - t.Hb * t.Hb), t.Gamma);
    t.FootA = FootAlong(C, B, RootOrZero(b * b - t.Ha * t.Ha), t.Gamma);
    t.FootC = FootAlong(B, A, RootOrZero(a * a - t.Hc * t.Hc), t.Beta);

    t.MidAB = Mid(A, B);
    t.MidBC = Mid(B, C);
    t.MidCA = Mid(C, A);

    auto towards = [](TrianglePoint from, TrianglePoint to, long double share) {
        return TrianglePoint{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
    };
    // An angle bisector divides the opposite side in the ratio of the adjacent sides: with b = 4
    // and c = 5, D lies 4/9 of the way from C to B.
    if (b + c != 0) t.D = towards(C, B, b / (b + c));
    if (a + b != 0) t.E = towards(B, A, a / (a + b));
    if (a + c != 0) t.F = towards(A, C, c / (a + c));

    const long double s = (a + b + c) / 2;
    const long double product = (s - a) * (s - b) * (s - c);
    // For sides 3, 4, 5 s is 6 and the product 3 * 2 * 1 = 6, so the inradius is 1; the
    // circumradius below is 60 / (4 * 6) = 2.5.
    t.Inradius = product > 0 ? std::sqrt(product / s) : 0;
    // Two bisectors are enough to fix the incentre, but their feet D and E must be set before.
    t.Incentre = Crossing(Through(A, t.D), Through(C, t.E));

    const long double radicand = s * product;
    t.Circumradius = radicand > 0 ? a * b * c / (4 * std::sqrt(radicand)) : 0;
    t.Circumcentre = Crossing(PerpendicularBisector(C, A), PerpendicularBisector(B, C));

    t.Area = a * b * std::sin(t.Gamma / kDegrees) / 2;
    struct Row {
        TrianglePoint foot, before, corner, after;
        long double divisor;
    };
    // Each row holds the bisector foot, the way round the corner whose outer bisector is used, and
    // s minus the side the excircle touches from outside. The order is the sides a, c, b, matching
    // the labels MPA1 to MPA3.
    const Row rows[3] = {{t.D, A, B, C, s - a}, {t.E, C, A, B, s - c}, {t.F, B, C, A, s - b}};
    for (std::size_t k = 0; k < 3; ++k) {
        Excircle& e = t.Excircles[k];
        e.Bisector = Through(t.Incentre, rows[k].foot);
        e.OuterBisector = OuterBisector(rows[k].before, rows[k].corner, rows[k].after);
        e.Corner = rows[k].corner;
        e.Centre = SolvedCrossing(e.Bisector, e.OuterBisector);
        // The radius is the area divided by s minus the touched side: for 3, 4, 5 with area 6 the
        // radii are 2, 6 and 3 in row order.
        e.Radius = rows[k].divisor == 0 ? 0 : t.Area / rows[k].divisor;
    }
    return t;
}

QStringList MouseTriangleValueLines(const MouseTriangle& t, bool excircles) {
    auto Fixed = [](long double v) { return FixedText(v, 12, 3); };
    auto CoordinateText = [&](TrianglePoint p) { return Fixed(p.x) + QStringLiteral(" / ") + Fixed(p.y); };
    // The bisector lines measure from A to D, from B to F and from C to E, as E is the foot
    // belonging to C and F the one belonging to B.
    auto length = [&](TrianglePoint p, TrianglePoint q) { return Fixed(std::hypot(q.x - p.x, q.y - p.y)); };
    const QString degrees = QStringLiteral(" \u00B0");
    QStringList lines = {
        QStringLiteral("Point A (") + CoordinateText(t.A) + u')',
        QStringLiteral("Point B (") + CoordinateText(t.B) + u')',
        QStringLiteral("Point C (") + CoordinateText(t.C) + u')',
        QStringLiteral("Angle BAC = ") + Fixed(t.Alpha) + degrees,
        QStringLiteral("Angle ABC = ") + Fixed(t.Beta) + degrees,
        QStringLiteral("Angle ACB = ") + Fixed(t.Gamma) + degrees,
        QStringLiteral("Height ha = ") + Fixed(t.Ha),
        QStringLiteral("Height hb = ") + Fixed(t.Hb),
        QStringLiteral("Height hc = ") + Fixed(t.Hc),
        QStringLiteral("Bisector ba = ") + length(t.A, t.D),
        QStringLiteral("Bisector bb = ") + length(t.B, t.F),
        QStringLiteral("Bisector bc = ") + length(t.C, t.E),
        QStringLiteral("Median ma = ") + length(t.A, t.MidBC),
        QStringLiteral("Median mb = ") + length(t.B, t.MidCA),
        QStringLiteral("Median mc = ") + length(t.C, t.MidAB),
        QStringLiteral("Circumradius R = (") + Fixed(t.Circumradius),
        QStringLiteral("Circumcentre O (") + CoordinateText(t.Circumcentre) + u')',
        QStringLiteral("Inradius r = (") + Fixed(t.Inradius),
        QStringLiteral("Incentre I (") + CoordinateText(t.Incentre) + u')',
        QStringLiteral("Area A = ") + Fixed(t.Area) + QStringLiteral(" SU"),
    };
    if (excircles) {
        const auto& e = t.Excircles;
        lines << QStringLiteral("Excircle r1 = ") + Fixed(e[0].Radius) + QStringLiteral("  MPA1 (") +
                     CoordinateText(e[0].Centre) + u')';
        // The second and third excircle share one line, so the excircles lengthen the block by two
        // lines, from 20 to 22.
        lines << QStringLiteral("Excircle r2 = ") + Fixed(e[1].Radius) + QStringLiteral("  MPA2 (") +
                     CoordinateText(e[1].Centre) + u')' + QStringLiteral("    ") + Fixed(e[2].Radius) +
                     QStringLiteral("  MPA3 (") + CoordinateText(e[2].Centre) + u')';
    }
    return lines;
}

}  // namespace kv
