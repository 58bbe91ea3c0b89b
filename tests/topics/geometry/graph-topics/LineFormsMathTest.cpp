// The forms of a straight line: slope, intercept, equation, distance from the
// origin, zero point and the point labels, against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {
namespace {

// The text written at (x, y), or "(none)".
QString TextAt(const LineFormFigure& f, int x, int y) {
    for (const FigureText& t : f.texts)
        if (t.x == x && t.y == y) return t.text;
    return QStringLiteral("(none)");
}

bool Writes(const LineFormFigure& f, const QString& text) {
    return std::any_of(f.texts.begin(), f.texts.end(), [&](const FigureText& t) { return t.text == text; });
}

TEST(LineFormsMath, TheEquationTextFollowsTheSignsOfSlopeAndIntercept) {
    struct Case {
        long double m, b;
        const char* expected;
    };
    const Case cases[] = {
        {2, 3, "2.000*X+3.000"},       {2, 0, "2.000*X"},   {2, -3, "2.000*X-3.000"},
        {0, -3, "-3.000"},             {0, 0, "0.000"},     {-0.5L, 1.25L, "-0.500*X+1.250"},
        {1.0L / 3, 2.0L / 3, "0.333*X+0.667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(LineEquationText(c.m, c.b), QString::fromLatin1(c.expected));
    }
}

TEST(LineFormsMath, TheSlopeOfTheScrollBarIsAHundredthOfItsPosition) {
    struct Case {
        int position;
        const char* label;
    };
    const Case cases[] = {{100, "1.00"}, {-500, "-5.00"}, {0, "0.00"}, {255, "2.55"}, {500, "5.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(SlopeOfPosition(c.position), c.position / 100.0L);
        EXPECT_EQ(SlopeLabelText(c.position), QString::fromLatin1(c.label));
    }
}

// A(-2, 0), B(0, 5): m = 5/2, b = 5, d = 5 / sqrt(7.25) = 1.85695.
TEST(LineFormsMath, TheInterceptFormOfTheStartingPoints) {
    const LineFormFigure f = InterceptFormFigure(-2, 0, 0, 5);
    EXPECT_FALSE(f.coincident);
    EXPECT_FALSE(f.upright);
    EXPECT_EQ(f.m, 2.5L);
    EXPECT_EQ(f.b, 5);
    EXPECT_EQ(TextAt(f, 20, 20), QStringLiteral("Point A (-2.000 / 0.000)"));
    EXPECT_EQ(TextAt(f, 20, 50), QStringLiteral("Point B (0.000 / 5.000)"));
    EXPECT_EQ(TextAt(f, 20, 80), QStringLiteral("Slope : m = tan"));
    EXPECT_EQ(TextAt(f, 120, 80), QStringLiteral("a"));
    EXPECT_EQ(TextAt(f, 148, 68), QStringLiteral("y2 - y1"));
    EXPECT_EQ(TextAt(f, 148, 90), QStringLiteral("x2 - x1"));
    EXPECT_EQ(TextAt(f, 198, 68), QStringLiteral("5.000"));
    EXPECT_EQ(TextAt(f, 241, 68), QStringLiteral("- (0.000)"));
    EXPECT_EQ(TextAt(f, 198, 90), QStringLiteral("0.000"));
    EXPECT_EQ(TextAt(f, 241, 90), QStringLiteral("- (-2.000)"));
    EXPECT_EQ(TextAt(f, 300, 80), QStringLiteral("2.500"));
    EXPECT_EQ(TextAt(f, 20, 110), QStringLiteral("Equation: Y = 2.500*X+5.000"));
    EXPECT_EQ(TextAt(f, 20, 140), QStringLiteral("X-axis intercept a = -2.000"));
    EXPECT_EQ(TextAt(f, 20, 170), QStringLiteral("Y-axis intercept b = 5.000"));
    EXPECT_EQ(TextAt(f, 20, 260), QStringLiteral("Distance from origin d = 1.857"));
    // x / a + y / b = 1 with a = -2 and b = 5.
    EXPECT_EQ(TextAt(f, 24, 212), QStringLiteral("-2.000"));
    EXPECT_EQ(TextAt(f, 84, 212), QStringLiteral("5.000"));
    EXPECT_EQ(TextAt(f, 135, 204), QStringLiteral("= 1"));
    const std::vector<std::array<int, 4>> bars = {
        {143, 85, 184, 85}, {196, 85, 285, 85}, {20, 210, 60, 210}, {80, 210, 130, 210}};
    EXPECT_EQ(f.bars, bars);
    EXPECT_EQ(f.texts[3].face, FigureFace::Greek);
    EXPECT_EQ(f.texts[2].face, FigureFace::Arial);
}

// A(3, 0), B(0, -6): m = 2, b = -6, d = 6 / sqrt(5) = 2.68328.
TEST(LineFormsMath, TheInterceptFormBelowTheXAxis) {
    const LineFormFigure f = InterceptFormFigure(3, 0, 0, -6);
    EXPECT_EQ(f.m, 2);
    EXPECT_EQ(f.b, -6);
    EXPECT_EQ(TextAt(f, 20, 110), QStringLiteral("Equation: Y = 2.000*X-6.000"));
    EXPECT_EQ(TextAt(f, 20, 260), QStringLiteral("Distance from origin d = 2.683"));
    EXPECT_EQ(TextAt(f, 84, 212), QStringLiteral("-6.000"));
    // With coordinates, B's label stands 6 pixels below B; the intercepts at
    // the middle of their arrows.
    const std::vector<FigureLabel> labels = LineFormLabels(f, true);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].text, QStringLiteral("A (3.000 / 0.000)"));
    EXPECT_EQ(labels[0].dx, -3);
    EXPECT_EQ(labels[0].dy, 10);
    EXPECT_EQ(labels[1].text, QStringLiteral("B (0.000 / -6.000)"));
    EXPECT_EQ(labels[1].dx, 15);
    EXPECT_EQ(labels[1].dy, 6);
    EXPECT_EQ(labels[2].text, QStringLiteral("a=3.000"));
    EXPECT_EQ(labels[2].x, 1.5L);
    EXPECT_EQ(labels[2].y, -2);
    EXPECT_EQ(labels[3].text, QStringLiteral("b=-6.000"));
    EXPECT_EQ(labels[3].x, 2);
    EXPECT_EQ(labels[3].y, -3);
    // B above the axis: 15 pixels above it.
    EXPECT_EQ(LineFormLabels(InterceptFormFigure(3, 0, 0, 6), true)[1].dy, -15);
    // Without coordinates only the letters.
    const std::vector<FigureLabel> letters = LineFormLabels(f, false);
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[1].text, QStringLiteral("B"));
    EXPECT_EQ(letters[1].dy, 8);
}

