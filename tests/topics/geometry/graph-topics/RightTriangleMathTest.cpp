// The right triangle in a semicircle: the apex kept between A and B, the
// angles of a triangle and the result texts, against values worked out by
// hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/RightTriangleMath.h"

namespace kv {
namespace {

// Values worked out by hand check the chain behind the figure: clamping the apex, deriving the
// triangle from radius and apex, measuring its angles and writing the result rows. TriangleAngles
// returns nothing to the caller; it writes three shared variables, one for each vertex in argument
// order. A test that reads them must therefore call it, or set them, first. The tests of the
// result rows pass angles as plain numbers and so stay independent of that state.
TEST(RightTriangleMath, TheApexStaysStrictlyBetweenTheEndsOfTheDiameter) {
    struct Case {
        long double x, radius, expected;
    };
    // The apex is held 0.001 inside either end, so an x exactly on an end moves too: 8 becomes
    // 7.999. A huge finite x goes to the near end, but NaN and infinity go to the centre, 0.
    const Case cases[] = {
        {0, 8, 0},           {3, 8, 3},         {-7.5L, 8, -7.5L},
        {-20, 8, -7.999L},   {-8, 8, -7.999L},  {8, 8, 7.999L},
        {1e30L, 5.5L, 5.499L},
        {std::numeric_limits<long double>::quiet_NaN(), 8, 0},
        {std::numeric_limits<long double>::infinity(), 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_NEAR(static_cast<double>(ClampApexX(c.x, c.radius)), static_cast<double>(c.expected), 1e-12);
    }
}

TEST(RightTriangleMath, AnglesOfTrianglesAtTheirVertices) {
    struct Case {
        WorldPoint v1, v2, v3;
        double at1, at2, at3;
    };
    const double h = std::sqrt(48.0);   // apex above x = 4 on the circle of radius 8
    // In the second case tan at A is 6.928 / 12, giving 30 degrees, and at B 6.928 / 4, giving 60.
    // The third has its right angle at the first vertex, which shows that RightTriangleAngle holds
    // the angle at the second vertex, whatever its size: here about 53.13.
    const Case cases[] = {
        {{-8, 0}, {0, 8}, {8, 0}, 45, 90, 45},
        {{-8, 0}, {4, h}, {8, 0}, 30, 90, 60},
        {{0, 0}, {3, 0}, {0, 4}, 90, std::atan2(4.0, 3.0) * 180 / 3.141592653589793, 90 - std::atan2(4.0, 3.0) * 180 / 3.141592653589793},
    };
    for (const Case& c : cases) {
        TriangleAngles(c.v1, c.v2, c.v3);
        EXPECT_NEAR(static_cast<double>(SegmentAngle), c.at1, 1e-9);
        EXPECT_NEAR(static_cast<double>(RightTriangleAngle), c.at2, 1e-9);
        EXPECT_NEAR(static_cast<double>(GeneralTriangleGamma), c.at3, 1e-9);
    }
}

TEST(RightTriangleMath, ADegenerateTriangleKeepsTheAnglesMeasuredBefore) {
    // Three different start values reveal both a write and a mix-up between the variables. They
    // can be compared exactly because no calculation may touch them.
    SegmentAngle = 11;
    RightTriangleAngle = 22;
    GeneralTriangleGamma = 33;
    TriangleAngles({1, 1}, {1, 1}, {4, 5});   // two vertices in one place
    EXPECT_EQ(SegmentAngle, 11);
    EXPECT_EQ(RightTriangleAngle, 22);
    EXPECT_EQ(GeneralTriangleGamma, 33);
}

TEST(RightTriangleMath, AnApexNearlyOnTheDiameterStillMeasuresFiniteAngles) {
    // Unclamped, x = -20 would give h^2 = 64 - 400, which has no real root. Clamped to -7.999, the
    // height is about 0.126 and side AC is nearly as short.
    const RightTriangleValues v = RightTriangleInSemicircle(8, ClampApexX(-20, 8));
    TriangleAngles(v.A, v.C, v.B);
    for (long double angle : {SegmentAngle, RightTriangleAngle, GeneralTriangleGamma})
        EXPECT_TRUE(std::isfinite(angle));
    EXPECT_NEAR(static_cast<double>(RightTriangleAngle), 90, 1e-6);
    EXPECT_GT(v.h, 0);
}

TEST(RightTriangleMath, ThalesTextsOfTheApexAboveTheCentre) {
    const RightTriangleValues v = RightTriangleInSemicircle(8, 0);
    const std::vector<ResultRow> rows = ThalesResultRows(v, 45, 45, 90);
    const std::vector<std::pair<int, QString>> expected = {
        {20, QStringLiteral("Angle alpha = 45.000\u00B0")},
        {40, QStringLiteral("Angle beta = 45.000\u00B0")},
        {60, QStringLiteral("Angle gamma = 90.000\u00B0")},
        {80, QStringLiteral("Point A (-8.000 / 0.000)")},
        {100, QStringLiteral("Point B (8.000 / 0.000)")},
        {120, QStringLiteral("Point C (0.000 / 8.000)")},
        {140, QStringLiteral("Point F (0.000 / 0.000)")},
        {160, QStringLiteral("Line segm. AB = 16.000")},
        {180, QStringLiteral("Line segm. AC = 11.314")},
        {200, QStringLiteral("Line segm. BC = 11.314")},
        {220, QStringLiteral("Radius r = 8.0")},
        {280, QStringLiteral("Line segm. AF = 8.000")},
        {300, QStringLiteral("Line segm. FB = 8.000")},
        {320, QStringLiteral("Area ABC = 64.000 SU")},
        {340, QStringLiteral("Area AFC = 32.000 SU")},
        {360, QStringLiteral("Area FCB = 32.000 SU")},
    };
    // Stops the test on a different number of rows, since the loop below indexes both lists by the
    // same i.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].y, expected[i].first);
        EXPECT_EQ(rows[i].text, expected[i].second);
    }
}

TEST(RightTriangleMath, HeightFormulaTextsOfAnApexOffTheCentre) {
    // R = 5, foot at x = 3: h = 4, q = 8, p = 2, legs sqrt(80) and sqrt(20).
    const RightTriangleValues v = RightTriangleInSemicircle(5, 3);
    const std::vector<ResultRow> rows = HeightFormulaResultRows(v, 26.565, 63.435, 90);
    // The areas follow from h = 4: ABC is 10 * 4 / 2 = 20, split at F into 8 * 4 / 2 = 16 and 2 *
    // 4 / 2 = 4. The square h^2 and the rectangle p*q must both read 16.
    const std::vector<std::pair<int, QString>> expected = {
        {20, QStringLiteral("Height CF = h = 4.000")},
        {40, QStringLiteral("Hypotenuse segm. AF = q = 8.000")},
        {60, QStringLiteral("Hypotenuse segm.. FB = p = 2.000")},
        {80, QStringLiteral("A = h^2 = p*q ")},
        {100, QStringLiteral("Height square A = 16.000")},
        {120, QStringLiteral("Rectangle area A = 16.000")},
        {160, QStringLiteral("Point A (-5.000 / 0.000)")},
        {180, QStringLiteral("Point B (5.000 / 0.000)")},
        {200, QStringLiteral("Point C (3.000 / 4.000)")},
        {220, QStringLiteral("Point F (3.000 / 0.000)")},
        {270, QStringLiteral("Angle CAB = 26.565\u00B0")},
        {290, QStringLiteral("Angle ABC = 63.435\u00B0")},
        {310, QStringLiteral("Angle ACB = 90.000\u00B0")},
        {360, QStringLiteral("Area ABC = 20.000 SU")},
        {380, QStringLiteral("Area AFC = 16.000 SU")},
        {400, QStringLiteral("Area FCB = 4.000 SU")},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].y, expected[i].first);
        EXPECT_EQ(rows[i].text, expected[i].second);
    }
}

}  // namespace
}  // namespace kv
