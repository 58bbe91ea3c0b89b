// The evaluator's fast path. A formula text is compiled once into what the
// text algorithm would do with it: the brackets each pass reduces, the token
// list of every level, and what each token reads as. Running the program then
// repeats the same row table with numbers instead of texts; written-back
// values are rounded numerically to exactly the value their text would read.
// Texts whose tokens would depend on the written-back digits (a bracket
// directly followed by a name or digit, as in "(2)3") are not compiled; they
// and very long texts go through the text algorithm.
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>
#include <memory>
#include <span>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaFunctions.h"
#include "core/formula/FormulaReduction.h"
#include "core/formula/FormulaTokenSplit.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// A written-back value stands as kMarker, its pass number and kMarkerEnd
// while compiling; neither character can end a token.
constexpr char16_t kMarker = 0xE000;
constexpr char16_t kMarkerEnd = 0xE001;
constexpr qsizetype kLongestCompiled = 65536;

// Fault: a constant beyond the extended range, an arithmetic fault when read.
enum class OperandKind : std::uint8_t { Value, Variable, KParameter, Ref, RefFactorial, NotANumber, Fault };

struct Operand {
    OperandKind Kind = OperandKind::NotANumber;
    bool Negate = false;
    std::int32_t Index = 0;   // pass of a Ref, text of a NotANumber
    long double Value = 0;
};

enum class LevelEnd : std::uint8_t { Runs, Overflow, Throws };

struct Level {
    std::vector<SlotKind> Kinds;
    std::vector<Operand> Operands;
    std::vector<QString> Texts;  // tokens that are no numbers, for the error text
    int Count = 0;
    LevelEnd End = LevelEnd::Runs;
};

struct Pass {
    Level Tokens;
    int Function = -1;
};

struct Program {
    bool Compiled = true;
    bool Finished = false;  // false: a pass ends the evaluation (overflow or error)
    std::vector<Pass> Passes;
    Level Final;
};

// Parses "[sign]<marker>index<end>[!]"; false for any other token holding a marker.
bool ParseReference(QStringView token, Operand& op) {
    qsizetype i = 0;
    op.Negate = false;
    if (!token.isEmpty() && (token[0] == u'-' || token[0] == u'+')) op.Negate = token[i++] == u'-';
    if (i >= token.size() || token[i] != kMarker) return false;
    ++i;
    std::int64_t index = 0;
    const qsizetype digitsStart = i;
    while (i < token.size() && token[i] >= u'0' && token[i] <= u'9' && index < 100000000) {
        index = index * 10 + (token[i].unicode() - u'0');
        ++i;
    }
    if (i == digitsStart || i >= token.size() || token[i] != kMarkerEnd) return false;
    ++i;
    op.Kind = OperandKind::Ref;
    if (i < token.size() && token[i] == u'!') {
        op.Kind = OperandKind::RefFactorial;
        ++i;
    }
    op.Index = static_cast<std::int32_t>(index);
    return i == token.size();
}

class Compiler : public ReductionSteps {
public:
    explicit Compiler(FormulaVariant variant)
        : kinds_(static_cast<std::size_t>(ParamsOf(variant).Slots), SlotKind::Other) {}
    Program Result;

    bool Reduce(QStringView inner, int function, QString& valueText) override {
        Pass pass;
        pass.Function = function;
        if (!Build(inner, pass.Tokens)) return false;
        const bool ends = pass.Tokens.End != LevelEnd::Runs;
        // The marker, the pass number and the end marker, written in one piece.
        char16_t reference[24];
        std::size_t length = 0;
        reference[length++] = kMarker;
        char digits[20];
        const auto written = std::to_chars(digits, digits + sizeof digits, Result.Passes.size()).ptr;
        for (const char* d = digits; d != written; ++d) reference[length++] = static_cast<char16_t>(*d);
        reference[length++] = kMarkerEnd;
        valueText = QString(reinterpret_cast<const QChar*>(reference), static_cast<qsizetype>(length));
        Result.Passes.push_back(std::move(pass));
        return !ends;
    }
    void Finish(QStringView text) override {
        if (Build(text, Result.Final)) Result.Finished = true;
    }

private:
    // One token of a level: a piece of the level's text, or a text of its
    // own where a sign joins a written-back value.
    struct Token {
        QStringView Piece;
        QString Joined;
        bool IsJoined = false;
        QStringView Text() const { return IsJoined ? QStringView(Joined) : Piece; }
    };

    // False when the level cannot be compiled. The tokens are those the text
    // algorithm makes; only the kinds of the slots they leave behind are
    // kept (kinds_), which is all the rows read of slots beyond a level.
    bool Build(QStringView text, Level& level) {
        const int maxTokens = static_cast<int>(kinds_.size()) - 2;
        tokens_.clear();
        bool overflow = false;
        token_split::SplitTokens(text, [&](QStringView piece, char16_t sign) {
            if (static_cast<int>(tokens_.size()) >= maxTokens) {
                overflow = true;
                return false;
            }
            Token& token = tokens_.emplace_back();
            if (sign != 0) {
                token.Joined = token_split::SignedToken(piece, sign);
                token.IsJoined = true;
            } else {
                token.Piece = piece;
            }
            return true;
        });
        if (overflow) {
            level.End = LevelEnd::Overflow;
            return true;
        }
        const int n = static_cast<int>(tokens_.size());
        // A written-back value that shares its slot with other characters is
        // split into more tokens by the text algorithm than here: such a level
        // is left to the text algorithm before any slot can end it early.
        for (const Token& token : tokens_) {
            Operand probe;
            if (token.Text().contains(QChar(kMarker)) && !ParseReference(token.Text(), probe)) {
                Result.Compiled = false;
                return false;
            }
        }
        level.Operands.resize(static_cast<std::size_t>(n) + 2);
        level.Texts.reserve(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            const QStringView slot = tokens_[static_cast<std::size_t>(i) - 1].Text();
            SlotKind& kind = kinds_[static_cast<std::size_t>(i)];
            Operand& op = level.Operands[static_cast<std::size_t>(i)];
            // A slot whose text is cleared once read is of no kind.
            kind = SlotKind::Other;
            if (slot.contains(QChar(kMarker))) {
                ParseReference(slot, op);
                continue;
            }
            switch (ClassifyToken(slot)) {
            case TokenClass::Number:
                op.Kind = OperandKind::Value;
                ReadTokenNumber(slot, op.Value);
                break;
            case TokenClass::Operator:
                op.Kind = OperandKind::NotANumber;
                op.Index = static_cast<std::int32_t>(level.Texts.size());
                level.Texts.push_back(token_split::OperatorToken(slot[0]));
                kind = KindOf(slot);
                break;
            case TokenClass::KParameter:
                op.Kind = OperandKind::KParameter;
                break;
            case TokenClass::Pi:
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(3.1415926535897932385L);
                break;
            case TokenClass::Euler:
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(2.7182818284590452354L);
                break;
            case TokenClass::Factorial: {
                long double x = 0;
                const QStringView operand = slot.chopped(1);
                if (ReadTokenNumber(operand, x) == 1) {
                    level.End = LevelEnd::Throws;
                    level.Texts.assign(1, operand.toString());
                    return true;
                }
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(Factorial(false, x));
                break;
            }
            case TokenClass::Variable:
                op.Kind = OperandKind::Variable;
                break;
            }
        }
        kinds_[0] = SlotKind::Plus;
        kinds_[static_cast<std::size_t>(n) + 1] = SlotKind::End;
        Operand& end = level.Operands[static_cast<std::size_t>(n) + 1];
        end.Kind = OperandKind::NotANumber;
        end.Index = static_cast<std::int32_t>(level.Texts.size());
        level.Texts.push_back(QStringLiteral("ende"));
        level.Count = n + 1;
        const int size = static_cast<int>(kinds_.size());
        level.Kinds.reserve(static_cast<std::size_t>(n) + 3);
        for (int i = 0; i <= n + 2; ++i) {
            level.Kinds.push_back(i < size ? kinds_[static_cast<std::size_t>(i)] : SlotKind::Other);
        }
        return true;
    }
    std::vector<SlotKind> kinds_;  // the kind of each slot's text, as the last level left it
    std::vector<Token> tokens_;
};

