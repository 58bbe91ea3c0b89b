// The four operations on fractions against Python's fractions.Fraction, and
// every result with entries 1 .. 12 (and their negatives in the
// denominators) reduced to lowest terms with the sign in the numerator.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

#include "topics/algebra/FractionMath.h"

namespace kv {
namespace {

TEST(FractionMath, ResultsAreThoseOfExactFractions) {
    // Python: Fraction(a1, b1) op Fraction(a2, b2).
    const struct {
        FractionArithmetic Op;
        std::int32_t A1, B1, A2, B2, N, D;
    } cases[] = {
        {FractionArithmetic::Add, 1, 3, 7, 6, 3, 2},
        {FractionArithmetic::Divide, 4, 1, 6, 1, 2, 3},
        {FractionArithmetic::Add, 1, -10, 1, 2, 2, 5},
        {FractionArithmetic::Add, 5, 14, 12, 9, 71, 42},
        {FractionArithmetic::Subtract, 5, 14, 12, 9, -41, 42},
        {FractionArithmetic::Multiply, 5, 14, 12, 9, 10, 21},
        {FractionArithmetic::Divide, 5, 14, 12, 9, 15, 56},
        {FractionArithmetic::Add, 5, 2, 5, 2, 5, 1},
        {FractionArithmetic::Add, 1, -10, 0, 2, -1, 10},
        {FractionArithmetic::Multiply, -3, 4, 8, -9, 2, 3},
        {FractionArithmetic::Subtract, 7, 12, 7, 12, 0, 1},
        {FractionArithmetic::Divide, -6, 35, -10, 21, 9, 25},
    };
    for (const auto& c : cases) {
        const FractionOutcome out = CalculateFractions(c.Op, c.A1, c.B1, c.A2, c.B2);
        ASSERT_EQ(out.Kind, FractionOutcomeKind::Result) << c.A1 << "/" << c.B1;
        EXPECT_EQ(out.ShortNumerator, c.N) << c.A1 << "/" << c.B1 << " " << static_cast<int>(c.Op);
        EXPECT_EQ(out.ShortDenominator, c.D) << c.A1 << "/" << c.B1 << " " << static_cast<int>(c.Op);
        EXPECT_DOUBLE_EQ(static_cast<double>(out.Value), static_cast<double>(c.N) / c.D);
    }
    // The unreduced result is the plain cross product: 5/14 + 12/9 = 213/126.
    const FractionOutcome sum = CalculateFractions(FractionArithmetic::Add, 5, 14, 12, 9);
    EXPECT_EQ(sum.Numerator, 213);
    EXPECT_EQ(sum.Denominator, 126);
}

TEST(FractionMath, RefusesWhatHasNoResult) {
    EXPECT_EQ(CalculateFractions(FractionArithmetic::Add, 1, 0, 1, 2).Kind, FractionOutcomeKind::ZeroDenominator);
    EXPECT_EQ(CalculateFractions(FractionArithmetic::Divide, 3, 4, 0, 5).Kind, FractionOutcomeKind::NoResult);
    // The multiplication's own limit, and a cross product beyond 32 bits.
    EXPECT_EQ(CalculateFractions(FractionArithmetic::Multiply, 100000, 1, 10000, 1).Kind, FractionOutcomeKind::TooBig);
    EXPECT_EQ(CalculateFractions(FractionArithmetic::Add, 99999, 2, 1, 99998).Kind, FractionOutcomeKind::TooBig);
}

// Every operation on entries 1 .. 12 with either sign of the second
// denominator: the shortened result has a positive denominator, no common
// divisor, and the value a1/b1 op a2/b2 (cross-multiplied in 64 bits).
TEST(FractionMath, EveryResultIsInLowestTerms) {
    for (int op = 1; op <= 4; ++op)
        for (std::int64_t a1 = 1; a1 <= 12; ++a1)
            for (std::int64_t b1 = 1; b1 <= 12; ++b1)
                for (std::int64_t a2 = 1; a2 <= 12; ++a2)
                    for (std::int64_t b2 = -12; b2 <= 12; ++b2) {
                        if (b2 == 0) continue;
                        const auto o = static_cast<FractionArithmetic>(op);
                        const FractionOutcome out = CalculateFractions(
                            o, static_cast<std::int32_t>(a1), static_cast<std::int32_t>(b1),
                            static_cast<std::int32_t>(a2), static_cast<std::int32_t>(b2));
                        ASSERT_EQ(out.Kind, FractionOutcomeKind::Result);
                        ASSERT_GT(out.ShortDenominator, 0);
                        ASSERT_EQ(std::gcd(out.ShortNumerator, out.ShortDenominator), 1);
                        // n/d with the exact value p/q: n*q == p*d.
                        std::int64_t p = 0, q = 0;
                        switch (o) {
                        case FractionArithmetic::Add: p = a1 * b2 + a2 * b1, q = b1 * b2; break;
                        case FractionArithmetic::Subtract: p = a1 * b2 - a2 * b1, q = b1 * b2; break;
                        case FractionArithmetic::Multiply: p = a1 * a2, q = b1 * b2; break;
                        case FractionArithmetic::Divide: p = a1 * b2, q = b1 * a2; break;
                        }
                        ASSERT_EQ(out.ShortNumerator * q, p * out.ShortDenominator)
                            << a1 << "/" << b1 << " " << op << " " << a2 << "/" << b2;
                    }
}

}  // namespace
}  // namespace kv
