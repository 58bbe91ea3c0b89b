// The three discrete distributions against exact rational references and
// textbook values, their edge cases, and the rows of the results window.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/NumberText.h"
#include "support/TestHooks.h"
#include "topics/stochastics/DiscreteDistributions.h"

namespace kv {
namespace {

// C(n, k) * p^k * (1 - p)^(n - k) with p = num / den, exactly.
mpq_class ExactBinomial(long n, long k, long num, long den) {
    mpz_class c;
    mpz_bin_uiui(c.get_mpz_t(), n, k);
    mpz_class a, b, d;
    mpz_ui_pow_ui(a.get_mpz_t(), num, k);
    mpz_ui_pow_ui(b.get_mpz_t(), den - num, n - k);
    mpz_ui_pow_ui(d.get_mpz_t(), den, n);
    mpq_class r(c * a * b, d);
    r.canonicalize();
    return r;
}

long double ToLongDouble(const mpq_class& q) {
    const mpf_class f(q, 256);
    long exponent = 0;
    const double mantissa = mpf_get_d_2exp(&exponent, f.get_mpf_t());
    return std::ldexp(static_cast<long double>(mantissa), static_cast<int>(exponent));
}

// Relative agreement to 12 digits, far below the range of a double too.
testing::AssertionResult Close(long double actual, long double expected, long double relative) {
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << static_cast<double>(actual) << " vs " << static_cast<double>(expected)
                                       << " (scaled exponent " << std::ilogb(expected) << ")";
}

struct BinomialCase {
    int n;
    long num;   // p = num / 1000000
    int last;
    long double relative = 1e-12L;
};

TEST(BinomialTable, MatchesExactRationalValues) {
    const BinomialCase cases[] = {
        // q = 1 - p formed from the six decimals of p keeps all its digits as p nears 1.
        {12, 200000, 12}, {1, 500000, 1}, {30, 999999, 30}, {10, 999999, 10}, {100, 1, 100}, {200, 314159, 200},
        {999, 500000, 999},
    };
    for (const BinomialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " p=" << c.num);
        const long double p = c.num / 1e6L;
        const DistributionTable t = BinomialTable(c.n, p, ComplementOfDecimal(p, 6), c.last);
        ASSERT_TRUE(t.Complete);
        ASSERT_EQ(t.P.size(), static_cast<std::size_t>(c.last + 1));
        mpq_class sum = 0;
        for (int k = 0; k <= c.last; ++k) {
            const mpq_class exact = ExactBinomial(c.n, k, c.num, 1000000);
            sum += exact;
            const long double e = ToLongDouble(exact), f = ToLongDouble(sum);
            EXPECT_TRUE(Close(t.P[k], e, c.relative)) << "k=" << k;
            EXPECT_NEAR(static_cast<double>(t.F[k]), static_cast<double>(f), 1e-12) << "k=" << k;
        }
        EXPECT_NEAR(static_cast<double>(t.F.back()), 1.0, 1e-12);
    }
}

TEST(BinomialTable, TextbookExampleAndEdges) {
    // n = 12, p = 0.2: F(0) .. F(3).
    const DistributionTable t = BinomialTable(12, 0.2L, 0.8L, 3);
    const double expected[] = {0.06871948, 0.27487791, 0.55834575, 0.79456895};
    ASSERT_EQ(t.F.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(static_cast<double>(t.F[k]), expected[k], 5e-9);

    // p = 0: all mass at k = 0; p close to 1: nearly all at k = n.
    const DistributionTable zero = BinomialTable(20, 0, 1, 20);
    EXPECT_EQ(zero.P[0], 1);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(zero.P[k], 0) << k;
    const DistributionTable one = BinomialTable(5, 0.999999L, ComplementOfDecimal(0.999999L, 6), 5);
    EXPECT_NEAR(static_cast<double>(one.P[5]), std::pow(0.999999, 5), 1e-15);

    // x = 0 gives one value; the largest n stays finite and sums to 1.
    EXPECT_EQ(BinomialTable(12, 0.2L, 0.8L, 0).P.size(), 1u);
    const DistributionTable big = BinomialTable(999, 0.000001L, ComplementOfDecimal(0.000001L, 6), 999);
    ASSERT_TRUE(big.Complete);
    for (long double p : big.P) ASSERT_TRUE(std::isfinite(p));
    EXPECT_NEAR(static_cast<double>(big.F.back()), 1.0, 1e-12);
}

// q = 1 - p of a p with six decimals, in units of the sixth decimal: as exact
// as p itself (1 - 0.999999 is 0.000001, whatever the binary form of p).
TEST(BinomialTable, TheComplementKeepsThePrecisionOfP) {
    const struct {
        long double p;
        int decimals;
        long double q;
    } cases[] = {
        {0.999999L, 6, 1e-6L}, {0.2L, 6, 0.8L}, {0, 6, 1}, {0.5L, 1, 0.5L}, {0.000001L, 6, 0.999999L}, {0.75L, 2, 0.25L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.p));
        EXPECT_EQ(ComplementOfDecimal(c.p, c.decimals), c.q);
    }
    // P(X = 0) of ten trials with p = 0.999999 is (10^-6)^10 = 1e-60.
    const DistributionTable t = BinomialTable(10, 0.999999L, ComplementOfDecimal(0.999999L, 6), 0);
    ASSERT_EQ(t.P.size(), 1u);
    EXPECT_TRUE(Close(t.P[0], 1e-60L, 1e-17L));
    EXPECT_EQ(FloatToStr(t.P[0]), QStringLiteral("1E-60"));
}

TEST(PoissonTable, ClosedFormsAndEdges) {
    // mu = 12.5, x = 10 (textbook value), against mu^k e^-mu / k! summed.
    const DistributionTable t = PoissonTable(12.5L, 10);
    EXPECT_NEAR(static_cast<double>(t.F[10]), 0.29707474, 5e-9);
    long double term = std::exp(-12.5L);
    for (int k = 0; k <= 10; ++k) {
        if (k > 0) term *= 12.5L / k;
        EXPECT_NEAR(static_cast<double>(t.P[k]), static_cast<double>(term), 1e-15) << k;
    }
    // mu = 0: P(0) = 1, every other value 0.
    const DistributionTable zero = PoissonTable(0, 1000);
    EXPECT_EQ(zero.P[0], 1);
    for (int k = 1; k <= 1000; ++k) ASSERT_EQ(zero.P[k], 0) << k;
    // The graph range at the largest mean the mask allows stays finite.
    const DistributionTable wide = PoissonTable(9999.99999L, 1000, true);
    ASSERT_EQ(wide.P.size(), 1001u);
    for (long double p : wide.P) ASSERT_TRUE(std::isfinite(p));
    const DistributionTable graph = PoissonTable(3, 1000, true);
    EXPECT_NEAR(static_cast<double>(graph.F.back()), 1.0, 1e-14);
}

TEST(HypergeometricTable, TextbookExampleAndImpossibleValues) {
    const DistributionTable t = HypergeometricTable(12, 8, 5);
    const double expected[] = {0, 0.01010101, 0.14141414, 0.42424242, 0.35353535, 0.07070707};
    ASSERT_EQ(t.P.size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(static_cast<double>(t.P[k]), expected[k], 5e-9) << k;
    EXPECT_NEAR(static_cast<double>(t.F[5]), 1.0, 1e-15);
    // 2 successes among 10: three or more are impossible.
    const DistributionTable few = HypergeometricTable(10, 2, 6);
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(few.P[k], 0) << k;
    EXPECT_NEAR(static_cast<double>(few.P[2]), 70.0 / 210, 1e-15);   // C(2,2) C(8,4) / C(10,6)
}

TEST(DistributionInputs, RefusedValues) {
    EXPECT_EQ(CheckBinomialInput(12, 3), DistributionInput::Valid);
    EXPECT_EQ(CheckBinomialInput(12, 12), DistributionInput::Valid);
    EXPECT_EQ(CheckBinomialInput(12, 13), DistributionInput::XAboveN);
    EXPECT_EQ(CheckHypergeometricInput(12, 8, 5), DistributionInput::Valid);
    EXPECT_EQ(CheckHypergeometricInput(12, 12, 5), DistributionInput::NotBelowTotal);
    EXPECT_EQ(CheckHypergeometricInput(12, 8, 12), DistributionInput::NotBelowTotal);
    struct {
        long double mu;
        int x;
        bool tooBig;
    } poisson[] = {{150, 150, true}, {12.5L, 201, true}, {200.5L, 3, true},
                   {100, 200, false}, {100, 150, false}, {150, 100, false}};
    for (const auto& c : poisson) EXPECT_EQ(PoissonGraphTooBig(c.mu, c.x), c.tooBig) << static_cast<double>(c.mu);
}

TEST(DistributionResultRows, TextsOfTheBinomialExample) {
    test::ScopedDecimalSeparator comma(u',');
    const DistributionResultRows rows = ResultRows(BinomialTable(12, 0.2L, 0.8L, 3).F);
    ASSERT_EQ(rows.AtMost.size(), 4);
    ASSERT_EQ(rows.LessThan.size(), 4);
    EXPECT_EQ(rows.AtMost[0], QStringLiteral("G(0) =  0,06871948"));
    EXPECT_EQ(rows.AtMost[3], QStringLiteral("G(3) =  0,79456895"));
    EXPECT_EQ(rows.Exactly[0], QStringLiteral("G(0) =             0,06871948"));
    EXPECT_EQ(rows.Exactly[1], QStringLiteral("G(1) -  G(0) =  0,20615843"));
    EXPECT_EQ(rows.AtLeast[0], QStringLiteral("G(0) =  1,00000"));
    EXPECT_EQ(rows.AtLeast[3], QStringLiteral("1 -  G(2) =  0,44165425"));
    EXPECT_EQ(rows.MoreThan[3], QStringLiteral("1 - G(3) =  0,20543105"));
    EXPECT_EQ(rows.LessThan[0], QStringLiteral("G(0) =  0,06871948"));
    EXPECT_EQ(rows.LessThan[2], QStringLiteral("G(2) =  0,55834575"));
    EXPECT_EQ(rows.LessThan[3], QString());

    test::ScopedDecimalSeparator point(u'.');
    const DistributionResultRows one = ResultRows(BinomialTable(12, 0.2L, 0.8L, 0).F);
    EXPECT_EQ(one.AtMost, QStringList{QStringLiteral("G(0) =  0.06871948")});
    EXPECT_EQ(one.AtLeast, QStringList{QStringLiteral("G(0) =  1,00000")});   // the comma whatever the locale
    EXPECT_EQ(one.LessThan, QStringList{QString()});
}

}  // namespace
}  // namespace kv
