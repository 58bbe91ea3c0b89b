// The value tables of a solid of rotation: the radius along the axis and the
// points of one circle of the solid, without the window.
#include <gtest/gtest.h>

#include <numbers>

#include "topics/forms3d/RotationValueTables.h"

namespace kv {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(RotationValueTables, RadiusRowsSnapZeroAndMarkUndefinedValues) {
    // Counts steps, not lines: 10 / 0.1 = 100 steps give the 101 lines below, both ends included.
    EXPECT_EQ(RadiusRowCount(-5, 5, 0.1L), 100);
    EXPECT_EQ(RadiusRowCount(0, 1001, 0.1L), 10010);
    EXPECT_EQ(RadiusRowCount(2, 2, 0.5L), 0);
    ValueTableRows rows;
    ASSERT_TRUE(RadiusTable(QStringLiteral("X-1"), -5, 100, 0.1L, {}, rows));
    ASSERT_EQ(rows.Lines.size(), 101);
    // The radius is the absolute value: f(-5) = -6 is listed as 6.
    EXPECT_EQ(rows.Lines[0], QStringLiteral(" -5.000000\t6.000000"));
    // The middle position is taken as exactly 0.
    EXPECT_EQ(rows.Columns[0][50], QStringLiteral("0.000000"));
    EXPECT_EQ(rows.Columns[1][50], QStringLiteral("1.000000"));
    EXPECT_EQ(rows.Lines[100], QStringLiteral(" 5.000000\t4.000000"));

    ASSERT_TRUE(RadiusTable(QStringLiteral("X^0.5"), -1, 4, 0.5L, {}, rows));
    // The root has no value at -1 and -0.5, yet those rows stay in the table. The five entries
    // also show that a reused rows object is refilled, not appended to.
    EXPECT_EQ(rows.Columns[1], (QStringList{"not defined", "not defined", "0.000000", "0.707107", "1.000000"}));
}

TEST(RotationValueTables, CirclePointsByDegreesAndRadians) {
    ValueTableRows rows;
    CircleTable circle;
    // f(1) = -2: the radius is 2, the points use -2 (mirrored through the axis).
    ASSERT_TRUE(CircleValueTable(QStringLiteral("-2*X"), 1, -kPi, kPi + 0.05L, 90 * kPi / 180, true, {}, rows, circle));
    EXPECT_EQ(circle.RadiusText, QStringLiteral("2.00000"));
    // The end angle itself is left out, so the 0.05 beyond pi is what brings in the 180° row. With
    // the end at exactly pi, the next table stops at 179° after 360 rows.
    EXPECT_EQ(rows.Columns[0], (QStringList{"-180°", "-90°", "0°", "90°", "180°"}));
    EXPECT_TRUE(rows.Lines[0].startsWith(QStringLiteral(" -180°\t2.000000\t")));
    // -2 * cos(-180°) = 2; the positive radius would give -2 here. Likewise -2 * sin(-90°) = 2 in
    // the next check.
    EXPECT_EQ(rows.Columns[1][0], QStringLiteral("2.000000"));
    EXPECT_EQ(rows.Columns[2][1], QStringLiteral("2.000000"));

    ASSERT_TRUE(CircleValueTable(QStringLiteral("1"), 0, -kPi, kPi, kPi / 180, true, {}, rows, circle));
    ASSERT_EQ(rows.Columns[0].size(), 360);
    EXPECT_EQ(rows.Columns[0].first(), QStringLiteral("-180°"));
    EXPECT_EQ(rows.Columns[0].last(), QStringLiteral("179°"));

    ASSERT_TRUE(CircleValueTable(QStringLiteral("3"), 0, 0, 1, 0.5L, false, {}, rows, circle));
    // Radians are listed with six decimals and no degree sign: 3 cos 0.5 and 3 sin 0.5. The end 1
    // is left out again.
    EXPECT_EQ(rows.Lines, (QStringList{" 0.000000\t3.000000\t0.000000", " 0.500000\t2.632748\t1.438277"}));

    // An undefined radius is no failure of the call: it still returns true, clears Defined and
    // leaves one message line in place of the points.
    ASSERT_TRUE(CircleValueTable(QStringLiteral("LN(X)"), -1, 0, 1, 0.5L, false, {}, rows, circle));
    EXPECT_FALSE(circle.Defined);
    EXPECT_EQ(rows.Lines, QStringList{QStringLiteral("Function not defined at pos. x ")});
}

TEST(RotationValueTables, AStopEndsTheTable) {
    ValueTableRows rows;
    int asked = 0;
    // The callback is asked before a row is added, so a stop at the third question leaves two
    // finished rows, which stay in the table although the call returns false.
    EXPECT_FALSE(RadiusTable(QStringLiteral("X"), 0, 100, 1, [&] { return ++asked == 3; }, rows));
    EXPECT_EQ(rows.Lines.size(), 2);
}

}  // namespace
}  // namespace kv