// What one step of a compiled formula does: read a number (the first
// kinds, followed by its row action), or begin or end a level.
enum class StepKind : std::uint8_t {
    Value, Variable, KParameter, Ref,     // a number the executor reads itself
    DoubleValue,                          // a constant a double holds exactly, read from Short
    RefFactorial, NotANumber, Fault,      // a number read by the driver
    Begin,                                // a level begins: accumulators and flag cleared
    EndPass, EndFunction,                 // a pass ends: its value written back, or its function applied
    EndFinal,                             // the value of the formula
    Overflow, Throw, Abandon,             // a level that fails at once; the end of an unfinished formula
    Known,                                // a pass of constants: its written-back value, worked out once
    Copy,                                 // a pass of one written-back value: that value again
    SumPair, ProductPair                  // Begin of a level of two rows "+a+b" or "+a*b" (RunPairs)
};

// The operand of a row whose number Execute reads.
enum class RowOperand : std::uint8_t { Value, DoubleValue, Variable, KParameter, Ref, Last };

// The shapes RunTerms works a whole term of at once: "+a"; "+a*b/c*d" (any
// "*" and "/", the first "+" or "-"); "+a^k"; "+a*b^k" ("/" for "*"),
// with a constant integral exponent k; and the steps around the levels.
// RunLevel also works products whose factors, the first and the last too,
// may be such powers (PowerProduct).
enum class TermKind : std::uint8_t {
    None, Add, Product, Power, ScaledPower,
    Begin, EndPass, EndFunction, EndFinal, Known, Copy,
    PowerProduct
};

