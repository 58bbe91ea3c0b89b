// The evaluator's fast path. A formula text is compiled once into what the
// text algorithm would do with it: the brackets each pass reduces, the token
// list of every level, and what each token reads as. Running the program then
// repeats the same row table with numbers instead of texts; written-back
// values are rounded numerically to exactly the value their text would read.
// Texts whose tokens would depend on the written-back digits (a bracket
// directly followed by a name or digit, as in "(2)3") are not compiled; they
// and very long texts go through the text algorithm.
#include <QVarLengthArray>
#include <array>
#include <memory>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaReduction.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// A written-back value stands as kMarker, its pass number and kMarkerEnd
// while compiling; neither character can end a token.
constexpr char16_t kMarker = 0xE000;
constexpr char16_t kMarkerEnd = 0xE001;
constexpr qsizetype kLongestCompiled = 65536;

enum class OperandKind : std::uint8_t { Value, Variable, KParameter, Ref, RefFactorial, NotANumber };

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
    explicit Compiler(FormulaVariant variant) : list_(ParamsOf(variant).Slots) {}
    Program Result;

    bool Reduce(QStringView inner, int function, QString& valueText) override {
        Pass pass;
        pass.Function = function;
        if (!Build(inner, pass.Tokens)) return false;
        const bool ends = pass.Tokens.End != LevelEnd::Runs;
        valueText = QString(QChar(kMarker)) + IntToStr(static_cast<std::int64_t>(Result.Passes.size())) +
                    QChar(kMarkerEnd);
        Result.Passes.push_back(std::move(pass));
        return !ends;
    }
    void Finish(QStringView text) override {
        if (Build(text, Result.Final)) Result.Finished = true;
    }

private:
    // False when the level cannot be compiled.
    bool Build(QStringView text, Level& level) {
        TokenizeExpression(list_, text);
        if (list_.Overflow) {
            level.End = LevelEnd::Overflow;
            return true;
        }
        const int n = list_.Count;
        level.Operands.resize(static_cast<std::size_t>(n) + 2);
        for (int i = 1; i <= n; ++i) {
            QString& slot = list_.Slots[static_cast<std::size_t>(i)];
            Operand& op = level.Operands[static_cast<std::size_t>(i)];
            if (slot.contains(QChar(kMarker))) {
                if (!ParseReference(slot, op)) {
                    Result.Compiled = false;
                    return false;
                }
                slot.clear();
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
                level.Texts.push_back(slot);
                break;
            case TokenClass::KParameter:
                op.Kind = OperandKind::KParameter;
                slot.clear();
                break;
            case TokenClass::Pi:
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(3.1415926535897932385L);
                slot.clear();
                break;
            case TokenClass::Euler:
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(2.7182818284590452354L);
                slot.clear();
                break;
            case TokenClass::Factorial: {
                long double x = 0;
                const QStringView operand = QStringView(slot).chopped(1);
                if (ReadTokenNumber(operand, x) == 1) {
                    level.End = LevelEnd::Throws;
                    level.Texts.assign(1, operand.toString());
                    return true;
                }
                op.Kind = OperandKind::Value;
                op.Value = RoundedGeneral(Factorial(false, x));
                slot.clear();
                break;
            }
            case TokenClass::Variable:
                op.Kind = OperandKind::Variable;
                slot.clear();
                break;
            }
        }
        list_.Slots[0] = QStringLiteral("+");
        list_.Count = n + 1;
        list_.Slots[static_cast<std::size_t>(n) + 1] = QStringLiteral("ende");
        Operand& end = level.Operands[static_cast<std::size_t>(n) + 1];
        end.Kind = OperandKind::NotANumber;
        end.Index = static_cast<std::int32_t>(level.Texts.size());
        level.Texts.push_back(QStringLiteral("ende"));
        level.Count = n + 1;
        const int size = static_cast<int>(list_.Slots.size());
        for (int i = 0; i <= n + 2; ++i) {
            level.Kinds.push_back(i < size ? KindOf(list_.Slots[static_cast<std::size_t>(i)]) : SlotKind::Other);
        }
        return true;
    }
    TokenList list_;
};

struct Runner {
    const VariantParams& Params;
    long double K, V;
    const long double* Values = nullptr;
    bool HaveV = false, HaveK = false;
    long double RoundedV = 0, RoundedK = 0;

