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

namespace kv {

enum class FormulaVariant : std::uint8_t { Ordinary, Long, Precise };

struct VariantParams {
    int Slots;               // token slots, slot 0 and the end slot included
    int WriteBackPrecision;  // significant digits of written-back values
    int WriteBackDecimals;
    bool PreciseVariable;    // the variable written with 18 decimals (else general, 15 digits)
};
const VariantParams& ParamsOf(FormulaVariant Variant);

// The token list of one evaluation: slot 0 "+", slots 1..Count-1 tokens and
// slot Count "ende" once prepared. Slots keep their text until the call ends.
struct TokenList {
    explicit TokenList(int slotCount) : Slots(static_cast<std::size_t>(slotCount)) {}
    std::vector<QString> Slots;
    int Count = 0;
    bool Overflow = false;   // the expression had more tokens than slots
};

// Splits one bracket-free text into slots 1..n (Count = n). More tokens than
// the slots hold set Overflow and stop.
void TokenizeExpression(TokenList& List, QStringView Text);
// Replaces names by number texts, sets slot 0 to "+" and appends "ende".
void PrepareTokenList(TokenList& List, long double KParameterValue, long double VariableValue,
                      FormulaVariant Variant);
// The value of a prepared list; clears EvaluationError first.
long double EvaluateTokenList(const TokenList& List);

// What PrepareTokenList makes of one token.
enum class TokenClass : std::uint8_t { Number, Operator, KParameter, Pi, Euler, Factorial, Variable };
TokenClass ClassifyToken(QStringView Token);
// Reads a token as a number: the first "," is taken as ".", then optional
// sign, digits, optional point and digits, optional exponent. 0 read, 1 no
// number, 2 beyond the extended range.
int ReadTokenNumber(QStringView Token, long double& Value);
[[noreturn]] void ThrowNotANumber(QStringView Token);

// The number written back for a value: general notation with 15 digits, or
// fixed notation with the given decimals and significant digits, as read back.
long double RoundedGeneral(long double Value);
long double RoundedFixed(long double Value, int Precision, int Decimals);
QString GeneralText(long double Value);
QString FixedText(long double Value, int Precision, int Decimals);

// The function table: index of the name that ends Prefix (-1 none) and its length.
int MatchFunction(QStringView Prefix, int& NameLength);
// Applies function Index to V. Returns false for an undefined value or an
// arithmetic fault. A fixed result text ("-1", "0", "1") sets Fixed.
bool ApplyFunction(int Index, long double V, long double& Result, bool& Fixed);
// Whether the precise variant writes this function's value with 10 decimals.
bool FunctionHasShortValue(int Index);

// Number texts of the constants, as PrepareTokenList writes them.
constexpr long double kPiText = 3.14159265358979L;
constexpr long double kEulerText = 2.71828182845905L;

// The row table of EvaluateTokenList over slot kinds; ReadNum(i) gives slot i
// as a number (it may throw ConvertError).
enum class SlotKind : std::uint8_t { Other, Plus, Minus, Times, Divide, Power, End };
SlotKind KindOf(QStringView Slot);

template <class Kinds, class Reader>
long double RunTokenRows(int count, Kinds&& kindAt, Reader&& readNum) {
    EvaluationError = 0;
    long double sum = 0, product = 0, powerBase = 0;
    bool divide = false;
    auto fault = [] { EvaluationError = 1; return 0.0L; };
    for (int i = 0; i < count; ++i) {
        const SlotKind op = kindAt(i);
        if (op == SlotKind::Other || op == SlotKind::End) continue;
        const SlotKind next = kindAt(i + 2);
        const bool nextAdd = next == SlotKind::Plus || next == SlotKind::Minus || next == SlotKind::End;
        const bool nextMul = next == SlotKind::Times || next == SlotKind::Divide;
        const bool nextPow = next == SlotKind::Power;
        if (!nextAdd && !nextMul && !nextPow) continue;
        const long double num = readNum(i + 1);
        if (!std::isfinite(num)) return fault();
        switch (op) {
        case SlotKind::Plus:
        case SlotKind::Minus: {
            const bool minus = op == SlotKind::Minus;
            if (nextAdd) {
                sum = minus ? sum - num : sum + num;
                if (!std::isfinite(sum)) return fault();
            } else if (nextMul) {
                product = minus ? -num : num;
            } else {
                powerBase = num;
                product = minus ? -1 : 1;
                divide = false;
            }
            break;
        }
        case SlotKind::Times:
        case SlotKind::Divide: {
            const bool div = op == SlotKind::Divide;
            if (nextMul) {
                product = div ? product / num : product * num;
                if (!std::isfinite(product)) return fault();
            } else if (nextAdd) {
                sum += div ? product / num : product * num;
                if (!std::isfinite(sum)) return fault();
                product = 0;
            } else {
                powerBase = num;
                divide = div;
            }
            break;
        }
        default: {  // "^"
            const long double p = RaiseToPower(powerBase, num);
            if (nextPow) {
                powerBase = p;
            } else if (nextMul) {
                product = divide ? product / p : product * p;
                if (!std::isfinite(product)) return fault();
                powerBase = 0;
            } else {
                sum += divide ? product / p : product * p;
                if (!std::isfinite(sum)) return fault();
                product = 0;
                powerBase = 0;
                divide = false;
            }
            break;
        }
        }
    }
    return sum;
}

// The text algorithm, step by step as written, and the compiled path that
// gives bit-identical results (it falls back to the text algorithm for texts
// it does not compile).
long double EvaluateFormulaText(const QString& Formula, long double K, long double V, FormulaVariant Variant);
long double EvaluateFormulaCompiled(const QString& Formula, long double K, long double V, FormulaVariant Variant);
// Empties the compiled-formula cache.
void ClearFormulaCache();

}  // namespace kv
