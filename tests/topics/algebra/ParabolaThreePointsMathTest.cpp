// The parabola through three points: its coefficients against Cramer's rule
// in exact fractions (python3 fractions), the points it refuses, the lines
// of both forms, and the result block with the area between the zeros
// against the closed form |a|/6 |r1 - r2|^3.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/algebra/ParabolaThreePointsMath.h"

namespace kv {
namespace {

TEST(ParabolaThreePointsMath, TheCoefficientsOfTheParabolaThroughThePoints) {
    const struct {
        long double x[3], y[3];
        double a, b, c;   // python3 fractions
    } cases[] = {
        {{-1, 0, 1}, {1, 0, 1}, 1, 0, 0},
        {{6, -6, 9}, {6, 2, 2}, -1.0 / 9, 1.0 / 3, 8},
        {{0.5L, 2, -4}, {-3, 1.25L, 7}, 91.0 / 108, 157.0 / 216, -193.0 / 54},
        {{0, 1, 2}, {1, 3, 5}, 0, 2, 1},   // on one slanted line: A = 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        const std::optional<Quadratic> q = ParabolaThroughPoints(c.x, c.y);
        ASSERT_TRUE(q.has_value());
        EXPECT_NEAR(static_cast<double>(q->a), c.a, 1e-15);
        EXPECT_NEAR(static_cast<double>(q->b), c.b, 1e-15);
        EXPECT_NEAR(static_cast<double>(q->c), c.c, 1e-14);
    }
}

TEST(ParabolaThreePointsMath, PointsWithTheSameXOrNearlyAreRefused) {
    const long double same[3] = {2, 2, 5}, near[3] = {0, 0.01L, 0.02L}, apart[3] = {0, 1, 2}, y[3] = {1, 2, 3};
    EXPECT_FALSE(ParabolaThroughPoints(same, y).has_value());
    EXPECT_FALSE(ParabolaThroughPoints(near, y).has_value());   // product 2e-6
    EXPECT_TRUE(ParabolaThroughPoints(apart, y).has_value());   // product 2
}

TEST(ParabolaThreePointsMath, TheStraightLines) {
    const Quadratic slope = SlopeLineThrough(1, 5, 0.1L);
    EXPECT_EQ(slope.a, 0);
    EXPECT_NEAR(static_cast<double>(slope.b), 0.1, 1e-18);
    EXPECT_NEAR(static_cast<double>(slope.c), 4.9, 1e-17);
    const Quadratic two = TwoPointLineThrough(1, 5, 2, 2);
    EXPECT_EQ(two.b, -3);
    EXPECT_EQ(two.c, 8);
    const Quadratic vertical = TwoPointLineThrough(1, 5, 1, 2);
    EXPECT_EQ(vertical.b, 10000);
    EXPECT_EQ(vertical.c, 5 - 10000);
}

TEST(ParabolaThreePointsMath, TheResultBlockWithTheArea) {
    // The zeros of y = -x^2/9 + x/3 + 8 are (3 -+ sqrt(297)) / 2; the area
    // between them |a|/6 |r1 - r2|^3 = 94.785 (python3).
    const long double x[3] = {6, -6, 9}, y[3] = {6, 2, 2};
    const Quadratic q = *ParabolaThroughPoints(x, y);
    const QStringList parabola{QStringLiteral("Vertex"), QStringLiteral("Zeros")};
    const QStringList line{QStringLiteral("Line 1"), QStringLiteral("Line 2")};
    const QStringList cuts{QStringLiteral("IP 1"), QStringLiteral("IP 2")};
    ParabolaLineAnalysis a;
    a.firstFunction = &parabola;
    a.secondFunction = &line;
    a.intersections = &cuts;
    a.roots = {(3 - std::sqrt(297.0L)) / 2, (3 + std::sqrt(297.0L)) / 2, 0, 0};
    a.firstQuadratic = QStringLiteral("-0.111*X^2+0.333*X+8");
    a.secondQuadratic = QStringLiteral("0.1*X+4.9");
    const ThreePointsBlock block = ParabolaThreePointsTexts(q, 10, ThreePointsLine::Slope, false, a);
    const struct {
        int y, style;
        const char* text;
    } expected[] = {
        {20, 1, "f1(x) = -0.111*X^2+0.333*X+8"},
        {40, 1, "Vertex"},
        {60, 1, "Zeros"},
        {60, 1, "Area between x-axis and parabola I = 94.785 SU"},
        {108, 2, "f2(x) = 0.1*X+4.9"},
        {128, 2, "Line 1"},
        {148, 2, "Line 2"},
        {200, 0, "IP 1"},
        {220, 0, "IP 2"},
    };
    ASSERT_EQ(block.texts.size(), std::size(expected));
    for (std::size_t i = 0; i < block.texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(block.texts[i].text.y, expected[i].y);
        EXPECT_EQ(block.texts[i].style, expected[i].style);
        EXPECT_EQ(block.texts[i].text.text, QString::fromUtf8(expected[i].text));
    }
    EXPECT_EQ(block.secondKeyY, 113);
    // The slope bar at 0 leaves the area out; a parabola alone or a vertical
    // two-point line ends the block after the parabola's lines.
    EXPECT_EQ(ParabolaThreePointsTexts(q, 0, ThreePointsLine::Slope, false, a).texts.size(), 8u);
    EXPECT_EQ(ParabolaThreePointsTexts(q, 10, ThreePointsLine::None, false, a).texts.size(), 4u);
    EXPECT_EQ(ParabolaThreePointsTexts(q, 10, ThreePointsLine::TwoPoint, true, a).texts.size(), 4u);
}

TEST(ParabolaThreePointsMath, AreaAtThreePositionsAgainstTheClosedForm) {
    const struct {
        long double x[3], y[3];
        double area;   // python3: |a|/6 |r1 - r2|^3
    } cases[] = {
        {{6, -6, 9}, {6, 2, 2}, 94.785},
        {{0.5L, 2, -4}, {-3, 1.25L, 7}, 10.467},
        {{-1, 0, 1}, {1, 0, 1}, 0},
    };
    for (const auto& c : cases) {
        const Quadratic q = *ParabolaThroughPoints(c.x, c.y);
        const long double d = q.b * q.b - 4 * q.a * q.c;
        const long double r1 = (-q.b + std::sqrt(d)) / (2 * q.a), r2 = (-q.b - std::sqrt(d)) / (2 * q.a);
        EXPECT_NEAR(static_cast<double>(AreaBetweenRoots(q, r1, r2)), c.area, 5e-4);
    }
}

}  // namespace
}  // namespace kv
