/*
 * Works out a fraction operation in 64-bit integers and narrows the result to 32 bits only after
 * range checks. The checks run in a fixed order, and the first that fails sets the outcome kind
 * and returns, so later fields keep their defaults.
 */
#include "topics/algebra/FractionMath.h"

#include <cstdlib>
#include <limits>
#include <numeric>

namespace kv {

namespace {

bool FitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Widened before the call because the magnitude of -2147483648 has no 32-bit form.
std::int64_t Magnitude(std::int32_t v) { return std::llabs(static_cast<std::int64_t>(v)); }

// The multiplication's own limit on the size of its factors.
bool FactorsTooBig(std::int32_t a1, std::int32_t b1, std::int32_t a2, std::int32_t b2) {
    // The two limits differ, so the caller tests each pair both ways round: 100000 with 10000 is
    // too big, 100000 with 9999 passes.
    const auto big = [](std::int32_t u, std::int32_t v) { return Magnitude(u) > 99999 && Magnitude(v) > 9999; };
    return big(a1, a2) || big(b1, b2) || big(a2, a1) || big(b2, b1);
}

}  // namespace

FractionOutcome CalculateFractions(FractionArithmetic op, std::int32_t a1, std::int32_t b1, std::int32_t a2,
                                   std::int32_t b2) {
    FractionOutcome out;
    if (op == FractionArithmetic::Multiply && FactorsTooBig(a1, b1, a2, b2)) {
        out.Kind = FractionOutcomeKind::TooBig;
        return out;
    }
    if (b1 == 0 || b2 == 0) {
        out.Kind = FractionOutcomeKind::ZeroDenominator;
        return out;
    }
    const std::int64_t A1 = a1, B1 = b1, A2 = a2, B2 = b2;
    std::int64_t n = 0, d = 0;
    switch (op) {
    case FractionArithmetic::Add: n = A1 * B2 + B1 * A2, d = B1 * B2; break;
    case FractionArithmetic::Subtract: n = A1 * B2 - B1 * A2, d = B1 * B2; break;
    case FractionArithmetic::Multiply: n = A1 * A2, d = B1 * B2; break;
    case FractionArithmetic::Divide: n = A1 * B2, d = A2 * B1; break;
    }
    if (!FitsInt32(n) || !FitsInt32(d)) {
        out.Kind = FractionOutcomeKind::TooBig;
        return out;
    }
    out.Numerator = static_cast<std::int32_t>(n);
    out.Denominator = static_cast<std::int32_t>(d);
    // Both denominators are nonzero here, so d is 0 only when dividing by a fraction with
    // numerator 0: 5/14 by 0/9 gives n = 45, d = 0. This test has to precede the divisions below.
    if (d == 0) {
        out.Kind = FractionOutcomeKind::NoResult;
        return out;
    }
    // A numerator of 0 needs no special case: the divisor is then the magnitude of d, and 0/126
    // shortens to 0/1.
    const std::int64_t g = std::gcd(n, d);   // d != 0, so g > 0
    std::int64_t sn = n / g, sd = d / g;
    // Moves the sign up: 3/-6 is first 1/-2, then -1/2. The unreduced fields keep the signs the
    // operation gave.
    if (sd < 0) sn = -sn, sd = -sd;
    // -2147483648 / -1 is the one quotient that does not fit.
    if (!FitsInt32(sn)) {
        out.Kind = FractionOutcomeKind::TooBig;
        return out;
    }
    out.ShortNumerator = static_cast<std::int32_t>(sn);
    out.ShortDenominator = static_cast<std::int32_t>(sd);
    out.Value = static_cast<long double>(sn) / static_cast<long double>(sd);
    return out;
}

}  // namespace kv
