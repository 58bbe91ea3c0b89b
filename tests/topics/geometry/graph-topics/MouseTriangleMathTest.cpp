// The measures of the triangle dragged with the mouse, against hand values
// and against textbook formulas (barycentric centres, projected feet) that
// the routine does not use.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/MouseTriangleMath.h"

namespace kv {
namespace {

// The excentres come from the linear solver in double precision.
void ExpectPoint(TrianglePoint actual, long double x, long double y, const char* what, double within = 1e-9) {
    // The casts are needed because EXPECT_NEAR compares doubles; the label goes into the failure
    // message, so one helper can serve every kind of point.
    EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(x), within) << what;
    EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(y), within) << what;
}

// The right angle is at A, so the sides are a = BC = 5, b = CA = 3 and c = AB = 4, with area 6 and
// half perimeter 6. Each number below follows from these; for example Beta = arctan(3/4), about
// 36.87 degrees.
TEST(MouseTriangleMath, TheRightTriangleThreeFourFive) {
    const MouseTriangle t = ComputeMouseTriangle({0, 0}, {4, 0}, {0, 3});
    EXPECT_FALSE(t.Degenerate);
    EXPECT_NEAR(static_cast<double>(t.Alpha), 90, 1e-9);
    EXPECT_NEAR(static_cast<double>(t.Beta), 36.86989764584402, 1e-9);
    EXPECT_NEAR(static_cast<double>(t.Gamma), 53.13010235415598, 1e-9);
    // A height is twice the area over its side: 12/5 = 2.4 on BC. The other two heights run along
    // the legs and equal them.
    EXPECT_NEAR(static_cast<double>(t.Ha), 2.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.Hb), 4, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.Hc), 3, 1e-12);
    // Area over half perimeter, 6/6 = 1; the circle touches both axes, which puts its centre at
    // (1, 1).
    EXPECT_NEAR(static_cast<double>(t.Inradius), 1, 1e-12);
    ExpectPoint(t.Incentre, 1, 1, "incentre");
    // In a right triangle the hypotenuse is the diameter of the circumcircle, so the radius is 5/2
    // and the centre is the midpoint of BC.
    EXPECT_NEAR(static_cast<double>(t.Circumradius), 2.5, 1e-12);
    ExpectPoint(t.Circumcentre, 2, 1.5, "circumcentre");
    EXPECT_NEAR(static_cast<double>(t.Area), 6, 1e-12);
    // From B along (-4, 3) by the share 16/25 = 0.64: (4 - 2.56, 1.92).
    ExpectPoint(t.FootA, 1.44, 1.92, "foot on BC");
    // Both legs meet at A, so the heights from B and from C end in that corner.
    ExpectPoint(t.FootB, 0, 0, "foot on CA");
    ExpectPoint(t.FootC, 0, 0, "foot on AB");
    // Opposite A: radius 6 about (6, 6); opposite C: 3 about (3, -3);
    // opposite B: 2 about (-2, 2).
    ExpectPoint(t.Excircles[0].Centre, 6, 6, "MPA1");
    EXPECT_NEAR(static_cast<double>(t.Excircles[0].Radius), 6, 1e-12);
    // The array runs in the order A, C, B, not A, B, C. The radii are area / (s - side): 6/(6 - 5)
    // = 6, 6/(6 - 4) = 3 and 6/(6 - 3) = 2.
    ExpectPoint(t.Excircles[1].Centre, 3, -3, "MPA2");
    EXPECT_NEAR(static_cast<double>(t.Excircles[1].Radius), 3, 1e-12);
    ExpectPoint(t.Excircles[2].Centre, -2, 2, "MPA3");
    EXPECT_NEAR(static_cast<double>(t.Excircles[2].Radius), 2, 1e-12);
}

// The foot of the perpendicular from p on the line u w.
TrianglePoint Projection(TrianglePoint p, TrianglePoint u, TrianglePoint w) {
    const long double dx = w.x - u.x, dy = w.y - u.y;
    // The share s is 0 at u and 1 at w and is not clamped: in an obtuse triangle the foot lies on
    // the extended side, outside 0 to 1. The points u and w must differ, or the divisor is 0.
    const long double s = ((p.x - u.x) * dx + (p.y - u.y) * dy) / (dx * dx + dy * dy);
    return {u.x + s * dx, u.y + s * dy};
}

