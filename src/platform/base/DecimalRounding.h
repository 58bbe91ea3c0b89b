// Rounding of extended values to decimal digits: the one rounding behind every
// number text of the program (RoundToDecimal in NumberText.h) and behind the
// values the formula evaluator writes back. A value is rounded once, from its
// exact binary value, to at most Precision significant digits and at most
// Decimals decimals, whichever keeps fewer; an exact decimal half goes away
// from zero.
//
// For the usual magnitudes the rounding is decided by arithmetic, inline,
// because the evaluator rounds every bracket value: the value scaled by a
// power of ten, t = |value| * 10^s, is one correctly rounded operation and so
// lies within half a unit in its last place of the exact scaled value; where
// t is farther than a unit from a half, its nearest integer N is the rounded
// decimal. Everything else is decided from the printed digits.
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kv {

namespace decimal_rounding {

inline constexpr int kMaxDigits = 18;

// 10^0 .. 10^(N-1) in T, each by exact multiplication while T holds the
// powers exactly.
template <class T, std::size_t N>
constexpr std::array<T, N> PowersOfTen() {
    std::array<T, N> t{};
    T p = 1;
    for (auto& e : t) {
        e = p;
        p *= 10;
    }
    return t;
}

// 10^k, exact up to 10^27 (5^27 < 2^64).
inline constexpr auto kPow10 = PowersOfTen<long double, 28>();

// The first 23 entries of kPow10 as doubles, which hold 10^k for k <= 22
// exactly: loading a double is cheaper than loading an extended.
inline constexpr auto kPow10Double = PowersOfTen<double, 23>();

[[gnu::always_inline]] inline long double Pow10(int k) {
    return k < static_cast<int>(kPow10Double.size()) ? static_cast<long double>(kPow10Double[static_cast<std::size_t>(k)])
                                                      : kPow10[static_cast<std::size_t>(k)];
}

// Values from 1E-10 to below 1E18 are decided by arithmetic: e, the number of
// integer digits (|value| in [10^(e-1), 10^e)), runs from kLowestDigits to kHighestDigits.
inline constexpr int kLowestDigits = -9;
inline constexpr int kHighestDigits = 18;

// The least extended not below 10^-k (1 <= k <= 10): ceil(2^E / 10^k) * 2^-E
// with E chosen so that the integer has 64 bits. Comparing an extended with
// it tells exactly whether the extended is below 10^-k.
constexpr long double NegativePowerOfTenRoundedUp(int k) {
    unsigned __int128 p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    int c = 0;  // 2^c <= 10^k < 2^(c+1)
    while ((p >> (c + 1)) != 0) ++c;
    const int e = c + 64;
    const unsigned __int128 power = static_cast<unsigned __int128>(1) << e;
    unsigned __int128 m = power / p;
    if (m * p != power) ++m;  // m in (2^63, 2^64]
    long double v = static_cast<long double>(m);
    for (int i = 0; i < e; ++i) v /= 2;
    return v;
}

// 10^k for k = kLowestDigits - 1 .. kHighestDigits; a value a has e digits
// exactly when kBounds[e - kLowestDigits] <= a < kBounds[e - kLowestDigits + 1].
inline constexpr std::array<long double, kHighestDigits - kLowestDigits + 2> kBounds = [] {
    std::array<long double, kHighestDigits - kLowestDigits + 2> t{};
    for (int k = kLowestDigits - 1; k <= kHighestDigits; ++k) {
        t[static_cast<std::size_t>(k - kLowestDigits + 1)] =
            k >= 0 ? kPow10[static_cast<std::size_t>(k)] : NegativePowerOfTenRoundedUp(-k);
    }
    return t;
}();

// The binary exponent b of these values (|value| in [2^b, 2^(b+1))) runs over
// kLowestBinary .. kHighestBinary. A binade holds at most one power of ten:
// kDigitIndex gives for each the index of the first bound above 2^b, with
// kHoldsBound set when that bound lies inside the binade.
inline constexpr int kLowestBinary = -34;  // 2^-34 < 1E-10
inline constexpr int kHighestBinary = 59;  // 2^60 > 1E18
inline constexpr std::uint8_t kHoldsBound = 0x80;
inline constexpr auto kDigitIndex = [] {
    std::array<std::uint8_t, kHighestBinary - kLowestBinary + 1> t{};
    long double p = 1;
    for (int b = 0; b > kLowestBinary; --b) p /= 2;
    for (int b = kLowestBinary; b <= kHighestBinary; ++b, p *= 2) {
        std::uint8_t i = 0;
        while (kBounds[i] <= p) ++i;
        if (kBounds[i] < 2 * p) i |= kHoldsBound;
        t[static_cast<std::size_t>(b - kLowestBinary)] = i;
    }
    return t;
}();
// Below kLowest and from kHighest on, values are left to the digits. Both are
// doubles, cheap to load; kLowest lies above the least bound, 1E-10.
inline constexpr double kLowest = 1.000001e-10;
inline constexpr double kHighest = 1e18;

// For keep digits the scaled value t is at most 10^keep < 2^(B+1) with
// 2^B <= 10^keep, so a unit in its last place is at most 2^(B-63): twice the
// error of t, the width around a half where arithmetic does not decide.
inline constexpr auto kMargin = [] {
    std::array<double, kMaxDigits + 1> t{};
    for (std::size_t keep = 1; keep < t.size(); ++keep) {
        double ulp = 1;  // 2^B, then 2^(B-63)
        while (ulp * 2 <= kPow10[keep]) ulp *= 2;
        for (int i = 0; i < 63; ++i) ulp /= 2;
        t[keep] = ulp;
    }
    return t;
}();

// Adding and taking off 2^63 rounds a non-negative extended below 2^63 to the
// nearest integer: the sum's 64 bits hold no fraction.
inline constexpr long double kIntegerShift = 9223372036854775808.0L;

// The binary exponent of A (> 0, within the range above), read from A taken
// to a double (cheaper than storing the extended): where that rounding
// carried A up to a power of two, A lies in the binade below.
[[gnu::always_inline]] inline int BinaryExponent(long double a) {
    const double d = static_cast<double>(a);
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const int b = static_cast<int>(bits >> 52) - 1023;
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
    return (bits & kFraction) == 0 && a < d ? b - 1 : b;
}

enum class Scaled : std::uint8_t { Decided, Zero, Undecided };

// Below 10^(Precision - Decimals) the decimals keep fewer digits than the
// precision, so every such value is cut at the same place: it rounds to
// N / 10^Decimals, with no count of its digits. A cut holds what that
// rounding needs, worked out once for a pair of Precision and Decimals.
struct DecimalCut {
    double Bound = 0;        // 10^(Precision - Decimals); 0 when the decimals never bind
    double Scale = 1;        // 10^Decimals
    double Margin = 0;       // kMargin[Precision]: the scaled value lies below 10^Precision
};

constexpr DecimalCut CutOf(int precision, int decimals) {
    DecimalCut cut;
    if (precision < 1 || precision > kMaxDigits || decimals < 0 || decimals > precision) return cut;
    cut.Bound = kPow10Double[static_cast<std::size_t>(precision - decimals)];
    cut.Scale = kPow10Double[static_cast<std::size_t>(decimals)];
    cut.Margin = kMargin[static_cast<std::size_t>(precision)];
    return cut;
}

// Rounds A (0 <= A < Cut.Bound) at the cut: Decided with N / Cut.Scale, Zero,
// or Undecided within the margin of a half.
[[gnu::always_inline]] inline Scaled RoundAtCut(long double a, const DecimalCut& cut, long double& n) {
    const long double t = a * static_cast<long double>(cut.Scale);  // below 10^18 < 2^63
    n = (t + kIntegerShift) - kIntegerShift;
    const long double off = t - n;
    const long double toHalf = 0.5L - (off < 0 ? -off : off);
    if (!(toHalf > cut.Margin)) return Scaled::Undecided;
    return n == 0 ? Scaled::Zero : Scaled::Decided;
}

// Rounds A (> 0, or not a number) to at most Precision (1..18) significant
// digits and Decimals decimals by arithmetic: Decided when A rounds to
// N / 10^Scale (N an integer of Precision digits at most, or 10^Precision
// after a carry), Zero when it rounds to 0. Values below the cut of the
// decimals, however small, need no count of their digits.
// ScaleRound once the digit count e of A is known.
[[gnu::always_inline]] inline Scaled ScaleRoundWithDigits(long double a, int precision, int decimals, int e,
                                                          long double& n, int& scale) {
    const int d = decimals > 9999 ? 9999 : decimals < -9999 ? -9999 : decimals;
    const int keep = std::min(precision, e + d);
    if (keep <= 0) return keep < 0 ? Scaled::Zero : Scaled::Undecided;  // below half the first kept unit
    scale = keep - e;  // decimals of N / 10^scale; negative: tens dropped
    const long double t = scale >= 0 ? a * Pow10(scale) : a / Pow10(-scale);
    // t lies in [1, 2^60): the shifted sum rounds it and t - n is exact.
    n = (t + kIntegerShift) - kIntegerShift;
    const long double off = t - n;
    const long double toHalf = 0.5L - (off < 0 ? -off : off);
    return toHalf > kMargin[static_cast<std::size_t>(keep)] ? Scaled::Decided : Scaled::Undecided;
}

// The digit count of A, kLowest <= A < kHighest.
[[gnu::always_inline]] inline int DigitCount(long double a) {
    const std::uint8_t entry = kDigitIndex[static_cast<std::size_t>(BinaryExponent(a) - kLowestBinary)];
    std::size_t i = entry & ~kHoldsBound;
    if ((entry & kHoldsBound) && a >= kBounds[i]) ++i;
    return static_cast<int>(i) + kLowestDigits - 1;
}

[[gnu::always_inline]] inline Scaled ScaleRound(long double a, int precision, int decimals, long double& n, int& scale) {
    if (decimals >= 0 && decimals <= precision && a < kPow10Double[static_cast<std::size_t>(precision - decimals)]) {
        scale = decimals;
        return RoundAtCut(a, CutOf(precision, decimals), n);
    }
    if (!(a >= kLowest && a < kHighest)) return Scaled::Undecided;
    return ScaleRoundWithDigits(a, precision, decimals, DigitCount(a), n, scale);
}

// A guess of the digit count, for a caller that rounds values of much the
// same size one after another: the count of the last value. Two comparisons
// that the processor predicts confirm it, so the scaling need not wait for
// the count to be worked out.
struct DigitHint {
    int Digits = 1;  // kLowestDigits .. kHighestDigits
};

// ScaleRound with the digit count guessed by Hint, which then holds that of A.
[[gnu::always_inline]] inline Scaled ScaleRoundHinted(long double a, int precision, int decimals, long double& n,
                                                      int& scale, DigitHint& hint) {
    const std::size_t h = static_cast<std::size_t>(hint.Digits - kLowestDigits);
    if (a >= kBounds[h] && a < kBounds[h + 1]) return ScaleRoundWithDigits(a, precision, decimals, hint.Digits, n, scale);
    if (!(a >= kLowest && a < kHighest)) return Scaled::Undecided;
    hint.Digits = DigitCount(a);
    return ScaleRoundWithDigits(a, precision, decimals, hint.Digits, n, scale);
}

// RoundDecimal for the values ScaleRound leaves undecided (and those beyond its range).
long double RoundDecimalByDigits(long double Value, int Precision, int Decimals);

}  // namespace decimal_rounding

// The extended nearest to Value rounded to at most Precision (1..18)
// significant digits and at most Decimals decimals: the value the rounded
// number text reads back as, DecimalToValue(RoundToDecimal(...)).
[[gnu::always_inline]] inline long double RoundDecimal(long double Value, int Precision, int Decimals) {
    using namespace decimal_rounding;
    const long double a = Value < 0 ? -Value : Value;
    if (a == 0) return 0;
    long double n = 0;
    int scale = 0;
    switch (ScaleRound(a, std::clamp(Precision, 1, kMaxDigits), Decimals, n, scale)) {
    case Scaled::Zero: return 0;
    case Scaled::Decided: {
        // One correctly rounded operation, as reading the digits is.
        const long double r = scale >= 0 ? n / Pow10(scale) : n * Pow10(-scale);
        return Value < 0 ? -r : r;
    }
    case Scaled::Undecided:
    default: return RoundDecimalByDigits(Value, Precision, Decimals);
    }
}

// RoundDecimal for values of much the same size one after another, with
// Hint carried from one to the next; the same result.
[[gnu::always_inline]] inline long double RoundDecimalHinted(long double Value, int Precision, int Decimals,
                                                             decimal_rounding::DigitHint& Hint) {
    using namespace decimal_rounding;
    const long double a = Value < 0 ? -Value : Value;
    if (a == 0) return 0;
    long double n = 0;
    int scale = 0;
    switch (ScaleRoundHinted(a, std::clamp(Precision, 1, kMaxDigits), Decimals, n, scale, Hint)) {
    case Scaled::Zero: return 0;
    case Scaled::Decided: {
        const long double r = scale >= 0 ? n / Pow10(scale) : n * Pow10(-scale);
        return Value < 0 ? -r : r;
    }
    case Scaled::Undecided:
    default: return RoundDecimalByDigits(Value, Precision, Decimals);
    }
}

}  // namespace kv
