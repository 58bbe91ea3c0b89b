// The column explanations, the bar, the drawing of tasks and the clean-up
// of self-defined numbers of the written addition and subtraction trainer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Clock.h"
#include "support/BaseScripts.h"
#include "topics/trainers/WrittenAdditionMath.h"

namespace kv {
namespace {

// Checks the arithmetic behind the addition and subtraction trainer without opening a window.
// Tables worked out by hand drive most tests: an exercise is explained column by column from the
// units, with the carry and the three text lines handed on from one column to the next. The random
// tests put fixed dice in place, call Randomize and then draw, which makes their tasks repeatable.
// The last test covers the helpers that tidy typed numbers, build edit masks and pick single
// digits.
struct ExerciseColumns {
    bool subtraction;
    std::int32_t first, second;
    // the three lines after each column, units first, worked out by hand
    std::vector<TrainerLines> after;
};

// An exercise has as many entries as its result has digits: 95 + 17 = 112 has three. Its units
// give 12, so 1 is saved and 2 written; the tens give 9 + 1 = 10, plus the saved 1 makes 11. The
// third column has no digits of its own, and the lines of the second are expected to stay. In 402
// - 137 the units borrow: 12 - 7 = 5, and the saved 1 turns the next 3 into 4.
const ExerciseColumns kExercises[] = {
    {false, 95, 17,
     {{"5 + 7 = 12", "Save 1", "Write 2"},
      {"9 + 1 = 10 -> 10 + 1 = 11", "Save 1", "Write 1"},
      {"9 + 1 = 10 -> 10 + 1 = 11", "Save 1", "Write 1"}}},
    {false, 95, 5,
     {{"5 + 5 = 10", "Save 1", "Write 0"},
      {"9 + 0 = 9 -> 9 + 1 = 10", "Save 1", "Write 10"},
      {"9 + 0 = 9 -> 9 + 1 = 10", "Save 1", "Write 10"}}},
    {false, 7, 5, {{"7 + 5 = 12", "Save 1", "Write 2"}, {"7 + 5 = 12", "Save 1", "Write 2"}}},
    {false, 3, 4, {{"3 + 4 = 7", "", "Write 7"}}},
    {false, 23, 45, {{"3 + 5 = 8", "", ""}, {"2 + 4 = 6", "", "Write 6"}}},
    {false, 468, 357,
     {{"8 + 7 = 15", "Save 1", "Write 5"},
      {"6 + 5 = 11 -> 11 + 1 = 12", "Save 1", "Write 2"},
      {"4 + 3 = 7 -> 7 + 1 = 8", "Save 1", "Write 8"}}},
    {false, 0, 0, {{"0 + 0 = 0", "", "Write 0"}}},
    {true, 1553, 552,
     {{"3 - 2 = 1", "", "Write 1"},
      {"5 - 5 = 0", "", "Write 0"},
      {"5 - 5 = 0", "", "Write 0"},
      {"5 - 5 = 0", "", "Write 0"}}},
    {true, 402, 137,
     {{"12 - 7 = 5", "Save 1", "Write 5"},
      {"10 - 4 = 6", "Save 1", "Write 6"},
      {"10 - 4 = 6", "Save 1", "Write 6"}}},
    {true, 7763, 2311,
     {{"3 - 1 = 2", "", "Write 2"},
      {"6 - 1 = 5", "", "Write 5"},
      {"7 - 3 = 4", "", "Write 4"},
      {"7 - 3 = 4", "", "Write 4"}}},
    {true, 532, 521, {{"2 - 1 = 1", "", "Write 1"}, {"3 - 2 = 1", "", "Write 1"}}},
    {true, 61, 25, {{"11 - 5 = 6", "Save 1", "Write 6"}, {"11 - 5 = 6", "Save 1", "Write 6"}}},
};

TEST(WrittenAdditionMath, ExplainsEveryColumnOfAnExercise) {
    for (const ExerciseColumns& e : kExercises) {
        SCOPED_TRACE(testing::Message() << e.first << (e.subtraction ? " - " : " + ") << e.second);
        // Lines and carry are declared outside the column loop on purpose: a column builds on what
        // the one before it left, so the columns must be explained in order, starting with carry
        // 0.
        TrainerLines lines;
        std::int32_t carry = 0;
        for (std::size_t k = 0; k < e.after.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "column " << k + 1);
            ExplainAdditionColumn(e.subtraction, {e.first, e.second}, static_cast<int>(k + 1), carry, lines);
            EXPECT_EQ(lines.Computation, e.after[k].Computation);
            EXPECT_EQ(lines.Carry, e.after[k].Carry);
            EXPECT_EQ(lines.Write, e.after[k].Write);
        }
    }
}

TEST(WrittenAdditionMath, ResultsAndSuccessLines) {
    // Two six-digit numbers reach at most seven digits, which is the widest bar tested below.
    EXPECT_EQ(AdditionResult(false, {999999, 999999}), 1999998);
    EXPECT_EQ(AdditionResult(true, {532, 121}), 411);
    EXPECT_EQ(AdditionSuccessText(true, {532, 121}), QStringLiteral("Successfully solved !  532 - 121 = 411"));
    EXPECT_EQ(AdditionSuccessText(false, {95, 17}), QStringLiteral("Successfully solved !  95 + 17 = 112"));
}

// The bar grows to the left while its right edge stays at 296, for example 192 + 104 for three
// columns. The widths do not grow evenly (40, but 44 and 48 in the middle), hence the tables.
TEST(WrittenAdditionMath, BarEndsAt296) {
    const int widths[] = {24, 64, 104, 144, 188, 236, 276};
    const int lefts[] = {272, 232, 192, 152, 108, 60, 20};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(AdditionBarPlace(n).Left, lefts[n - 1]) << n;
        EXPECT_EQ(AdditionBarPlace(n).Width, widths[n - 1]) << n;
        EXPECT_EQ(AdditionBarPlace(n).Left + AdditionBarPlace(n).Width, 296) << n;
    }
}

