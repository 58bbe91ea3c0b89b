// The sheared rectangle: the strips of the staircase, the inclination of the
// slanted side and the result lines for corners C known by hand (straight
// above D, leaning right, below the x axis, on it).
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "topics/geometry/graph-topics/ShearingMath.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;

QString Num(double v) { return FixedText(v, 12, 3); }

TEST(ShearingMath, StripsAndAngleForCornersKnownByHand) {
    const struct {
        AxisPoint c;
        int n;
    } cases[] = {{{4, 8}, 3}, {{10, 6}, 4}, {{-2, -5}, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c.x << " " << k.c.y << " " << k.n);
        const auto strips = ShearStrips(k.c, k.n);
        ASSERT_EQ(strips.size(), static_cast<size_t>(k.n));
        // Strip i is shifted by i - 1 times (xC - 4) / n and is yC / n high.
        for (int i = 1; i <= k.n; ++i) {
            const ShearStrip& s = strips[i - 1];
            const double shift = (i - 1) * (k.c.x - 4) / k.n;
            EXPECT_NEAR(s.left, shift - 4, 1e-9);
            EXPECT_NEAR(s.right, shift + 4, 1e-9);
            EXPECT_NEAR(s.top, i * k.c.y / k.n, 1e-12);
            EXPECT_NEAR(s.bottom, (i - 1) * k.c.y / k.n, 1e-12);
        }
        // The last strip ends under B and C.
        EXPECT_NEAR(strips.back().left + (k.c.x - 4) / k.n, k.c.x - 8, 1e-9);
        long double alpha = 0;
        ASSERT_TRUE(ShearAngle(k.c, alpha));
        double direction = std::atan2(double(k.c.y), double(k.c.x - 4)) * 180 / kPi;
        if (direction < 0) direction += 360;
        EXPECT_NEAR(alpha, direction, 1e-9);
    }
}

TEST(ShearingMath, ResultLines) {
    const auto lines = ShearingResultTexts({10, -6});
    ASSERT_EQ(lines.size(), 10u);
    const struct {
        int y;
        QString text;
    } expected[] = {
        {20, QStringLiteral("Height rectangle h = ") + Num(6)},
        {40, QStringLiteral("Width rectangle b = ") + Num(8)},
        {80, QStringLiteral("Area of blue rectangle A = ") + Num(48) + QStringLiteral(" SU")},
        {100, QStringLiteral("Compl. area of yellow rectangles A = ") + Num(48) + QStringLiteral(" SU")},
        {120, QStringLiteral("Area parallelogram A = ") + Num(48) + QStringLiteral(" SU")},
        {160, QStringLiteral("Point A (") + Num(-4) + QStringLiteral(" / ") + Num(0) + u')'},
        {180, QStringLiteral("Point B (") + Num(2) + QStringLiteral(" / ") + Num(-6) + u')'},
        {200, QStringLiteral("Point C (") + Num(10) + QStringLiteral(" / ") + Num(-6) + u')'},
        {220, QStringLiteral("Point D (") + Num(4) + QStringLiteral(" / ") + Num(0) + u')'},
        {260, QStringLiteral("Inclination angle alpha = ") + Num(315) + QStringLiteral(" °")},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x, 20);
        EXPECT_EQ(lines[i].y, expected[i].y);
        EXPECT_EQ(lines[i].text, expected[i].text) << lines[i].text.toStdString();
    }
}

TEST(ShearingMath, ACornerOnTheAxisGivesAFlatFigure) {
    EXPECT_TRUE(ShearStrips({3, 0}, 3).empty());
    long double alpha = 7;
    EXPECT_FALSE(ShearAngle({3, 0}, alpha));
    const auto lines = ShearingResultTexts({3, 0});
    ASSERT_EQ(lines.size(), 9u);   // no angle line
    EXPECT_EQ(lines.back().y, 220);
    EXPECT_EQ(lines[2].text, QStringLiteral("Area of blue rectangle A = ") + Num(0) + QStringLiteral(" SU"));
}

}  // namespace
}  // namespace kv
