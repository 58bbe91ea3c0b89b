// The rows of the long division, its header and equation, and the drawing of
// random division tasks.
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "support/BaseScripts.h"
#include "topics/trainers/WrittenDivisionMath.h"

namespace kv {
namespace {

// Checks the written form of a long division against rows worked out by hand, then the header, the
// equation and the random tasks. A row pairs its text with the number of dividend digits it is
// aligned to. Rows alternate between the product taken away and what remains with the next digit
// brought down.
struct DivisionCase {
    std::int32_t dividend, divisor;
    std::vector<DivisionRow> rows;   // worked out by hand
};

// For 573491 : 65 the first step takes 8 * 65 = 520 from 573, three digits in. The 53 left and the
// next digit 4 make 534, aligned to four digits, and so on down to 61. Two rows belong to one
// quotient digit, so 8822 gives eight.
const DivisionCase kCases[] = {
    {573491, 65,
     {{"-520", 3}, {"534", 4}, {"-520", 4}, {"149", 5}, {"-130", 5}, {"191", 6}, {"-130", 6}, {"61", 6}}},
    {5689, 1211, {{"-4844", 4}, {"845", 4}}},
    // inner zeros: "-0" steps, a zero remainder brings the next digit down alone
    {6030, 3, {{"-6", 1}, {"0", 2}, {"-0", 2}, {"3", 3}, {"-3", 3}, {"0", 4}, {"-0", 4}, {"0", 4}}},
    {48, 48, {{"-48", 2}, {"0", 2}}},
    {9, 1, {{"-9", 1}, {"0", 1}}},
    {1000, 7, {{"-7", 2}, {"30", 3}, {"-28", 3}, {"20", 4}, {"-14", 4}, {"6", 4}}},
};

TEST(WrittenDivisionMath, RowsOfTheLongDivision) {
    for (const DivisionCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dividend << " : " << c.divisor);
        const std::vector<DivisionRow> rows = DivisionRows({c.dividend, c.divisor});
        // Stops on a different length, since the loop below uses one index for both lists.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Text, c.rows[i].Text) << "row " << i + 1;
            EXPECT_EQ(rows[i].AlignDigits, c.rows[i].AlignDigits) << "row " << i + 1;
        }
    }
}

TEST(WrittenDivisionMath, HeaderAndEquation) {
    EXPECT_EQ(DivisionHeader({573491, 65}, QStringLiteral("88"), false), QStringLiteral("573491 : 65 = 88"));
    // With the last argument true the header shows the full quotient, although no entered digits
    // are passed; false shows just the digits given. A remainder of 0 is left out here but written
    // by DivisionEquation.
    EXPECT_EQ(DivisionHeader({573491, 65}, QString(), true), QStringLiteral("573491 : 65 = 8822   Remainder: 61"));
    EXPECT_EQ(DivisionHeader({5689, 1211}, QStringLiteral("4"), true),
              QStringLiteral("5689 : 1211 = 4   Remainder: 845"));
    EXPECT_EQ(DivisionHeader({48, 48}, QStringLiteral("1"), true), QStringLiteral("48 : 48 = 1"));
    EXPECT_EQ(DivisionEquation({5689, 1211}), QStringLiteral("5689 : 1211 = 4  Remainder 845"));
    EXPECT_EQ(DivisionEquation({6030, 3}), QStringLiteral("6030 : 3 = 2010  Remainder 0"));
}

TEST(WrittenDivisionMath, RandomTasksKeepTheirBounds) {
    EXPECT_EQ(DividendBound(5), 10000);
    EXPECT_EQ(DividendBound(6), 100000);
    EXPECT_EQ(DividendBound(7), 1000000);
    EXPECT_EQ(DividendBound(8), 10000000);
    EXPECT_EQ(DivisorBound(2), 100);
    EXPECT_EQ(DivisorBound(3), 1000);
    EXPECT_EQ(DivisorBound(4), 10000);
    test::FixedDice dice(99);
    Randomize();
    for (int i = 0; i < 300; ++i) {
        // Dividend and divisor share one bound, yet the divisor must stay below the dividend, so
        // the quotient is at least 1.
        const DivisionTask t = DrawDivisionTask(10000, 10000);
        ASSERT_GE(t.Divisor, 1);
        ASSERT_LT(t.Divisor, t.Dividend);
        ASSERT_LT(t.Dividend, 10000);
    }
}

}  // namespace
}  // namespace kv
