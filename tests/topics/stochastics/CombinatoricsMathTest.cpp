// The counts of the combinatorial analysis against hand-computed values:
// permutations, variations and combinations without and with repetition,
// permutations with repetition, the extended range's end and the refusals.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/stochastics/CombinatoricsMath.h"

namespace kv {
namespace {

TEST(CountArrangements, CountsPermutationsVariationsAndCombinations) {
    const struct {
        const char *n, *k;
        const char *fak, *varOhne, *varMit, *komOhne, *komMit;
    } cases[] = {
        {"5", "3", "120", "60", "125", "10", "35"},
        {"8", "5", "40320", "6720", "32768", "56", "792"},
        {"5", "5", "120", "120", "3125", "1", "126"},
        {"4", "0", "24", "1", "1", "1", "1"},
        {"0", "0", "1", "1", "1", "1", "1"},   // 0^0 = 1, and (-1)! counts as 1
        {"1", "1", "1", "1", "1", "1", "1"},
        // 20! has 19 digits: beyond 15 the count is written in exponent form.
        {"20", "1", "2.43290200817664E18", "20", "20", "20", "20"},
        // (999 + 756 - 1)! = 1754! is the last factorial inside the extended range.
        {"999", "756", "4.02387260077094E2564", "6.97970125455334E2088", "4.69363267778012E2267",
         "1.47770944906795E239", "1.04034346801967E519"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + c.k);
        const ArrangementCounts counts = CountArrangements(QString::fromLatin1(c.n), QString::fromLatin1(c.k));
        ASSERT_EQ(counts.Outcome, ArrangementOutcome::Counted);
        EXPECT_EQ(counts.Permutations, QString::fromLatin1(c.fak));
        EXPECT_EQ(counts.VariationsWithout, QString::fromLatin1(c.varOhne));
        EXPECT_EQ(counts.VariationsWith, QString::fromLatin1(c.varMit));
        EXPECT_EQ(counts.CombinationsWithout, QString::fromLatin1(c.komOhne));
        EXPECT_EQ(counts.CombinationsWith, QString::fromLatin1(c.komMit));
    }
}

TEST(CountArrangements, RefusesWhatCannotBeCounted) {
    const struct {
        const char *n, *k;
        ArrangementOutcome outcome;
    } cases[] = {
        {"3", "5", ArrangementOutcome::NoResult},
        {"0", "1", ArrangementOutcome::NoResult},
        // (n + k - 1)! leaves the extended range.
        {"999", "757", ArrangementOutcome::TooHigh},
        {"999", "999", ArrangementOutcome::TooHigh},
        // A blank between two digits.
        {"1 2", "0", ArrangementOutcome::TooHigh},
        {"5", "1 1", ArrangementOutcome::TooHigh},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + c.k);
        const ArrangementCounts counts = CountArrangements(QString::fromLatin1(c.n), QString::fromLatin1(c.k));
        EXPECT_EQ(counts.Outcome, c.outcome);
        EXPECT_TRUE(counts.Permutations.isEmpty());
        EXPECT_TRUE(counts.CombinationsWith.isEmpty());
    }
}

TEST(CountArrangements, ExponentFormFollowsTheDecimalSeparator) {
    test::ScopedDecimalSeparator comma(u',');
    const ArrangementCounts counts = CountArrangements(QStringLiteral("20"), QStringLiteral("2"));
    EXPECT_EQ(counts.Permutations, QStringLiteral("2,43290200817664E18"));
    EXPECT_EQ(counts.VariationsWithout, QStringLiteral("380"));
    EXPECT_EQ(counts.CombinationsWith, QStringLiteral("210"));
}

TEST(CountPermutationsWithRepetition, CountsTheMultinomialCoefficient) {
    const struct {
        const char *n, *groups, *text;
    } cases[] = {
        {"8", "2;3;4", "140"},          // 8! / (2! 3! 4!)
        {"15", "10;2", "180180"},       // 15! / (10! 2!)
        {"8", "2;;3", "3360"},          // a doubled semicolon counts as one
        {"8", "2;3;", "3360"},          // and a trailing one as none
        {"5", "0", "120"},              // the empty list's "0": n!
        {"0", "0", "1"},
        {"11", "1", "39916800"},        // eight integer digits still plain
        {"12", "1", "4.790016E8"},      // nine are written in exponent form
        {"20", "1", "2.432902E18"},
        {"4", "5", "not definable"},  // 4! / 5! = 0.2
        {"5", "2;3;4", "not definable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + c.groups);
        const MultinomialCount count =
            CountPermutationsWithRepetition(QString::fromLatin1(c.n), QString::fromLatin1(c.groups));
        ASSERT_EQ(count.Outcome, MultinomialOutcome::Counted);
        EXPECT_EQ(count.Text, QString::fromLatin1(c.text));
    }
}

TEST(CountPermutationsWithRepetition, CutsAtTheProgramsDecimalSeparator) {
    test::ScopedDecimalSeparator comma(u',');
    const struct {
        const char *n, *groups, *text;
    } cases[] = {{"8", "2;3;4", "140"}, {"15", "10;2", "180180"}, {"20", "1", "2,432902E18"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CountPermutationsWithRepetition(QString::fromLatin1(c.n), QString::fromLatin1(c.groups)).Text,
                  QString::fromLatin1(c.text));
    }
}

TEST(CountPermutationsWithRepetition, RefusesBadListsAndOverflows) {
    const struct {
        const char *n, *groups;
        MultinomialOutcome outcome;
    } cases[] = {
        {"8", ";2;3", MultinomialOutcome::FormatError},
        {"8", ";", MultinomialOutcome::FormatError},
        {"8", "2;x", MultinomialOutcome::Failed},
        {"8", "2; ;3", MultinomialOutcome::Failed},        // a piece of blanks is no integer
        {"8", "2000", MultinomialOutcome::Failed},         // 2000! leaves the extended range
        {"8", "999;999;999", MultinomialOutcome::Failed},  // and so does the product of the groups
        {"1 2", "2", MultinomialOutcome::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + c.groups);
        const MultinomialCount count =
            CountPermutationsWithRepetition(QString::fromLatin1(c.n), QString::fromLatin1(c.groups));
        EXPECT_EQ(count.Outcome, c.outcome);
        EXPECT_TRUE(count.Text.isEmpty());
    }
}

}  // namespace
}  // namespace kv
