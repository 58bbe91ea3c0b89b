// The straight line and a point: distance, foot of the perpendicular,
// inclination, equations and zero point against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/algebra/LinePointMath.h"

namespace kv {
namespace {

// The text written at (x, y), or "(none)".
QString TextAt(const LinePointFigure& f, int y) {
    for (const FigureText& t : f.texts)
        if (t.x == 20 && t.y == y) return t.text;
    return QStringLiteral("(none)");
}

TEST(LinePointMath, DistanceFootAndTextsAtThreePositions) {
    struct Case {
        const char* name;
        LinePointInput in;
        long double m, c, d, footX, footY;
        const char* rows[8];   // at y = 20, 40, 60, 80, 100, 140, 160
    };
    const Case cases[] = {
        // m = 4/2 = 2, c = 1; d = (2*(-2) - 5 + 1)/sqrt 5 = -8/sqrt 5; the foot
        // Q + d (sin -a, cos -a) = (-2 + 16/5, 5 - 8/5).
        {"two points",
         {true, 1, 3, 3, 7, -2, 5, 0.1L},
         2, 1, -8 / std::sqrt(5.0L), 1.2L, 3.4L,
         {"Distance point - straight line d = 3.578", "Inclination angle alpha = 63.435 °", "f(x) = LINE",
          "Standard equation:", "2.000*X-1.000*Y+1.000 = 0", "Distance of straight line from origin d = 0.447",
          "Zero point Z (-0.500 / 0)"}},
        // y = -0.5 x + 2 through P1 (2, 1), Q = P2 (4, 3): d = -3 / sqrt 1.25;
        // foot (4 - 1.2, 3 - 2.4); zero at 4; no inclination row.
        {"slope",
         {false, 2, 1, 4, 3, 9, 9, -0.5L},
         -0.5L, 2, -3 / std::sqrt(1.25L), 2.8L, 0.6L,
         {"Distance point - straight line d = 2.683", "(none)", "f(x) = LINE", "Standard equation:",
          "-0.500*X-1.000*Y+2.000 = 0", "Distance of straight line from origin d = 1.789", "Zero point Z (4.000 / 0)"}},
        // Upright through x = 3: slope 10000, c = 1 - 30000; the point is 4
        // to the left.
        {"upright",
         {true, 3, 1, 3, 4, -1, 2, 0.1L},
         10000, -29999, -40001 / std::sqrt(100000001.0L), 3.0L, 2.0L,
         {"Distance point - straight line d = 4.000", "Inclination angle alpha = 90.000 °", "x = 3.000", "(none)", "",
          "Distance of straight line from origin d = 3.000", "Zero point Z (3.000 / 0)"}},
        // Horizontal y = 2 (slope 0): no S1 part and no zero row.
        {"horizontal",
         {false, 1, 2, 0, 5, 9, 9, 0},
         0, 2, -3, 0, 2,
         {"Distance point - straight line d = 3.000", "(none)", "y = 2.000", "Standard equation:",
          "-1.000*Y+2.000 = 0", "Distance of straight line from origin d = 2.000", "(none)"}},
    };
    const int ys[] = {20, 40, 60, 80, 100, 140, 160};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LinePointFigure f = LinePointFigureOf(c.in, QStringLiteral("LINE"));
        EXPECT_FALSE(f.coincident);
        EXPECT_NEAR(static_cast<double>(f.m), static_cast<double>(c.m), 1e-9);
        EXPECT_NEAR(static_cast<double>(f.c), static_cast<double>(c.c), 1e-9);
        EXPECT_NEAR(static_cast<double>(f.d), static_cast<double>(c.d), 1e-9);
        EXPECT_NEAR(static_cast<double>(f.footX), static_cast<double>(c.footX), 1e-3);
        EXPECT_NEAR(static_cast<double>(f.footY), static_cast<double>(c.footY), 1e-3);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(TextAt(f, ys[i]), QString::fromUtf8(c.rows[i])) << "y = " << ys[i];
    }
}

TEST(LinePointMath, CoincidentPointsDefineNoLine) {
    // Within 0.001 in both coordinates; the two-point line only.
    const LinePointFigure f = LinePointFigureOf({true, 1, 1, 1.0004L, 0.9996L, 5, 5, 0.1L}, QString());
    EXPECT_TRUE(f.coincident);
    EXPECT_EQ(TextAt(f, 20), QStringLiteral("Point P1 (1.000 / 1.000)"));
    EXPECT_EQ(TextAt(f, 50), QStringLiteral("Point P2 (1.000 / 1.000)"));
    EXPECT_EQ(TextAt(f, 80), QStringLiteral("None straight line defined"));
    EXPECT_EQ(f.texts.size(), 3u);
    // The same points with the slope line are a line through P1 and the point P2.
    EXPECT_FALSE(LinePointFigureOf({false, 1, 1, 1.0004L, 0.9996L, 5, 5, 0.1L}, QString()).coincident);
}

}  // namespace
}  // namespace kv
