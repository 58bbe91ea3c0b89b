// Partial products, the explanations of product and sum columns, the cells
// and the bar of the written multiplication trainer.
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "support/BaseScripts.h"
#include "topics/trainers/WrittenMultiplicationMath.h"

namespace kv {
namespace {

// Follows a multiplication through its helper functions: the partial products, the explanation of
// each product and sum column, then the cells and the bar on the window. The explaining functions
// take the carry by reference and change it for the next call, so the columns of a row or sum have
// to be visited from right to left with the same variable. The window itself is not needed here.
TEST(WrittenMultiplicationMath, PartialProductsByDigitsFromTheLeft) {
    EXPECT_EQ(PartialProducts({5689, 1211}), (QStringList{"5689", "11378", "5689", "5689"}));
    // The rows carry no zeros for their place: 492 is 123 * 4 and stands for 49200. A zero digit
    // of the second factor still gives a row, the single digit 0, so the number of rows equals the
    // number of digits.
    EXPECT_EQ(PartialProducts({123, 405}), (QStringList{"492", "0", "615"}));
    EXPECT_EQ(PartialProducts({12, 34}), (QStringList{"36", "48"}));
    EXPECT_EQ(PartialProducts({345, 16}), (QStringList{"345", "2070"}));
}

TEST(WrittenMultiplicationMath, ExplainsAPartialProductRow) {
    struct Step {
        const char* computation;
        const char* carry;
        const char* write;
        const char* rowCarry;
    };
    // the row of 345 with the multiplier digit 6
    const Step steps[] = {{"5 * 6 = 30", "Save 3", "Write 0", "3"},
                          {"4 * 6 = 24 -> 24 + 3 = 27", "Save 2", "Write 7", "2"},
                          {"3 * 6 = 18 -> 18 + 2 = 20", "", "Write 20", "2"}};
    TrainerLines lines;
    // The text -1 stands for no carry yet. It is the start value of a row and stays unchanged when
    // a product is below 10, as the case 2 * 3 = 6 shows.
    QString rowCarry = QStringLiteral("-1");
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // Column k counts from the right, and row 2 belongs to the digit 6 of 16. The 3 saved from
        // 30 turns 24 into 27 in the next column. In the last column 20 is written whole, so
        // nothing is saved in the text although rowCarry becomes 2.
        ExplainProductColumn({345, 16}, k, 2, rowCarry, lines);
        EXPECT_EQ(lines.Computation, QString::fromLatin1(steps[k - 1].computation));
        EXPECT_EQ(lines.Carry, QString::fromLatin1(steps[k - 1].carry));
        EXPECT_EQ(lines.Write, QString::fromLatin1(steps[k - 1].write));
        EXPECT_EQ(rowCarry, QString::fromLatin1(steps[k - 1].rowCarry));
    }
    // the carry digit left of the row gets no explanation
    ExplainProductColumn({345, 16}, 4, 2, rowCarry, lines);
    // 2070 has four digits but 345 only three, so column 4 has no factor digit to multiply, and
    // the lines of column 3 stay as they were.
    EXPECT_EQ(lines.Write, QStringLiteral("Write 20"));
    // a product below 10 without carry
    TrainerLines small;
    QString none = QStringLiteral("-1");
    ExplainProductColumn({12, 34}, 1, 1, none, small);
    EXPECT_EQ(small, (TrainerLines{"2 * 3 = 6", "", "Write 6"}));
    EXPECT_EQ(none, QStringLiteral("-1"));
}

TEST(WrittenMultiplicationMath, ExplainsTheSumColumns) {
    // 12 * 34: 360 + 48 = 408
    const QStringList partials{"36", "48"};
    // The three placeholder texts show that the lines are really overwritten, including those that
    // must become empty.
    TrainerLines lines{"x", "y", "z"};
    std::int32_t carry = 0;
    // The function receives the rows without their place zeros and supplies them itself: 36 counts
    // as 360, so the units column adds 0 and 8.
    ExplainSumColumn(partials, 1, carry, lines);
    EXPECT_EQ(lines, (TrainerLines{"0 + 8 = 8", "", ""}));
    ExplainSumColumn(partials, 2, carry, lines);
    EXPECT_EQ(lines, (TrainerLines{"6 + 4 = 10", "Save 1", "Write 0"}));
    EXPECT_EQ(carry, 1);
    ExplainSumColumn(partials, 3, carry, lines);
    EXPECT_EQ(lines, (TrainerLines{"3 + 0 = 3 -> 3 + 1 = 4", "", ""}));
    // The saved 1 has been used in 3 + 1 = 4, and since 4 is below 10 the carry returns to 0
    // instead of staying for a further column.
    EXPECT_EQ(carry, 0);

    // 5689 * 1211: 5689000 + 1137800 + 56890 + 5689 = 6889379
    const QStringList four{"5689", "11378", "5689", "5689"};
    carry = 0;
    ExplainSumColumn(four, 1, carry, lines);
    EXPECT_EQ(lines, (TrainerLines{"0 + 0 + 0 + 9 = 9", "", ""}));
    ExplainSumColumn(four, 2, carry, lines);
    EXPECT_EQ(lines, (TrainerLines{"0 + 0 + 9 + 8 = 17", "Save 1", "Write 7"}));
    // The terms run from the top row down. The hundreds of 5689000, 1137800, 56890 and 5689 are 0,
    // 8, 8 and 6, giving 22; with the carry 1 that is 23, so 3 is written and 2 saved.
    ExplainSumColumn(four, 3, carry, lines);
    EXPECT_EQ(lines, (TrainerLines{"0 + 8 + 8 + 6 = 22 -> 22 + 1 = 23", "Save 2", "Write 3"}));
    EXPECT_EQ(carry, 2);
}

TEST(WrittenMultiplicationMath, CellsAndBar) {
    // The arguments are the row and the column from the right. One column to the left lowers the
    // number by 1; one row down raises it by 10, nine cells for the grid row and one because each
    // partial product starts a column further right.
    EXPECT_EQ(ProductCellNumber(1, 1), 6);
    EXPECT_EQ(ProductCellNumber(1, 2), 5);
    EXPECT_EQ(ProductCellNumber(2, 1), 16);
    EXPECT_EQ(ProductCellNumber(3, 1), 26);
    EXPECT_EQ(ProductCellNumber(4, 1), 36);
    EXPECT_EQ(ProductCellNumber(4, 6), 31);
    // Here the first argument is the number of partial products. The sum's units stand under those
    // of the last row: with two rows cell 16 is the seventh of its grid row, and so is 43 in the
    // fifth.
    EXPECT_EQ(SumCellNumber(2, 1), 43);
    EXPECT_EQ(SumCellNumber(3, 1), 44);
    EXPECT_EQ(SumCellNumber(4, 1), 45);
    EXPECT_EQ(SumCellNumber(2, 3), 41);
    struct Bar {
        int f, s, left, width;
    };
    // Each further digit of the first factor moves the bar 32 pixels to the left, and each digit
    // of either factor widens it by 32. For 3 and 2 digits that gives 112 - 32 = 80 and 139 + 32 =
    // 171.
    const Bar bars[] = {{2, 2, 112, 139}, {2, 3, 112, 171}, {2, 4, 112, 203}, {3, 2, 80, 171}, {3, 3, 80, 203},
                        {3, 4, 80, 235},  {4, 2, 48, 203},  {4, 3, 48, 235},  {4, 4, 48, 267}};
    for (const Bar& b : bars) {
        EXPECT_EQ(MultiplicationBarPlace(b.f, b.s).Left, b.left) << b.f << " " << b.s;
        EXPECT_EQ(MultiplicationBarPlace(b.f, b.s).Width, b.width) << b.f << " " << b.s;
    }
}

TEST(WrittenMultiplicationMath, RandomFactorsHaveTheChosenLength) {
    test::FixedDice dice(5);
    Randomize();
    for (int f = 2; f <= 4; ++f) {
        for (int s = 2; s <= 4; ++s) {
            for (int i = 0; i < 50; ++i) {
                const MultiplicationTask t = DrawMultiplicationTask(FactorBound(f), FactorBound(s));
                // The length of the number's text is compared, so a draw that is too small fails
                // as well as one that is too large: for length 3 only 100 to 999 pass.
                ASSERT_EQ(QString::number(t.First).size(), f);
                ASSERT_EQ(QString::number(t.Second).size(), s);
            }
        }
    }
}

}  // namespace
}  // namespace kv
