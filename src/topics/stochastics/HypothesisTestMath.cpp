/*
 * Adds up binomial probabilities and turns them into a test decision. One function tabulates
 * density and running sum for a given p, the next searches the running sums for the bounds at
 * alpha, and the last adds the terms inside given bounds for a p of the caller's choice. No state
 * is kept between calls, so the caller carries the table and the bounds along. The summing loops
 * count j down from n, which makes the hit count n - j rise from 0.
 */
#include "topics/stochastics/HypothesisTestMath.h"

#include <cmath>

#include "core/numeric/GeometryRoutines.h"

namespace kv {

namespace {

// q^j * C(n, j) * p^(n - j), a zero exponent giving 1.
long double Term(std::int32_t n, std::int32_t j, long double p) {
    const long double q = 1 - p;
    const long double qj = j == 0 ? 1 : std::pow(q, static_cast<long double>(j));
    const long double pk = n - j == 0 ? 1 : std::pow(p, static_cast<long double>(n - j));
    return qj * BinomialCoefficient(n, j) * pk;
}

}  // namespace

BinomialUnderHypothesis BinomialDistributionUnder(std::int32_t n, long double p) {
    BinomialUnderHypothesis t;
    long double sum = 0;
    for (std::int32_t j = n; j >= 0; --j) {
        const long double term = Term(n, j, p);
        // A non-finite term ends the table early, so it can hold fewer than n + 1 entries; the
        // range search therefore relies on its size.
        if (!std::isfinite(term)) break;
        sum += term;
        t.Density.push_back(term);
        t.Distribution.push_back(sum);
    }
    return t;
}

AcceptanceRange AcceptanceRangeOf(HypothesisTestKind kind, const BinomialUnderHypothesis& table, std::int32_t n,
                                  std::int32_t x, long double alpha) {
    const std::vector<long double>& F = table.Distribution;
    const auto count = static_cast<std::int32_t>(F.size());
    const auto firstAtLeast = [&](long double level) {
        std::int32_t k = 0;
        while (k < count && !(F[static_cast<std::size_t>(k)] >= level)) ++k;
        return k;   // count when there is none
    };
    AcceptanceRange r;
    switch (kind) {
    case HypothesisTestKind::Left:
        // For n = 20, p = 0.3 and alpha = 0.05 the sums are about 0.035 at k = 2 and 0.107 at k =
        // 3, so From is 3.
        r.From = firstAtLeast(alpha);
        r.To = n;
        r.Accepted = !(x < r.From);
        break;
    case HypothesisTestKind::Right: {
        // Searched from the top: with the same numbers k = 9 has 0.952 and k = 8 has 0.887, so To
        // is 9.
        std::int32_t k = count - 1;
        while (k >= 0 && !(F[static_cast<std::size_t>(k)] <= 1 - alpha)) --k;
        r.From = 0;
        r.To = k + 1;
        r.Accepted = !(r.To < x);
        break;
    }
    case HypothesisTestKind::Both:
        // The same numbers give 2 .. 10 here, against levels 0.025 and 0.975.
        r.From = firstAtLeast(alpha / 2);
        r.To = firstAtLeast(1 - alpha / 2);
        r.Accepted = !(x > r.To || x < r.From);
        break;
    }
    return r;
}

long double AcceptanceProbability(HypothesisTestKind kind, std::int32_t from, std::int32_t to, std::int32_t n,
                                  long double p) {
    long double beta = 0;
    for (std::int32_t j = n; j >= 0; --j) {
        const std::int32_t i = n - j;
        const bool inside = kind == HypothesisTestKind::Left    ? i >= from
                            : kind == HypothesisTestKind::Right ? i <= to
                                                                : from <= i && i <= to;
        if (inside) beta += Term(n, j, p);
    }
    return beta;
}

}  // namespace kv
