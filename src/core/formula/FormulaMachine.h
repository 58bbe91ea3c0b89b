// The machine that runs a compiled program (FormulaCode.h) with numbers:
// the general executor and its driver (RunCode), and the fast runs of the
// shapes most formulas take, a level of pairs (RunPairs), a formula of
// terms (RunTerms) and one level without brackets (RunLevel). Each run is
// a function of its own that is never inlined, so that the numbers it works
// stay in the floating-point registers. Internal to the evaluator.
#pragma once
#include <cstdint>

#include "core/formula/FormulaCode.h"
#include "core/formula/FormulaWriteBack.h"

#pragma GCC visibility push(hidden)

namespace kv::formula_program {

// The numbers handed over for the named letters of a program, finite, as
// read from their texts (Read), and each as a pass of that letter alone
// writes it back (Written).
struct NamedNumbers {
    const long double* Read = nullptr;
    const long double* Written = nullptr;
};

// What one run of a program reads: the written-back variable and parameter,
// and the numbers of the named letters.
struct Inputs {
    long double V, K;       // set when the formula reads them
    NamedNumbers Named;
    bool VFinite = true, KFinite = true;
    int Precision = 12, Decimals = 10;  // written-back bracket values
    decimal_rounding::DecimalCut Cut;   // of Precision and Decimals
};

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

// Function Index applied to V and written back: not finite for an undefined
// value or an arithmetic fault. The value comes back in a register, not
// through memory.
[[gnu::noinline]] long double FunctionValue(int Index, long double V, const Inputs& in);

// Runs a formula whose levels are all pairs of rows (Code::Pairs). Sets
// Undecided, and returns nothing of use, where a value only its digits can
// round; the formula is then run by RunCode.
[[gnu::noinline]] long double RunPairs(const Code& code, const long double& K, const long double& V,
                                       FormulaVariant variant, bool& Undecided);

// Runs a formula whose steps all belong to terms (Code::Terms), Values
// holding a value for each pass.
[[gnu::noinline]] long double RunTerms(const Step* steps, const Inputs& in, long double* values);

// RunTerms for a formula of one level, without brackets or functions
// (Code::OneLevel); Simple: it reads only the variable and constants of
// Short (Code::SimpleLevel).
template <bool Simple>
[[gnu::noinline]] long double RunLevel(const Step* steps, const long double& k, const long double& V, bool Precise,
                                       bool UsesVariable);
extern template long double RunLevel<true>(const Step*, const long double&, const long double&, bool, bool);
extern template long double RunLevel<false>(const Step*, const long double&, const long double&, bool, bool);

// A formula of terms with no more passes than RunPairs keeps, its values on
// the stack. Named: the numbers of the named letters, where the code reads them.
[[gnu::noinline]] long double RunTermsOf(const Code& code, const long double& K, const long double& V,
                                         FormulaVariant variant, NamedNumbers Named = {});

// Runs any compiled program: the executor, with the rows it leaves to the driver.
long double RunCode(const Code& code, const long double& K, const long double& V, FormulaVariant variant,
                    NamedNumbers Named = {});

}  // namespace kv::formula_program

#pragma GCC visibility pop
