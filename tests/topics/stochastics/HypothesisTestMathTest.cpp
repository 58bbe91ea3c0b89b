// The acceptance ranges and the probabilities of acceptance of the binomial
// hypothesis test against exact binomial sums (Python fractions.Fraction with
// math.comb): the range, the decision, the probability of acceptance under
// p0 (the risk shown) and under p = 0.37.
#include <gtest/gtest.h>

#include "topics/stochastics/HypothesisTestMath.h"

namespace kv {
namespace {

TEST(HypothesisTestMath, RangesAndRisksAreThoseOfExactBinomialSums) {
    const struct {
        HypothesisTestKind Kind;
        int N, X;
        long double P0, Alpha;
        int From, To;
        bool Accepted;
        long double RiskAtP0, RiskAt037;
    } cases[] = {
        {HypothesisTestKind::Left, 20, 3, 0.3L, 0.05L, 3, 20, true, 0.964516867701531L, 0.992406014813636L},
        {HypothesisTestKind::Both, 20, 3, 0.3L, 0.05L, 2, 10, true, 0.975217923794542L, 0.921223529586354L},
        {HypothesisTestKind::Right, 20, 3, 0.3L, 0.05L, 0, 9, true, 0.952038102668657L, 0.834957340185667L},
        {HypothesisTestKind::Both, 12, 1, 0.6L, 0.05L, 4, 10, false, 0.965141692416000L, 0.705188951813080L},
        // No k with P(X <= k) <= 0.95: the range is 0 .. 0, the risk 99 %.
        {HypothesisTestKind::Right, 1, 0, 0.01L, 0.05L, 0, 0, true, 0.990000000000000L, 0.630000000000000L},
        {HypothesisTestKind::Left, 50, 10, 0.25L, 0.01L, 6, 50, true, 0.992953774678817L, 0.999983328473458L},
        {HypothesisTestKind::Right, 100, 40, 1.0L / 3, 0.1L, 0, 39, false, 0.903376929752547L, 0.699890556673308L},
        {HypothesisTestKind::Both, 7, 7, 0.5L, 0.2L, 2, 5, false, 0.875000000000000L, 0.786410150652000L},
    };
    for (const auto& c : cases) {
        const BinomialUnderHypothesis table = BinomialDistributionUnder(c.N, c.P0);
        ASSERT_EQ(table.Distribution.size(), static_cast<std::size_t>(c.N + 1));
        EXPECT_NEAR(static_cast<double>(table.Distribution.back()), 1.0, 1e-15);
        const AcceptanceRange r = AcceptanceRangeOf(c.Kind, table, c.N, c.X, c.Alpha);
        EXPECT_EQ(r.From, c.From) << c.N << " " << static_cast<double>(c.P0);
        EXPECT_EQ(r.To, c.To) << c.N << " " << static_cast<double>(c.P0);
        EXPECT_EQ(r.Accepted, c.Accepted) << c.N << " " << static_cast<double>(c.P0);
        EXPECT_NEAR(static_cast<double>(AcceptanceProbability(c.Kind, r.From, r.To, c.N, c.P0)),
                    static_cast<double>(c.RiskAtP0), 1e-13);
        EXPECT_NEAR(static_cast<double>(AcceptanceProbability(c.Kind, r.From, r.To, c.N, 0.37L)),
                    static_cast<double>(c.RiskAt037), 1e-13);
    }
}

TEST(HypothesisTestMath, TheEndsOfTheProbabilityAxis) {
    // p = 0 puts all on k = 0, p = 1 on k = n (0^0 counts as 1).
    EXPECT_EQ(AcceptanceProbability(HypothesisTestKind::Left, 3, 20, 20, 0), 0);
    EXPECT_EQ(AcceptanceProbability(HypothesisTestKind::Left, 3, 20, 20, 1), 1);
    EXPECT_EQ(AcceptanceProbability(HypothesisTestKind::Right, 0, 9, 20, 0), 1);
}

}  // namespace
}  // namespace kv
