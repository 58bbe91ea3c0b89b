// The slope of a straight line: the line rebuilt from its points at x = 1
// and 2, the points P1, P2 and P, and the panel's texts, against values
// worked out by hand.
#include <gtest/gtest.h>

#include "topics/geometry/graph-topics/LineSlopeFigure.h"

namespace kv {
namespace {

TEST(LineSlopeValues, ThePointsLieOnTheLineOneUnitApart) {
    const struct {
        const char* name;
        LineSlopeSettings s;
        long double d, c, x1, y1, x2, y2, px, py;
    } cases[] = {
        // y = x + 1: P1 = (0, 1), P2 = (1, 2)
        {"the start", {10, 10, 0, 0, false}, 1, 1, 0, 1, 1, 2, 0, 1},
        // y = -2 x - 3.5 with P1 at 1.5: y1 = -3 - 3.5, y2 = -5 - 3.5; P at -2.5: 5 - 3.5
        {"falling, below the axis", {-20, -35, 15, -25, true}, -2, -3.5, 1.5, -6.5, 2.5, -8.5, -2.5, 1.5},
        // y = 2.5: both points at the same height
        {"horizontal", {0, 25, -30, 40, true}, 0, 2.5, -3, 2.5, -2, 2.5, 4, 2.5},
        // y = 4 x + 36 at the ends of the scroll bars
        {"the largest", {40, 360, 300, -300, true}, 4, 36, 30, 156, 31, 160, -30, -84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LineSlopeValues v = LineSlopeValuesOf(c.s);
        EXPECT_DOUBLE_EQ(static_cast<double>(v.D), static_cast<double>(c.d));
        EXPECT_DOUBLE_EQ(static_cast<double>(v.C), static_cast<double>(c.c));
        EXPECT_DOUBLE_EQ(static_cast<double>(v.X1), static_cast<double>(c.x1));
        EXPECT_DOUBLE_EQ(static_cast<double>(v.Y1), static_cast<double>(c.y1));
        EXPECT_DOUBLE_EQ(static_cast<double>(v.X2), static_cast<double>(c.x2));
        EXPECT_DOUBLE_EQ(static_cast<double>(v.Y2), static_cast<double>(c.y2));
        EXPECT_DOUBLE_EQ(static_cast<double>(v.Px), static_cast<double>(c.px));
        EXPECT_DOUBLE_EQ(static_cast<double>(v.Py), static_cast<double>(c.py));
    }
}

TEST(LineSlopeTexts, TheEquationAndThePointCarryTheirSigns) {
    const struct {
        long double d, c;
        const char* equation;
    } equations[] = {
        {1, 1, "Y = 1.0*X+1.0"},     {1.5, 0, "Y = 1.5*X"},     {-2, -3.5, "Y = -2.0*X-3.5"},
        {0, 2.5, "Y = 2.5"},         {0, -0.5, "Y = -0.5"},     {0, 0, "Y = 0.0"},
        {4, 36, "Y = 4.0*X+36.0"},
    };
    for (const auto& e : equations) {
        SCOPED_TRACE(e.equation);
        EXPECT_EQ(LineSlopeEquation(e.d, e.c), QString::fromLatin1(e.equation));
    }
    EXPECT_EQ(LineSlopePointText(0, 0), QStringLiteral("Point P (0.00/0.00)"));
    EXPECT_EQ(LineSlopePointText(-2.5, 1.5), QStringLiteral("Point P (-2.50/1.50)"));
    EXPECT_EQ(LineSlopePointText(1.2, 0.25), QStringLiteral("Point P (1.20/0.25)"));
    EXPECT_EQ(LineSlopeSlopeText(1), QStringLiteral("Slope m = 1"));
    EXPECT_EQ(LineSlopeSlopeText(-0.5), QStringLiteral("Slope m = -0.5"));
    EXPECT_EQ(LineSlopeInterceptText(-3.5), QStringLiteral("Axis section b = -3.5"));
}

}  // namespace
}  // namespace kv
