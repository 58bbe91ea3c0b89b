/*
 * Works out the areas, radii and angles of the lune and of the three touching circles, then sets
 * them out as result rows. The value functions work from their arguments alone, and the row
 * functions take the finished values with the angles, which the caller supplies in degrees. Each
 * row pairs a text with its fixed place in the list.
 */
#include "topics/geometry/graph-topics/LuneSoddyMath.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;

WorldPoint Midpoint(WorldPoint u, WorldPoint v) {
    return {(u.x + v.x) / 2, (u.y + v.y) / 2};
}

}  // namespace

LuneValues LuneOfHippocrates(const RightTriangleValues& v) {
    LuneValues lune;
    lune.N1 = Midpoint(v.A, v.C);
    lune.N2 = Midpoint(v.B, v.C);
    // A half disc has its leg as diameter, hence half the leg as radius; b is the leg AC and a the
    // leg BC.
    lune.ra = v.b / 2;
    lune.rb = v.a / 2;
    // The chord AC is never longer than the diameter; held inside the arc
    // sine's range against the last bit of rounding.
    const long double half = std::clamp(v.b / (2 * v.R), -1.0L, 1.0L);
    // A chord is 2 R sin(theta / 2), solved here for theta. With R = 5 and b = 7.071 the ratio is
    // 0.7071 and theta 90 degrees. R must not be 0, as it divides.
    lune.theta = 2 * std::asin(half) * 180 / kPi;
    const long double t = lune.theta * kPi / 180;
    // Sector less the triangle at the centre, with the angle in radians. For R = 5 and 90 degrees:
    // (1.5708 - 1) * 25 / 2 = 7.135.
    lune.segment = (t - std::sin(t)) * v.R * v.R / 2;
    // Half disc less segment: 19.635 - 7.135 = 12.5 in the same example.
    lune.luneA = lune.ra * lune.ra * kPi / 2 - lune.segment;
    // The two lunes together equal the triangle, 25 - 12.5 = 12.5 here. This rests on the right
    // angle at C, where the half discs over the legs add up to the one over AB.
    lune.luneB = v.a * v.b / 2 - lune.luneA;
    return lune;
}

std::vector<ResultRow> LuneResultRows(const RightTriangleValues& v, const LuneValues& lune, long double alpha,
                                      long double beta, long double gamma) {
    // F is the foot of the height on AB, so q and p split the hypotenuse and the last two areas
    // add up to the first. With R = 5 and C = (3, 4): q = 8, p = 2, areas 16 and 4, triangle 20.
    return {{20, QStringLiteral("Area triangle = ") + ResultArea(v.a * v.b / 2)},
            {40, QStringLiteral("Area chord AC = ") + ResultArea(lune.luneA)},
            {60, QStringLiteral("Area chord BC = ") + ResultArea(lune.luneB)},
            {80, QStringLiteral("Radius circle AC = ") + ResultNumber(lune.ra)},
            {100, QStringLiteral("Radius circle BC = ") + ResultNumber(lune.rb)},
            {120, QStringLiteral("Angle alpha = ") + ResultDegrees(alpha)},
            {140, QStringLiteral("Angle beta = ") + ResultDegrees(beta)},
            {160, QStringLiteral("Angle gamma = ") + ResultDegrees(gamma)},
            {180, ResultPoint(QStringLiteral("A"), -v.R, 0)},
            {200, ResultPoint(QStringLiteral("B"), v.R, 0)},
            {220, ResultPoint(QStringLiteral("C"), v.x, v.h)},
            {265, ResultPoint(QStringLiteral("F"), v.x, 0)},
            {285, QStringLiteral("Line segm. AB = ") + ResultNumber(v.c)},
            {305, QStringLiteral("Line segm. AC = ") + ResultNumber(v.b)},
            {325, QStringLiteral("Line segm. BC = ") + ResultNumber(v.a)},
            {345, QStringLiteral("Line segm. AF = ") + ResultNumber(v.q)},
            {365, QStringLiteral("Line segm. FB = ") + ResultNumber(v.p)},
            {385, QStringLiteral("Area AFC = ") + ResultArea(v.q * v.h / 2)},
            {405, QStringLiteral("Area FCB = ") + ResultArea(v.p * v.h / 2)}};
}

SoddyValues SoddyCircles(WorldPoint p1, WorldPoint p2, WorldPoint p3) {
    SoddyValues s;
    s.P[0] = p1;
    s.P[1] = p2;
    s.P[2] = p3;
    s.d12 = PointDistance(p1, p2);
    s.d13 = PointDistance(p1, p3);
    s.d23 = PointDistance(p2, p3);
    // Solves r1 + r2 = d12, r1 + r3 = d13 and r2 + r3 = d23. Sides d12 = 3, d13 = 4, d23 = 5 give
    // the radii 1, 2 and 3. With the corners on one line, the middle one's radius is 0 up to
    // rounding.
    s.r[0] = (s.d13 + s.d12 - s.d23) / 2;
    s.r[1] = (s.d23 - s.d13 + s.d12) / 2;
    s.r[2] = (s.d23 + s.d13 - s.d12) / 2;
    // Half the cross product of two sides; fabs makes the result independent of the sense in which
    // the corners run.
    s.area = std::fabs((p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x)) / 2;
    return s;
}

// The middle point of an angle's name is its vertex, so the row P1-P3-P2 takes at3 and stands
// before the row with at2.
std::vector<ResultRow> SoddyResultRows(const SoddyValues& s, long double at1, long double at2, long double at3) {
    const auto point = [&s](int i) {
        return ResultPoint(QStringLiteral("P") + QChar(u'1' + i), s.P[i].x, s.P[i].y);
    };
    const auto circle = [](long double r) { return ResultArea(kPi * r * r); };
    // The row texts stand as the window has always written them.
    return {{20, QStringLiteral("Radius Circle 1 r1 = ") + ResultNumber(s.r[0])},
            {40, QStringLiteral("Radius Circle 2 r2  = ") + ResultNumber(s.r[1])},
            {60, QStringLiteral("Radius Circle 3 r3  = ") + ResultNumber(s.r[2])},
            {80, point(0)},
            {100, point(1)},
            {120, point(2)},
            {140, QStringLiteral("Angle P3-P1-P2 = ") + ResultDegrees(at1)},
            {160, QStringLiteral("Angle P1-P3-P2 = ") + ResultDegrees(at3)},
            {180, QStringLiteral("Angle P1-P2-P3 = ") + ResultDegrees(at2)},
            {260, QStringLiteral("Line segm. P1-P2 = ") + ResultNumber(s.d12)},
            {280, QStringLiteral("Line segm P1-P3 = ") + ResultNumber(s.d13)},
            {300, QStringLiteral("Line segm P2-P3 = ") + ResultNumber(s.d23)},
            {320, QStringLiteral("Area triangle = ") + ResultArea(s.area)},
            {340, QStringLiteral("Area circle 1 = ") + circle(s.r[0])},
            {360, QStringLiteral("Area circle 2 = ") + circle(s.r[1])},
            {380, QStringLiteral("Area circle 3 = ") + circle(s.r[2])}};
}

}  // namespace kv
