// The conic about the origin through a vertex on each axis: always the
// ellipse x^2/a^2 + y^2/b^2 = 1, its foci on the longer axis, against closed
// forms (e = sqrt|a^2 - b^2|, eta = e / the longer half axis) and its
// perimeter 4a E(e) from the complete elliptic integral (mpmath.ellipe, 30
// digits).
#include <gtest/gtest.h>

#include <cmath>

#include "topics/conics/VertexConicMath.h"

namespace kv {
namespace {

TEST(VertexConicMath, TheFociLieOnTheLongerAxis) {
    struct Case {
        const char* what;
        double a, b;
        double e, eta;
        bool onY;
    };
    const Case cases[] = {
        {"wide: a 5, b 3", 5, 3, 4, 0.8, false},
        // Between a and a*sqrt(2) and beyond it the conic through both
        // vertices stays an ellipse, its foci on the y axis.
        {"upright: a -4, b 5", -4, 5, 3, 0.6, true},
        {"tall: a 2, b -5", 2, -5, 4.58257569495584, 0.916515138991168, true},
        {"circle", 3, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VertexConic v = VertexConicOf(c.a, c.b);
        EXPECT_TRUE(v.Defined);
        EXPECT_NEAR(v.E, c.e, 1e-12);
        EXPECT_NEAR(v.Eta, c.eta, 1e-12);
        EXPECT_LT(v.Eta, 1);
        EXPECT_EQ(v.FociOnYAxis, c.onY);
        const ConicPoint f2 = c.onY ? ConicPoint{0, c.e} : ConicPoint{c.e, 0};
        EXPECT_NEAR(v.F2.X, f2.X, 1e-12);
        EXPECT_NEAR(v.F2.Y, f2.Y, 1e-12);
        EXPECT_NEAR(v.F1.X, -f2.X, 1e-12);
        EXPECT_NEAR(v.F1.Y, -f2.Y, 1e-12);
        // Every point of the ellipse has the focal distance sum 2 * the longer half axis.
        const double longer = std::fmax(std::fabs(c.a), std::fabs(c.b));
        for (double t : {0.3, 1.7, 4.0}) {
            const double x = c.a * std::cos(t), y = c.b * std::sin(t);
            EXPECT_NEAR(std::hypot(x - v.F1.X, y - v.F1.Y) + std::hypot(x - v.F2.X, y - v.F2.Y), 2 * longer, 1e-9);
        }
    }
}

TEST(VertexConicMath, TheRowsNameTheEllipseWithItsValues) {
    EXPECT_EQ(VertexConicRows(VertexConicOf(5, 3)),
              (QStringList{"Kind : Ellipse", "Main axis a = 10.000", "Main axis b = 6.000", "Lin. eccentricity e = 4.000",
                           "Num. eccentricity eta = 0.800", "Area A = 47.124 SU", "Half parameter p = 1.800",
                           "Perimeter p = 25.527", "Focus F1 (-4.000 / 0)", "Focus F2 (4.000 / 0)"}));
    EXPECT_EQ(VertexConicRows(VertexConicOf(-4, 5)),
              (QStringList{"Kind : Ellipse", "Main axis a = 8.000", "Main axis b = 10.000", "Lin. eccentricity e = 3.000",
                           "Num. eccentricity eta = 0.600", "Area A = 62.832 SU", "Half parameter p = 3.200",
                           "Perimeter p = 28.362", "Focus F1 (0 / -3.000)", "Focus F2 (0 / 3.000)"}));
    const QStringList tall = VertexConicRows(VertexConicOf(2, -5));
    ASSERT_EQ(tall.size(), 10);
    EXPECT_EQ(tall[0], "Kind : Ellipse");
    EXPECT_EQ(tall[7], "Perimeter p = 23.013");
    EXPECT_EQ(tall[8], "Focus F1 (0 / -4.583)");
    // A circle of radius 3: perimeter 6 pi.
    EXPECT_EQ(VertexConicRows(VertexConicOf(3, -3))[7], "Perimeter p = 18.850");
    // A thin ellipse: the perimeter nears four times the half axis.
    EXPECT_EQ(VertexConicRows(VertexConicOf(1000, 0.001))[7], "Perimeter p = 4000.000");
}

TEST(VertexConicMath, AVanishingOrOverflowingHalfAxisDefinesNoConic) {
    for (auto [a, b] : {std::pair{0.0, 5.0}, {0.0001, 5.0}, {3.0, 0.0}, {3.0, -0.00005}, {0.0, 0.0}, {1e200, 1e200}}) {
        SCOPED_TRACE(testing::Message() << a << " / " << b);
        const VertexConic v = VertexConicOf(a, b);
        EXPECT_FALSE(v.Defined);
        EXPECT_EQ(VertexConicRows(v), QStringList{"None conic section defined"});
        EXPECT_TRUE(std::isfinite(v.E));
    }
}

}  // namespace
}  // namespace kv