struct Step {
    long double Value = 0;          // a constant number
    double Short = 0;               // DoubleValue: the constant, cheaper to load
    std::int32_t Index = 0;         // pass of a reference, text, integral exponent, pass ended
    StepKind Kind = StepKind::Value;
    RowAction Action = RowAction::Add;
    bool Negate = false;
    bool IntegerPower = false;      // "^" with a constant integral exponent (Index)
    std::int16_t Function = -1;     // EndFunction: the function of the pass
    std::int32_t From = 0;          // Copy: the pass whose value is taken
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

// A compiled formula: the steps of its passes and final level in one list.
struct Code {
    bool Compiled = true;
    bool UsesVariable = false, UsesK = false;
    std::int32_t PassCount = 0;
    bool Pairs = false;  // every level is a pair of rows followed by its end (RunPairs)
    bool Terms = false;  // every step belongs to a term (RunTerms)
    bool OneLevel = false;  // Terms, and no pass: one level without brackets or functions (RunLevel)
    bool SimpleLevel = false;  // OneLevel, reading only the variable and constants of Short
    std::vector<Step> Steps;
    std::vector<QString> Texts;
};

StepKind StepKindOf(OperandKind kind) {
    switch (kind) {
    case OperandKind::Value: return StepKind::Value;
    case OperandKind::Variable: return StepKind::Variable;
    case OperandKind::KParameter: return StepKind::KParameter;
    case OperandKind::Ref: return StepKind::Ref;
    case OperandKind::RefFactorial: return StepKind::RefFactorial;
    case OperandKind::Fault: return StepKind::Fault;
    case OperandKind::NotANumber:
    default: return StepKind::NotANumber;
    }
}

// The steps of a level: Begin and the positions whose operator and following
// slot make EvaluateTokenList act, in order, with their operands.
void Lower(const Level& level, Code& code) {
    Step begin;
    if (level.End == LevelEnd::Throws) {
        begin.Kind = StepKind::Throw;
        begin.Index = static_cast<std::int32_t>(code.Texts.size());
        code.Texts.push_back(level.Texts.front());
        code.Steps.push_back(begin);
        return;
    }
    begin.Kind = level.End == LevelEnd::Overflow ? StepKind::Overflow : StepKind::Begin;
    code.Steps.push_back(begin);
    if (level.End == LevelEnd::Overflow) return;
    const int kinds = static_cast<int>(level.Kinds.size());
    auto kindAt = [&](int i) { return i < kinds ? level.Kinds[static_cast<std::size_t>(i)] : SlotKind::Other; };
    for (int i = 0; i < level.Count; ++i) {
        Step row;
        if (!RowActionOf(kindAt(i), kindAt(i + 2), row.Action)) continue;
        const Operand& op = level.Operands[static_cast<std::size_t>(i) + 1];
        row.Kind = StepKindOf(op.Kind);
        row.Negate = op.Negate;
        row.Index = op.Index;
        row.Value = op.Value;
        if (op.Kind == OperandKind::NotANumber) {
            row.Index = static_cast<std::int32_t>(code.Texts.size());
            code.Texts.push_back(level.Texts[static_cast<std::size_t>(op.Index)]);
        }
        if (op.Kind == OperandKind::Value && !std::isfinite(op.Value)) row.Kind = StepKind::Fault;
        if (row.Kind == StepKind::Value && IsPowerAction(row.Action) && IsIntegerExponent(op.Value)) {
            row.IntegerPower = true;
            row.Index = static_cast<std::int32_t>(op.Value);
        }
        code.UsesVariable = code.UsesVariable || op.Kind == OperandKind::Variable;
        code.UsesK = code.UsesK || op.Kind == OperandKind::KParameter;
        // A computed power of a positive constant base (as in E^(...)) needs
        // the base's logarithm, the same at every run.
        if (IsPowerAction(row.Action) && !row.IntegerPower && code.Steps.back().Kind == StepKind::Value) {
            const Step& base = code.Steps.back();
            const bool baseRow = base.Action == RowAction::BaseAfterPlus || base.Action == RowAction::BaseAfterMinus ||
                                 base.Action == RowAction::BaseAfterTimes || base.Action == RowAction::BaseAfterDivide;
            if (baseRow && base.Value > 0 && std::isfinite(base.Value)) {
                row.BaseKnown = true;
                row.Base = base.Value;
                row.BaseLog = std::log(base.Value);
            }
        }
        code.Steps.push_back(row);
    }
}

// What the passes lowered so far are known to give.
struct PassFacts {
    std::vector<bool> Rounded;         // written back at the variant's cut (a plain pass)
    std::vector<bool> Constant;        // the same value at every run
    std::vector<long double> Values;   // that value
};

// The steps of a plain pass (its rows, Begin and EndPass left out) put into
// one step where running them cannot depend on the run: rows of constants
// (and of constant passes) give one written-back value, worked out here the
// way a run works it out; a lone written-back value of the same cut, with
// or without a sign, is written back unchanged, since rounding a value that
// is already rounded at the cut (or its negative) gives it again. False:
// the rows stay. Rows that fault or set the error flag stay, so that a run
// still does what the text algorithm does.
bool Simplify(std::span<const Step> rows, const PassFacts& facts, const VariantParams& params, Step& into) {
    const bool constant = std::all_of(rows.begin(), rows.end(), [&](const Step& row) {
        return row.Kind == StepKind::Value ||
               (row.Kind == StepKind::Ref && facts.Constant[static_cast<std::size_t>(row.Index)]);
    });
    if (constant) {
        const std::uint8_t savedError = EvaluationError;
        EvaluationError = 0;
        RowState s;
        bool ok = true;
        for (const Step& row : rows) {
            long double num = row.Value;
            if (row.Kind == StepKind::Ref) {
                const long double v = facts.Values[static_cast<std::size_t>(row.Index)];
                num = row.Negate ? -v : v;
            }
            const auto power = [&row](long double base, long double exponent) {
                return row.IntegerPower ? RaiseToIntegerPower(base, row.Index) : RaiseToPower(base, exponent);
            };
            if (!std::isfinite(num) || !ApplyRow(row.Action, num, s, power)) {
                ok = false;
                break;
            }
        }
        ok = ok && EvaluationError == 0;
        EvaluationError = savedError;
        if (!ok) return false;
        into.Kind = StepKind::Known;
        into.Value = RoundDecimal(s.Sum, params.WriteBackPrecision, params.WriteBackDecimals);
        return true;
    }
    if (rows.size() == 1 && rows[0].Kind == StepKind::Ref && facts.Rounded[static_cast<std::size_t>(rows[0].Index)] &&
        (rows[0].Action == RowAction::Add || rows[0].Action == RowAction::Subtract)) {
        into.Kind = StepKind::Copy;
        into.From = rows[0].Index;
        into.Negate = rows[0].Negate;
        into.Action = rows[0].Action;
        return true;
    }
    return false;
}

// Marks the terms of RunTerms; false, with marks left behind that nobody
// reads, where a step fits none of them. PowerProducts is set where a term
// is a PowerProduct.
bool MarkTerms(std::vector<Step>& steps, bool& PowerProducts) {
    const auto readRow = [](const Step& row) { return row.Op >= RowOp(RowOperand::Value, RowAction::Add); };
    const auto row = [&](std::size_t i, std::initializer_list<RowAction> actions) {
        return i < steps.size() && readRow(steps[i]) &&
               std::find(actions.begin(), actions.end(), steps[i].Action) != actions.end();
    };
    for (std::size_t i = 0; i < steps.size();) {
        Step& step = steps[i];
        switch (step.Kind) {
        case StepKind::Begin: step.Term = TermKind::Begin; ++i; continue;
        case StepKind::EndPass: step.Term = TermKind::EndPass; ++i; continue;
        case StepKind::EndFunction: step.Term = TermKind::EndFunction; ++i; continue;
        case StepKind::EndFinal: step.Term = TermKind::EndFinal; ++i; continue;
        case StepKind::Known: step.Term = TermKind::Known; ++i; continue;
        case StepKind::Copy: step.Term = TermKind::Copy; ++i; continue;
        default: break;
        }
        const auto plainProduct = [&](std::size_t& j) {
            if (!row(i, {RowAction::Start, RowAction::StartNegative})) return false;
            j = i + 1;
            while (row(j, {RowAction::Multiply, RowAction::Divide})) ++j;
            return row(j, {RowAction::MultiplyToSum, RowAction::DivideToSum}) && j - i + 1 <= 1000;
        };
        // Its first factor, the others and its last: numbers, or powers with
        // a constant integral exponent.
        const auto powerProduct = [&](std::size_t& j) {
            if (row(i, {RowAction::Start, RowAction::StartNegative})) {
                j = i + 1;
            } else if (row(i, {RowAction::BaseAfterPlus, RowAction::BaseAfterMinus}) &&
                       row(i + 1, {RowAction::PowerToProduct})) {
                j = i + 2;
            } else {
                return false;
            }
            for (;;) {
                if (row(j, {RowAction::Multiply, RowAction::Divide})) {
                    ++j;
                } else if (row(j, {RowAction::MultiplyToSum, RowAction::DivideToSum})) {
                    return true;
                } else if (row(j, {RowAction::BaseAfterTimes, RowAction::BaseAfterDivide}) &&
                           row(j + 1, {RowAction::PowerToProduct})) {
                    j += 2;
                } else if (row(j, {RowAction::BaseAfterTimes, RowAction::BaseAfterDivide}) &&
                           row(j + 1, {RowAction::PowerToSum})) {
                    ++j;  // a power ends the term: its row is the last
                    return true;
                } else {
                    return false;
                }
            }
        };
        std::size_t j = 0;
        if (row(i, {RowAction::Add, RowAction::Subtract})) {
            step.Term = TermKind::Add;
            ++i;
        } else if (row(i, {RowAction::BaseAfterPlus, RowAction::BaseAfterMinus}) && row(i + 1, {RowAction::PowerToSum})) {
            step.Term = TermKind::Power;
            i += 2;
        } else if (row(i, {RowAction::Start, RowAction::StartNegative}) &&
                   row(i + 1, {RowAction::BaseAfterTimes, RowAction::BaseAfterDivide}) &&
                   row(i + 2, {RowAction::PowerToSum})) {
            step.Term = TermKind::ScaledPower;
            i += 3;
        } else if (plainProduct(j)) {
            step.Term = TermKind::Product;
            step.Length = static_cast<std::int16_t>(j - i + 1);
            i = j + 1;
        } else if (powerProduct(j)) {
            step.Term = TermKind::PowerProduct;
            PowerProducts = true;
            i = j + 1;
        } else {
            return false;
        }
    }
    return true;
}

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
constexpr auto kPow10Int = decimal_rounding::PowersOfTen<std::int64_t, kExactDecimals + 1>();

// Whether V, finite, is the extended nearest to a decimal Digits / 10^Decimals
// of that kind: any such decimal does, whatever text V was read from.
bool ShortDecimalOf(long double v, std::int64_t& digits, int& decimals) {
    if (!std::isfinite(v)) return false;
    for (int k = 0; k <= kExactDecimals; ++k) {
        const long double t = std::nearbyint(v * decimal_rounding::Pow10(k));
        if (!(std::fabs(t) < static_cast<long double>(kExactDigitsBound))) return false;
        if (t / decimal_rounding::Pow10(k) == v) {
            digits = static_cast<std::int64_t>(t);
            decimals = k;
            return true;
        }
    }
    return false;
}

Code Lower(const Program& program, FormulaVariant variant) {
    Code code;
    code.Compiled = program.Compiled;
    if (!program.Compiled) return code;
    code.PassCount = static_cast<std::int32_t>(program.Passes.size());
    const VariantParams& params = ParamsOf(variant);
    // At most a Begin and a row per slot of each level, and an end per pass
    // and for the formula: the steps are made without moving them.
    std::size_t bound = program.Final.Kinds.size() + 2;
    for (const Pass& pass : program.Passes) bound += pass.Tokens.Kinds.size() + 2;
    code.Steps.reserve(bound);
    PassFacts facts;
    facts.Rounded.assign(program.Passes.size(), false);
    facts.Constant.assign(program.Passes.size(), false);
    facts.Values.assign(program.Passes.size(), 0);
    for (std::size_t k = 0; k < program.Passes.size(); ++k) {
        const Pass& pass = program.Passes[k];
        const std::size_t begin = code.Steps.size();
        Lower(pass.Tokens, code);
        if (pass.Function < 0 && pass.Tokens.End == LevelEnd::Runs) {
            Step into;
            const std::span<const Step> rows(code.Steps.data() + begin + 1, code.Steps.size() - begin - 1);
            if (Simplify(rows, facts, params, into)) {
                into.Index = static_cast<std::int32_t>(k);
                facts.Rounded[k] = true;
                facts.Constant[k] = into.Kind == StepKind::Known ||
                                    (into.Kind == StepKind::Copy && facts.Constant[static_cast<std::size_t>(into.From)]);
                if (into.Kind == StepKind::Copy && facts.Constant[k]) {
                    // A copy of a constant is that constant, with the copy's sign.
                    const long double v = facts.Values[static_cast<std::size_t>(into.From)];
                    const long double num = into.Negate ? -v : v;
                    into.Kind = StepKind::Known;
                    into.Value = into.Action == RowAction::Add ? 0 + num : 0 - num;
                }
                if (into.Kind == StepKind::Known) facts.Values[k] = into.Value;
                code.Steps.resize(begin);
                code.Steps.push_back(into);
                continue;
            }
            facts.Rounded[k] = true;
        }
        Step end;
        end.Kind = pass.Function < 0 ? StepKind::EndPass : StepKind::EndFunction;
        end.Index = static_cast<std::int32_t>(k);
        end.Function = static_cast<std::int16_t>(pass.Function);
        code.Steps.push_back(end);
    }
    // A formula whose passes end the evaluation has no final level.
    if (program.Finished) Lower(program.Final, code);
    Step end;
    end.Kind = program.Finished ? StepKind::EndFinal : StepKind::Abandon;
    code.Steps.push_back(end);
    // Constants such as 2 or 0.5 are read as doubles: loading an extended
    // takes longer. A row that reads the value written just before it takes
    // it as Execute kept it, not from memory.
    std::int32_t lastPass = -1;
    for (Step& step : code.Steps) {
        step.LastPass = lastPass;
        if (step.Kind == StepKind::EndPass || step.Kind == StepKind::EndFunction || step.Kind == StepKind::Known ||
            step.Kind == StepKind::Copy) {
            lastPass = step.Index;
        }
        step.Op = OpOf(step.Kind);
        if (step.Kind == StepKind::Value && std::isfinite(step.Value)) {
            const double shortValue = static_cast<double>(step.Value);
            if (static_cast<long double>(shortValue) == step.Value) {
                step.Kind = StepKind::DoubleValue;
                step.Short = shortValue;
                step.Op = OpOf(step.Kind);
            }
        }
        if (IsPowerAction(step.Action) && !step.IntegerPower) continue;
        switch (step.Kind) {
        case StepKind::Value: step.Operand = RowOperand::Value; break;
        case StepKind::DoubleValue: step.Operand = RowOperand::DoubleValue; break;
        case StepKind::Variable: step.Operand = RowOperand::Variable; break;
        case StepKind::KParameter: step.Operand = RowOperand::KParameter; break;
        case StepKind::Ref: step.Operand = step.Index == step.LastPass ? RowOperand::Last : RowOperand::Ref; break;
        default: continue;
        }
        step.Op = RowOp(step.Operand, step.Action);
    }
    // A formula whose every level is two rows "+a+b" (signs either way) or
    // "+a*b" ("-" before a, "/" for "*") followed by the level's end, as
    // most brackets of sums and products are, runs by RunPairs: one step
    // of four per level.
    const auto readRow = [](const Step& row) { return row.Op >= RowOp(RowOperand::Value, RowAction::Add); };
    const auto adds = [](RowAction a) { return a == RowAction::Add || a == RowAction::Subtract; };
    const auto starts = [](RowAction a) { return a == RowAction::Start || a == RowAction::StartNegative; };
    const auto toSum = [](RowAction a) { return a == RowAction::MultiplyToSum || a == RowAction::DivideToSum; };
    const std::size_t count = code.Steps.size();
    bool pairs = count % 4 == 0;
    for (std::size_t i = 0; pairs && i < count; i += 4) {
        const Step& first = code.Steps[i + 1];
        const Step& second = code.Steps[i + 2];
        const StepKind end = code.Steps[i + 3].Kind;
        pairs = code.Steps[i].Kind == StepKind::Begin && readRow(first) && readRow(second) &&
                ((adds(first.Action) && adds(second.Action)) || (starts(first.Action) && toSum(second.Action))) &&
                (i + 4 == count ? end == StepKind::EndFinal : end == StepKind::EndPass);
    }
    // A formula of one level writes nothing back: RunLevel works it.
    pairs = pairs && code.PassCount > 0 && code.PassCount <= kPairPasses;
    if (pairs) {
        const bool exact = variant != FormulaVariant::Precise;
        for (std::size_t i = 0; i < count; i += 4) {
            code.Steps[i].Kind = adds(code.Steps[i + 1].Action) ? StepKind::SumPair : StepKind::ProductPair;
            for (Step* row : {&code.Steps[i + 1], &code.Steps[i + 2]}) {
                const bool constant = row->Operand == RowOperand::Value || row->Operand == RowOperand::DoubleValue;
                int decimals = -1;
                if (exact && constant && ShortDecimalOf(row->Value, row->ExactDigits, decimals)) {
                    row->ExactDecimals = static_cast<std::int8_t>(decimals);
                }
            }
        }
    }
    code.Pairs = pairs;
    // Products with powers among their factors are worked a term at a time
    // only by RunLevel; in formulas with brackets Execute works their rows.
    bool powerProducts = false;
    code.Terms = !pairs && MarkTerms(code.Steps, powerProducts) && (!powerProducts || code.PassCount == 0);
    code.OneLevel = code.Terms && code.PassCount == 0;
    code.SimpleLevel = code.OneLevel && std::all_of(code.Steps.begin() + 1, code.Steps.end() - 1, [](const Step& step) {
        return step.Kind == StepKind::DoubleValue || step.Kind == StepKind::Variable;
    });
    return code;
}

// What one run of a program reads: the written-back variable and parameter.
struct Inputs {
    long double V, K;       // set when the formula reads them
    bool VFinite = true, KFinite = true;
    int Precision = 12, Decimals = 10;  // written-back bracket values
    decimal_rounding::DecimalCut Cut;   // of Precision and Decimals
};

// The cuts of the written-back values, by variant.
constexpr decimal_rounding::DecimalCut kCuts[] = {
    decimal_rounding::CutOf(kVariantParams[0].WriteBackPrecision, kVariantParams[0].WriteBackDecimals),
    decimal_rounding::CutOf(kVariantParams[1].WriteBackPrecision, kVariantParams[1].WriteBackDecimals),
    decimal_rounding::CutOf(kVariantParams[2].WriteBackPrecision, kVariantParams[2].WriteBackDecimals),
};
inline const decimal_rounding::DecimalCut& CutFor(FormulaVariant variant) {
    return kCuts[static_cast<std::size_t>(variant) < 3 ? static_cast<std::size_t>(variant) : 0];
}

// Where the executor stopped, and the state to go on with.
enum class StopKind : std::uint8_t { Done, Fault, Call, Round, Overflow, Throw, Abandon };
struct Machine {
    long double Sum, Product, PowerBase;  // accumulators, kept while the driver works a row
    bool Divide;
    long double Pending;    // a pass's value for the driver
    std::int32_t At = 0;    // the step to go on with
    bool Resume = false;    // the accumulators hold the level at At
};

// 3 * 2^62: sums with it lie in [2^63, 2^64), where the extended has no fraction.
constexpr long double kSignedShift = 13835058055282163712.0L;

// The digit count of the last written-back value beyond the cut.
constinit decimal_rounding::DigitHint largeDigits{};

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

// Whether an accumulator has left the finite range.
[[gnu::always_inline]] inline bool Escaped(const RowState& s) {
    return !Finite(s.Sum - s.Sum + s.Product);
}

// RaiseToIntegerPower for a constant exponent N: squares, cubes and fourth
// powers take the very products it takes, without its loop.
[[gnu::always_inline]] inline long double RaiseToConstantPower(long double Base, std::int32_t N) {
    if (N >= 2 && N <= 4) {
        const long double square = Base * Base;
        // RaiseToIntegerPower multiplies its result, 1, by Base (N = 3) and by
        // the last square; 1 * y is y.
        const long double r = N == 2 ? square : N == 3 ? Base * square : square * square;
        if (Base == 0) return 0;
        return Finite(r) ? r : 1e100L;
    }
    return RaiseToIntegerPower(Base, N);
}

// ApplyRow without the test of the result. A sum or product that leaves the
// finite range stays out of it: a sum takes only finite numbers and products
// (infinity plus a finite number, or not a number, stays so), a product only
// finite numbers and powers (a power is finite or 1E100) until it goes into
// the sum or is replaced. So the executor tests the accumulators where a
// product is replaced (Replaces) and wherever the level hands its state on,
// and faults exactly where ApplyRow would have faulted before: nothing in
// between is seen outside.
[[gnu::always_inline]] inline void ApplyRowUntested(RowAction Action, long double Num, RowState& S,
                                                    std::int32_t Exponent) {
    switch (Action) {
    case RowAction::Add: S.Sum = S.Sum + Num; return;
    case RowAction::Subtract: S.Sum = S.Sum - Num; return;
    case RowAction::Start: S.Product = Num; return;
    case RowAction::StartNegative: S.Product = -Num; return;
    case RowAction::Multiply: S.Product = S.Product * Num; return;
    case RowAction::Divide: S.Product = S.Product / Num; return;
    case RowAction::MultiplyToSum:
        S.Sum += S.Product * Num;
        S.Product = 0;
        return;
    case RowAction::DivideToSum:
        S.Sum += S.Product / Num;
        S.Product = 0;
        return;
    case RowAction::BaseAfterPlus:
    case RowAction::BaseAfterMinus:
        S.PowerBase = Num;
        S.Product = Action == RowAction::BaseAfterMinus ? -1 : 1;
        S.Divide = false;
        return;
    case RowAction::BaseAfterTimes:
    case RowAction::BaseAfterDivide:
        S.PowerBase = Num;
        S.Divide = Action == RowAction::BaseAfterDivide;
        return;
    case RowAction::PowerToBase: S.PowerBase = RaiseToConstantPower(S.PowerBase, Exponent); return;
    case RowAction::PowerToProduct: {
        const long double p = RaiseToConstantPower(S.PowerBase, Exponent);
        S.Product = S.Divide ? S.Product / p : S.Product * p;
        S.PowerBase = 0;
        return;
    }
    case RowAction::PowerToSum:
    default: {
        const long double p = RaiseToConstantPower(S.PowerBase, Exponent);
        S.Sum += S.Divide ? S.Product / p : S.Product * p;
        S.Product = 0;
        S.PowerBase = 0;
        S.Divide = false;
        return;
    }
    }
}

// Whether a row replaces the product.
constexpr bool Replaces(RowAction Action) {
    return Action == RowAction::Start || Action == RowAction::StartNegative || Action == RowAction::BaseAfterPlus ||
           Action == RowAction::BaseAfterMinus;
}

// The cut of the functions whose values are written with 10 decimals in every variant.
constexpr decimal_rounding::DecimalCut kShortCut = decimal_rounding::CutOf(12, 10);

// Function Index applied to V and written back: not finite for an undefined
// value or an arithmetic fault. The value comes back in a register, not
// through memory.
[[gnu::noinline]] long double FunctionValue(int Index, long double V, const Inputs& in) {
    bool fixed = false;
    const long double r = FunctionResult(Index, V, fixed);
    if (fixed || !Finite(r)) return r;  // an integer text reads back as itself
    long double out;
    if (IsShortValueFunction(Index)) {
        if (!WriteBack(r, kShortCut, 12, 10, out)) out = decimal_rounding::RoundDecimalByDigits(r, 12, 10);
    } else if (!WriteBack(r, in.Cut, in.Precision, in.Decimals, out)) {
        out = decimal_rounding::RoundDecimalByDigits(r, in.Precision, in.Decimals);
    }
    return out;
}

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
                                                long double& out) {
    using namespace decimal_rounding;
    constexpr int kDigits = 15;
    const long double a = std::fabs(v);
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
        if (lo < low) lo = std::nextafter(lo, std::numeric_limits<double>::infinity());
        if (hi > high) hi = std::nextafter(hi, 0.0);
        hint = GeneralHint{lo, hi, kPow10Double[static_cast<std::size_t>(s)], d};
    } else {
        hint = GeneralHint{0, 0, 0, d};
    }
    const long double t = s >= 0 ? v * Pow10(s) : v / Pow10(-s);
    n = (t + kSignedShift) - kSignedShift;
    const long double off = t - n;
    if (!(0.5L - std::fabs(off) > kMargin[kDigits])) {
        out = RoundDecimalByDigits(v, kDigits, 9999);
        return false;
    }
    return true;
}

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

