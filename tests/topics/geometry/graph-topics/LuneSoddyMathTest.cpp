// The lune of Hippocrates and the three touching circles about the corners
// of a triangle: their values against closed forms worked out by hand and
// their result texts.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/geometry/graph-topics/LuneSoddyMath.h"

namespace kv {
namespace {

// Tests two figures built on triangles. For the lunes, RightTriangleInSemicircle makes the
// triangle from the radius R and the foot x of its height, and LuneOfHippocrates derives areas,
// radii and centres from it. For the touching circles, SoddyCircles works from three corners. Both
// results are checked against closed forms first and then, with angles in degrees supplied by the
// test, as rows of text with their heights on the page.
constexpr long double kPi = 3.141592653589793L;

// Each lune by the inscribed angle: the half disc over the leg less the
// circular segment, whose central angle is twice the angle at the opposite
// end of the diameter; the triangle MAC (or MBC) is half of ABC.
long double LuneOverLeg(long double R, long double leg, long double oppositeAngle, long double triangle) {
    // The half disc has the leg as its diameter, hence the 8, and oppositeAngle is in radians.
    // With R = 8 and x = 0 the squared leg is 128 and the angle pi / 4: the half disc and the
    // sector are both 16 pi and cancel, which leaves half the triangle's 64, the 32 of the first
    // case.
    return kPi * leg * leg / 8 - oppositeAngle * R * R + triangle / 2;
}

TEST(LuneSoddyMath, TheTwoLunesTogetherEqualTheTriangleAtThreePositions) {
    struct Case {
        long double R, x;
        double luneA, luneB, ra, rb, theta;   // worked out by hand
    };
    // The radii ra and rb are half the legs AC and BC. theta is the central angle over AC in
    // degrees, twice the angle at B: for R = 5 and x = -3 the height is 4, the angle at B has the
    // tangent 4 / 8, or 26.565 degrees, and theta is 53.1301.
    const Case cases[] = {
        {8, 0, 32, 32, 5.6569, 5.6569, 90},
        {8, 4, 36.0904, 19.3352, 6.9282, 4.0000, 120},
        {5, -3, 6.2628, 13.7372, 2.2361, 4.4721, 53.1301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        const RightTriangleValues v = RightTriangleInSemicircle(c.R, c.x);
        const LuneValues lune = LuneOfHippocrates(v);
        // The triangle's area is half its hypotenuse 2R times its height.
        const long double h = std::sqrt(c.R * c.R - c.x * c.x);
        // By Pythagoras the half discs over the legs equal the one over the hypotenuse, so what
        // sticks out of the semicircle equals the triangle. In the third case 6.2628 + 13.7372 =
        // 20 = 5 * 4.
        EXPECT_NEAR(static_cast<double>(lune.luneA + lune.luneB), static_cast<double>(c.R * h), 1e-9);
        const long double alpha = std::atan2(h, c.x + c.R), beta = std::atan2(h, c.R - c.x);
        // Each leg goes with the angle at the far end of the diameter: b is AC and takes the angle
        // at B, a is BC and takes the angle at A.
        EXPECT_NEAR(static_cast<double>(lune.luneA), static_cast<double>(LuneOverLeg(c.R, v.b, beta, c.R * h)), 1e-9);
        EXPECT_NEAR(static_cast<double>(lune.luneB), static_cast<double>(LuneOverLeg(c.R, v.a, alpha, c.R * h)), 1e-9);
        // The values worked out by hand have four decimals, so half a unit of the last one is
        // allowed.
        EXPECT_NEAR(static_cast<double>(lune.luneA), c.luneA, 5e-5);
        EXPECT_NEAR(static_cast<double>(lune.luneB), c.luneB, 5e-5);
        EXPECT_NEAR(static_cast<double>(lune.ra), c.ra, 5e-5);
        EXPECT_NEAR(static_cast<double>(lune.rb), c.rb, 5e-5);
        EXPECT_NEAR(static_cast<double>(lune.theta), c.theta, 5e-5);
        // N1 and N2 are the midpoints of the legs, the centres of the half circles over them.
        EXPECT_NEAR(static_cast<double>(lune.N1.x), static_cast<double>((c.x - c.R) / 2), 1e-12);
        EXPECT_NEAR(static_cast<double>(lune.N1.y), static_cast<double>(h / 2), 1e-12);
        EXPECT_NEAR(static_cast<double>(lune.N2.x), static_cast<double>((c.x + c.R) / 2), 1e-12);
        EXPECT_NEAR(static_cast<double>(lune.N2.y), static_cast<double>(h / 2), 1e-12);
    }
}

TEST(LuneSoddyMath, AnApexAtTheEndOfTheDiameterGivesFiniteLunes) {
    // A thousandth from either end the height is about 0.126, so one leg has almost vanished.
    for (long double x : {-7.999L, 7.999L}) {
        const LuneValues lune = LuneOfHippocrates(RightTriangleInSemicircle(8, x));
        EXPECT_TRUE(std::isfinite(lune.luneA));
        EXPECT_TRUE(std::isfinite(lune.luneB));
        EXPECT_TRUE(std::isfinite(lune.theta));
        // The lune over the short leg is close to zero, so a rounding error slightly below it is
        // accepted; NaN would fail this comparison too.
        EXPECT_GE(lune.luneA, -1e-6);
        EXPECT_GE(lune.luneB, -1e-6);
    }
}

TEST(LuneSoddyMath, LuneTextsOfTheApexOffTheCentre) {
    // R = 8, foot at x = 4: h = sqrt(48), legs 8 and sqrt(192), angles 30, 60, 90.
    const RightTriangleValues v = RightTriangleInSemicircle(8, 4);
    const std::vector<ResultRow> rows = LuneResultRows(v, LuneOfHippocrates(v), 30, 60, 90);
    // The chord rows carry the areas of the lunes. Their rounded values add up to 55.425, but the
    // triangle shows 55.426, because 36.0904 + 19.3352 is rounded after adding. F is the foot of
    // the height: it splits AB into 12 and 4, and AFC is 12 * 6.928 / 2.
    const std::vector<std::pair<int, QString>> expected = {
        {20, QStringLiteral("Area triangle = 55.426 SU")},
        {40, QStringLiteral("Area chord AC = 36.090 SU")},
        {60, QStringLiteral("Area chord BC = 19.335 SU")},
        {80, QStringLiteral("Radius circle AC = 6.928")},
        {100, QStringLiteral("Radius circle BC = 4.000")},
        {120, QStringLiteral("Angle alpha = 30.000\u00B0")},
        {140, QStringLiteral("Angle beta = 60.000\u00B0")},
        {160, QStringLiteral("Angle gamma = 90.000\u00B0")},
        {180, QStringLiteral("Point A (-8.000 / 0.000)")},
        {200, QStringLiteral("Point B (8.000 / 0.000)")},
        {220, QStringLiteral("Point C (4.000 / 6.928)")},
        {265, QStringLiteral("Point F (4.000 / 0.000)")},
        {285, QStringLiteral("Line segm. AB = 16.000")},
        {305, QStringLiteral("Line segm. AC = 13.856")},
        {325, QStringLiteral("Line segm. BC = 8.000")},
        {345, QStringLiteral("Line segm. AF = 12.000")},
        {365, QStringLiteral("Line segm. FB = 4.000")},
        {385, QStringLiteral("Area AFC = 41.569 SU")},
        {405, QStringLiteral("Area FCB = 13.856 SU")},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].y, expected[i].first);
        EXPECT_EQ(rows[i].text, expected[i].second);
    }
}

TEST(LuneSoddyMath, TheThreeCirclesTouchOnTheSidesOfThreeTriangles) {
    struct Case {
        WorldPoint p1, p2, p3;
        double r1, r2, r3, area;   // worked out by hand
    };
    const long double top = 1 + 2 * std::sqrt(3.0L);
    // Each radius is half of what the two sides at its corner exceed the third side by. With sides
    // 6, 8 and 10 that gives r1 = (6 + 8 - 10) / 2 = 2, r2 = (6 + 10 - 8) / 2 = 4 and r3 = (8 + 10
    // - 6) / 2 = 6.
    const Case cases[] = {
        {{0, 0}, {6, 0}, {0, 8}, 2, 4, 6, 24},
        {{1, 1}, {5, 1}, {3, top}, 2, 2, 2, 6.9282},      // equilateral, side 4
        {{0, 0}, {5, 0}, {1, 3}, 1.5811, 3.4189, 1.5811, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r2);
        const SoddyValues s = SoddyCircles(c.p1, c.p2, c.p3);
        EXPECT_NEAR(static_cast<double>(s.r[0]), c.r1, 5e-5);
        EXPECT_NEAR(static_cast<double>(s.r[1]), c.r2, 5e-5);
        EXPECT_NEAR(static_cast<double>(s.r[2]), c.r3, 5e-5);
        EXPECT_NEAR(static_cast<double>(s.area), c.area, 5e-5);
        // Touching circles: the centres lie the sum of their radii apart.
        EXPECT_NEAR(static_cast<double>(s.r[0] + s.r[1]), std::hypot(double(c.p2.x - c.p1.x), double(c.p2.y - c.p1.y)), 1e-12);
        EXPECT_NEAR(static_cast<double>(s.r[0] + s.r[2]), std::hypot(double(c.p3.x - c.p1.x), double(c.p3.y - c.p1.y)), 1e-12);
        EXPECT_NEAR(static_cast<double>(s.r[1] + s.r[2]), std::hypot(double(c.p3.x - c.p2.x), double(c.p3.y - c.p2.y)), 1e-12);
        // The radii are the tangent lengths s - a of the triangle, so by
        // Heron's formula area^2 = (r1 + r2 + r3) r1 r2 r3.
        const long double sum = s.r[0] + s.r[1] + s.r[2];
        // For the first triangle 12 * 2 * 4 * 6 = 576, which is 24 squared.
        EXPECT_NEAR(static_cast<double>(sum * s.r[0] * s.r[1] * s.r[2]), static_cast<double>(s.area * s.area), 1e-9);
    }
}

TEST(LuneSoddyMath, CoincidingOrCollinearCornersGiveZeroRadiiAndFiniteTexts) {
    struct Case {
        WorldPoint p1, p2, p3;
        double r1, r2, r3;
    };
    // With P1 on P2 the distances are 0, 5 and 5, which leaves the whole 5 to the third circle.
    // For the corners in a row at 0, 2 and 5 the middle one gets (2 + 3 - 5) / 2 = 0.
    const Case cases[] = {
        {{2, 3}, {2, 3}, {6, 6}, 0, 0, 5},
        {{0, 0}, {2, 0}, {5, 0}, 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r3);
        const SoddyValues s = SoddyCircles(c.p1, c.p2, c.p3);
        EXPECT_NEAR(static_cast<double>(s.r[0]), c.r1, 1e-12);
        EXPECT_NEAR(static_cast<double>(s.r[1]), c.r2, 1e-12);
        EXPECT_NEAR(static_cast<double>(s.r[2]), c.r3, 1e-12);
        // Compared without a tolerance: a flat triangle must give exactly zero, not a rounding
        // remnant.
        EXPECT_EQ(s.area, 0);
        for (const ResultRow& row : SoddyResultRows(s, 0, 0, 180)) {
            EXPECT_FALSE(row.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << row.text.toStdString();
            EXPECT_FALSE(row.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << row.text.toStdString();
        }
    }
}

TEST(LuneSoddyMath, SoddyTextsOfTheRightTriangle) {
    // P1 = (0, 0), P2 = (6, 0), P3 = (0, 8): sides 6, 8, 10, radii 2, 4, 6.
    const SoddyValues s = SoddyCircles({0, 0}, {6, 0}, {0, 8});
    // The angles are passed in the order of the corners P1, P2, P3, but the rows show the one at
    // P3 before the one at P2. Three different values make a mix-up visible.
    const std::vector<ResultRow> rows = SoddyResultRows(s, 90, 53.130102, 36.869898);
    // The texts must match to the character, including the two blanks before the equals sign in
    // the r2 and r3 rows.
    const std::vector<std::pair<int, QString>> expected = {
        {20, QStringLiteral("Radius Circle 1 r1 = 2.000")},
        {40, QStringLiteral("Radius Circle 2 r2  = 4.000")},
        {60, QStringLiteral("Radius Circle 3 r3  = 6.000")},
        {80, QStringLiteral("Point P1 (0.000 / 0.000)")},
        {100, QStringLiteral("Point P2 (6.000 / 0.000)")},
        {120, QStringLiteral("Point P3 (0.000 / 8.000)")},
        {140, QStringLiteral("Angle P3-P1-P2 = 90.000\u00B0")},
        {160, QStringLiteral("Angle P1-P3-P2 = 36.870\u00B0")},
        {180, QStringLiteral("Angle P1-P2-P3 = 53.130\u00B0")},
        {260, QStringLiteral("Line segm. P1-P2 = 6.000")},
        {280, QStringLiteral("Line segm P1-P3 = 8.000")},
        {300, QStringLiteral("Line segm P2-P3 = 10.000")},
        {320, QStringLiteral("Area triangle = 24.000 SU")},
        {340, QStringLiteral("Area circle 1 = 12.566 SU")},
        {360, QStringLiteral("Area circle 2 = 50.265 SU")},
        {380, QStringLiteral("Area circle 3 = 113.097 SU")},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].y, expected[i].first);
        EXPECT_EQ(rows[i].text, expected[i].second);
    }
}

}  // namespace
}  // namespace kv
