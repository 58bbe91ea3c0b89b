// "Angles in a circle": the angles over the chord AD against the circle
// theorems (with B off the arc from A to D and C on it, the periphery angle
// at B is half the arc D - A, that at C its supplement, the centre angle the
// arc or its complement to 360 degrees), the ordering limits of the four
// positions, the texts and the labels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Error.h"
#include "topics/geometry/graph-topics/AnglesInCircleMath.h"

namespace kv {
namespace {

constexpr double kPi = 3.141592653589793;

TEST(AnglesInCircleMath, TheAnglesOverTheChordFollowTheCircleTheorems) {
    struct Case {
        CircleAngleSettings s;
        double abd, amd, acd, chordTangent, base;
    };
    const Case cases[] = {
        // The design positions: arc AD of 110 degrees.
        {{210, 60, 260, 320, 50}, 55, 110, 125, 55, 35},
        // An arc of 250 degrees: the centre angle is the triangle's, 110.
        {{100, 30, 250, 350, 125}, 125, 110, 55, 125, 35},
        // An arc of 120 degrees on the largest circle.
        {{150, 10, 200, 270, 200}, 60, 120, 120, 60, 30},
        // A moved below C: arc of 100 degrees.
        {{250, 100, 300, 350, 50}, 50, 100, 130, 50, 40},
        // B at 0 and D at 360 degrees are one point: the angle at B is the
        // one B approaches on its way to D, half the arc AD still.
        {{210, 0, 260, 360, 50}, 75, 150, 105, 75, 15},
        {{300, 0, 330, 360, 80}, 30, 60, 150, 30, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s.a << " " << c.s.b << " " << c.s.c << " " << c.s.d);
        CircleAngleValues v;
        MeasureCircleAngles(c.s, v);
        EXPECT_NEAR(static_cast<double>(v.abd), c.abd, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.amd), c.amd, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.acd), c.acd, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.chordTangent), c.chordTangent, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.base), c.base, 1e-9);
        // The cyclic quadrilateral B A C D: its opposite angles at B and C
        // add up to 180 degrees.
        EXPECT_NEAR(static_cast<double>(v.abd + v.acd), 180, 1e-9);
    }
}

TEST(AnglesInCircleMath, TheTextsOfTheDesignPositions) {
    CircleAngleValues v;
    MeasureCircleAngles(CircleAngleSettings{}, v);
    const std::vector<CircleAngleRow> rows = CircleAngleRows(v, 5);
    const std::vector<std::pair<int, QString>> expected = {
        {20, QStringLiteral("Periphery angle ABD = 55.000 \u00B0")},
        {80, QStringLiteral("Centri angle AMD = 110.000 \u00B0")},
        {50, QStringLiteral("Periphery angle ACD = 125.000 \u00B0")},
        {110, QStringLiteral("Chord tangent angle at A = 55.000 \u00B0")},
        {140, QStringLiteral("Base angle ADM / DAM  = 35.000 \u00B0")},
        {170, QStringLiteral("Radius r  = 5.000")},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].y, expected[i].first) << i;
        EXPECT_EQ(rows[i].text, expected[i].second) << i;
    }
}

TEST(AnglesInCircleMath, ATriangleWithCoincidentPointsKeepsItsLastAngle) {
    // B on A: the angle at B cannot be measured, the others can.
    EXPECT_THROW(VertexAngle({1, 0}, {1, 0}, {0, 1}), MathError);
    CircleAngleValues v;
    v.abd = 77;
    MeasureCircleAngles({210, 210, 260, 320, 50}, v);
    EXPECT_EQ(v.abd, 77);
    EXPECT_NEAR(static_cast<double>(v.amd), 110, 1e-9);
    EXPECT_NEAR(static_cast<double>(v.acd), 125, 1e-9);
}

TEST(AnglesInCircleMath, VertexAnglesOfRightAndEquilateralTriangles) {
    struct Case {
        CirclePoint v, p, q;
        double angle;
    };
    const double h = std::sqrt(3.0);
    const Case cases[] = {
        {{0, 0}, {3, 0}, {0, 4}, 90},
        {{3, 0}, {0, 0}, {0, 4}, std::atan(4.0 / 3) * 180 / kPi},
        {{0, 0}, {2, 0}, {1, h}, 60},
        {{0, 0}, {1, 0}, {-1, 0}, 180},
        {{0, 0}, {1, 0}, {5, 0}, 0},
    };
    // The arc cosine held just inside -1 leaves a straight angle 0.00003
    // degrees short: 180.000 to the digits shown.
    for (const Case& c : cases) EXPECT_NEAR(static_cast<double>(VertexAngle(c.v, c.p, c.q)), c.angle, 5e-5) << c.angle;
}

TEST(AnglesInCircleMath, TheLimitsKeepThePositionsOrderedOneDegreeApart) {
    struct Case {
        CircleAngleSettings s;
        CircleAngleLimits limits;
    };
    const Case cases[] = {
        {{210, 60, 260, 320, 50}, {209, 61, 259, 211, 319, 261}},
        {{1, 0, 2, 3, 50}, {0, 1, 1, 2, 2, 3}},
        {{120, 45, 300, 360, 200}, {119, 46, 299, 121, 359, 301}},
    };
    for (const Case& c : cases) {
        const CircleAngleLimits l = OrderingLimits(c.s);
        EXPECT_EQ(l.bMax, c.limits.bMax);
        EXPECT_EQ(l.aMin, c.limits.aMin);
        EXPECT_EQ(l.aMax, c.limits.aMax);
        EXPECT_EQ(l.cMin, c.limits.cMin);
        EXPECT_EQ(l.cMax, c.limits.cMax);
        EXPECT_EQ(l.dMin, c.limits.dMin);
    }
}

TEST(AnglesInCircleMath, PointsOnTheCircleAndTheirDirections) {
    struct Case {
        int degrees;
        double x, y, direction;
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {0, 2, 0, 0},          {90, 0, 2, kPi / 2},          {180, -2, 0, kPi},
        {210, -std::sqrt(3.0), -1, 7 * kPi / 6}, {315, 2 * s, -2 * s, -kPi / 4}, {135, -2 * s, 2 * s, 3 * kPi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const CirclePoint p = OnCircle(2, c.degrees);
        EXPECT_NEAR(static_cast<double>(p.x), c.x, 1e-12);
        EXPECT_NEAR(static_cast<double>(p.y), c.y, 1e-12);
        EXPECT_NEAR(static_cast<double>(DirectionOfPoint(p)), c.direction, 1e-9);
    }
}

TEST(AnglesInCircleMath, TheLabelsOfThePositionsAndTheRadius) {
    EXPECT_EQ(PositionText(210), QStringLiteral("210\u00B0"));
    EXPECT_EQ(PositionText(0), QStringLiteral("0\u00B0"));
    EXPECT_EQ(RadiusText(50), QStringLiteral("5.0"));
    EXPECT_EQ(RadiusText(125), QStringLiteral("12.5"));
    EXPECT_EQ(RadiusText(200), QStringLiteral("20.0"));
}

}  // namespace
}  // namespace kv