// The digit counts of the last variable and parameter values written: a
// painter's next value mostly has as many.
constinit GeneralHint variableDigits{}, parameterDigits{};

// The number of a row Execute reads, and whether it is finite.
[[gnu::always_inline]] inline long double RowNumber(const Step& row, const Inputs& in, const long double* values,
                                                    long double last, bool& finite) {
    switch (row.Operand) {
    case RowOperand::Value: return row.Value;
    case RowOperand::DoubleValue: return row.Short;
    case RowOperand::Variable: finite = in.VFinite; return in.V;
    case RowOperand::KParameter: finite = in.KFinite; return in.K;
    case RowOperand::Ref: {
        const long double v = row.Negate ? -values[row.Index] : values[row.Index];
        finite = Finite(v);
        return v;
    }
    case RowOperand::Last:
    default: {
        const long double v = row.Negate ? -last : last;
        finite = Finite(v);
        return v;
    }
    }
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
    const auto number = [&](const Step& row, bool& finite) -> long double {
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

// Runs a formula whose steps all belong to terms (Code::Terms), a term at a
// time, as Execute works their rows. A term starts where the product is 0
// (a level's start, or behind a term, which hands its product to the sum),
// so no row finds the product out of range and no level's end finds it
// other than 0: only the sum is tested, where the level ends. A level
// clears the error flag and nothing here sets it.
[[gnu::noinline]] long double RunTerms(const Step* steps, const Inputs& in, long double* values) {
    long double sum = 0, last = 0;
    for (const Step* step = steps;;) {
        bool finite = true, finite2 = true;
        switch (step->Term) {
        case TermKind::Begin:
            EvaluationError = 0;
            sum = 0;
            ++step;
            continue;
        case TermKind::Add: {
            const long double a = RowNumber(*step, in, values, last, finite);
            if (!finite) break;
            sum = step->Action == RowAction::Add ? sum + a : sum - a;
            ++step;
            continue;
        }
        case TermKind::Product: {
            const long double a = RowNumber(*step, in, values, last, finite);
            if (!finite) break;
            long double product = step->Action == RowAction::Start ? a : -a;
            const Step* const end = step + step->Length - 1;
            for (++step; step != end; ++step) {
                const long double b = RowNumber(*step, in, values, last, finite);
                if (!finite) break;
                product = step->Action == RowAction::Multiply ? product * b : product / b;
            }
            if (!finite) break;
            const long double b = RowNumber(*step, in, values, last, finite);
            if (!finite) break;
            sum += step->Action == RowAction::MultiplyToSum ? product * b : product / b;
            ++step;
            continue;
        }
        case TermKind::Power: {
            const long double a = RowNumber(*step, in, values, last, finite);
            if (!finite) break;
            const long double product = step->Action == RowAction::BaseAfterMinus ? -1 : 1;
            sum += product * RaiseToConstantPower(a, step[1].Index);
            step += 2;
            continue;
        }
        case TermKind::ScaledPower: {
            const long double a = RowNumber(step[0], in, values, last, finite);
            const long double b = RowNumber(step[1], in, values, last, finite2);
            if (!finite || !finite2) break;
            const long double product = step->Action == RowAction::Start ? a : -a;
            const long double p = RaiseToConstantPower(b, step[2].Index);
            sum += step[1].Action == RowAction::BaseAfterDivide ? product / p : product * p;
            step += 3;
            continue;
        }
        // The level is done: the sum is cleared before any call, so that
        // it need not live in memory across it.
        case TermKind::EndPass: {
            const long double v = sum;
            sum = 0;
            if (!Finite(v)) break;
            long double out;
            if (!WriteBack(v, in.Cut, in.Precision, in.Decimals, out)) {
                out = decimal_rounding::RoundDecimalByDigits(v, in.Precision, in.Decimals);
            }
            values[step->Index] = out;
            last = out;
            ++step;
            continue;
        }
        case TermKind::EndFunction: {
            const long double v = sum;
            sum = 0;
            if (!Finite(v)) break;
            const long double out = FunctionValue(step->Function, v, in);
            if (!Finite(out)) break;
            values[step->Index] = out;
            last = out;
            ++step;
            continue;
        }
        case TermKind::Known:
            EvaluationError = 0;
            values[step->Index] = step->Value;
            last = step->Value;
            ++step;
            continue;
        case TermKind::Copy: {
            EvaluationError = 0;
            const long double v = step->From == step->LastPass ? last : values[step->From];
            const long double n = step->Negate ? -v : v;
            const long double copy = step->Action == RowAction::Add ? 0 + n : 0 - n;
            if (!Finite(copy)) break;
            values[step->Index] = copy;
            last = copy;
            ++step;
            continue;
        }
        case TermKind::EndFinal:
        default:
            if (!Finite(sum)) break;
            return sum;
        }
        // An arithmetic fault.
        EvaluationError = 1;
        return 0;
    }
}

// A term of the kind PowerProduct at At, added to Sum, with At moved past
// it, as the rows work it: the power of a factor is multiplied into the
// product (or divides it) where its base row stood after "*" (or "/").
// False where a number read is not finite.
template <class Number>
[[gnu::always_inline]] inline bool AddPowerProduct(const Step*& At, long double& Sum, Number&& ReadNumber) {
    const Step* step = At;
    bool finite = true;
    const long double a = ReadNumber(*step, finite);
    if (!finite) return false;
    long double product;
    if (step->Action == RowAction::Start || step->Action == RowAction::StartNegative) {
        product = step->Action == RowAction::Start ? a : -a;
        ++step;
    } else {  // BaseAfterPlus or BaseAfterMinus, and its power
        product = (step->Action == RowAction::BaseAfterMinus ? -1 : 1) * RaiseToConstantPower(a, step[1].Index);
        step += 2;
    }
    for (;;) {
        const long double b = ReadNumber(*step, finite);
        if (!finite) return false;
        switch (step->Action) {
        case RowAction::Multiply: product = product * b; ++step; continue;
        case RowAction::Divide: product = product / b; ++step; continue;
        case RowAction::MultiplyToSum: Sum += product * b; At = step + 1; return true;
        case RowAction::DivideToSum: Sum += product / b; At = step + 1; return true;
        default: {  // BaseAfterTimes or BaseAfterDivide, and its power
            const long double p = RaiseToConstantPower(b, step[1].Index);
            const long double r = step->Action == RowAction::BaseAfterDivide ? product / p : product * p;
            if (step[1].Action == RowAction::PowerToSum) {
                Sum += r;
                At = step + 2;
                return true;
            }
            product = r;
            step += 2;
            continue;
        }
        }
    }
}

// RunTerms for a formula of one level, without brackets or functions: no
// call is made while it runs, so the variable, written here from V as read
// from the caller's memory, stays in a register throughout. The parameter,
// written back by the caller, is read from its memory where a row needs it:
// one more value held in a register costs more than the loads.
// Simple: every number read is the variable or a constant of Short (as in
// most polynomials); a variable that is not finite then faults at once, as
// the first row that reads it would, and no row tests its number.
template <bool Simple>
[[gnu::noinline]] long double RunLevel(const Step* steps, const long double& k, const long double& V, bool Precise,
                                       bool UsesVariable) {
    long double x = 0;
    if (UsesVariable) x = Precise ? RoundedFixed(V, 18, 18) : RoundedGeneralHinted(V, variableDigits);
    const bool xFinite = Finite(x);
    if (Simple && !xFinite) {
        EvaluationError = 1;
        return 0;
    }
    const auto number = [&](const Step& row, bool& finite) -> long double {
        if constexpr (Simple) {
            return row.Operand == RowOperand::Variable ? x : static_cast<long double>(row.Short);
        } else {
            switch (row.Operand) {
            case RowOperand::Value: return row.Value;
            case RowOperand::DoubleValue: return row.Short;
            case RowOperand::Variable: finite = xFinite; return x;
            case RowOperand::KParameter:
            default: finite = Finite(k); return k;
            }
        }
    };
    EvaluationError = 0;  // steps[0] is the level's Begin
    long double sum = 0;
    for (const Step* step = steps + 1;;) {
        bool finite = true, finite2 = true;
        switch (step->Term) {
        case TermKind::Add: {
            const long double a = number(*step, finite);
            if (!finite) break;
            sum = step->Action == RowAction::Add ? sum + a : sum - a;
            ++step;
            continue;
        }
        case TermKind::Product: {
            const long double a = number(*step, finite);
            if (!finite) break;
            long double product = step->Action == RowAction::Start ? a : -a;
            const Step* const end = step + step->Length - 1;
            for (++step; step != end; ++step) {
                const long double b = number(*step, finite);
                if (!finite) break;
                product = step->Action == RowAction::Multiply ? product * b : product / b;
            }
            if (!finite) break;
            const long double b = number(*step, finite);
            if (!finite) break;
            sum += step->Action == RowAction::MultiplyToSum ? product * b : product / b;
            ++step;
            continue;
        }
        case TermKind::Power: {
            const long double a = number(*step, finite);
            if (!finite) break;
            const long double product = step->Action == RowAction::BaseAfterMinus ? -1 : 1;
            sum += product * RaiseToConstantPower(a, step[1].Index);
            step += 2;
            continue;
        }
        case TermKind::ScaledPower: {
            const long double a = number(step[0], finite);
            const long double b = number(step[1], finite2);
            if (!finite || !finite2) break;
            const long double product = step->Action == RowAction::Start ? a : -a;
            const long double p = RaiseToConstantPower(b, step[2].Index);
            sum += step[1].Action == RowAction::BaseAfterDivide ? product / p : product * p;
            step += 3;
            continue;
        }
        case TermKind::PowerProduct:
            if (!AddPowerProduct(step, sum, number)) break;
            continue;
        case TermKind::EndFinal:
        default:
            if (!Finite(sum)) break;
            return sum;
        }
        // An arithmetic fault.
        EvaluationError = 1;
        return 0;
    }
}

// Works the steps from M.At on, as far as they need no function call while
// a level runs, so that the accumulators stay in the floating-point
// registers (a call would send them to memory); a function is applied once
// its level is done. Stops at a step for the driver: a power with a computed
// exponent, a number it reads, a rounding the digits decide. Returns the
// formula's value when Done.
[[gnu::noinline]] long double Execute(const Step* steps, const Inputs& in, long double* values, Machine& m,
                                      StopKind& stop) {
    RowState s;
    if (m.Resume) s = RowState{m.Sum, m.Product, m.PowerBase, m.Divide};
    // The value written last, kept here as well as in Values: an extended
    // stored and read back at once waits for the store.
    const std::int32_t lastPass = steps[m.At].LastPass;
    long double last = lastPass >= 0 ? values[lastPass] : 0;
    for (std::int32_t i = m.At;; ++i) {
        const Step& step = steps[i];
        long double num;
        bool finite = true;
        switch (step.Op) {
#define KV_ROW(OPERAND, ACTION, NUM, FINITE)                                             \
    case RowOp(RowOperand::OPERAND, RowAction::ACTION): {                                \
        const long double rowNum = NUM;                                                  \
        if (!(FINITE) || (Replaces(RowAction::ACTION) && !Finite(s.Product))) {         \
            stop = StopKind::Fault;                                                      \
            return 0;                                                                    \
        }                                                                                \
        ApplyRowUntested(RowAction::ACTION, rowNum, s, step.Index);                      \
        continue;                                                                        \
    }
#define KV_ROWS(OPERAND, NUM, FINITE)                                                    \
    KV_ROW(OPERAND, Add, NUM, FINITE) KV_ROW(OPERAND, Subtract, NUM, FINITE)             \
    KV_ROW(OPERAND, Start, NUM, FINITE) KV_ROW(OPERAND, StartNegative, NUM, FINITE)      \
    KV_ROW(OPERAND, Multiply, NUM, FINITE) KV_ROW(OPERAND, Divide, NUM, FINITE)          \
    KV_ROW(OPERAND, MultiplyToSum, NUM, FINITE) KV_ROW(OPERAND, DivideToSum, NUM, FINITE) \
    KV_ROW(OPERAND, BaseAfterPlus, NUM, FINITE) KV_ROW(OPERAND, BaseAfterMinus, NUM, FINITE) \
    KV_ROW(OPERAND, BaseAfterTimes, NUM, FINITE) KV_ROW(OPERAND, BaseAfterDivide, NUM, FINITE) \
    KV_ROW(OPERAND, PowerToBase, NUM, FINITE) KV_ROW(OPERAND, PowerToProduct, NUM, FINITE) \
    KV_ROW(OPERAND, PowerToSum, NUM, FINITE)
        KV_ROWS(Value, step.Value, true)
        KV_ROWS(DoubleValue, step.Short, true)
        KV_ROWS(Variable, in.V, in.VFinite)
        KV_ROWS(KParameter, in.K, in.KFinite)
        KV_ROWS(Ref, step.Negate ? -values[step.Index] : values[step.Index], Finite(rowNum))
        KV_ROWS(Last, step.Negate ? -last : last, Finite(rowNum))
#undef KV_ROWS
#undef KV_ROW
        case OpOf(StepKind::Value): num = step.Value; break;
        case OpOf(StepKind::DoubleValue): num = step.Short; break;
        case OpOf(StepKind::Variable):
            num = in.V;
            finite = in.VFinite;
            break;
        case OpOf(StepKind::KParameter):
            num = in.K;
            finite = in.KFinite;
            break;
        case OpOf(StepKind::Ref): {
            const long double v = values[step.Index];
            num = step.Negate ? -v : v;
            finite = Finite(num);
            break;
        }
        case OpOf(StepKind::Begin):
            EvaluationError = 0;
            s = RowState{};
            continue;
        case OpOf(StepKind::EndPass): {
            if (EvaluationError == 1 || Escaped(s)) {
                stop = StopKind::Fault;
                return 0;
            }
            const long double v = s.Sum;
            long double out;
            if (!WriteBack(v, in.Cut, in.Precision, in.Decimals, out)) {
                m.Pending = v;
                m.At = i;
                m.Resume = false;
                stop = StopKind::Round;
                return 0;
            }
            values[step.Index] = out;
            last = out;
            continue;
        }
        case OpOf(StepKind::EndFunction): {
            if (EvaluationError == 1 || Escaped(s)) {
                stop = StopKind::Fault;
                return 0;
            }
            // The level is done, so no accumulator lives across the call.
            const long double v = s.Sum;
            s = RowState{};
            const long double out = FunctionValue(step.Function, v, in);
            if (!Finite(out)) {
                stop = StopKind::Fault;
                return 0;
            }
            values[step.Index] = out;
            last = out;
            continue;
        }
        case OpOf(StepKind::EndFinal):
            if (Escaped(s)) {
                stop = StopKind::Fault;
                return 0;
            }
            stop = StopKind::Done;
            return s.Sum;
        case OpOf(StepKind::Overflow): stop = StopKind::Overflow; return 0;
        case OpOf(StepKind::Throw):
            m.At = i;
            stop = StopKind::Throw;
            return 0;
        case OpOf(StepKind::Abandon): stop = StopKind::Abandon; return 0;
        case OpOf(StepKind::Known):
            EvaluationError = 0;
            values[step.Index] = step.Value;
            last = step.Value;
            continue;
        case OpOf(StepKind::Copy): {
            EvaluationError = 0;
            const long double v = step.From == step.LastPass ? last : values[step.From];
            const long double n = step.Negate ? -v : v;
            const long double sum = step.Action == RowAction::Add ? 0 + n : 0 - n;
            if (!std::isfinite(sum)) {
                stop = StopKind::Fault;
                return 0;
            }
            values[step.Index] = sum;
            last = sum;
            continue;
        }
        default: num = 0; break;  // read by the driver
        }
        if (step.Kind > StepKind::DoubleValue || (IsPowerAction(step.Action) && !step.IntegerPower)) {
            if (Escaped(s)) {
                stop = StopKind::Fault;
                return 0;
            }
            m.Sum = s.Sum;
            m.Product = s.Product;
            m.PowerBase = s.PowerBase;
            m.Divide = s.Divide;
            m.At = i;
            m.Resume = true;
            stop = StopKind::Call;
            return 0;
        }
        if (!finite || (Replaces(step.Action) && !Finite(s.Product))) {
            stop = StopKind::Fault;
            return 0;
        }
        ApplyRowUntested(step.Action, num, s, step.Index);
    }
}

// RaiseToPower for a positive Base whose logarithm is Log: the same steps,
// with the logarithm taken once for the formula instead of at every run.
long double RaiseKnownBase(long double Base, long double Log, long double Exponent) {
    constexpr long double kFault = 1e100L;
    if (Exponent == 0) return 1;
    if (IsIntegerExponent(Exponent)) return RaiseToIntegerPower(Base, static_cast<std::int64_t>(Exponent));
    const long double p = Exponent * Log;
    if (!std::isfinite(p)) return kFault;
    const long double r = std::exp(p);
    return std::isfinite(r) ? r : kFault;
}

// The number of a row that Execute leaves to the driver.
long double ReadOperand(const Code& code, const Step& step, const Inputs& in, const long double* values) {
    switch (step.Kind) {
    case StepKind::Value: return step.Value;
    case StepKind::DoubleValue: return step.Short;
    case StepKind::Variable: return in.V;
    case StepKind::KParameter: return in.K;
    case StepKind::Ref: {
        const long double v = values[step.Index];
        return step.Negate ? -v : v;
    }
    case StepKind::RefFactorial: {
        const long double v = values[step.Index];
        return RoundedGeneral(Factorial(false, step.Negate ? -v : v));
    }
    case StepKind::Fault: return std::numeric_limits<long double>::infinity();
    case StepKind::NotANumber:
    default: ThrowNotANumber(code.Texts[static_cast<std::size_t>(step.Index)]);
    }
}

// What a run of the program reads, the variable and parameter written back.
[[gnu::always_inline]] inline void PrepareInputs(const Code& code, const long double& K, const long double& V,
                                                 FormulaVariant variant, Inputs& in) {
    const VariantParams& params = ParamsOf(variant);
    in.Precision = params.WriteBackPrecision;
    in.Decimals = params.WriteBackDecimals;
    in.Cut = CutFor(variant);
    if (code.UsesK) {
        in.K = RoundedGeneralHinted(K, parameterDigits);
        in.KFinite = Finite(in.K);
    }
    if (code.UsesVariable) {
        in.V = params.PreciseVariable ? RoundedFixed(V, 18, 18) : RoundedGeneralHinted(V, variableDigits);
        in.VFinite = Finite(in.V);
    }
}

// A formula of terms with no more passes than RunPairs keeps, its values on the stack.
[[gnu::noinline]] long double RunTermsOf(const Code& code, const long double& K, const long double& V,
                                         FormulaVariant variant) {
    Inputs in;
    PrepareInputs(code, K, V, variant, in);
    long double values[kPairPasses];
    return RunTerms(code.Steps.data(), in, values);
}

long double RunCode(const Code& code, const long double& K, const long double& V, FormulaVariant variant) {
    Inputs in;
    PrepareInputs(code, K, V, variant, in);
    const Step* steps = code.Steps.data();
    QVarLengthArray<long double, 64> values(code.PassCount);
    if (code.Terms) return RunTerms(steps, in, values.data());
    Machine m;
    for (;;) {
        StopKind stop = StopKind::Done;
        const long double result = Execute(steps, in, values.data(), m, stop);
        const Step& step = steps[m.At];
        switch (stop) {
        case StopKind::Done: return result;
        case StopKind::Call: {
            // A power with a computed exponent, or a number the executor does not read.
            const Step& row = steps[m.At];
            const long double num = ReadOperand(code, row, in, values.data());
            RowState s{m.Sum, m.Product, m.PowerBase, m.Divide};
            const auto raise = [&row](long double base, long double exponent) {
                return row.BaseKnown && base == row.Base ? RaiseKnownBase(base, row.BaseLog, exponent)
                                                         : RaiseToPower(base, exponent);
            };
            if (!std::isfinite(num) || !ApplyRow(row.Action, num, s, raise)) {
                EvaluationError = 1;
                return 0;
            }
            // The formula's last row (as in E^(...)): its value, as Execute would give it.
            if (steps[m.At + 1].Kind == StepKind::EndFinal) {
                if (Escaped(s)) {
                    EvaluationError = 1;
                    return 0;
                }
                return s.Sum;
            }
            m.Sum = s.Sum;
            m.Product = s.Product;
            m.PowerBase = s.PowerBase;
            m.Divide = s.Divide;
            ++m.At;
            continue;
        }
        case StopKind::Round:
            values[step.Index] = decimal_rounding::RoundDecimalByDigits(m.Pending, in.Precision, in.Decimals);
            ++m.At;
            continue;
        case StopKind::Throw: ThrowNotANumber(code.Texts[static_cast<std::size_t>(step.Index)]);
        case StopKind::Overflow:
        case StopKind::Fault:
            EvaluationError = 1;
            return 0;
        case StopKind::Abandon:
        default: return 0;  // not reached: a pass that ends the evaluation stops before
        }
    }
}

// Recently used programs, keyed by text and variant.
struct CacheEntry {
    QString Text;  // shares the caller's text, or copies one that does not own its characters
    FormulaVariant Variant = FormulaVariant::Ordinary;
    std::int64_t Passes = -1;
    std::int32_t OpenBrackets = 0;
    std::uint64_t LastUse = 0;
    std::shared_ptr<const Code> Program;
};
constinit std::array<CacheEntry, 16> cache{};
constinit std::uint64_t useCounter = 0;
constinit CacheEntry* lastUsed = nullptr;

// True when Formula uses the very characters of the entry's text. Shared text
// data is never written to (a write first copies it), so they are equal.
bool SameData(const CacheEntry& e, const QString& Formula) {
    return e.Text.constData() == Formula.constData() && e.Text.size() == Formula.size();
}

}  // namespace

void ClearFormulaCache() {
    for (CacheEntry& e : cache) e = CacheEntry{};
    lastUsed = nullptr;
}

namespace {

// The entry for a text not found by the address of its characters: found
// by the text, or compiled into the least recently used entry.
[[gnu::noinline]] CacheEntry* FindOrCompile(const QString& Formula, FormulaVariant Variant) {
    CacheEntry* entry = nullptr;
    for (CacheEntry& e : cache) {
        if (e.Program && e.Variant == Variant && (SameData(e, Formula) || e.Text == Formula)) {
            entry = &e;
            break;
        }
    }
    const std::int32_t open = entry ? entry->OpenBrackets : static_cast<std::int32_t>(Formula.count(u'('));
    if (ReuseBracketCount == 0) BracketCount = open + 1;
    const std::int64_t passes = static_cast<std::int64_t>(BracketCount) - 1;
    if (entry && entry->Passes == passes) {
        // The same text in other characters (a caller that makes the text
        // anew for every call): the entry takes these, so that the next call
        // finds it by their address.
        if (!SameData(*entry, Formula) && Formula.data_ptr().isMutable()) entry->Text = Formula;
        entry->LastUse = ++useCounter;
        lastUsed = entry;
        return entry;
    }
    if (!entry) {
        entry = &cache[0];
        for (CacheEntry& e : cache) {
            if (e.LastUse < entry->LastUse) entry = &e;
        }
    }
    Compiler compiler(Variant);
    // A text holding the marker characters itself is left to the text algorithm.
    if (Formula.contains(QChar(kMarker)) || Formula.contains(QChar(kMarkerEnd))) {
        compiler.Result.Compiled = false;
    } else {
        // Every pass made reduces a ")" of the text.
        const qsizetype closing = Formula.count(u')');
        compiler.Result.Passes.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(passes, 0, closing)));
        ReduceBrackets(Formula, passes, compiler);
    }
    // Characters the text does not own may change under it: the entry keeps a copy.
    entry->Text = Formula.data_ptr().isMutable() ? Formula : QString(Formula.constData(), Formula.size());
    entry->Variant = Variant;
    entry->Passes = passes;
    entry->OpenBrackets = open;
    entry->Program = std::make_shared<const Code>(Lower(compiler.Result, Variant));
    entry->LastUse = ++useCounter;
    lastUsed = entry;
    return entry;
}

