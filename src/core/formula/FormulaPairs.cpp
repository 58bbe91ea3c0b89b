// The run of a formula whose levels are all pairs of rows: most brackets of
// sums and products, worked a level at a time, in integers where the values
// are short decimals.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "core/formula/FormulaMachine.h"

namespace kv::formula_program {

namespace {

// Division of a non-negative integer by 10^k (k <= 18) where it leaves no
// remainder: by 2^k as a shift, then by 5^k as a product with the inverse of
// 5^k modulo 2^64, which gives the quotient exactly when 5^k divides, and
// otherwise a number above (2^64 - 1) / 5^k.
struct FivePower {
    std::uint64_t Inverse, Limit;
};
constexpr auto kFivePowers = [] {
    std::array<FivePower, 19> t{};
    std::uint64_t p = 1;
    for (auto& e : t) {
        std::uint64_t inverse = p;  // Newton steps double the correct low bits: 3, 6, ... 96
        for (int i = 0; i < 5; ++i) inverse *= 2 - p * inverse;
        e = {inverse, ~std::uint64_t{0} / p};
        p *= 5;
    }
    return t;
}();
static_assert(kFivePowers[3].Inverse * 125 == 1);

[[gnu::always_inline]] inline bool DivideByPow10(std::uint64_t u, int k, std::uint64_t& q) {
    if (k == 0) {
        q = u;
        return true;
    }
    if (std::countr_zero(u) < k) return false;
    const std::uint64_t m = (u >> k) * kFivePowers[static_cast<std::size_t>(k)].Inverse;
    q = m;
    return m <= kFivePowers[static_cast<std::size_t>(k)].Limit;
}

// The decimals the variable was last written with in RunPairs: a painter's
// next value mostly needs no more.
constinit int variableDecimals = 0;

// The variable N / 10^S (0 <= S <= 24) as Digits / 10^Decimals with at most
// kExactDecimals decimals; false where it has more.
[[gnu::always_inline]] inline bool VariableDecimal(long double n, int s, std::int64_t& digits, int& decimals) {
    const double whole = static_cast<double>(n);  // |N| < 10^15 < 2^53: exact
    const std::int64_t signedN = static_cast<std::int64_t>(whole);
    const std::uint64_t u = static_cast<std::uint64_t>(signedN < 0 ? -signedN : signedN);
    std::uint64_t q = 0;
    int d = std::min(variableDecimals, s);
    // |N| < 10^15, so 10^16 and more divide only N = 0, which is not written here.
    if (s - d > 15 || !DivideByPow10(u, s - d, q)) [[unlikely]] {
        // The fewest decimals it has, remembered for the next value.
        d = std::min(s, kExactDecimals);
        if (s - d > 15 || !DivideByPow10(u, s - d, q)) return false;
        while (d > 0 && DivideByPow10(u, s - d + 1, q)) --d;
        DivideByPow10(u, s - d, q);
        variableDecimals = d;
    }
    digits = signedN < 0 ? -static_cast<std::int64_t>(q) : static_cast<std::int64_t>(q);
    decimals = d;
    return true;
}

// A sum "+a+b" (signs either way) of Digits / 10^Decimals values a and b,
// |a|, |b| < 10^8, as the decimal it gives, where that has at most 12
// significant digits: the same decimal as written back after the level.
// For a = ext(A) and b = ext(B), the extended nearest to the decimals A and
// B, the computed sum lies within 2^-64 (|A| + |B| + |A + B|) < 2.2E-11 of
// A + B; so writing it back with 10 decimals and 12 digits rounds it to the
// decimal A + B, which lies on that grid, is nearer than half a unit, and
// lies at least 1E-10 from any power of ten on its other side.
// A product "+a*b" (or "-a*b") lies within 3 * 2^-64 |A B| of A B: again
// far less than half a unit of its 12 digits, and than its distance to a
// power of ten on its other side. A quotient is no such decimal in general.
[[gnu::always_inline]] inline bool ExactLevel(StepKind kind, RowAction first, RowAction second, std::int64_t a,
                                              int ka, std::int64_t b, int kb, std::int64_t& digits, int& decimals) {
    if (kind == StepKind::SumPair) {
        constexpr std::int64_t kSummandBound = 100'000'000;  // |a|, |b| < 10^8
        if (!(std::abs(a) < kSummandBound * kPow10Int[static_cast<std::size_t>(ka)] &&
              std::abs(b) < kSummandBound * kPow10Int[static_cast<std::size_t>(kb)])) {
            return false;
        }
        decimals = std::max(ka, kb);
        // Each scaled summand lies below 10^18, their sum below 2^63.
        const std::int64_t sa = a * kPow10Int[static_cast<std::size_t>(decimals - ka)];
        const std::int64_t sb = b * kPow10Int[static_cast<std::size_t>(decimals - kb)];
        digits = (first == RowAction::Add ? sa : -sa) + (second == RowAction::Add ? sb : -sb);
    } else {
        decimals = ka + kb;
        if (second != RowAction::MultiplyToSum || decimals > kExactDecimals ||
            __builtin_mul_overflow(a, b, &digits)) {
            return false;
        }
        if (first == RowAction::StartNegative) digits = -digits;
    }
    return std::abs(digits) < kExactDigitsBound;
}

}  // namespace

// Runs a formula whose levels are all pairs of rows (Code::Pairs): four
// steps per level, Begin (marked SumPair or ProductPair), the two rows and
// the end of the pass or of the formula. What Execute does with these steps,
// worked out in one go per level, away from Execute's registers: the first
// row starts from a cleared level, so the second never finds the product out
// of range, and the level leaves only the sum behind. No call is made while
// it runs, so the variable, written here from V as read from the caller's
// memory, stays in a register; a value that only its digits can round sets
// Undecided at once, and the formula is then run by Execute from the start
// (nothing done here is seen outside before it ends).
// In the ordinary variants the variable, constants and written-back values
// that are short decimals are kept as their digits, and a pass of sums and
// products of those is worked out in integers (ExactLevel): it gives the
// very decimal that rounding its computed value would give, so it is
// turned into an extended only where a level reads it as one.
[[gnu::noinline]] long double RunPairs(const Code& code, const long double& K, const long double& V,
                                       FormulaVariant variant, bool& Undecided) {
    const VariantParams& params = ParamsOf(variant);
    const decimal_rounding::DecimalCut& cut = CutFor(variant);
    const bool exact = variant != FormulaVariant::Precise;
    // The variable: x once it is needed as an extended, xN / 10^xS before.
    long double x = 0, xN = 0;
    int xS = 0;
    bool xPending = false;
    std::int64_t xDigits = 0;
    int xDecimals = -1;
    if (code.UsesVariable) {
        if (params.PreciseVariable) {
            x = RoundedFixed(V, 18, 18);
        } else if (GeneralDigits(V, variableDigits, xN, xS, x)) {
            xPending = true;
            if (exact && xS >= 0 && !VariableDecimal(xN, xS, xDigits, xDecimals)) xDecimals = -1;
        }
    }
    long double k = 0;
    bool kFinite = true;
    if (code.UsesK) {
        k = RoundedGeneralHinted(K, parameterDigits);
        kFinite = Finite(k);
    }
    // The written-back value of each pass: the decimal Digits / 10^Decimals
    // (Decimals >= 0), or the extended Value. A pass writes its value before
    // any level reads it, so the tables start uninitialised. The extended
    // written last is kept in a register as well.
    std::int64_t digitsOf[kPairPasses];
    std::int8_t decimalsOf[kPairPasses];
    long double valueOf[kPairPasses];
    long double lastValue = 0;
    // The operand of a row as a decimal, where it is one.
    const auto decimalOf = [&](const Step& row, std::int64_t& digits, int& decimals) {
        switch (row.Operand) {
        case RowOperand::Value:
        case RowOperand::DoubleValue:
            digits = row.ExactDigits;
            decimals = row.ExactDecimals;
            break;
        case RowOperand::Variable:
            digits = xDigits;
            decimals = xDecimals;
            break;
        case RowOperand::KParameter: decimals = -1; break;
        case RowOperand::Ref:
        case RowOperand::Last:
        default: {
            const std::size_t i = static_cast<std::size_t>(row.Index);
            decimals = decimalsOf[i];
            digits = row.Negate ? -digitsOf[i] : digitsOf[i];
            break;
        }
        }
        return decimals >= 0;
    };
    // The operand of a row as an extended, and whether it is finite.
    // Inlined at both reads, so that the values it works stay in registers.
    const auto number = [&](const Step& row, bool& finite) __attribute__((always_inline)) -> long double {
        switch (row.Operand) {
        case RowOperand::Value: return row.Value;
        case RowOperand::DoubleValue: return row.Short;
        case RowOperand::Variable:
            if (xPending) {
                x = xS >= 0 ? xN / decimal_rounding::Pow10(xS) : xN * decimal_rounding::Pow10(-xS);
                xPending = false;
            }
            finite = Finite(x);
            return x;
        case RowOperand::KParameter: finite = kFinite; return k;
        case RowOperand::Ref:
        case RowOperand::Last:
        default: {
            const std::size_t i = static_cast<std::size_t>(row.Index);
            if (decimalsOf[i] >= 0) {
                // Digits below 10^12 are exact as an extended, and so is
                // 10^Decimals; the sign is the extended's, so that a zero
                // negated is -0 as the text reads it.
                const long double v = static_cast<long double>(digitsOf[i]) / decimal_rounding::Pow10(decimalsOf[i]);
                return row.Negate ? -v : v;
            }
            const long double v = row.Operand == RowOperand::Last ? lastValue : valueOf[i];
            const long double n = row.Negate ? -v : v;
            finite = Finite(n);
            return n;
        }
        }
    };
    EvaluationError = 0;  // no level clears it again: none sets it but the last
    for (const Step* level = code.Steps.data();; level += 4) {
        const Step& first = level[1];
        const Step& second = level[2];
        const Step& end = level[3];
        if (end.Kind == StepKind::EndPass) {
            std::int64_t a = 0, b = 0, digits = 0;
            int ka = -1, kb = -1, decimals = -1;
            if (decimalOf(first, a, ka) && decimalOf(second, b, kb) &&
                ExactLevel(level->Kind, first.Action, second.Action, a, ka, b, kb, digits, decimals)) {
                digitsOf[static_cast<std::size_t>(end.Index)] = digits;
                decimalsOf[static_cast<std::size_t>(end.Index)] = static_cast<std::int8_t>(decimals);
                continue;
            }
        }
        bool firstFinite = true, secondFinite = true;
        const long double a = number(first, firstFinite);
        const long double b = number(second, secondFinite);
        long double sum;
        if (level->Kind == StepKind::SumPair) {
            const long double start = first.Action == RowAction::Add ? 0 + a : 0 - a;
            sum = second.Action == RowAction::Add ? start + b : start - b;
        } else {
            const long double product = first.Action == RowAction::Start ? a : -a;
            sum = 0 + (second.Action == RowAction::MultiplyToSum ? product * b : product / b);
        }
        if (!firstFinite || !secondFinite || !Finite(sum)) {
            EvaluationError = 1;
            return 0;
        }
        if (end.Kind == StepKind::EndFinal) return sum;
        long double out;
        if (!WriteBack(sum, cut, params.WriteBackPrecision, params.WriteBackDecimals, out)) [[unlikely]] {
            Undecided = true;
            return 0;
        }
        valueOf[static_cast<std::size_t>(end.Index)] = out;
        decimalsOf[static_cast<std::size_t>(end.Index)] = -1;
        lastValue = out;
    }
}

}  // namespace kv::formula_program
