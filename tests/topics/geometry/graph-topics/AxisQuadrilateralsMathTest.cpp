// The deltoid and the rectangle on the half axes: their measures for
// figures known by hand (the start deltoid, a 3-4-5 deltoid, a collapsed
// one; the start rectangle, one higher than wide, a square, an off-centre
// one, a point) and their result lines.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <numbers>

#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/AxisQuadrilateralsMath.h"

namespace kv {
namespace {

// The deltoid and the rectangle are each checked in two stages. Hand-computed cases go through
// MeasureDeltoid or MeasureRectangle and are compared number by number within a tolerance, and a
// few of the same figures then go on to the text functions, whose output is compared as whole
// strings. Texts carries that second stage: it checks where the lines stand and hands back the
// bare strings. The number stage includes figures shrunk to a segment or a point, where a side or
// diagonal of length zero must still give a finite angle.
constexpr double kDegree = std::numbers::pi / 180;

// Comparing the whole list of heights catches a missing, extra or reordered line as well as a
// shifted one. The expectations don't end the test, so the strings are still returned after a
// mismatch.
QStringList Texts(const std::vector<FigureText>& lines, const std::vector<int>& rows) {
    QStringList texts;
    std::vector<int> ys;
    for (const FigureText& t : lines) {
        EXPECT_EQ(t.x, 20);
        ys.push_back(t.y);
        texts << t.text;
    }
    EXPECT_EQ(ys, rows);
    return texts;
}

TEST(AxisQuadrilateralsMath, MeasuresDeltoidsKnownByHand) {
    // The points go in as left, top, right, bottom. Alpha is the angle at the left corner and beta
    // the one at the right; a and b are the sides meeting there. For the 3-4-5 deltoid a = sqrt(9
    // + 16) = 5, b = sqrt(16 + 16), e = 4 + 3 = 7, f = 8 and the area is 7 * 8 / 2 = 28. In the
    // last case side a is zero, so alpha has no defined value and is expected to be 0.
    const struct {
        const char* what;
        AxisPoint p1, p2, p3, p4;
        double alpha, beta, a, b, e, f, area, perimeter;   // angles in degrees
    } cases[] = {
        {"start deltoid", {-6, 0}, {0, 6}, {12, 0}, {0, -6}, 90, 2 * std::asin(1 / std::sqrt(5.0)) / kDegree,
         std::sqrt(72.0), std::sqrt(180.0), 18, 12, 108, 2 * (std::sqrt(72.0) + std::sqrt(180.0))},
        {"3-4-5 deltoid", {-3, 0}, {0, 4}, {4, 0}, {0, -4}, 2 * std::asin(0.8) / kDegree, 90, 5, std::sqrt(32.0), 7,
         8, 28, 10 + 2 * std::sqrt(32.0)},
        {"A and D at the origin", {0, 0}, {0, 0}, {5, 0}, {0, 0}, 0, 0, 0, 5, 5, 0, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DeltoidMeasures m = MeasureDeltoid(c.p1, c.p2, c.p3, c.p4);
        // The measures hold half angles in radians, so they are doubled and then turned into
        // degrees.
        EXPECT_NEAR(static_cast<double>(2 * m.halfAlpha) / kDegree, c.alpha, 1e-9);
        EXPECT_NEAR(static_cast<double>(2 * m.halfBeta) / kDegree, c.beta, 1e-9);
        EXPECT_NEAR(static_cast<double>(m.a), c.a, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.b), c.b, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.e), c.e, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.f), c.f, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.area), c.area, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.perimeter), c.perimeter, 1e-12);
    }
}

