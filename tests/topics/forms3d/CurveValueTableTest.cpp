// The value table of a space curve without the window: rows by range and
// step, the k values, undefined cells and the stop.
#include <gtest/gtest.h>

#include <numbers>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "topics/forms3d/CurveValueTable.h"

namespace kv {
namespace {

// A helix of radius 2 that rises by k/3 and is defined for every k, so the tests using it see only
// the rules for rows, k values and stopping. The table takes a start, a step count and a step
// width, not a range end.
const std::array<QString, 3> kHelix = {QStringLiteral("2*COS(K)"), QStringLiteral("2*SIN(K)"), QStringLiteral("K/3")};

TEST(CurveValueTable, StepCounts) {
    // 6.283186 / 0.1 = 62.83186: 63 steps, 64 rows
    EXPECT_EQ(CurveValueStepCount(-3.141593L, 3.141593L, 0.1L), 63);
    // 6283.186 steps give 6283: the quotient is rounded to the nearest whole number, not up, so
    // the last k can also fall short of the range end.
    EXPECT_EQ(CurveValueStepCount(-3.141593L, 3.141593L, 0.001L), 6283);
    EXPECT_EQ(CurveValueStepCount(-10, 10, 0.001L), 20000);
    // The count is not clamped to the limit. It comes back as 20000, and comparing it with
    // kMaxCurveValueSteps is left to the caller.
    EXPECT_GT(CurveValueStepCount(-10, 10, 0.001L), kMaxCurveValueSteps);
    EXPECT_EQ(CurveValueStepCount(0, 2.5L, 1), 2);   // 2.5 rounds to the even 2
}

TEST(CurveValueTable, TheDefaultRangeGives64Rows) {
    DecimalComma = 0;
    CurveValueRows rows;
    ASSERT_TRUE(CurveValueTable(kHelix, -3.141593, 63, 0.1, {}, rows));
    ASSERT_EQ(rows.Lines.size(), 64);
    EXPECT_EQ(rows.Columns[0].front(), QStringLiteral("-3.141593"));
    EXPECT_EQ(rows.Columns[0].back(), QStringLiteral("3.158407"));   // beyond the range end
    // k = -3.141593 lies 3.5E-7 beyond -pi: x = 2 cos k = -2.000000, y = 2 sin k = 0.000001, z = -1.047198
    EXPECT_EQ(rows.Lines.front(), QStringLiteral(" -3.141593\t-2.000000\t0.000001\t-1.047198"));
    for (const auto& column : rows.Columns) EXPECT_EQ(column.size(), 64);
    // The expected sines and cosines hold only in radians, and the mode is still set after the
    // table is done.
    EXPECT_EQ(RadianMode, 1);
}

TEST(CurveValueTable, AKNearZeroIsZero) {
    DecimalComma = 0;
    CurveValueRows rows;
    // -0.3 + 0.1 + 0.1 + 0.1 leaves a remainder of about 5E-17
    ASSERT_TRUE(CurveValueTable(kHelix, -0.3, 3, 0.1, {}, rows));
    EXPECT_EQ(rows.Lines.back(), QStringLiteral(" 0.000000\t2.000000\t0.000000\t0.000000"));
}

TEST(CurveValueTable, UndefinedCellsOnly) {
    DecimalComma = 0;
    CurveValueRows rows;
    ASSERT_TRUE(CurveValueTable({QStringLiteral("SQRT(K)"), QStringLiteral("K"), QStringLiteral("1")}, -1, 2, 1, {},
                                rows));
    // The root of -1 spoils its own cell alone: the row keeps its other values, and the table
    // still succeeds.
    EXPECT_EQ(rows.Lines, (QStringList{QStringLiteral(" -1.000000\tnot defined\t-1.000000\t1.000000"),
                                       QStringLiteral(" 0.000000\t0.000000\t0.000000\t1.000000"),
                                       QStringLiteral(" 1.000000\t1.000000\t1.000000\t1.000000")}));
}

TEST(CurveValueTable, StopKeepsTheRowsComputed) {
    DecimalComma = 0;
    CurveValueRows rows;
    int asked = 0;
    // The callback says stop at its sixth call, when five rows are complete.
    EXPECT_FALSE(CurveValueTable(kHelix, 0, 100, 0.1, [&asked] { return ++asked > 5; }, rows));
    EXPECT_EQ(rows.Columns[0].size(), 5);
    EXPECT_EQ(rows.Columns[3].size(), 5);
}

TEST(CurveValueTable, CommaLocale) {
    test::ScopedDecimalSeparator comma(',');
    CurveValueRows rows;
    // Zero steps still give one row, the one at the start value k = 1.
    ASSERT_TRUE(CurveValueTable({QStringLiteral("K/2"), QStringLiteral("0,5"), QStringLiteral("K")}, 1, 0, 1, {}, rows));
    EXPECT_EQ(rows.Lines.front(), QStringLiteral(" 1,000000\t0,500000\t0,500000\t1,000000"));
}

}  // namespace
}  // namespace kv
