// The rectangle, trapezoidal and Simpson rules of the integration methods
// topic and the texts of their result lines, without the window.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaState.h"
#include "topics/calculus/IntegrationMethods.h"

namespace kv {
namespace {

const StopPoll kNeverStop;

struct PageOneCase {
    const char* formula;
    long double x1, x2;
    int n;
    double rectangle, trapezoid, simpson;   // by hand
};

// Rectangles use the left end points and, like the trapezoids, only positive
// values; a sample 1000 times the previous one (or a thousandth) is left out.
TEST(IntegrationRulesOfThePageI, ValuesOfSchoolFunctions) {
    // For X with four steps h is 0.5: the left ends 0, 0.5, 1 and 1.5 give 0.5 * 3 = 1.5, and half
    // a step times f(2) - f(0) = 2 lifts the trapezoids to 2.0. For X-1 the samples are -1, 0 and
    // 1. Simpson keeps the -1 and gets (-1 + 0 + 1) / 3 = 0, while the trapezoids keep just half
    // of the last sample.
    const PageOneCase cases[] = {
        // 2^2/100 (0 + 1 + 4 + ... + 81) = 22.8; trapezoid + h (f(20) - f(0)) / 2.
        {"X^2/100", 0, 20, 10, 22.8, 26.8, 8000.0 / 300.0},
        {"X", 0, 2, 4, 1.5, 2.0, 2.0},
        // Negative samples add nothing to the rectangles and trapezoids.
        {"X-1", 0, 2, 2, 0.0, 0.5, 0.0},
    };
    for (const PageOneCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const QString f = QString::fromLatin1(c.formula);
        const RuleOutcome rectangle = RectangleRule(f, c.x1, c.x2, c.n, kNeverStop);
        const RuleOutcome trapezoid = TrapezoidRule(f, c.x1, c.x2, c.n, kNeverStop);
        EXPECT_FALSE(rectangle.Aborted);
        EXPECT_NEAR(static_cast<double>(rectangle.Value), c.rectangle, 1e-12);
        EXPECT_NEAR(static_cast<double>(trapezoid.Value), c.trapezoid, 1e-12);
        // The false switches the check for negative values off. With it on, X-1 would be reported
        // as invalid instead of giving the expected 0.
        const SimpsonOutcome simpson = SimpsonRule(f, c.x1, c.x2, c.n, false, kNeverStop);
        EXPECT_NEAR(static_cast<double>(simpson.Integral), c.simpson, 1e-12);
    }
}

TEST(IntegrationRulesOfThePageI, JumpsAreLeftOutOfEveryRule) {
    // Samples 1, 10^4, 10^8: each jumps from the one before, only the first counts.
    const QString f = QStringLiteral("10^(4*X)");
    // With h = 1 the surviving sample 1 carries the weight of its rule: 1 for a left end, 1/2 for
    // the first trapezoid edge, 1/3 in Simpson's formula. If 10^4 were counted as well, the
    // rectangles would give 10001.
    EXPECT_NEAR(static_cast<double>(RectangleRule(f, 0, 2, 2, kNeverStop).Value), 1.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(TrapezoidRule(f, 0, 2, 2, kNeverStop).Value), 0.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(SimpsonRule(f, 0, 2, 2, false, kNeverStop).Integral), 1.0 / 3.0, 1e-12);
}

TEST(IntegrationRulesOfThePageI, TheCheckRefusesNegativeFunctions) {
    struct Case {
        const char* formula;
        bool invalid;
    };
    // X-1 is negative at the start of 0..2 and 1-X at its end, so the check has to cover the whole
    // range. X^2 is 0 at x = 0 and still passes: zero does not count as negative.
    const Case cases[] = {{"X-1", true}, {"X^2", false}, {"1-X", true}, {"SQR(X)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const SimpsonOutcome outcome = SimpsonRule(QString::fromLatin1(c.formula), 0, 2, 5000, true, kNeverStop);
        EXPECT_EQ(outcome.Invalid, c.invalid);
    }
}

TEST(IntegrationRulesOfThePageI, AStopRequestAbortsTheRun) {
    int polls = 0;
    // True at the third call and false again afterwards, so a rule that went on polling after the
    // stop would push the counter past 3.
    const StopPoll stopAtThird = [&polls] { return ++polls == 3; };
    EXPECT_TRUE(SimpsonRule(QStringLiteral("X"), 0, 2, 10, false, stopAtThird).Aborted);
    // Without this reset the counter would go on from the Simpson run, never equal 3 again, and
    // the rectangles would run to their end.
    polls = 0;
    EXPECT_TRUE(RectangleRule(QStringLiteral("X"), 0, 2, 10, stopAtThird).Aborted);
    // Exactly three polls: the rule asks at least three times in ten steps and returns at the
    // first true.
    EXPECT_EQ(polls, 3);
}

// An odd count is rounded down, 11 to 10, and an even one stays. Simpson's rule needs pairs of
// steps.
TEST(IntegrationRulesOfThePageI, StepCountsAreEven) {
    EXPECT_EQ(EvenStepCount(11), 10);
    EXPECT_EQ(EvenStepCount(10), 10);
    EXPECT_EQ(EvenStepCount(5001), 5000);
}

TEST(IntegrationLinesOfThePageI, TextsOfTheResultLines) {
    struct Case {
        QString actual;
        const char* expected;
    };
    // x^2/100 from 0 to 20: 80/3. The rectangles' 22.8 is off by
    // (80/3 - 22.8) / (80/3) = 0.145, the trapezoids' 26.8 by 0.005.
    const long double reference = 8000.0L / 300.0L;
    // The limits arrive padded with blanks, as a mask edit holds them, and are printed without the
    // padding. The error is relative to the reference and has no sign: 22.8 lies below it and 26.8
    // above, yet both print a positive percentage. Overflow goes by magnitude, so -120000 is
    // refused like 120000, and an overflowing method line drops its error part.
    const Case cases[] = {
        {IntervalLine(QStringLiteral("  0.000"), QStringLiteral("20.000 "), 10),
         " Interval limit from x1 = 0.000 to x2 = 20.000\tStep count : 10"},
        {ReferenceLine(reference), " Integral : \t26.6667"},
        {ReferenceLine(-120000), " Integral : \tOVERFLOW"},
        {MethodLine(QStringLiteral(" Rectangular method: "), 22.8L, reference),
         " Rectangular method: \t22.8000\t(Rel. error = 14.5 %)"},
        {MethodLine(QStringLiteral(" Trapezoidal method : "), 26.8L, reference),
         " Trapezoidal method : \t26.8000\t(Rel. error = 0.5 %)"},
        {MethodLine(QStringLiteral(" Simpson method: "), reference, reference), " Simpson method: \t26.6667\t(Rel. error = 0 %)"},
        {MethodLine(QStringLiteral(" Simpson method: "), 120000, reference), " Simpson method: \tOVERFLOW"},
        // A value of 0 misses the whole integral; without an integral there
        // is no relative error to show.
        {MethodLine(QStringLiteral(" Rectangular method: "), 0, reference),
         " Rectangular method: \t0.0000\t(Rel. error = 100 %)"},
        {MethodLine(QStringLiteral(" Rectangular method: "), 22.8L, 0), " Rectangular method: \t22.8000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual.toStdString(), c.expected);
}

struct TableCase {
    IntegrationTableMethod method;
    const char* formula;
    int n;
    double value;   // by hand, over 0..2
};

// Upper sums sample the right end of each step and lower sums the left end. For X-1 with h = 1
// that is 0 + 1 = 1 against -1 + 0 = -1. Unlike on page I, negative samples are kept.
TEST(IntegrationTablesOfThePageII, ValuesOfEachMethod) {
    const TableCase cases[] = {
        {kUpperSums, "X", 2, 3.0},         // f(1) + f(2)
        {kLowerSums, "X", 2, 1.0},         // f(0) + f(1)
        {kTrapezoidTable, "X", 2, 2.0},
        {kSimpsonTable, "X^2", 2, 8.0 / 3.0},
        {kUpperSums, "X-1", 2, 1.0},       // negative values count here
        {kLowerSums, "X-1", 2, -1.0},
        {kTrapezoidTable, "X-1", 2, 0.0},
        {kUpperSums, "X", 5, 2.0 * 2.0 / 5.0 * 15.0 / 5.0},   // h^2 (1 + ... + 5)
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.formula);
        // Starts as true so that the check below proves that TableValue clears the flag itself on
        // a completed run.
        bool aborted = true;
        const long double v = TableValue(c.method, QString::fromLatin1(c.formula), 0, 2, c.n, kNeverStop, aborted);
        EXPECT_FALSE(aborted);
        // The trace holds the formula, which several cases share, so the method number is added to
        // tell them apart.
        EXPECT_NEAR(static_cast<double>(v), c.value, 1e-12) << int(c.method);
    }
}

TEST(IntegrationTablesOfThePageII, RowsAndModuleListsOfAMethod) {
    // MethodTable hands its rows back and also appends them to these lists, which have to exist
    // before the call for their contents to be checked.
    for (std::unique_ptr<QStringList>& list : IntegrationTableLists) list = std::make_unique<QStringList>();
    const TableOutcome first = MethodTable(kSimpsonTable, QStringLiteral("X^2"), 0, 2, kNeverStop);
    ASSERT_EQ(first.Rows.size(), 10);
    EXPECT_EQ(first.Rows.front(), QStringLiteral("2\t2.666667"));
    EXPECT_EQ(first.Rows.back(), QStringLiteral("2000\t2.666667"));
    EXPECT_EQ(first.Rows[1], QStringLiteral("4\t2.666667"));
    // Simpson's lists are the second pair.
    const QStringList& steps = *IntegrationTableLists[2];
    ASSERT_EQ(steps.size(), 10);
    // Step counts are padded with blanks to four characters, the width of 2000, so that the values
    // behind them line up in a saved text.
    EXPECT_EQ(steps.front(), QStringLiteral("2   "));
    EXPECT_EQ(steps[4], QStringLiteral("50  "));
    EXPECT_EQ(steps[6], QStringLiteral("200 "));
    EXPECT_EQ(steps.back(), QStringLiteral("2000"));
    EXPECT_EQ(IntegrationTableLists[3]->front(), QStringLiteral("2.666667"));
    // The same method a second time (both boxes) lists its rows only once.
    MethodTable(kSimpsonTable, QStringLiteral("X^2"), 0, 2, kNeverStop);
    EXPECT_EQ(IntegrationTableLists[2]->size(), 10);
    // The lists are global, so they are released here to keep these rows out of later tests.
    for (std::unique_ptr<QStringList>& list : IntegrationTableLists) list.reset();
}

// The limit is 10^7 in magnitude: 9999999.5 is still printed, 10000000 is not. In the table X*1E7
// with two steps gives 1E7 + 2E7 = 3E7, so the text replaces the value while the step count stays
// in the row.
TEST(IntegrationTablesOfThePageII, LargeValuesOverflow) {
    EXPECT_EQ(TableValueText(9999999.5L), QStringLiteral("9999999.500000"));
    EXPECT_EQ(TableValueText(10000000), QStringLiteral("Overflow"));
    EXPECT_EQ(TableValueText(-10000000), QStringLiteral("Overflow"));
    const TableOutcome outcome = MethodTable(kUpperSums, QStringLiteral("X*1E7"), 0, 2, kNeverStop);
    EXPECT_EQ(outcome.Rows.front(), QStringLiteral("2\tOverflow"));
}

// Simpson's second entry is 4 where the others have 5, because the rule cannot work with an odd
// count. Both series have ten entries, one for each table row.
TEST(IntegrationTablesOfThePageII, StepCountsOfTheMethods) {
    const std::array<int, 10> simpson{2, 4, 10, 20, 50, 100, 200, 500, 1000, 2000};
    const std::array<int, 10> others{2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
    EXPECT_EQ(TableStepCounts(kSimpsonTable), simpson);
    for (IntegrationTableMethod m : {kUpperSums, kLowerSums, kTrapezoidTable}) EXPECT_EQ(TableStepCounts(m), others);
}

}  // namespace
}  // namespace kv
