// The three discrete distributions (binomial, Poisson, hypergeometric): their
// probabilities P(X = k), the distribution function F(k) = P(X <= k) as a
// running sum, and the five rows per k of the results window.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kv {

// P(X = k) and F(k) for k = 0, 1, ... A computation that meets an arithmetic
// fault (overflow, division by zero, invalid operation) stops there: the
// values before it stay and Complete is false.
struct DistributionTable {
    std::vector<long double> P;
    std::vector<long double> F;
    bool Complete = true;
};

// The binomial distribution of n trials with success probability p and
// failure probability q = 1 - p, for k = 0 .. last (last <= n):
// P_k = q^(n-k) * C(n, n-k) * p^k.
DistributionTable BinomialTable(std::int32_t n, long double p, long double q, std::int32_t last);
// 1 - p for a p written with `decimals` decimals, formed in units of its last
// decimal: as exact as p itself, where 1 - p in binary keeps only the error
// of p (1 - 0.999999 would be 0.000001 with the rounding of 0.999999 in it).
long double ComplementOfDecimal(long double p, int decimals);
// The Poisson distribution of mean mu for k = 0 .. last: mu^k / k! * e^(-mu).
// With doubleSum the running sum is held in a double, as the graph list is.
DistributionTable PoissonTable(long double mu, std::int32_t last, bool doubleSum = false);
// The hypergeometric distribution: n drawn of N, d of them successes, for
// k = 0 .. n: C(d, k) * C(N - d, n - k) / C(N, n); impossible k give 0.
DistributionTable HypergeometricTable(std::int32_t N, std::int32_t d, std::int32_t n);

// P and F of a table as general number texts (15 significant digits), the
// form in which the windows keep them and the graph reads them.
QStringList ValueTexts(const std::vector<long double>& values);

// The rows of the results window for F_0 .. F_m: p1 "at most k", p2 "exactly
// k", p3 "at least k", p4 "more than k", p5 "less than k". Lists p1 .. p4
// have m + 1 rows; p5 has a row from k = 1 on and one empty row at the end.
struct DistributionResultRows {
    QStringList AtMost, Exactly, AtLeast, MoreThan, LessThan;
};
DistributionResultRows ResultRows(const std::vector<long double>& F);

// Input checks of the windows, so that they can be tested without one.
enum class DistributionInput : std::uint8_t {
    Valid,
    Missing,        // an input field is empty: message 79
    XAboveN,        // binomial x > n: message 80
    NotBelowTotal,  // hypergeometric d >= N or n >= N: message 48
};
DistributionInput CheckBinomialInput(std::int32_t n, std::int32_t x);
DistributionInput CheckHypergeometricInput(std::int32_t N, std::int32_t d, std::int32_t n);
// The Poisson graph cannot show a mean or an event count above 200, nor both
// above 100 (message 81).
bool PoissonGraphTooBig(long double mu, std::int32_t x);

}  // namespace kv
