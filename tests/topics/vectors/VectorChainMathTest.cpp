// The vector addition in the plane and the resultant: angles and lengths of
// the vectors against atan2 and hypot worked out independently (python3),
// the rows of the chain with and without a resultant, the zero-length rule,
// and the sum of two vectors with its text block.
#include <gtest/gtest.h>

#include "topics/vectors/VectorChainMath.h"

namespace kv {
namespace {

// The angle belongs to the direction from a to b, not to either point's position. For (1, 1) to
// (-2, -3) the difference is (-3, -4), which lies in the third quadrant: 180 + 53.130102 degrees,
// length 5.
TEST(VectorChainMath, AnglesAndLengthsOfVectors) {
    const struct {
        PlanePoint a, b;
        double angle, length;   // python3: degrees of atan2 in [0, 360) with 0 shown as 360, hypot
    } cases[] = {
        {{0, 0}, {1, 0}, 360, 1},
        {{0, 0}, {0, 1}, 90, 1},
        {{0, 0}, {-1, 0}, 180, 1},
        {{-10, -4}, {2, -1.5}, 11.768289, 12.257651},
        {{2, -1.5}, {7, 6}, 56.309932, 9.013878},
        {{-10, -4}, {7, 6}, 30.465545, 19.723083},
        {{1, 1}, {-2, -3}, 233.130102, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // The expected values are rounded to six decimals, so up to 5e-7 of the difference is
        // rounding alone; a much tighter tolerance would fail on correct results.
        EXPECT_NEAR(static_cast<double>(VectorAngleDegrees(c.a, c.b)), c.angle, 1e-6);
        EXPECT_NEAR(static_cast<double>(VectorLength(c.a, c.b)), c.length, 1e-6);
    }
}

// The single vector is (12, 2.5). With no resultant there are no key rows either, and vectorKeyY
// stays 0.
TEST(VectorChainMath, TwoPointsGiveOneVectorAndNoResultant) {
    const VectorChainRows rows = VectorChainTexts({{-10, -4}, {2, -1.5}});
    // Stops the test here on a wrong count, since the indexing below would otherwise read past the
    // end.
    ASSERT_EQ(rows.texts.size(), 2u);
    EXPECT_EQ(rows.texts[0].text, QStringLiteral("Angle vector P1 - P2:  11.768 °"));
    EXPECT_EQ(rows.texts[0].y, 20);
    EXPECT_EQ(rows.texts[1].text, QStringLiteral("Abs. value vector P1 - P2:  12.258"));
    EXPECT_EQ(rows.texts[1].y, 35);
    EXPECT_EQ(rows.vectorKeyY, 0);
}

TEST(VectorChainMath, ThreePointsAddTheResultantRowsAndKeys) {
    const VectorChainRows rows = VectorChainTexts({{-10, -4}, {2, -1.5}, {7, 6}});
    const struct {
        int y;
        const char* text;
    } expected[] = {
        {20, "Angle vector P1 - P2:  11.768 °"},   {35, "Abs. value vector P1 - P2:  12.258"},
        {65, "Angle vector P2 - P3:  56.310 °"},   {80, "Abs. value vector P2 - P3:  9.014"},
        {125, "Angle resultant: 30.466 °"},       {140, "Abs. value resultant: 19.723"},
        {170, "Vector:"},                        {185, "Resultant:"},
    };
    ASSERT_EQ(rows.texts.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.texts.size(); ++i) {
        EXPECT_EQ(rows.texts[i].y, expected[i].y);
        // The degree sign takes two bytes in UTF-8; read as Latin-1 it would become two characters
        // and the comparison would fail.
        EXPECT_EQ(rows.texts[i].text, QString::fromUtf8(expected[i].text));
    }
    // Both key heights must equal the y of their captions, "Vector:" and "Resultant:" in the table
    // above.
    EXPECT_EQ(rows.vectorKeyY, 170);
    EXPECT_EQ(rows.resultantKeyY, 185);
}

// A vector without length has no direction and its row reads 0.000, whereas one along the positive
// x axis gives 360 in the first test.
TEST(VectorChainMath, CoincidingPointsShowAnAngleOfZero) {
    const VectorChainRows rows = VectorChainTexts({{3, 4}, {3, 4}});
    EXPECT_EQ(rows.texts[0].text, QStringLiteral("Angle vector P1 - P2:  0.000 °"));
    EXPECT_EQ(rows.texts[1].text, QStringLiteral("Abs. value vector P1 - P2:  0.000"));
}

// Both points act as position vectors from the origin, and S is their sum by components: (3 - 9, 9
// - 7) = (-6, 2), length sqrt(40) = 6.325. Opposite vectors cancel, which puts S on the origin
// with length 0.000.
TEST(VectorChainMath, TheResultantOfTwoVectors) {
    const struct {
        PlanePoint p1, p2;
        const char* s;
        const char* lengths[3];   // python3: hypot of P1, P2, S
    } cases[] = {
        {{3, 9}, {-9, -7}, "Point S (-6.000 / 2.000)", {"9.487", "11.402", "6.325"}},
        {{2.5, -1}, {4, 3.5}, "Point S (6.500 / 2.500)", {"2.693", "5.315", "6.964"}},
        {{1, 2}, {-1, -2}, "Point S (0.000 / 0.000)", {"2.236", "2.236", "0.000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        const std::vector<FigureText> rows = ResultantTexts(c.p1, c.p2);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[2].text, QString::fromUtf8(c.s));
        EXPECT_EQ(rows[3].text, QStringLiteral("Line segm. 0P1 (1. vector) : ") + QString::fromUtf8(c.lengths[0]));
        EXPECT_EQ(rows[4].text, QStringLiteral("Line segm. 0P2 (2. vector) : ") + QString::fromUtf8(c.lengths[1]));
        EXPECT_EQ(rows[5].text, QStringLiteral("Abs. value of resultant : ") + QString::fromUtf8(c.lengths[2]));
        EXPECT_EQ(rows[5].y, 160);
    }
    EXPECT_EQ(ResultantTexts({3, 9}, {-9, -7})[0].text, QStringLiteral("Point P1 (3.000 / 9.000)"));
}

// The flag alone decides whether the coordinates, with three decimals, follow the name; the number
// is printed as passed in.
TEST(VectorChainMath, PointLabels) {
    EXPECT_EQ(VectorPointLabel(2, {1.5, -2}, false), QStringLiteral("P2"));
    EXPECT_EQ(VectorPointLabel(2, {1.5, -2}, true), QStringLiteral("P2 (1.500 / -2.000)"));
}

}  // namespace
}  // namespace kv
