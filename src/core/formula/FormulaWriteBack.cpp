// The digit hints of the written-back values, and the long way of writing
// the variable and parameter back.
#include "core/formula/FormulaWriteBack.h"

#include <limits>

namespace kv::formula_program {

constinit decimal_rounding::DigitHint largeDigits{};
constinit GeneralHint variableDigits{}, parameterDigits{};

// True means that n and s hold the result and out is untouched; false means that out holds the
// finished value. For 2.5 the digit count is 1, so s is 14 and n is 2.5E14.
[[gnu::noinline]] bool GeneralDigitsFromScratch(long double v, GeneralHint& hint, long double& n, int& s,
                                                long double& out) {
    using namespace decimal_rounding;
    constexpr int kDigits = 15;
    const long double a = std::fabs(v);
    // Leaving here keeps the hint as it was, so a single zero does not cost the next ordinary
    // value its fast path.
    if (!(a >= kLowest && a < kHighest)) {  // zero, huge, tiny, not finite
        out = RoundedGeneral(v);
        return false;
    }
    const int d = DigitCount(a);
    s = kDigits - d;  // -3 .. 24
    hint.Digits = d;
    if (s >= 0 && s < static_cast<int>(kPow10Double.size())) {
        const long double low = kBounds[static_cast<std::size_t>(d - kLowestDigits)];
        const long double high = kBounds[static_cast<std::size_t>(d - kLowestDigits + 1)];
        double lo = static_cast<double>(low), hi = static_cast<double>(high);
        // Narrowing to double may round a bound outward, which would let the hint confirm a value
        // with another digit count; each bound is therefore moved inward.
        if (lo < low) lo = std::nextafter(lo, std::numeric_limits<double>::infinity());
        if (hi > high) hi = std::nextafter(hi, 0.0);
        hint = GeneralHint{lo, hi, kPow10Double[static_cast<std::size_t>(s)], d};
    } else {
        hint = GeneralHint{0, 0, 0, d};
    }
    // Negative scales divide by a power of ten, because 10^-k has no exact binary form.
    const long double t = s >= 0 ? v * Pow10(s) : v / Pow10(-s);
    n = (t + kSignedShift) - kSignedShift;
    const long double off = t - n;
    // Too close to a half, the scaling error could tip the rounding, so the digits decide.
    if (!(0.5L - std::fabs(off) > kMargin[kDigits])) {
        out = RoundDecimalByDigits(v, kDigits, 9999);
        return false;
    }
    return true;
}

}  // namespace kv::formula_program