TEST(AxisQuadrilateralsMath, WritesTheDeltoidsResultLines) {
    const DeltoidMeasures m = MeasureDeltoid({-6, 0}, {0, 6}, {12, 0}, {0, -6});
    // The corners are lettered counterclockwise from the left one, so B is the bottom point passed
    // last and D the top point passed second.
    EXPECT_EQ(Texts(DeltoidResultTexts(m), {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 260, 280, 300}),
              QStringList({"Point A (-6.000 / 0.000)", "Point B (0.000 / -6.000)", "Point C (12.000 / 0.000)",
                           "Point D (0.000 / 6.000)", "Side a = 8.485", "Side b = 13.416",
                           QStringLiteral("Angle alpha = 90.000 °"), QStringLiteral("Angle beta = 53.130 °"),
                           "Area A = 108.000", "Perimeter p = 43.803", "Diagonal e = 18.000", "Diagonal f = 12.000",
                           QStringLiteral("Diagonal angle gamma = 90 °")}));
    // The comma applies from here to the end of the test, so the lines with a decimal point have
    // to be checked before it.
    test::ScopedDecimalSeparator comma(u',');
    const QStringList texts = Texts(DeltoidResultTexts(MeasureDeltoid({-3, 0}, {0, 4}, {4, 0}, {0, -4})),
                                    {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 260, 280, 300});
    EXPECT_EQ(texts[6], QStringLiteral("Angle alpha = 106,260 °"));
    EXPECT_EQ(texts[9], QStringLiteral("Perimeter p = 21,314"));
    // This right angle is written without decimals and so looks the same under either separator.
    EXPECT_EQ(texts[12], QStringLiteral("Diagonal angle gamma = 90 °"));
}

TEST(AxisQuadrilateralsMath, MeasuresRectanglesKnownByHand) {
    // Gamma is the diagonal angle that faces the side b, with sine 2ab / e^2. The start rectangle
    // gives 2 * 16 * 12 / 400 = 0.96, hence 73.74 degrees. The 6 by 8 one has the same sine, but
    // its angle is obtuse: 90 + 16.26 = 106.26. This pair fails if the arcsine is used without
    // regard to which side is longer. For the point e is zero and 90 is expected.
    const struct {
        const char* what;
        double x1, x3, y2, y4;
        double a, b, e, area, perimeter, gamma;
    } cases[] = {
        {"start rectangle", -8, 8, 6, -6, 16, 12, 20, 192, 56, std::asin(0.96) / kDegree},
        {"higher than wide", -3, 3, 4, -4, 6, 8, 10, 48, 28, 90 + std::acos(0.96) / kDegree},
        {"square", -5, 5, 5, -5, 10, 10, std::sqrt(200.0), 100, 40, 90},
        {"off centre", -2, 6, 3, -1, 8, 4, std::sqrt(80.0), 32, 24, std::asin(0.8) / kDegree},
        {"a point", 0, 0, 0, 0, 0, 0, 0, 0, 0, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RectangleMeasures m = MeasureRectangle(c.x1, c.x3, c.y2, c.y4);
        EXPECT_NEAR(static_cast<double>(m.a), c.a, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.b), c.b, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.e), c.e, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.area), c.area, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.perimeter), c.perimeter, 1e-12);
        // Unlike the deltoid's angles, gamma is already in degrees.
        EXPECT_NEAR(static_cast<double>(m.gamma), c.gamma, 1e-7);
    }
}

TEST(AxisQuadrilateralsMath, WritesTheRectanglesResultLines) {
    // The same eleven rows serve every rectangle, and index 10 is the line with the diagonal
    // angle.
    const std::vector<int> rows = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220};
    EXPECT_EQ(Texts(RectangleResultTexts(MeasureRectangle(-8, 8, 6, -6)), rows),
              QStringList({"Point A (-8.000 / -6.000)", "Point B (8.000 / -6.000)", "Point C (8.000 / 6.000)",
                           "Point D (-8.000 / 6.000)", "Side a = 16.000", "Side b = 12.000", "Area A = 192.000",
                           "Perimeter p = 56.000", "Diagonal e = 20.000", "Diagonal f = 20.000",
                           QStringLiteral("Diagonal angle gamma = 73.740 °")}));
    EXPECT_EQ(Texts(RectangleResultTexts(MeasureRectangle(-5, 5, 5, -5)), rows)[10],
              QStringLiteral("Diagonal angle gamma = 90.000 °"));
    EXPECT_EQ(Texts(RectangleResultTexts(MeasureRectangle(-3, 3, 4, -4)), rows)[10],
              QStringLiteral("Diagonal angle gamma = 106.260 °"));
    EXPECT_EQ(Texts(RectangleResultTexts(MeasureRectangle(0, 0, 0, 0)), rows)[10],
              QStringLiteral("Diagonal angle gamma = 90.000 °"));
}

}  // namespace
}  // namespace kv
