// Written-back values as numbers. The evaluator writes a bracket value as a
// decimal text and reads it back; the value read back is the extended nearest
// to the rounded decimal. For the usual magnitudes that value is computed here
// without text: N = the value scaled to an integer and rounded, then N divided
// (or multiplied) by an exact power of ten, which is one correctly rounded
// operation, as reading the text is. Where the scaled value lies too close to
// a rounding boundary to decide it safely, the decimal digits are made exactly.
#include <array>

#include "core/formula/FormulaEngine.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr int kLowestExponent = -4;   // values from 1E-5
constexpr int kHighestExponent = 15;  // values below 1E15

// 10^k, exact up to 10^27.
constexpr std::array<long double, 28> kPow10 = [] {
    std::array<long double, 28> t{};
    long double p = 1;
    for (auto& e : t) {
        e = p;
        p *= 10;
    }
    return t;
}();

// 10^k for k = kLowestExponent - 1 .. kHighestExponent (negative powers rounded).
constexpr std::array<long double, kHighestExponent - kLowestExponent + 2> kBounds = [] {
    std::array<long double, kHighestExponent - kLowestExponent + 2> t{};
    for (int k = kLowestExponent - 1; k <= kHighestExponent; ++k) {
        t[static_cast<std::size_t>(k - kLowestExponent + 1)] = k >= 0 ? kPow10[static_cast<std::size_t>(k)]
                                                                       : 1.0L / kPow10[static_cast<std::size_t>(-k)];
    }
    return t;
}();

long double Exact(long double value, int precision, int decimals) {
    return DecimalToValue(RoundToDecimal(value, precision, decimals));
}

long double Rounded(long double value, int precision, int decimals) {
    const long double a = std::fabs(value);
    if (a == 0) return 0;
    if (!(a >= kBounds[0] && a < kBounds.back())) return Exact(value, precision, decimals);
    // e: the number of integer digits, a in [10^(e-1), 10^e).
    int e = kLowestExponent;
    while (a >= kBounds[static_cast<std::size_t>(e - kLowestExponent + 1)]) ++e;
    // Close to a power of ten the digit count itself may change by rounding.
    const long double lower = kBounds[static_cast<std::size_t>(e - kLowestExponent)];
    const long double upper = kBounds[static_cast<std::size_t>(e - kLowestExponent + 1)];
    if (a < lower * (1 + 1e-12L) || a > upper * (1 - 1e-12L)) return Exact(value, precision, decimals);
    const int keep = std::min(precision, e + decimals);
    // 18 kept digits leave no second rounding to decide here.
    if (keep <= 0 || keep >= 18) return Exact(value, precision, decimals);
    const int scale = keep - e;  // decimals of the result; negative: tens dropped
    const long double t = scale >= 0 ? a * kPow10[static_cast<std::size_t>(scale)]
                                     : a / kPow10[static_cast<std::size_t>(-scale)];
    const long double whole = std::floor(t);
    const long double frac = t - whole;
    // t carries one rounding error, and the digits are first taken to 18
    // significant ones: both move t by less than this margin.
    const long double margin = t * 2e-19L + 0.5L / kPow10[static_cast<std::size_t>(18 - keep)];
    if (std::fabs(frac - 0.5L) <= 2 * margin) return Exact(value, precision, decimals);
    const long double n = frac > 0.5L ? whole + 1 : whole;
    const long double r = scale >= 0 ? n / kPow10[static_cast<std::size_t>(scale)]
                                     : n * kPow10[static_cast<std::size_t>(-scale)];
    return value < 0 ? -r : r;
}

}  // namespace

long double RoundedGeneral(long double Value) { return Rounded(Value, 15, 9999); }

long double RoundedFixed(long double Value, int Precision, int Decimals) {
    return Rounded(Value, Precision, Decimals);
}

QString GeneralText(long double Value) { return FloatToStr(Value); }

QString FixedText(long double Value, int Precision, int Decimals) {
    return FloatToStrF(Value, ffFixed, Precision, Decimals);
}

}  // namespace kv
