// Inside the formula evaluator: the token list and the steps of one
// evaluation, shared by the text algorithm and the compiled fast path.
#pragma once
#include <QString>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/formula/FormulaState.h"
#include "core/formula/FormulaEvaluator.h"
#include "platform/base/DecimalRounding.h"

namespace kv {

enum class FormulaVariant : std::uint8_t { Ordinary, Long, Precise };

struct VariantParams {
    int Slots;               // token slots, slot 0 and the end slot included
    int WriteBackPrecision;  // significant digits of written-back values
    int WriteBackDecimals;
    bool PreciseVariable;    // the variable written with 18 decimals (else general, 15 digits)
};
inline constexpr VariantParams kVariantParams[] = {
    {101, 12, 10, false},   // Ordinary
    {5001, 12, 10, false},  // Long
    {101, 18, 18, true},    // Precise
};
inline const VariantParams& ParamsOf(FormulaVariant Variant) {
    return kVariantParams[static_cast<std::size_t>(Variant) < 3 ? static_cast<std::size_t>(Variant) : 0];
}

// The token list of one evaluation: slot 0 "+", slots 1..Count-1 tokens and
// slot Count "ende" once prepared. Slots keep their text until the call ends.
// Every list starts with all slots empty; its table comes from a per-thread
// store of emptied tables, so that an evaluation does not allocate thousands
// of slots each time.
struct TokenList {
    explicit TokenList(int slotCount);
    ~TokenList();
    TokenList(const TokenList&) = delete;
    TokenList& operator=(const TokenList&) = delete;
    std::vector<QString> Slots;
    int Count = 0;
    bool Overflow = false;   // the expression had more tokens than slots
    int Extent = 2;          // slots 0..Extent-1 may have been written
};

// Splits one bracket-free text into slots 1..n and prepares them: each name
// stands as its number text (the parameter, the constants, a factorial, the
// variable), slot 0 is "+" and slot n+1 "ende" (Count = n+1). More tokens
// than the slots hold set Overflow and stop; otherwise a factorial whose
// operand is no number throws ConvertError.
void TokenizePreparedExpression(TokenList& List, QStringView Text, long double KParameterValue,
                                long double VariableValue, FormulaVariant Variant);
// The value of a prepared list; clears EvaluationError first.
long double EvaluateTokenList(const TokenList& List);

// What a token is taken for when the list is prepared.
enum class TokenClass : std::uint8_t { Number, Operator, KParameter, Pi, Euler, Factorial, Variable };
TokenClass ClassifyToken(QStringView Token);
// Reads a token as a number: the first "," is taken as ".", then optional
// sign, digits, optional point and digits, optional exponent. 0 read, 1 no
// number, 2 beyond the extended range.
int ReadTokenNumber(QStringView Token, long double& Value);
// Whether ReadTokenNumber reads Token as a number (0 or 2), without reading it.
bool TokenIsNumber(QStringView Token);
[[noreturn]] void ThrowNotANumber(QStringView Token);

// The number written back for a value: general notation with 15 digits, or
// fixed notation with the given decimals and significant digits, as read back.
[[gnu::always_inline]] inline long double RoundedGeneral(long double Value) { return RoundDecimal(Value, 15, 9999); }
[[gnu::always_inline]] inline long double RoundedFixed(long double Value, int Precision, int Decimals) {
    return RoundDecimal(Value, Precision, Decimals);
}
QString GeneralText(long double Value);
QString FixedText(long double Value, int Precision, int Decimals);

// The function table: index of the name that ends Prefix (-1 none) and its length.
int MatchFunction(QStringView Prefix, int& NameLength);
// Applies function Index to V. Returns false for an undefined value or an
// arithmetic fault. A fixed result text ("-1", "0", "1") sets Fixed.
bool ApplyFunction(int Index, long double V, long double& Result, bool& Fixed);
// Whether the precise variant writes this function's value with 10 decimals.
bool FunctionHasShortValue(int Index);

// Number texts of the constants, as a prepared list holds them.
constexpr long double kPiText = 3.14159265358979L;
constexpr long double kEulerText = 2.71828182845905L;

// The row table of EvaluateTokenList over slot kinds.
enum class SlotKind : std::uint8_t { Other, Plus, Minus, Times, Divide, Power, End };
SlotKind KindOf(QStringView Slot);

// What a row does with its number, by its operator and the slot after the number.
enum class RowAction : std::uint8_t {
    Add, Subtract,                        // "+" / "-" before "+", "-", "ende"
    Start, StartNegative,                 // "+" / "-" before "*", "/"
    Multiply, Divide,                     // "*" / "/" before "*", "/"
    MultiplyToSum, DivideToSum,           // "*" / "/" before "+", "-", "ende"
    BaseAfterPlus, BaseAfterMinus,        // "+" / "-" before "^"
    BaseAfterTimes, BaseAfterDivide,      // "*" / "/" before "^"
    PowerToBase, PowerToProduct, PowerToSum  // "^" before "^"; "*", "/"; "+", "-", "ende"
};

// The action of operator Op with Next two slots further; false: the row does nothing.
inline bool RowActionOf(SlotKind Op, SlotKind Next, RowAction& Action) {
    const bool nextAdd = Next == SlotKind::Plus || Next == SlotKind::Minus || Next == SlotKind::End;
    const bool nextMul = Next == SlotKind::Times || Next == SlotKind::Divide;
    const bool nextPow = Next == SlotKind::Power;
    if (!nextAdd && !nextMul && !nextPow) return false;
    switch (Op) {
    case SlotKind::Plus:
        Action = nextAdd ? RowAction::Add : nextMul ? RowAction::Start : RowAction::BaseAfterPlus;
        return true;
    case SlotKind::Minus:
        Action = nextAdd ? RowAction::Subtract : nextMul ? RowAction::StartNegative : RowAction::BaseAfterMinus;
        return true;
    case SlotKind::Times:
        Action = nextAdd ? RowAction::MultiplyToSum : nextMul ? RowAction::Multiply : RowAction::BaseAfterTimes;
        return true;
    case SlotKind::Divide:
        Action = nextAdd ? RowAction::DivideToSum : nextMul ? RowAction::Divide : RowAction::BaseAfterDivide;
        return true;
    case SlotKind::Power:
        Action = nextAdd ? RowAction::PowerToSum : nextMul ? RowAction::PowerToProduct : RowAction::PowerToBase;
        return true;
    default:
        return false;
    }
}

// The accumulators of one token list.
struct RowState {
    long double Sum = 0, Product = 0, PowerBase = 0;
    bool Divide = false;
};

// "^" with an integral exponent N, |N| <= 2147483647, as RaiseToPower takes
// it: 1 for N = 0, 0 for a zero base and N > 0, else repeated squaring, with
// 1E100 for an arithmetic fault (overflow, 0 to a negative power).
[[gnu::always_inline]] inline long double RaiseToIntegerPower(long double Base, std::int64_t N) {
    constexpr long double kFault = 1e100L;
    if (N == 0) return 1;
    if (Base == 0 && N > 0) return 0;
    std::uint64_t m = static_cast<std::uint64_t>(N < 0 ? -N : N);
    long double result = 1, x = Base;
    // Square only while bits remain, so the last square cannot overflow.
    for (;;) {
        if (m & 1) result *= x;
        m >>= 1;
        if (m == 0) break;
        x *= x;
    }
    if (!std::isfinite(result)) return kFault;
    if (N < 0) {
        if (result == 0) return kFault;
        result = 1 / result;
        if (!std::isfinite(result)) return kFault;
    }
    return result;
}

// Whether RaiseToPower takes Exponent as an integer (RaiseToIntegerPower):
// an integral value within the range of an int. Adding and taking off
// 3 * 2^62 rounds such a value to an integer (the sum lies in [2^63, 2^64),
// where the extended has no fraction), without the change of rounding mode
// that a conversion to an integer takes.
inline bool IsIntegerExponent(long double Exponent) {
    constexpr long double kShift = 13835058055282163712.0L;
    return Exponent >= -2147483647.0L && Exponent <= 2147483647.0L && (Exponent + kShift) - kShift == Exponent;
}

inline bool IsPowerAction(RowAction Action) {
    return Action == RowAction::PowerToBase || Action == RowAction::PowerToProduct ||
           Action == RowAction::PowerToSum;
}

// Applies one row to a finite Num; false for an arithmetic fault (a sum or
// product that left the finite range). Power(Base, Exponent) is the "^".
template <class Power>
[[gnu::always_inline]] inline bool ApplyRow(RowAction Action, long double Num, RowState& S, Power&& Raise) {
    switch (Action) {
    case RowAction::Add: S.Sum = S.Sum + Num; return std::isfinite(S.Sum);
    case RowAction::Subtract: S.Sum = S.Sum - Num; return std::isfinite(S.Sum);
    case RowAction::Start: S.Product = Num; return true;
    case RowAction::StartNegative: S.Product = -Num; return true;
    case RowAction::Multiply: S.Product = S.Product * Num; return std::isfinite(S.Product);
    case RowAction::Divide: S.Product = S.Product / Num; return std::isfinite(S.Product);
    case RowAction::MultiplyToSum:
        S.Sum += S.Product * Num;
        S.Product = 0;
        return std::isfinite(S.Sum);
    case RowAction::DivideToSum:
        S.Sum += S.Product / Num;
        S.Product = 0;
        return std::isfinite(S.Sum);
    case RowAction::BaseAfterPlus:
    case RowAction::BaseAfterMinus:
        S.PowerBase = Num;
        S.Product = Action == RowAction::BaseAfterMinus ? -1 : 1;
        S.Divide = false;
        return true;
    case RowAction::BaseAfterTimes:
    case RowAction::BaseAfterDivide:
        S.PowerBase = Num;
        S.Divide = Action == RowAction::BaseAfterDivide;
        return true;
    case RowAction::PowerToBase: S.PowerBase = Raise(S.PowerBase, Num); return true;
    case RowAction::PowerToProduct: {
        const long double p = Raise(S.PowerBase, Num);
        S.Product = S.Divide ? S.Product / p : S.Product * p;
        S.PowerBase = 0;
        return std::isfinite(S.Product);
    }
    case RowAction::PowerToSum:
    default: {
        const long double p = Raise(S.PowerBase, Num);
        S.Sum += S.Divide ? S.Product / p : S.Product * p;
        S.Product = 0;
        S.PowerBase = 0;
        S.Divide = false;
        return std::isfinite(S.Sum);
    }
    }
}

// The value of a token list of Count positions: KindAt(i) gives the kind of
// slot i, ReadNum(i) slot i as a number (it may throw ConvertError). An
// arithmetic fault sets EvaluationError and gives 0 at once.
template <class Kinds, class Reader>
long double RunTokenRows(int Count, Kinds&& KindAt, Reader&& ReadNum) {
    EvaluationError = 0;
    RowState s;
    for (int i = 0; i < Count; ++i) {
        RowAction action;
        if (!RowActionOf(KindAt(i), KindAt(i + 2), action)) continue;
        const long double num = ReadNum(i + 1);
        if (!std::isfinite(num) || !ApplyRow(action, num, s, RaiseToPower)) {
            EvaluationError = 1;
            return 0;
        }
    }
    return s.Sum;
}

// The text algorithm, step by step as written, and the compiled path that
// gives bit-identical results (it falls back to the text algorithm for texts
// it does not compile).
long double EvaluateFormulaText(const QString& Formula, long double K, long double V, FormulaVariant Variant);
long double EvaluateFormulaCompiled(const QString& Formula, long double K, long double V, FormulaVariant Variant);
// Empties the compiled-formula cache.
void ClearFormulaCache();

}  // namespace kv
