// Written-back values worked out by arithmetic: a bracket's value rounded to
// the decimals its text would have, and the variable and parameter rounded
// as the text algorithm writes them, for values of much the same size one
// after another (a painter's points). Where only the digits decide, the
// caller takes the digit routines of decimal_rounding. Internal to the
// evaluator's fast path.
#pragma once
#include <cmath>
#include <cstddef>

#include "core/formula/FormulaEngine.h"

#pragma GCC visibility push(hidden)

namespace kv::formula_program {

// The cuts of the written-back values, by variant.
inline constexpr decimal_rounding::DecimalCut kCuts[] = {
    decimal_rounding::CutOf(kVariantParams[0].WriteBackPrecision, kVariantParams[0].WriteBackDecimals),
    decimal_rounding::CutOf(kVariantParams[1].WriteBackPrecision, kVariantParams[1].WriteBackDecimals),
    decimal_rounding::CutOf(kVariantParams[2].WriteBackPrecision, kVariantParams[2].WriteBackDecimals),
};
inline const decimal_rounding::DecimalCut& CutFor(FormulaVariant variant) {
    return kCuts[static_cast<std::size_t>(variant) < 3 ? static_cast<std::size_t>(variant) : 0];
}

// 3 * 2^62: sums with it lie in [2^63, 2^64), where the extended has no fraction.
constexpr long double kSignedShift = 13835058055282163712.0L;

// The digit count of the last written-back value beyond the cut.
extern constinit decimal_rounding::DigitHint largeDigits;

// Writes V back as the text of Precision digits and Decimals decimals
// (whose cut is Cut) reads: RoundDecimal by arithmetic, with the values of
// the usual sizes cut at the decimals. False, with Out unset, where only the
// digits decide (RoundDecimalByDigits).
[[gnu::always_inline]] inline bool WriteBack(long double v, const decimal_rounding::DecimalCut& cut, int precision,
                                             int decimals, long double& out) {
    using decimal_rounding::Scaled;
    const long double a = std::fabs(v);
    long double r = 0, n = 0;
    Scaled verdict = Scaled::Zero;
    int scale = 0;
    if (a < cut.Bound) {
        // Rounded with its sign: adding and taking off 3 * 2^62 rounds any
        // |t| < 2^62 to the nearest integer, and the quotient of -N is that
        // of N negated, so the value need not wait for its magnitude.
        const long double t = v * static_cast<long double>(cut.Scale);
        const long double signedN = (t + kSignedShift) - kSignedShift;
        const long double off = t - signedN;
        if (!(0.5L - std::fabs(off) > cut.Margin)) return false;
        out = signedN / static_cast<long double>(cut.Scale);  // a zero is +0: the shifted sum gives +0
        return true;
    }
    if (cut.Bound > 0 && a < decimal_rounding::kHighest) {
        // From the cut on, the precision keeps fewer digits than the
        // decimals: Precision digits, counted from the digit count, which is
        // guessed from the last such value.
        using namespace decimal_rounding;
        const std::size_t h = static_cast<std::size_t>(largeDigits.Digits - kLowestDigits);
        if (!(a >= kBounds[h] && a < kBounds[h + 1])) [[unlikely]] largeDigits.Digits = DigitCount(a);
        const int scaleOfN = precision - largeDigits.Digits;  // |t| lies below 10^Precision <= 10^18 < 2^62
        const long double t = scaleOfN >= 0 ? v * Pow10(scaleOfN) : v / Pow10(-scaleOfN);
        const long double signedN = (t + kSignedShift) - kSignedShift;
        const long double off = t - signedN;
        if (!(0.5L - std::fabs(off) > kMargin[static_cast<std::size_t>(precision)])) return false;
        out = scaleOfN >= 0 ? signedN / Pow10(scaleOfN) : signedN * Pow10(-scaleOfN);
        return true;
    }
    if (a != 0) {
        verdict = decimal_rounding::ScaleRound(a, precision, decimals, n, scale);
        if (verdict == Scaled::Decided)
            r = scale >= 0 ? n / decimal_rounding::Pow10(scale) : n * decimal_rounding::Pow10(-scale);
    }
    if (verdict == Scaled::Undecided) return false;
    out = verdict == Scaled::Decided && v < 0 ? -r : r;  // a zero stays +0
    return true;
}

// Whether V is finite: V - V is +0 for every finite V and not a number
// otherwise, cheaper than comparing the magnitude with the largest extended.
[[gnu::always_inline]] inline bool Finite(long double v) { return v - v == 0; }

// The digit count of the last value written with 15 digits, for the next
// value, which mostly has as many (a painter's next point): Low <= |v| <
// High confirms it, and Scale is 10^(15 - Digits). All three are doubles,
// cheaper to load than extendeds: Low and High are the bounds of that digit
// count where a double holds them (from 1 on), else the doubles just inside
// them, so that a value between the two takes the long way. Where Scale
// would be no double (below 1E-8) or below 1 (from 1E15 on), and at first,
// Low = High = 0: every value takes the long way.
struct GeneralHint {
    double Low = 0, High = 0, Scale = 0;
    int Digits = 1;
};

// GeneralDigits the long way, for a value that the hint does not confirm;
// the hint then holds its digit count.
[[gnu::noinline]] bool GeneralDigitsFromScratch(long double v, GeneralHint& hint, long double& n, int& s,
                                                long double& out);

// RoundedGeneral as a decimal, where arithmetic decides it, for values of
// much the same size one after another (GeneralHint): the value is N / 10^S
// (S >= 0) or N * 10^-S, N an integer, |N| < 10^15, and the quotient need
// not be taken until it is read. False otherwise, with the value in Out.
// Rounded with the sign, so that the scaling need not wait for the magnitude.
[[gnu::always_inline]] inline bool GeneralDigits(long double v, GeneralHint& hint, long double& n, int& s,
                                                 long double& out) {
    const long double a = std::fabs(v);
    if (!(a >= hint.Low && a < hint.High)) [[unlikely]] return GeneralDigitsFromScratch(v, hint, n, s, out);
    s = 15 - hint.Digits;
    // |t| lies below 10^15 < 2^62.
    const long double t = v * static_cast<long double>(hint.Scale);
    n = (t + kSignedShift) - kSignedShift;
    const long double off = t - n;
    if (!(0.5L - std::fabs(off) > decimal_rounding::kMargin[15])) [[unlikely]] {
        out = decimal_rounding::RoundDecimalByDigits(v, 15, 9999);
        return false;
    }
    return true;
}

// RoundedGeneral for values of much the same size one after another.
[[gnu::always_inline]] inline long double RoundedGeneralHinted(long double v, GeneralHint& hint) {
    const long double a = std::fabs(v);
    if (a >= hint.Low && a < hint.High) [[likely]] {
        const long double scale = hint.Scale;
        const long double t = v * scale;
        const long double n = (t + kSignedShift) - kSignedShift;
        const long double off = t - n;
        if (0.5L - std::fabs(off) > decimal_rounding::kMargin[15]) [[likely]] return n / scale;
        return decimal_rounding::RoundDecimalByDigits(v, 15, 9999);
    }
    long double n = 0, out = 0;
    int s = 0;
    if (!GeneralDigitsFromScratch(v, hint, n, s, out)) return out;
    return s >= 0 ? n / decimal_rounding::Pow10(s) : n * decimal_rounding::Pow10(-s);
}

// The digit counts of the last variable and parameter values written: a
// painter's next value mostly has as many.
extern constinit GeneralHint variableDigits, parameterDigits;

}  // namespace kv::formula_program

#pragma GCC visibility pop
