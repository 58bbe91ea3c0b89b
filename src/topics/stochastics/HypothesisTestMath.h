// Binomial hypothesis test: the distribution under the hypothesised
// probability, the acceptance range of a left-, right- or both-sided test
// at a significance level, and the probability of accepting the hypothesis
// when another probability holds (the error of the second kind).
// Widget-free.
#pragma once
#include <cstdint>
#include <vector>

namespace kv {

enum class HypothesisTestKind : std::uint8_t { Left, Right, Both };

// P(X = k) and P(X <= k) for k = 0 .. n under the probability p.
struct BinomialUnderHypothesis {
    std::vector<long double> Density, Distribution;
};
BinomialUnderHypothesis BinomialDistributionUnder(std::int32_t n, long double p);

// The acceptance range From .. To (inclusive) and the decision for the
// observed count x. Left-sided: From is the first k with P(X <= k) >=
// alpha, To = n. Right-sided: To = k + 1 for the last k with P(X <= k) <=
// 1 - alpha (k = -1 when there is none, so the range is 0 .. 0), From = 0.
// Both-sided: the left bound for alpha / 2 and To the first k with P(X <= k)
// >= 1 - alpha / 2.
struct AcceptanceRange {
    std::int32_t From = 0, To = 0;
    bool Accepted = false;
};
AcceptanceRange AcceptanceRangeOf(HypothesisTestKind kind, const BinomialUnderHypothesis& table, std::int32_t n,
                                  std::int32_t x, long double alpha);

// The probability that a count lies in the acceptance range when p holds.
long double AcceptanceProbability(HypothesisTestKind kind, std::int32_t from, std::int32_t to, std::int32_t n,
                                  long double p);

}  // namespace kv
