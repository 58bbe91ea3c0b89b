// The evaluator's fast path. A formula text is compiled once into what the
// text algorithm would do with it: the brackets each pass reduces, the token
// list of every level, and what each token reads as (FormulaPasses.h). That
// is lowered here into one list of steps, which the machine runs with
// numbers instead of texts (FormulaMachine.h); written-back values are
// rounded numerically to exactly the value their text would read
// (FormulaWriteBack.h). Texts whose tokens would depend on the written-back
// digits (a bracket directly followed by a name or digit, as in "(2)3") are
// not compiled; they and very long texts go through the text algorithm.
// Compiled programs are kept by text in a small cache (FormulaCache.cpp).
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "core/formula/FormulaEngine.h"

#pragma GCC visibility push(hidden)

namespace kv::formula_program {

struct Program;

// What one step of a compiled formula does: read a number (the first
// kinds, followed by its row action), or begin or end a level.
enum class StepKind : std::uint8_t {
    Value, Variable, KParameter, Ref,     // a number the executor reads itself
    DoubleValue,                          // a constant a double holds exactly, read from Short
    RefFactorial, NotANumber, Fault,      // a number read by the driver
    Named,                                // a number handed over for a letter, read by the driver
                                          // where Execute does not read it as a row (Operand Named)
    Begin,                                // a level begins: accumulators and flag cleared
    EndPass, EndFunction,                 // a pass ends: its value written back, or its function applied
    EndFinal,                             // the value of the formula
    Overflow, Throw, Abandon,             // a level that fails at once; the end of an unfinished formula
    Known,                                // a pass of constants: its written-back value, worked out once
    Copy,                                 // a pass of one written-back value: that value again
    NamedPass,                            // a pass of one named letter: its number written back
    SumPair, ProductPair                  // Begin of a level of two rows "+a+b" or "+a*b" (RunPairs)
};

// The operand of a row whose number Execute reads.
enum class RowOperand : std::uint8_t { Value, DoubleValue, Variable, KParameter, Ref, Last, Named };

// The shapes RunTerms works a whole term of at once: "+a"; "+a*b/c*d" (any
// "*" and "/", the first "+" or "-"); "+a^k"; "+a*b^k" ("/" for "*"),
// with a constant integral exponent k; and the steps around the levels.
// RunLevel also works products whose factors, the first and the last too,
// may be such powers (PowerProduct).
enum class TermKind : std::uint8_t {
    None, Add, Product, Power, ScaledPower,
    Begin, EndPass, EndFunction, EndFinal, Known, Copy, NamedPass,
    PowerProduct
};

struct Step {
    long double Value = 0;          // a constant number
    double Short = 0;               // DoubleValue: the constant, cheaper to load
    std::int32_t Index = 0;         // pass of a reference, text, integral exponent, pass ended, named letter
    StepKind Kind = StepKind::Value;
    RowAction Action = RowAction::Add;
    bool Negate = false;
    bool IntegerPower = false;      // "^" with a constant integral exponent (Index)
    std::int16_t Function = -1;     // EndFunction: the function of the pass
    std::int32_t From = 0;          // Copy: the pass whose value is taken; NamedPass: the letter
    std::uint8_t Op = 0;            // what Execute dispatches on: OpOf(Kind), or a row it works itself (RowOp)
    bool BaseKnown = false;         // a power of the positive constant Base, whose logarithm is BaseLog
    std::int32_t LastPass = -1;     // the pass whose value was written last before this step, -1 none
    RowOperand Operand = RowOperand::Value;  // a row Execute reads: its operand
    TermKind Term = TermKind::None; // RunTerms: what the steps from here on make
    // RunPairs: a constant that is the extended nearest to ExactDigits / 10^ExactDecimals (-1: none such).
    std::int8_t ExactDecimals = -1;
    std::int64_t ExactDigits = 0;
    std::int16_t Length = 1;        // RunTerms: the steps of a Product term
    long double Base = 0, BaseLog = 0;
};

// The dispatch codes of Execute: a step's kind, or, for a row whose number
// Execute reads and whose power (if any) has a constant integral exponent,
// its operand and action in one code, so that one jump selects both.
constexpr std::uint8_t OpOf(StepKind kind) { return static_cast<std::uint8_t>(kind); }
constexpr int kRowActions = 15;
static_assert(static_cast<int>(RowAction::PowerToSum) + 1 == kRowActions);
static_assert(static_cast<int>(StepKind::ProductPair) < 32);
constexpr std::uint8_t RowOp(RowOperand operand, RowAction action) {
    return static_cast<std::uint8_t>(32 + static_cast<int>(operand) * kRowActions + static_cast<int>(action));
}
static_assert(32 + static_cast<int>(RowOperand::Named) * kRowActions + kRowActions - 1 < 256);

// A compiled formula: the steps of its passes and final level in one list.
struct Code {
    bool Compiled = true;
    bool UsesVariable = false, UsesK = false;
    bool UsesNamed = false;  // reads numbers handed over for letters (RunCode and RunTerms read them)
    std::int32_t PassCount = 0;
    bool Pairs = false;  // every level is a pair of rows followed by its end (RunPairs)
    bool Terms = false;  // every step belongs to a term (RunTerms)
    bool OneLevel = false;  // Terms, and no pass: one level without brackets or functions (RunLevel)
    bool SimpleLevel = false;  // OneLevel, reading only the variable and constants of Short
    std::vector<Step> Steps;
    std::vector<QString> Texts;
};

// The most passes RunPairs keeps values of.
constexpr std::int32_t kPairPasses = 64;

// Written-back values of the ordinary variants that RunPairs works as exact
// decimals: Digits / 10^Decimals with |Digits| below 10^12 and at most 10
// decimals, so that writing such a decimal back leaves it as it is.
constexpr std::int64_t kExactDigitsBound = 1'000'000'000'000;
constexpr int kExactDecimals = 10;
static_assert(kVariantParams[0].WriteBackPrecision == 12 && kVariantParams[0].WriteBackDecimals == kExactDecimals &&
              kVariantParams[1].WriteBackPrecision == 12 && kVariantParams[1].WriteBackDecimals == kExactDecimals);

// 10^k as integers, k = 0..kExactDecimals.
inline constexpr auto kPow10Int = decimal_rounding::PowersOfTen<std::int64_t, kExactDecimals + 1>();

// The steps of a compiled program, as the machine runs them.
Code LowerPasses(const Program& program, FormulaVariant variant);

}  // namespace kv::formula_program

#pragma GCC visibility pop
