/*
 * Forwards each public evaluator to the compiled path, where the variant alone selects slot count
 * and write-back rounding.
 */
#include "core/formula/FormulaEvaluator.h"

#include "core/formula/FormulaEngine.h"

namespace kv {

long double EvaluateFormula(const QString& Formula, long double KParameterValue, long double VariableValue) {
    return EvaluateFormulaCompiled(Formula, KParameterValue, VariableValue, FormulaVariant::Ordinary);
}

// Rounds as Ordinary does; only the 5001 slots differ.
long double EvaluateLongFormula(const QString& Formula, long double KParameterValue, long double VariableValue) {
    return EvaluateFormulaCompiled(Formula, KParameterValue, VariableValue, FormulaVariant::Long);
}

// Has Ordinary's 101 slots, so a level of 100 tokens overflows here too.
long double EvaluateFormulaPrecise(const QString& Formula, long double KParameterValue,
                                   long double VariableValue) {
    return EvaluateFormulaCompiled(Formula, KParameterValue, VariableValue, FormulaVariant::Precise);
}

}  // namespace kv