[[gnu::always_inline]] inline long double Evaluate(const QString& Formula, const long double& K,
                                                   const long double& V, FormulaVariant Variant) {
    if (Formula.size() > kLongestCompiled) return EvaluateFormulaText(Formula, K, V, Variant);
    // A painter evaluates one text at many points: the entry used last is
    // tried first, by the address of the text's characters.
    CacheEntry* entry = lastUsed;
    if (entry && entry->Variant == Variant && entry->Text.constData() == Formula.constData() &&
        entry->Text.size() == Formula.size()) [[likely]] {
        if (ReuseBracketCount == 0) BracketCount = entry->OpenBrackets + 1;
        // The entry used last is the most recently used already.
        if (entry->Passes != static_cast<std::int64_t>(BracketCount) - 1) entry = FindOrCompile(Formula, Variant);
    } else {
        entry = FindOrCompile(Formula, Variant);
    }
    // Running a program never evaluates another formula, so the entry stays put.
    const Code& code = *entry->Program;
    // A formula of one level, or of pairs, writes the variable as it runs.
    if (code.OneLevel) {
        // A formula without the parameter is handed the caller's, unread.
        long double written;
        const long double* k = &K;
        if (code.UsesK) {
            written = RoundedGeneralHinted(K, parameterDigits);
            k = &written;
        }
        const bool precise = ParamsOf(Variant).PreciseVariable;
        return code.SimpleLevel ? RunLevel<true>(code.Steps.data(), *k, V, precise, code.UsesVariable)
                                : RunLevel<false>(code.Steps.data(), *k, V, precise, code.UsesVariable);
    }
    if (code.Pairs) {
        bool undecided = false;
        const long double result = RunPairs(code, K, V, Variant, undecided);
        if (!undecided) [[likely]] return result;
    }
    if (code.Terms && code.PassCount <= kPairPasses) return RunTermsOf(code, K, V, Variant);
    if (!code.Compiled) return EvaluateFormulaText(Formula, K, V, Variant);
    return RunCode(code, K, V, Variant);
}

}  // namespace

long double EvaluateFormulaCompiled(const QString& Formula, long double K, long double V, FormulaVariant Variant) {
    return Evaluate(Formula, K, V, Variant);
}

// The public entry points evaluate here, without one more call in between:
// each call passes the extended arguments through memory.
long double EvaluateFormula(const QString& Formula, long double KParameterValue, long double VariableValue) {
    return Evaluate(Formula, KParameterValue, VariableValue, FormulaVariant::Ordinary);
}

long double EvaluateLongFormula(const QString& Formula, long double KParameterValue, long double VariableValue) {
    return Evaluate(Formula, KParameterValue, VariableValue, FormulaVariant::Long);
}

long double EvaluateFormulaPrecise(const QString& Formula, long double KParameterValue,
                                   long double VariableValue) {
    return Evaluate(Formula, KParameterValue, VariableValue, FormulaVariant::Precise);
}

}  // namespace kv
