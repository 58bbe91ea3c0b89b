// The circle point of "Circle coordinates" against hand-computed cases: the
// start (r = 6 at 45 degrees), the angles 0, 90 and 270 where a leg has no
// length, a small circle with the short angle arc, and the texts and labels.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/conics/CircleCoordinatesMath.h"

namespace kv {
namespace {

struct Case {
    const char* what;
    CirclePoint m;
    int radius, degrees;
    CirclePoint p;
    double arc;
};

constexpr double kH = 4.242640687119285;   // 6 / sqrt(2)

const Case kCases[] = {
    {"the start: r = 6 at 45 degrees", {0, 0}, 60, 45, {kH, kH}, 1},
    {"90 degrees: straight above M", {0, 0}, 20, 90, {0, 2}, 1},
    {"270 degrees around (1, 2)", {1, 2}, 25, 270, {1, -0.5}, 1},
    {"0 degrees, radius 1: the short arc", {-3, 1}, 10, 0, {-2, 1}, 0.4},
    {"180 degrees, radius 0.5", {2, -1}, 5, 180, {1.5, -1}, 0.4},
    {"200 degrees", {-3, 2}, 60, 200, {-3 - 5.638155724715450, 2 - 2.052120859954012}, 1},
};

TEST(CircleCoordinatesMath, ThePointOfTheCircleAtItsAngle) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const CircleCoordinates cc = CircleCoordinatesOf(c.m, c.radius, c.degrees);
        EXPECT_NEAR(static_cast<double>(cc.p.x), c.p.x, 1e-12);
        EXPECT_NEAR(static_cast<double>(cc.p.y), c.p.y, 1e-12);
        EXPECT_NEAR(static_cast<double>(cc.r), c.radius / 10.0, 1e-15);
        EXPECT_EQ(static_cast<double>(cc.arcRadius), c.arc);
    }
}

TEST(CircleCoordinatesMath, TheTextsWriteTheFormulasWithTheirValues) {
    const QStringList start{
        "r = 6.0",
        QString::fromUtf8("45 °"),
        "x = 4.243",
        "y = 4.243",
        "P (4.243 / 4.243)",
        "M (0.000 / 0.000)",
        QString::fromUtf8("  = 0.00+6.00*cos(45°) = 4.243"),
        QString::fromUtf8("  = 0.00+6.00*sin(45°) = 4.243"),
    };
    EXPECT_EQ(CircleCoordinatesTexts(CircleCoordinatesOf({0, 0}, 60, 45)), start);

    // 270 degrees: the x leg has no length, the y leg points down.
    const QStringList down{
        "r = 2.5",
        QString::fromUtf8("270 °"),
        "x = 0.000",
        "y = 2.500",
        "P (1.000 / -0.500)",
        "M (1.000 / 2.000)",
        QString::fromUtf8("  = 1.00+2.50*cos(270°) = 1.000"),
        QString::fromUtf8("  = 2.00+2.50*sin(270°) = -0.500"),
    };
    EXPECT_EQ(CircleCoordinatesTexts(CircleCoordinatesOf({1, 2}, 25, 270)), down);

    EXPECT_EQ(CirclePointLabel(u"M", {1, 2}, false), QStringLiteral("M"));
    EXPECT_EQ(CirclePointLabel(u"P", {-8.638155724715450L, -0.052120859954012L}, true),
              QStringLiteral("P (-8.64 / -0.05)"));
}

}  // namespace
}  // namespace kv
