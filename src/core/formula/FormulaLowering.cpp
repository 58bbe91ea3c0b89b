// Lowering a compiled program into the steps the machine runs: the rows of
// each level in the order the text algorithm acts on them, passes of
// constants worked out once, constants a double holds read as doubles, and
// the shapes of formula the fast runs (pairs, terms, one level) can take.
#include <algorithm>
#include <cmath>
#include <span>

#include "core/formula/FormulaCode.h"
#include "core/formula/FormulaFunctions.h"
#include "core/formula/FormulaPasses.h"

namespace kv::formula_program {

namespace {

StepKind StepKindOf(OperandKind kind) {
    switch (kind) {
    case OperandKind::Value: return StepKind::Value;
    case OperandKind::Variable: return StepKind::Variable;
    case OperandKind::KParameter: return StepKind::KParameter;
    case OperandKind::Ref: return StepKind::Ref;
    case OperandKind::RefFactorial: return StepKind::RefFactorial;
    case OperandKind::Fault: return StepKind::Fault;
    case OperandKind::Named: return StepKind::Named;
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
        code.UsesNamed = code.UsesNamed || op.Kind == OperandKind::Named;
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
    // A pass of a named letter alone writes back the letter's number, the
    // same wherever the letter stands: it is written back once a run.
    if (rows.size() == 1 && rows[0].Kind == StepKind::Named && rows[0].Action == RowAction::Add) {
        into.Kind = StepKind::NamedPass;
        into.From = rows[0].Index;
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
        case StepKind::NamedPass: step.Term = TermKind::NamedPass; ++i; continue;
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

}  // namespace

Code LowerPasses(const Program& program, FormulaVariant variant) {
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
            step.Kind == StepKind::Copy || step.Kind == StepKind::NamedPass) {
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
        case StepKind::Named: step.Operand = RowOperand::Named; break;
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
    // Neither RunPairs nor RunLevel reads numbers handed over for letters.
    pairs = pairs && code.PassCount > 0 && code.PassCount <= kPairPasses && !code.UsesNamed;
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
    code.OneLevel = code.Terms && code.PassCount == 0 && !code.UsesNamed;
    code.SimpleLevel = code.OneLevel && std::all_of(code.Steps.begin() + 1, code.Steps.end() - 1, [](const Step& step) {
        return step.Kind == StepKind::DoubleValue || step.Kind == StepKind::Variable;
    });
    return code;
}

}  // namespace kv::formula_program
