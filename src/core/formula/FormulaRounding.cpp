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

// Values within this relative distance of a power of ten take the exact way:
// there the digit count itself may change by rounding.
constexpr long double kBoundaryGuard = 1e-12L;

constexpr auto kLowerGuard = [] {
    std::array<long double, kBounds.size()> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = kBounds[i] * (1 + kBoundaryGuard);
    return t;
}();
constexpr auto kUpperGuard = [] {
    std::array<long double, kBounds.size()> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = kBounds[i] * (1 - kBoundaryGuard);
    return t;
}();

// Half the width around the rounding boundary .5 where the scaled value t
// (below 10^keep) is not trusted: its own rounding error, at most t * 2^-63,
// plus the shift by first taking the digits to 18 significant ones, at most
// half a unit of the 18th digit, doubled for safety.
constexpr auto kMargin = [] {
    std::array<long double, 18> t{};
    for (std::size_t keep = 1; keep < t.size(); ++keep) {
        t[keep] = 2 * (kPow10[keep] * 2e-19L + 0.5L / kPow10[18 - keep]);
    }
    return t;
}();

long double Rounded(long double value, int precision, int decimals) {
    const long double a = value < 0 ? -value : value;
    if (a == 0) return 0;
    if (!(a >= kBounds[0] && a < kBounds.back())) return Exact(value, precision, decimals);
    // e: the number of integer digits, a in [10^(e-1), 10^e).
    std::size_t i = 1;
    while (a >= kBounds[i]) ++i;
    if (a < kLowerGuard[i - 1] || a > kUpperGuard[i]) return Exact(value, precision, decimals);
    const int e = static_cast<int>(i) + kLowestExponent - 1;
    const int keep = std::min(precision, e + decimals);
    // 18 kept digits leave no second rounding to decide here.
    if (keep <= 0 || keep >= 18) return Exact(value, precision, decimals);
    const int scale = keep - e;  // decimals of the result; negative: tens dropped
    const long double t = scale >= 0 ? a * kPow10[static_cast<std::size_t>(scale)]
                                     : a / kPow10[static_cast<std::size_t>(-scale)];
    const auto whole = static_cast<std::int64_t>(t);  // t < 10^17
    const long double frac = t - static_cast<long double>(whole);
    const long double distance = frac - 0.5L;
    if (distance <= kMargin[static_cast<std::size_t>(keep)] && -distance <= kMargin[static_cast<std::size_t>(keep)]) {
        return Exact(value, precision, decimals);
    }
    const auto n = static_cast<long double>(distance > 0 ? whole + 1 : whole);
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