// A at the origin and B on the y axis: the line is the y axis itself.
TEST(LineFormsMath, TheInterceptFormOnTheYAxisIsUpright) {
    const LineFormFigure f = InterceptFormFigure(0, 0, 0, 3);
    EXPECT_TRUE(f.upright);
    EXPECT_EQ(f.m, 0);
    EXPECT_EQ(f.b, 0);
    EXPECT_EQ(TextAt(f, 20, 80), QStringLiteral("Slope : infinitely "));
    EXPECT_EQ(TextAt(f, 20, 110), QStringLiteral("Equation: X = 0"));
    EXPECT_EQ(TextAt(f, 20, 260), QStringLiteral("Distance from origin d = 0.000"));
    // No fraction of the intercept equation, since a = 0.
    EXPECT_TRUE(f.bars.empty());
    EXPECT_FALSE(Writes(f, QStringLiteral("= 1")));
}

TEST(LineFormsMath, CoincidentPointsDefineNoLine) {
    for (const LineFormFigure& f : {TwoPointFormFigure(1, 1, 1.0004L, 1.0002L), InterceptFormFigure(0, 0, 0, 0)}) {
        EXPECT_TRUE(f.coincident);
        EXPECT_EQ(TextAt(f, 20, 80), QStringLiteral("None straight line defined"));
        EXPECT_EQ(f.texts.size(), 3u);
        EXPECT_TRUE(LineFormLabels(f, true).empty());
        EXPECT_TRUE(LineFormLabels(f, false).empty());
    }
    // 0.001 apart in x is a line.
    EXPECT_FALSE(TwoPointFormFigure(1, 1, 1.0015L, 1).coincident);
}

// A(4, 4) with the slope of the scroll bar: b = 4 - 4 m.
TEST(LineFormsMath, ThePointSlopeForm) {
    const LineFormFigure f = PointSlopeFigure(4, 4, 2.5L);
    EXPECT_EQ(f.b, -6);
    EXPECT_EQ(TextAt(f, 20, 20), QStringLiteral("Point A (4.000 / 4.000)"));
    EXPECT_EQ(TextAt(f, 20, 40), QStringLiteral("Slope m = 2.500"));
    EXPECT_EQ(TextAt(f, 20, 60), QStringLiteral("Intercept b = -m*x+y = -2.500*4.000+4.000 = -6.000"));
    EXPECT_EQ(TextAt(f, 20, 80), QStringLiteral("Equation:"));
    EXPECT_EQ(TextAt(f, 20, 100), QStringLiteral("Y = m*x+b = 2.500*X-6.000"));
    // 6 / sqrt(7.25) = 2.22834; the zero at 6 / 2.5.
    EXPECT_EQ(TextAt(f, 20, 140), QStringLiteral("Distance from origin d = 2.228"));
    EXPECT_EQ(TextAt(f, 20, 160), QStringLiteral("Zero point Z (2.400 / 0)"));
    const std::vector<FigureLabel> letters = LineFormLabels(f, false);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1].text, QStringLiteral("1"));
    EXPECT_EQ(letters[2].text, QStringLiteral("m = 2.500"));
    EXPECT_EQ(letters[2].x, 5);
    EXPECT_EQ(letters[2].y, 5.25L);
    const std::vector<FigureLabel> named = LineFormLabels(f, true);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].text, QStringLiteral("A (4.000 / 4.000)"));
}

