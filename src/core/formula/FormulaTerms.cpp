// The runs of formulas whose steps all belong to terms, a term at a time:
// RunTerms, and RunLevel for a formula of one level.
#include <cmath>

#include "core/formula/FormulaMachine.h"

namespace kv::formula_program {

namespace {

// The number of a row Execute reads, and whether it is finite.
[[gnu::always_inline]] inline long double RowNumber(const Step& row, const Inputs& in, const long double* values,
                                                    long double last, bool& finite) {
    switch (row.Operand) {
    case RowOperand::Value: return row.Value;
    case RowOperand::DoubleValue: return row.Short;
    case RowOperand::Variable: finite = in.VFinite; return in.V;
    case RowOperand::KParameter: finite = in.KFinite; return in.K;
    case RowOperand::Named: {
        const long double v = in.Named.Read[row.Index];
        finite = Finite(v);
        return v;
    }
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

}  // namespace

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
        case TermKind::NamedPass: {
            EvaluationError = 0;
            const long double v = in.Named.Written[step->From];
            values[step->Index] = v;
            last = v;
            ++step;
            continue;
        }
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

namespace {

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

}  // namespace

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

template long double RunLevel<true>(const Step*, const long double&, const long double&, bool, bool);
template long double RunLevel<false>(const Step*, const long double&, const long double&, bool, bool);

}  // namespace kv::formula_program