// Weighted mean of the corners: wa A + wb B + wc C over the sum.
TrianglePoint Mean(const MouseTriangle& t, long double wa, long double wb, long double wc) {
    // Weights may be negative, which is how the excentres are formed, but their sum must not be 0.
    // For the triangle of sides 5, 3, 4 above, the weights -5, 3, 4 have the sum 2 and give (3 * 4
    // / 2, 4 * 3 / 2) = (6, 6).
    const long double sum = wa + wb + wc;
    return {(wa * t.A.x + wb * t.B.x + wc * t.C.x) / sum, (wa * t.A.y + wb * t.B.y + wc * t.C.y) / sum};
}

// Acute, obtuse at each corner in turn, and with vertical and horizontal
// sides in either direction.
TEST(MouseTriangleMath, CentresAndFeetMatchTheTextbookFormulas) {
    struct Case {
        TrianglePoint A, B, C;
    };
    // The sixth and seventh entries are one triangle with A and C exchanged, so the same shape is
    // measured in both orientations.
    constexpr Case kCases[] = {
        {{1, 1}, {6, 2}, {3, 7}},    {{-6, -4}, {6, -3}, {1, 6}}, {{0, 0}, {6, 0}, {1, 2}},
        {{0, 0}, {1, 5}, {-3, 1}},   {{2, 1}, {-4, 3}, {5, 4}},   {{0, 5}, {3, 2}, {0, 0}},
        {{0, 0}, {3, 2}, {0, 5}},    {{-2, 3}, {4, 3}, {1, -5}},  {{4, 3}, {-2, 3}, {1, 8}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "A(" << double(c.A.x) << ", " << double(c.A.y) << ") B(" << double(c.B.x)
                                        << ", " << double(c.B.y) << ") C(" << double(c.C.x) << ", " << double(c.C.y) << ")");
        const MouseTriangle t = ComputeMouseTriangle(c.A, c.B, c.C);
        // A failure here ends the whole test, including the remaining cases, since the comparisons
        // below mean nothing for a degenerate result.
        ASSERT_FALSE(t.Degenerate);
        // The third side is called cc because c is already the loop's case.
        const long double a = std::hypot(c.B.x - c.C.x, c.B.y - c.C.y), b = std::hypot(c.C.x - c.A.x, c.C.y - c.A.y),
                          cc = std::hypot(c.A.x - c.B.x, c.A.y - c.B.y);
        // The cross product is negative for clockwise corners, hence the absolute value.
        const long double area = std::fabs((c.B.x - c.A.x) * (c.C.y - c.A.y) - (c.C.x - c.A.x) * (c.B.y - c.A.y)) / 2;
        EXPECT_NEAR(static_cast<double>(t.Alpha + t.Beta + t.Gamma), 180, 1e-9);
        EXPECT_NEAR(static_cast<double>(t.Area), static_cast<double>(area), 1e-9);
        EXPECT_NEAR(static_cast<double>(t.Ha), static_cast<double>(2 * area / a), 1e-9);
        EXPECT_NEAR(static_cast<double>(t.Hb), static_cast<double>(2 * area / b), 1e-9);
        EXPECT_NEAR(static_cast<double>(t.Hc), static_cast<double>(2 * area / cc), 1e-9);
        const TrianglePoint footA = Projection(c.A, c.B, c.C), footB = Projection(c.B, c.C, c.A),
                            footC = Projection(c.C, c.A, c.B);
        ExpectPoint(t.FootA, footA.x, footA.y, "foot on BC");
        ExpectPoint(t.FootB, footB.x, footB.y, "foot on CA");
        ExpectPoint(t.FootC, footC.x, footC.y, "foot on AB");
        const TrianglePoint incentre = Mean(t, a, b, cc);
        ExpectPoint(t.Incentre, incentre.x, incentre.y, "incentre");
        EXPECT_NEAR(static_cast<double>(t.Inradius), static_cast<double>(2 * area / (a + b + cc)), 1e-9);
        // The weights sin 2 alpha, sin 2 beta and sin 2 gamma use the computed angles, turned into
        // radians. The check therefore covers the single angles too, where the sum of 180 above
        // would miss two errors that cancel. At an obtuse corner the weight is negative and the
        // centre moves outside the triangle.
        const long double s2a = std::sin(2 * t.Alpha * std::numbers::pi_v<long double> / 180), s2b = std::sin(2 * t.Beta * std::numbers::pi_v<long double> / 180),
                          s2c = std::sin(2 * t.Gamma * std::numbers::pi_v<long double> / 180);
        const TrianglePoint circumcentre = Mean(t, s2a, s2b, s2c);
        ExpectPoint(t.Circumcentre, circumcentre.x, circumcentre.y, "circumcentre");
        EXPECT_NEAR(static_cast<double>(t.Circumradius), static_cast<double>(a * b * cc / (4 * area)), 1e-9);
        const long double s = (a + b + cc) / 2;
        // Negating the weight of one side gives the excentre opposite that corner. The order A, C,
        // B must match Excircles, and the radii below follow it as well.
        const TrianglePoint opposite[3] = {Mean(t, -a, b, cc), Mean(t, a, b, -cc), Mean(t, a, -b, cc)};
        const long double radii[3] = {area / (s - a), area / (s - cc), area / (s - b)};
        for (std::size_t k = 0; k < 3; ++k) {
            ExpectPoint(t.Excircles[k].Centre, opposite[k].x, opposite[k].y, "excentre", 1e-7);
            EXPECT_NEAR(static_cast<double>(t.Excircles[k].Radius), static_cast<double>(radii[k]), 1e-9);
        }
    }
}

