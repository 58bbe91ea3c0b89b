// Decimal rounding where the digits are needed, or where arithmetic alone
// cannot decide it (DecimalRounding.h).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/base/DecimalRounding.h"
#include "platform/base/NumberText.h"

namespace kv {

using namespace decimal_rounding;

namespace {

// Digits printed for a first look at a value: well beyond the 18 a result
// keeps, so that only a value whose digits after the cut read "5000..." leaves
// the direction of rounding open.
constexpr int kLookDigits = 30;
// Digits that hold the exact decimal expansion of every extended value (the
// smallest ones have about 11,500 significant digits).
constexpr int kExactDigits = 11600;

// Prints Value (> 0) in scientific notation with Count significant digits into
// Digits (no point) and returns the decimal exponent of the first digit.
int PrintDigits(long double Value, int Count, char* Digits, char* Buffer, std::size_t BufferSize) {
    const auto res = std::to_chars(Buffer, Buffer + BufferSize, Value, std::chars_format::scientific, Count - 1);
    Digits[0] = Buffer[0];
    if (Count > 1) std::memcpy(Digits + 1, Buffer + 2, static_cast<std::size_t>(Count - 1));
    const char* exponent = Buffer + (Count > 1 ? Count + 2 : 2);  // behind the "e"
    if (*exponent == '+') ++exponent;
    int exp10 = 0;
    std::from_chars(exponent, res.ptr, exp10);
    return exp10;
}

// The digits of A (> 0) rounded once, from a correctly rounded print.
DecimalValue PrintAndRound(long double a, int precision, int decimals) {
    char look[kLookDigits];
    char buf[kLookDigits + 16];
    const int exp10 = PrintDigits(a, kLookDigits, look, buf, sizeof buf);
    // A print that carried into a new leading digit (9.99...9 to 1.00...0)
    // lies within 1E-30 of that power of ten and rounds to it at every cut
    // kept here, so its digits serve as well.
    const int keep = std::min(precision, exp10 + 1 + decimals);
    if (keep < 0) return DecimalValue{};
    const char* digits = look;
    std::unique_ptr<char[]> exact;
    // The print shows the digit at the cut, unless it reads "5" and zeros
    // from the cut on: then the exact value may lie a little below the half.
    bool up = look[keep] >= '5';
    if (look[keep] == '5' && std::all_of(look + keep + 1, look + kLookDigits, [](char c) { return c == '0'; })) {
        exact = std::make_unique<char[]>(2 * kExactDigits + 32);
        char* exactDigits = exact.get() + kExactDigits + 32;
        PrintDigits(a, kExactDigits, exactDigits, exact.get(), kExactDigits + 32);
        digits = exactDigits;
        up = digits[keep] >= '5';
    }
    DecimalValue r;
    r.Exponent = exp10 + 1;
    std::memcpy(r.Digits, digits, static_cast<std::size_t>(keep));
    int count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && r.Digits[i] == '9') {
            r.Digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++r.Digits[i];
        } else {  // carried past the first digit (99.96 to 100), or the cut lay before it
            r.Digits[0] = '1';
            count = 1;
            ++r.Exponent;
        }
    }
    while (count > 0 && r.Digits[count - 1] == '0') --count;
    if (count == 0) return DecimalValue{};
    r.Count = count;
    std::fill(r.Digits + count, r.Digits + sizeof r.Digits, '\0');
    return r;
}

}  // namespace

DecimalValue RoundToDecimal(long double Value, int Precision, int Decimals) {
    DecimalValue r;
    if (std::isnan(Value)) {
        r.NaN = true;
        return r;
    }
    if (std::isinf(Value)) {
        r.Negative = std::signbit(Value);
        r.Infinite = true;
        return r;
    }
    if (Value == 0) return r;
    Precision = std::clamp(Precision, 1, kMaxDigits);
    Decimals = std::clamp(Decimals, -9999, 9999);
    const long double a = std::fabs(Value);
    long double n = 0;
    int scale = 0;
    switch (ScaleRound(a, Precision, Decimals, n, scale)) {
    case Scaled::Zero: return r;
    case Scaled::Decided: {
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(n));
        int count = static_cast<int>(res.ptr - buf);
        r.Exponent = count - scale;
        while (count > 0 && buf[count - 1] == '0') --count;
        std::memcpy(r.Digits, buf, static_cast<std::size_t>(count));
        r.Count = count;
        break;
    }
    case Scaled::Undecided: r = PrintAndRound(a, Precision, Decimals); break;
    }
    r.Negative = !r.IsZero() && std::signbit(Value);
    return r;
}

long double DecimalToValue(const DecimalValue& Decimal) {
    if (Decimal.NaN) return std::numeric_limits<long double>::quiet_NaN();
    if (Decimal.Infinite) {
        return Decimal.Negative ? -std::numeric_limits<long double>::infinity()
                                : std::numeric_limits<long double>::infinity();
    }
    if (Decimal.Count == 0) return 0;
    std::uint64_t n = 0;
    for (int i = 0; i < Decimal.Count; ++i) n = n * 10 + static_cast<std::uint64_t>(Decimal.Digits[i] - '0');
    const int k = Decimal.Exponent - Decimal.Count;
    long double v;
    // One rounding of an exact quotient or product equals the correctly
    // rounded reading of the decimal text.
    if (k >= 0 && k < static_cast<int>(kPow10.size())) {
        v = static_cast<long double>(n) * kPow10[static_cast<std::size_t>(k)];
    } else if (k < 0 && -k < static_cast<int>(kPow10.size())) {
        v = static_cast<long double>(n) / kPow10[static_cast<std::size_t>(-k)];
    } else {
        char buf[48];
        std::memcpy(buf, Decimal.Digits, static_cast<std::size_t>(Decimal.Count));
        char* p = buf + Decimal.Count;
        *p++ = 'e';
        p = std::to_chars(p, buf + sizeof buf, k).ptr;
        const auto res = std::from_chars(buf, p, v);
        if (res.ec == std::errc::result_out_of_range) {
            v = k > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
        }
    }
    return Decimal.Negative ? -v : v;
}

long double decimal_rounding::RoundDecimalByDigits(long double Value, int Precision, int Decimals) {
    return DecimalToValue(RoundToDecimal(Value, Precision, Decimals));
}

}  // namespace kv
