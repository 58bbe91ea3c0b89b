// Calculation with fractions: the four operations on two fractions of whole
// numbers, the unreduced and the shortened result. Widget-free.
#pragma once
#include <cstdint>

namespace kv {

enum class FractionArithmetic : std::uint8_t { Add = 1, Subtract, Multiply, Divide };

enum class FractionOutcomeKind : std::uint8_t {
    Result,          // a result stands
    TooBig,          // message 157: the factors or the result exceed the whole numbers the window handles
    ZeroDenominator, // message 109: a denominator is 0
    NoResult,        // message 101: division by a fraction whose numerator is 0
};

struct FractionOutcome {
    FractionOutcomeKind Kind = FractionOutcomeKind::Result;
    std::int32_t Numerator = 0, Denominator = 1;                  // as the operation gives them
    std::int32_t ShortNumerator = 0, ShortDenominator = 1;        // reduced, sign in the numerator
    long double Value = 0;                                        // the shortened result as a number
};

// a1/b1 op a2/b2. The unreduced result is the plain cross product; the
// shortened result is it divided by the greatest common divisor of both
// parts, with a positive denominator. Results beyond the 32-bit integers
// (possible with six-digit entries) are refused as too big.
FractionOutcome CalculateFractions(FractionArithmetic op, std::int32_t a1, std::int32_t b1, std::int32_t a2,
                                   std::int32_t b2);

}  // namespace kv