TEST(MouseTriangleMath, ACornerOnTheOppositeSideIsDegenerate) {
    struct Case {
        TrianglePoint A, B, C;
    };
    // C exactly on AB, C so close to AB that its height is only 0.0001, and A and B in the same
    // point.
    constexpr Case kCases[] = {{{0, 0}, {4, 0}, {2, 0}}, {{0, 0}, {4, 0}, {2, 0.0001L}}, {{1, 1}, {1, 1}, {3, 4}}};
    for (const Case& c : kCases) {
        // The y of C differs in all three cases (0, 0.0001 and 4), so it is enough to identify the
        // failing one.
        SCOPED_TRACE(double(c.C.y));
        EXPECT_TRUE(ComputeMouseTriangle(c.A, c.B, c.C).Degenerate);
    }
    // Flat but with heights that show: still a triangle.
    EXPECT_FALSE(ComputeMouseTriangle({0, 0}, {4, 0}, {2, 0.01L}).Degenerate);
}

class MouseTriangleValues : public testing::TestWithParam<char16_t> {};

// The value lines must follow the decimal separator, so the same list is checked once with the
// point and once with the comma.
TEST_P(MouseTriangleValues, ListTheThreeFourFiveTriangle) {
    test::ScopedDecimalSeparator separator(GetParam());
    const MouseTriangle t = ComputeMouseTriangle({0, 0}, {4, 0}, {0, 3});
    // The medians run to the side midpoints: ma to (2, 1.5) is 2.5, mb from (4, 0) to (0, 1.5) is
    // sqrt 18.25, mc from (0, 3) to (2, 0) is sqrt 13.
    QStringList expected = {
        "Point A (0.000 / 0.000)", "Point B (4.000 / 0.000)", "Point C (0.000 / 3.000)",
        "Angle BAC = 90.000 \u00B0", "Angle ABC = 36.870 \u00B0", "Angle ACB = 53.130 \u00B0",
        "Height ha = 2.400", "Height hb = 4.000", "Height hc = 3.000",
        // From A to D = (12/7, 12/7) on BC, from B to F = (0, 4/3), from C to E = (1.5, 0).
        "Bisector ba = 2.424", "Bisector bb = 4.216", "Bisector bc = 3.354",
        "Median ma = 2.500", "Median mb = 4.272", "Median mc = 3.606",
        "Circumradius R = (2.500", "Circumcentre O (2.000 / 1.500)", "Inradius r = (1.000",
        "Incentre I (1.000 / 1.000)", "Area A = 6.000 SU",
        "Excircle r1 = 6.000  MPA1 (6.000 / 6.000)",
        "Excircle r2 = 3.000  MPA2 (3.000 / -3.000)    2.000  MPA3 (-2.000 / 2.000)",
    };
    // Replacing every point is right only while the texts contain no point besides the decimal
    // ones.
    for (QString& line : expected) line.replace(u'.', GetParam());
    EXPECT_EQ(MouseTriangleValueLines(t, true), expected);
    // Without the flag the excircles are left out. They fill two lines, not three, because the
    // last line holds both MPA2 and MPA3.
    expected.removeLast();
    expected.removeLast();
    EXPECT_EQ(MouseTriangleValueLines(t, false), expected);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, MouseTriangleValues, testing::Values(u'.', u','));

}  // namespace
}  // namespace kv
