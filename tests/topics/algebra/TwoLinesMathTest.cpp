// Two straight lines: the lines of the three variants, the intersection
// angle and the distance of parallels by hand (atan(0.3 / 0.98) = 17.021°,
// atan 3 = 71.565°, 2 / sqrt(1.25) = 1.789), and where each result text goes
// for the analysis lines handed in, with the horizontal, vertical, parallel
// and undefined cases.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/algebra/TwoLinesMath.h"

namespace kv {
namespace {

// Checks the arithmetic of two lines and the texts written for them, without opening a window.
// Input packs points and slopes into the structure that TwoLinesOf turns into slopes and axis
// sections; TwoLinesTexts then combines both with the analysis lines into positioned, coloured
// texts. ExpectTexts compares these one by one, so their order counts as much as their places. The
// points are stored from index 1, matching P1 to P4, and slopes left out take defaults that matter
// only to the variants using them.
TwoLinesInput Input(TwoLinesVariant variant, std::initializer_list<std::pair<double, double>> points,
                    double slope1 = 0.1, double slope2 = -0.2) {
    TwoLinesInput in;
    in.variant = variant;
    int k = 1;
    for (const auto& [x, y] : points) {
        in.x[k] = x;
        in.y[k] = y;
        ++k;
    }
    in.slope1 = slope1;
    in.slope2 = slope2;
    return in;
}

// One expected text with its position. The blue flag tells the second line's texts from those of
// the first line and of the intersection.
struct Expected {
    int x, y;
    const char* text;
    bool blue;
};

// The sizes must agree before the loop indexes texts. A failure there leaves only this helper, so
// the caller's later comparisons still run.
void ExpectTexts(const std::vector<TwoLinesText>& texts, std::initializer_list<Expected> expected) {
    ASSERT_EQ(texts.size(), expected.size());
    std::size_t i = 0;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(texts[i].text.x, e.x);
        EXPECT_EQ(texts[i].text.y, e.y);
        EXPECT_EQ(texts[i].text.text, QString::fromUtf8(e.text));
        EXPECT_EQ(texts[i].blue, e.blue);
        ++i;
    }
}

// The empty entry at the end shows a difference between the forms: the slope forms write nothing
// for it, while the two-point form gives it a row of its own, such as (20, 80).
const QStringList kFirst{QStringLiteral("a"), QStringLiteral("b"), QString()};
const QStringList kSecond{QStringLiteral("c"), QStringLiteral("d"), QString()};
const QStringList kCut{QStringLiteral("e"), QString()};
// Holds pointers to the lists, not copies, so the lists must live as long as it is used; here all
// of them are constants of the file. One-letter entries make it visible which list a text came
// from.
const TwoLinesAnalysis kAnalysis{&kCut, &kFirst, &kSecond, QStringLiteral("Q1"), QStringLiteral("Q2")};

TEST(TwoLinesMath, SlopesAnglesAndDistancesByHand) {
    // An upright line has no finite slope and is given 10000 instead, whatever the distance of its
    // points.
    EXPECT_EQ(TwoPointSlope(1, 2, 1, 7), 10000);
    EXPECT_DOUBLE_EQ(static_cast<double>(TwoPointSlope(0, 0, 2, 1)), 0.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(TwoPointSlope(0, 3, 3, 0)), -1);
    // The product of the slopes is -1, which makes the denominator 1 + m1 * m2 zero. The result
    // must be exactly 90 and not come from a division.
    EXPECT_EQ(IntersectionAngle(2, -0.5L), 90);
    EXPECT_NEAR(static_cast<double>(IntersectionAngle(0.1L, -0.2L)), 17.02052561151986, 1e-12);
    EXPECT_NEAR(static_cast<double>(IntersectionAngle(0.5L, -1)), 71.56505117707799, 1e-12);
    EXPECT_NEAR(static_cast<double>(IntersectionAngle(0, 10000)), 89.99427042206779, 1e-12);
    EXPECT_NEAR(static_cast<double>(ParallelDistance(0.5L, 0, 0.5L, 2, 0)), 1.7888543819998317, 1e-15);
    // The last argument is the position at which the distance is taken. Parallels are equally far
    // apart everywhere, so 7 must give the same as 0.
    EXPECT_NEAR(static_cast<double>(ParallelDistance(0.5L, 0, 0.5L, 2, 7)), 1.7888543819998317, 1e-15);
}

TEST(TwoLinesMath, TheLinesOfTheThreeVariants) {
    // A: through (0, 0) with 0.1 and through (2, 2) with -0.2: c2 = 2.4;
    // line 1 goes over as the second quadratic.
    TwoLines a = TwoLinesOf(Input(TwoLinesVariant::Slopes, {{0, 0}, {2, 2}, {-4, 4}, {-3, -3}}));
    // Four points are handed in, but this variant uses two; the other two must have no influence.
    EXPECT_EQ(a.points, 2);
    EXPECT_TRUE(a.firstLineIsSecondQuadratic);
    // The values are rounded to double for the comparison, and doubles near 0.1 are about 1.4e-17
    // apart. A tolerance of 1e-18 therefore accepts only the very same double.
    EXPECT_NEAR(static_cast<double>(a.m1), 0.1, 1e-18);
    EXPECT_NEAR(static_cast<double>(a.c1), 0, 1e-18);
    EXPECT_NEAR(static_cast<double>(a.m2), -0.2, 1e-18);
    EXPECT_NEAR(static_cast<double>(a.c2), 2.4, 1e-18);
    // B: line 2 through (-4, 4) and (-3, -3): m = -7, c = 4 - 28 = -24.
    TwoLines b = TwoLinesOf(Input(TwoLinesVariant::SlopeAndTwoPoints, {{0, 1}, {-4, 4}, {-3, -3}}, 0.5));
    EXPECT_EQ(b.points, 3);
    EXPECT_FALSE(b.firstLineIsSecondQuadratic);
    EXPECT_NEAR(static_cast<double>(b.c1), 1, 1e-18);
    EXPECT_NEAR(static_cast<double>(b.m2), -7, 1e-18);
    EXPECT_NEAR(static_cast<double>(b.c2), -24, 1e-17);
    // C: through (0, 0), (2, 1) and through (0, 3), (3, 0).
    TwoLines c = TwoLinesOf(Input(TwoLinesVariant::TwoPoints, {{0, 0}, {2, 1}, {0, 3}, {3, 0}}));
    EXPECT_EQ(c.points, 4);
    EXPECT_FALSE(c.undefined);
    EXPECT_NEAR(static_cast<double>(c.m1), 0.5, 1e-18);
    EXPECT_NEAR(static_cast<double>(c.m2), -1, 1e-18);
    EXPECT_NEAR(static_cast<double>(c.c2), 3, 1e-18);
}

TEST(TwoLinesMath, CoincidingPointsOfATwoPointLineLeaveOnlyTheirMessage) {
    const char* first = "None straight line defined through points P1 and P2";
    const char* second = "None straight line defined through points P3 and P4";
    // P1 and P2 differ by 0.0005 in x and in y, both below the limit of 0.001, so they count as
    // one point although they are not equal.
    TwoLines one = TwoLinesOf(Input(TwoLinesVariant::TwoPoints, {{1, 1}, {1.0005, 0.9995}, {0, 3}, {3, 0}}));
    EXPECT_TRUE(one.undefined);
    ASSERT_EQ(one.messages.size(), 1u);
    EXPECT_EQ(one.messages[0].text, QString::fromUtf8(first));
    TwoLines two = TwoLinesOf(Input(TwoLinesVariant::TwoPoints, {{0, 0}, {2, 1}, {5, 5}, {5, 5}}));
    // Exactly one message: the well-defined first line must not add one.
    ASSERT_EQ(two.messages.size(), 1u);
    EXPECT_EQ(two.messages[0].text, QString::fromUtf8(second));
    TwoLines both = TwoLinesOf(Input(TwoLinesVariant::TwoPoints, {{0, 0}, {0, 0}, {5, 5}, {5, 5}}));
    ASSERT_EQ(both.messages.size(), 2u);
    // When both lines are undefined, the two messages share a row.
    EXPECT_EQ(both.messages[0].y, both.messages[1].y);
    // 0.001 apart is no longer the same point.
    EXPECT_FALSE(TwoLinesOf(Input(TwoLinesVariant::TwoPoints, {{0, 0}, {0.001, 0}, {5, 5}, {6, 5}})).undefined);
}

TEST(TwoLinesTexts, SlopeFormWritesEachLineWithTheAnalysisOfItsQuadratic) {
    // Fixes the decimal sign for this test, so the expected texts do not depend on the system's
    // settings.
    test::ScopedDecimalSeparator separator(u'.');
    const TwoLinesInput in = Input(TwoLinesVariant::Slopes, {{0, 0}, {2, 2}});
    ExpectTexts(TwoLinesTexts(in, TwoLinesOf(in), kAnalysis),
                {{20, 20, "f1(x) = Q2", false}, {20, 40, "c", false}, {20, 60, "d", false},
                 {20, 100, "f2(x) = Q1", true}, {20, 120, "a", true}, {20, 140, "b", true},
                 {20, 180, "e", false}, {20, 200, "Intersection angle = 17.021 °", false}});
    // Equal slopes: parallel with their distance, no angle; a level line 1
    // is written as y = y1.
    const TwoLinesInput parallel = Input(TwoLinesVariant::Slopes, {{0, 0}, {0, 2}}, 0.5, 0.5);
    // The entry e is in the analysis but must not appear: for parallels the row at 180 carries the
    // notice instead.
    ExpectTexts(TwoLinesTexts(parallel, TwoLinesOf(parallel), kAnalysis),
                {{20, 20, "f1(x) = Q2", false}, {20, 40, "c", false}, {20, 60, "d", false},
                 {20, 100, "f2(x) = Q1", true}, {20, 120, "a", true}, {20, 140, "b", true},
                 {20, 180, "Straight lines are parallel", false},
                 {20, 200, "Distance between straight lines d = 1.789", false}});
    const TwoLinesInput level = Input(TwoLinesVariant::Slopes, {{1, -2.5}, {0, 2}}, 0, 0.5);
    // Null pointers mean that there are no analysis lines. The line headings and the angle are
    // still written, and the angle keeps its row at 200 although 180 stays empty.
    const TwoLinesAnalysis bare{nullptr, nullptr, nullptr, QStringLiteral("Q1"), QStringLiteral("Q2")};
    ExpectTexts(TwoLinesTexts(level, TwoLinesOf(level), bare),
                {{20, 20, "y = -2.500", false}, {20, 100, "f2(x) = Q1", true},
                 {20, 200, "Intersection angle = 26.565 °", false}});
}

TEST(TwoLinesTexts, SlopeAndTwoPointsShowsAnUprightOrLevelSecondLine) {
    test::ScopedDecimalSeparator separator(u',');
    const TwoLinesInput upright = Input(TwoLinesVariant::SlopeAndTwoPoints, {{0, 0}, {1, 1}, {1, 5}}, 0.5);
    // An upright line crosses only the x-axis, so only c is kept. The angle is worked out with
    // slope 10000: 9999.5 / 5001 = 1.9995, whose arc tangent is 63.429, slightly less than the
    // true 63.435.
    ExpectTexts(TwoLinesTexts(upright, TwoLinesOf(upright), kAnalysis),
                {{20, 20, "f1(x) = Q1", false}, {20, 40, "a", false}, {20, 60, "b", false},
                 {20, 100, "x = 1,000", true}, {20, 120, "c", true}, {20, 180, "e", false},
                 {20, 200, "Intersection angle = 63,429 °", false}});
    const TwoLinesInput level = Input(TwoLinesVariant::SlopeAndTwoPoints, {{0, 0}, {0, 2}, {5, 2}}, 2);
    // A level line crosses only the y-axis, so this time d is kept and moves up to the row at 120.
    // The angle is atan 2 = 63.435.
    ExpectTexts(TwoLinesTexts(level, TwoLinesOf(level), kAnalysis),
                {{20, 20, "f1(x) = Q1", false}, {20, 40, "a", false}, {20, 60, "b", false},
                 {20, 100, "y = 2,000", true}, {20, 120, "d", true}, {20, 180, "e", false},
                 {20, 200, "Intersection angle = 63,435 °", false}});
    const TwoLinesInput slanted = Input(TwoLinesVariant::SlopeAndTwoPoints, {{0, 0}, {0, 2}, {2, 0}}, 0.5);
    ExpectTexts(TwoLinesTexts(slanted, TwoLinesOf(slanted), kAnalysis),
                {{20, 20, "f1(x) = Q1", false}, {20, 40, "a", false}, {20, 60, "b", false},
                 {20, 100, "f2(x) = Q2", true}, {20, 120, "c", true}, {20, 140, "d", true},
                 {20, 180, "e", false}, {20, 200, "Intersection angle = 71,565 °", false}});
}

TEST(TwoLinesTexts, TwoPointFormRunsOnARowCounter) {
    test::ScopedDecimalSeparator separator(u'.');
    // Slanted lines: the analysis rows one below the other, the angle after
    // the first intersection line.
    const TwoLinesInput slanted = Input(TwoLinesVariant::TwoPoints, {{0, 0}, {2, 1}, {0, 3}, {3, 0}});
    ExpectTexts(TwoLinesTexts(slanted, TwoLinesOf(slanted), kAnalysis),
                {{20, 20, "f1(x) = Q1", false}, {20, 100, "f2(x) = Q2", true},
                 {20, 40, "a", false}, {20, 60, "b", false}, {20, 80, "", false},
                 {20, 120, "c", true}, {20, 140, "d", true}, {20, 160, "", true},
                 {20, 200, "e", false}, {20, 220, "Intersection angle = 71.565 °", false}, {20, 240, "", false}});
    // Level line 1 and upright line 2: their axis points, the corner at
    // (x3, y1) and 90 degrees.
    const TwoLinesInput corner = Input(TwoLinesVariant::TwoPoints, {{-2, 3}, {4, 3}, {1, -1}, {1, 5}});
    // Axis points are written from the coordinates here, not taken from the analysis lists. The
    // angle is exactly 90.000, where slopes 0 and 10000 would have given 89.994, so this pair does
    // not go through the slope formula.
    ExpectTexts(TwoLinesTexts(corner, TwoLinesOf(corner), kAnalysis),
                {{20, 20, "y = 3.000", false}, {20, 100, "x = 1.000", true},
                 {20, 40, "Intersection point with y-axis :  (0.000 / 3.000)", false},
                 {20, 120, "Intersection point with x-axis :  (1.000 / 0.000)", true},
                 {20, 200, "Intersection point IP (1.000 / 3.000)", false},
                 {20, 220, "Intersection angle = 90.000 °", false}});
    // Both upright: parallel at |x1 - x3|.
    const TwoLinesInput upright = Input(TwoLinesVariant::TwoPoints, {{1, 0}, {1, 2}, {4, 0}, {4, 5}});
    // The distance is |1 - 4| = 3, taken from the x values directly and not through the slope
    // 10000.
    ExpectTexts(TwoLinesTexts(upright, TwoLinesOf(upright), kAnalysis),
                {{20, 20, "x = 1.000", false}, {20, 100, "x = 4.000", true},
                 {20, 40, "Intersection point with x-axis :  (1.000 / 0.000)", false},
                 {20, 120, "Intersection point with x-axis :  (4.000 / 0.000)", true},
                 {20, 200, "Straight lines are parallel", false},
                 {20, 220, "Distance between straight lines d = 3.000", false}});
    // Both level: parallel at |y1 - y3|, before any intersection line.
    const TwoLinesInput level = Input(TwoLinesVariant::TwoPoints, {{0, 1}, {3, 1}, {0, -1.5}, {2, -1.5}});
    // The distance is |1 - (-1.5)| = 2.5. These two texts start at 180, one row higher than for
    // two upright lines.
    ExpectTexts(TwoLinesTexts(level, TwoLinesOf(level), kAnalysis),
                {{20, 20, "y = 1.000", false}, {20, 100, "y = -1.500", true},
                 {20, 40, "Intersection point with y-axis :  (0.000 / 1.000)", false},
                 {20, 120, "Intersection point with y-axis :  (0.000 / -1.500)", true},
                 {20, 180, "Straight lines are parallel", false},
                 {20, 200, "Distance between straight lines d = 2.500", false}});
    // Slanted parallels: the distance through x1.
    const TwoLinesInput parallel = Input(TwoLinesVariant::TwoPoints, {{0, 0}, {2, 1}, {0, 2}, {2, 3}});
    // Both slopes are 0.5 and the axis sections 0 and 2, so the distance is 2 / sqrt(1.25) =
    // 1.789. The axis rows still come from the analysis, but e is replaced by the notice.
    ExpectTexts(TwoLinesTexts(parallel, TwoLinesOf(parallel), kAnalysis),
                {{20, 20, "f1(x) = Q1", false}, {20, 100, "f2(x) = Q2", true},
                 {20, 40, "a", false}, {20, 60, "b", false}, {20, 80, "", false},
                 {20, 120, "c", true}, {20, 140, "d", true}, {20, 160, "", true},
                 {20, 200, "Straight lines are parallel", false},
                 {20, 220, "Distance between straight lines d = 1.789", false}});
}

}  // namespace
}  // namespace kv
