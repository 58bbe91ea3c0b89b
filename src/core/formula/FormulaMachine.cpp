// The general executor of compiled programs and its driver: Execute works
// the steps as far as they need no call, RunCode works the rows it leaves
// (powers with a computed exponent, numbers the executor does not read,
// roundings the digits decide) and goes on.
#include <QVarLengthArray>
#include <cmath>
#include <limits>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaFunctions.h"
#include "core/formula/FormulaMachine.h"

namespace kv::formula_program {

namespace {

// Where the executor stopped, and the state to go on with.
enum class StopKind : std::uint8_t { Done, Fault, Call, Round, Overflow, Throw, Abandon };
struct Machine {
    long double Sum, Product, PowerBase;  // accumulators, kept while the driver works a row
    bool Divide;
    long double Pending;    // a pass's value for the driver
    std::int32_t At = 0;    // the step to go on with
    bool Resume = false;    // the accumulators hold the level at At
};

// Whether an accumulator has left the finite range.
[[gnu::always_inline]] inline bool Escaped(const RowState& s) {
    return !Finite(s.Sum - s.Sum + s.Product);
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

}  // namespace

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

namespace {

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
        KV_ROWS(Named, in.Named.Read[step.Index], Finite(rowNum))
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
        case OpOf(StepKind::NamedPass): {
            EvaluationError = 0;
            const long double v = in.Named.Written[step.From];
            values[step.Index] = v;
            last = v;
            continue;
        }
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
    case StepKind::Named: return in.Named.Read[step.Index];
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
                                                 FormulaVariant variant, NamedNumbers named, Inputs& in) {
    const VariantParams& params = ParamsOf(variant);
    in.Named = named;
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

}  // namespace

// A formula of terms with no more passes than RunPairs keeps, its values on the stack.
[[gnu::noinline]] long double RunTermsOf(const Code& code, const long double& K, const long double& V,
                                         FormulaVariant variant, NamedNumbers Named) {
    Inputs in;
    PrepareInputs(code, K, V, variant, Named, in);
    long double values[kPairPasses];
    return RunTerms(code.Steps.data(), in, values);
}

long double RunCode(const Code& code, const long double& K, const long double& V, FormulaVariant variant,
                    NamedNumbers Named) {
    Inputs in;
    PrepareInputs(code, K, V, variant, Named, in);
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

}  // namespace kv::formula_program
