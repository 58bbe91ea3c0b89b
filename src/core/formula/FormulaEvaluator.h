// The formula evaluator: the value of a formula text as an extended number.
// A failed step sets EvaluationError (FormulaState.h) and gives 0. A token
// that cannot be read as a number where one is needed (the factorial of a
// name, "X!") raises ConvertError to the caller; checked formulas never hold one.
#pragma once
#include <QString>

namespace kv {

// The ordinary evaluator: at most 99 tokens per bracket level, bracket values
// written back with 10 decimals and at most 12 significant digits.
long double EvaluateFormula(const QString& Formula, long double KParameterValue, long double VariableValue);
// The same for long generated formulas: at most 4999 tokens per bracket level.
long double EvaluateLongFormula(const QString& Formula, long double KParameterValue, long double VariableValue);
// Bracket values and the variable written with 18 decimals and at most 18
// significant digits, for root finding and equations.
long double EvaluateFormulaPrecise(const QString& Formula, long double KParameterValue,
                                   long double VariableValue);

// X * (X - 1) * ... while the factor exceeds 1 (so 0, 1 and negative X give 1).
// Beyond the extended range the result is 0, and with ShowError set message
// 68 of the catalogue is shown.
long double Factorial(bool ShowError, long double X);

// The "^" operator: integral exponents by repeated squaring, odd roots of
// negative bases, 1E100 for an arithmetic fault (0 to a negative power,
// overflow), and 0 with EvaluationError set for an even root of a negative base.
long double RaiseToPower(long double Base, long double Exponent);

}  // namespace kv