    long double Read(const Level& level, int i) {
        const Operand& op = level.Operands[static_cast<std::size_t>(i)];
        switch (op.Kind) {
        case OperandKind::Value: return op.Value;
        case OperandKind::Variable:
            if (!HaveV) {
                RoundedV = Params.PreciseVariable ? RoundedFixed(V, 18, 18) : RoundedGeneral(V);
                HaveV = true;
            }
            return RoundedV;
        case OperandKind::KParameter:
            if (!HaveK) {
                RoundedK = RoundedGeneral(K);
                HaveK = true;
            }
            return RoundedK;
        case OperandKind::Ref: {
            const long double v = Values[op.Index];
            return op.Negate ? -v : v;
        }
        case OperandKind::RefFactorial: {
            const long double v = Values[op.Index];
            return RoundedGeneral(Factorial(false, op.Negate ? -v : v));
        }
        case OperandKind::NotANumber:
        default:
            ThrowNotANumber(level.Texts[static_cast<std::size_t>(op.Index)]);
        }
    }

    long double Run(const Level& level) {
        if (level.End == LevelEnd::Overflow) {
            EvaluationError = 1;
            return 0;
        }
        if (level.End == LevelEnd::Throws) ThrowNotANumber(level.Texts.front());
        const int kinds = static_cast<int>(level.Kinds.size());
        return RunTokenRows(
            level.Count,
            [&](int i) { return i < kinds ? level.Kinds[static_cast<std::size_t>(i)] : SlotKind::Other; },
            [&](int i) { return Read(level, i); });
    }
};

long double RunProgram(const Program& program, long double K, long double V, FormulaVariant variant) {
    Runner runner{ParamsOf(variant), K, V};
    QVarLengthArray<long double, 64> values(static_cast<qsizetype>(program.Passes.size()));
    runner.Values = values.data();
    for (std::size_t k = 0; k < program.Passes.size(); ++k) {
        const Pass& pass = program.Passes[k];
        const long double v = runner.Run(pass.Tokens);
        if (EvaluationError == 1) return 0;
        if (pass.Function < 0) {
            values[static_cast<qsizetype>(k)] =
                RoundedFixed(v, runner.Params.WriteBackPrecision, runner.Params.WriteBackDecimals);
            continue;
        }
        long double r = 0;
        bool fixed = false;
        if (!ApplyFunction(pass.Function, v, r, fixed)) {
            EvaluationError = 1;
            return 0;
        }
        if (fixed) values[static_cast<qsizetype>(k)] = r;
        else if (FunctionHasShortValue(pass.Function)) values[static_cast<qsizetype>(k)] = RoundedFixed(r, 12, 10);
        else values[static_cast<qsizetype>(k)] =
                 RoundedFixed(r, runner.Params.WriteBackPrecision, runner.Params.WriteBackDecimals);
    }
    if (!program.Finished) return 0;  // not reached: a pass that ends the evaluation returned above
    return runner.Run(program.Final);
}

// Recently used programs, keyed by text and variant.
struct CacheEntry {
    QString Text;
    FormulaVariant Variant = FormulaVariant::Ordinary;
    std::int64_t Passes = -1;
    std::int32_t OpenBrackets = 0;
    std::uint64_t LastUse = 0;
    std::shared_ptr<const Program> Code;
};
constinit std::array<CacheEntry, 16> cache{};
constinit std::uint64_t useCounter = 0;

}  // namespace

void ClearFormulaCache() {
    for (CacheEntry& e : cache) e = CacheEntry{};
}

long double EvaluateFormulaCompiled(const QString& Formula, long double K, long double V, FormulaVariant Variant) {
    if (Formula.size() > kLongestCompiled) return EvaluateFormulaText(Formula, K, V, Variant);
    CacheEntry* entry = nullptr;
    for (CacheEntry& e : cache) {
        if (e.Code && e.Variant == Variant && e.Text == Formula) {
            entry = &e;
            break;
        }
    }
    std::int32_t open = 0;
    if (entry) {
        open = entry->OpenBrackets;
    } else {
        open = static_cast<std::int32_t>(Formula.count(u'('));
    }
    if (ReuseBracketCount == 0) BracketCount = open + 1;
    const std::int64_t passes = static_cast<std::int64_t>(BracketCount) - 1;
    if (!entry || entry->Passes != passes) {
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
            ReduceBrackets(Formula, passes, compiler);
        }
        entry->Text = Formula;
        entry->Variant = Variant;
        entry->Passes = passes;
        entry->OpenBrackets = open;
        entry->Code = std::make_shared<const Program>(std::move(compiler.Result));
    }
    entry->LastUse = ++useCounter;
    // Running a program never evaluates another formula, so the entry stays put.
    const Program& code = *entry->Code;
    if (!code.Compiled) return EvaluateFormulaText(Formula, K, V, Variant);
    return RunProgram(code, K, V, Variant);
}

}  // namespace kv