TEST(LineFormsMath, ThePointSlopeFormEdgeCases) {
    // A horizontal line has no zero point.
    const LineFormFigure flat = PointSlopeFigure(4, 4, 0);
    EXPECT_EQ(TextAt(flat, 20, 100), QStringLiteral("Y = m*x+b = 4.000"));
    EXPECT_EQ(TextAt(flat, 20, 140), QStringLiteral("Distance from origin d = 4.000"));
    EXPECT_EQ(TextAt(flat, 20, 160), QStringLiteral("(none)"));
    // A below the x axis: its minus sign stands in place of the plus.
    const LineFormFigure below = PointSlopeFigure(1, -2, -1);
    EXPECT_EQ(TextAt(below, 20, 60), QStringLiteral("Intercept b = -m*x+y = 1.000*1.000-2.000 = -1.000"));
    EXPECT_EQ(TextAt(below, 20, 160), QStringLiteral("Zero point Z (-1.000 / 0)"));
    // Just below the axis the plus stays; the number text of -0.00005 with
    // three decimals carries no sign.
    const LineFormFigure barely = PointSlopeFigure(1, -0.00005L, 1);
    EXPECT_EQ(TextAt(barely, 20, 60), QStringLiteral("Intercept b = -m*x+y = -1.000*1.000+0.000 = -1.000"));
}

// A(-4, 4), B(5, 6): m = 2/9, b = 44/9, d = 44 / sqrt(85) = 4.77246, zero at -22.
TEST(LineFormsMath, TheTwoPointForm) {
    const LineFormFigure f = TwoPointFormFigure(-4, 4, 5, 6);
    EXPECT_NEAR(static_cast<double>(f.m), 2.0 / 9, 1e-15);
    EXPECT_NEAR(static_cast<double>(f.b), 44.0 / 9, 1e-15);
    EXPECT_EQ(TextAt(f, 300, 80), QStringLiteral("0.222"));
    EXPECT_EQ(TextAt(f, 20, 110), QStringLiteral("Intercept b = -m*x+y = -0.222*(-4.000)+4.000 = 4.889"));
    EXPECT_EQ(TextAt(f, 20, 140), QStringLiteral("Equation: Y = 0.222*X+4.889"));
    EXPECT_EQ(TextAt(f, 20, 180), QStringLiteral("Distance from origin d = 4.772"));
    EXPECT_EQ(TextAt(f, 20, 200), QStringLiteral("Zero point Z (-22.000 / 0)"));
    const std::vector<FigureLabel> named = LineFormLabels(f, true);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[1].text, QStringLiteral("B (5.000 / 6.000)"));
    EXPECT_EQ(named[1].dx, 15);
    EXPECT_EQ(named[1].dy, -15);
}

TEST(LineFormsMath, TheTwoPointFormOfPointsOneAboveTheOther) {
    // Exactly one above the other: upright, no slope, no zero point.
    const LineFormFigure upright = TwoPointFormFigure(2, 1, 2, 5);
    EXPECT_TRUE(upright.upright);
    EXPECT_EQ(TextAt(upright, 20, 80), QStringLiteral("Slope : infinitely "));
    EXPECT_EQ(TextAt(upright, 20, 110), QStringLiteral("(none)"));
    EXPECT_EQ(TextAt(upright, 20, 140), QStringLiteral("Equation: X = 2.000"));
    EXPECT_EQ(TextAt(upright, 20, 180), QStringLiteral("Distance from origin  d = 2.000"));
    EXPECT_EQ(TextAt(upright, 20, 200), QStringLiteral("(none)"));
    // Less than 0.001 apart in x: drawn with its steep slope m = 4 / 0.0005,
    // written as upright, and its zero point 1 - 1/8000 is written.
    const LineFormFigure steep = TwoPointFormFigure(1, 1, 1.0005L, 5);
    EXPECT_FALSE(steep.upright);
    EXPECT_NEAR(static_cast<double>(steep.m), 8000, 1e-6);
    EXPECT_EQ(TextAt(steep, 20, 80), QStringLiteral("Slope : infinitely "));
    EXPECT_EQ(TextAt(steep, 20, 140), QStringLiteral("Equation: X = 1.000"));
    EXPECT_EQ(TextAt(steep, 20, 180), QStringLiteral("Distance from origin  d = 1.000"));
    EXPECT_EQ(TextAt(steep, 20, 200), QStringLiteral("Zero point Z (1.000 / 0)"));
}

}  // namespace
}  // namespace kv
