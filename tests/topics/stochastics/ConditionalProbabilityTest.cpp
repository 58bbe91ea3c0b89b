// The four-field table's sums and its twelve probabilities against the
// fractions of the two examples, zero and one, and the zero sums that leave
// no probabilities.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/stochastics/ConditionalProbability.h"

namespace kv {
namespace {

QStringList Values(const QStringList& printed) {
    QStringList values;
    for (const QString& row : printed) values << row.section(u'\t', 1);
    return values;
}

TEST(ConditionalProbability, SumsTheRowsAndColumns) {
    const FourFieldSums s = SumsOf({10, 4, 15, 23});
    EXPECT_EQ(s.RowB, 14);
    EXPECT_EQ(s.RowNotB, 38);
    EXPECT_EQ(s.ColumnA, 25);
    EXPECT_EQ(s.ColumnNotA, 27);
    EXPECT_EQ(s.Total, 52);
}

TEST(ConditionalProbability, ListsTheTwelveProbabilities) {
    const struct {
        FourFieldCounts counts;
        QStringList values;
    } cases[] = {
        // 25/52, 27/52, 14/52, 38/52, 10/14, 4/14, 15/38, 23/38, 10/25, 15/25, 4/27, 23/27
        {{10, 4, 15, 23},
         {"0.48077", "0.51923", "0.26923", "0.73077", "0.71429", "0.28571", "0.39474", "0.60526", "0.4", "0.6",
          "0.14815", "0.85185"}},
        // 38/129, 91/129, 47/129, 82/129, 33/47, 14/47, 5/82, 77/82, 33/38, 5/38, 14/91, 77/91
        {{33, 14, 5, 77},
         {"0.29457", "0.70543", "0.36434", "0.63566", "0.70213", "0.29787", "0.06098", "0.93902", "0.86842",
          "0.13158", "0.15385", "0.84615"}},
        // Certain and impossible events print as 1 and 0.
        {{3, 0, 0, 1}, {"0.75", "0.25", "0.75", "0.25", "1", "0", "0", "1", "1", "0", "0", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.first().toStdString());
        const std::optional<ProbabilityRows> rows = ConditionalProbabilityRows(c.counts);
        ASSERT_TRUE(rows);
        EXPECT_EQ(Values(rows->Printed), c.values);
    }
}

TEST(ConditionalProbability, RowsCarryTheirLabels) {
    const std::optional<ProbabilityRows> rows = ConditionalProbabilityRows({10, 4, 15, 23});
    ASSERT_TRUE(rows);
    const QStringList printed = {"P(A) =\t0.48077",    "P(~A) =\t0.51923",   "P(B) =\t0.26923",
                                 "P(~B) =\t0.73077",   "P(A|B) =\t0.71429",  "P(~A|B) =\t0.28571",
                                 "P(A|~B) =\t0.39474", "P(~A|~B) =\t0.60526", "P(B|A) =\t0.4",
                                 "P(~B|A) =\t0.6",     "P(B|~A) =\t0.14815", "P(~B|~A) =\t0.85185"};
    EXPECT_EQ(rows->Printed, printed);
    // The visible rows pad each label with blanks up to its value.
    ASSERT_EQ(rows->Shown.size(), 12);
    EXPECT_EQ(rows->Shown[0], QStringLiteral("P(A) =              0.48077"));
    EXPECT_EQ(rows->Shown[7], QStringLiteral("P(~A|~B) =       0.60526"));
    EXPECT_EQ(rows->Shown[11], QStringLiteral("P(~B|~A) =       0.85185"));
}

TEST(ConditionalProbability, ValuesFollowTheDecimalSeparator) {
    test::ScopedDecimalSeparator comma(u',');
    const std::optional<ProbabilityRows> rows = ConditionalProbabilityRows({33, 14, 5, 77});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Printed.last(), QStringLiteral("P(~B|~A) =\t0,84615"));
    EXPECT_EQ(rows->Shown[8], QStringLiteral("P(B|A) =           0,86842"));
}

TEST(ConditionalProbability, AZeroSumLeavesNoProbabilities) {
    const FourFieldCounts cases[] = {
        {0, 0, 0, 0},   // every count 0
        {0, 0, 3, 4},   // row B empty, though P(A) .. P(~B) would be defined
        {3, 4, 0, 0},   // row ~B empty
        {0, 2, 0, 5},   // column A empty
        {2, 0, 5, 0},   // column ~A empty
    };
    for (const FourFieldCounts& c : cases) {
        SCOPED_TRACE(testing::Message() << c.AB << " " << c.NotAB << " " << c.ANotB << " " << c.NotANotB);
        EXPECT_FALSE(ConditionalProbabilityRows(c));
    }
}

}  // namespace
}  // namespace kv