TEST(WrittenAdditionMath, RandomPairsStayBelowTheBound) {
    // The bounds are exclusive: with 99 the largest number that may be drawn is 98.
    const std::int32_t bounds[] = {99, 999, 9999, 99999, 999999};
    EXPECT_EQ(AdditionRandomBound(2), 99);
    EXPECT_EQ(AdditionRandomBound(6), 999999);
    for (std::uint32_t seed : {1u, 77u, 123456u}) {
        test::FixedDice dice(seed);
        Randomize();
        for (std::int32_t bound : bounds) {
            for (int i = 0; i < 200; ++i) {
                const AdditionTask add = DrawAdditionTask(false, bound);
                ASSERT_GE(add.First, 0);
                ASSERT_LT(add.First, bound);
                ASSERT_GE(add.Second, 0);
                ASSERT_LT(add.Second, bound);
                const AdditionTask sub = DrawAdditionTask(true, bound);
                // Strictly smaller, so a drawn subtraction has a result of at least 1.
                ASSERT_LT(sub.Second, sub.First);
                ASSERT_LT(sub.First, bound);
            }
        }
    }
}

TEST(WrittenAdditionMath, TheSameDiceGiveTheSameTask) {
    AdditionTask first, second;
    {
        // The blocks end the life of the first dice before the second are put in place, so both
        // draws start from the same state.
        test::FixedDice dice(4711);
        Randomize();
        first = DrawAdditionTask(false, 999);
    }
    {
        test::FixedDice dice(4711);
        Randomize();
        second = DrawAdditionTask(false, 999);
    }
    EXPECT_EQ(first.First, second.First);
    EXPECT_EQ(first.Second, second.Second);
}

TEST(WrittenTrainerMath, SelfDefinedNumbersAreCleanedUp) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Blank input takes the default passed in, here 10, while input made of zeros becomes 1.
    // Leading blanks and zeros are dropped: "  007" gives 7.
    const Case cases[] = {{"", "10"}, {"    ", "10"}, {"  007", "7"}, {"0000", "1"},
                          {"4569", "4569"}, {" 120", "120"}, {"0", "1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeTrainerNumber(QString::fromLatin1(c.text), QStringLiteral("10")),
                  QString::fromLatin1(c.expected))
            << c.text;
    }
    EXPECT_EQ(DigitCountMask(4), QStringLiteral("9999;1; "));
    EXPECT_EQ(DigitCountMask(1), QStringLiteral("9;1; "));
    EXPECT_EQ(DigitFromRight(QStringLiteral("1234"), 1), QChar(u'4'));
    EXPECT_EQ(DigitFromRight(QStringLiteral("1234"), 4), QChar(u'1'));
    // Positions count from 1 at the units; one past the leading digit gives a null character, not
    // a zero.
    EXPECT_TRUE(DigitFromRight(QStringLiteral("1234"), 5).isNull());
}

}  // namespace
}  // namespace kv
