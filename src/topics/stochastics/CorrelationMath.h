// The computations of the correlation window: a correlation formula in X
// and Y evaluated at every measured pair, the value texts and flags it
// lists, and the mean error of the values (their sample variance), by which
// the better of two formulas is named. Widget-free.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// Whether a formula can serve: not empty, holding the letters X and Y, and
// passing the formula check with the variables X and Y.
bool CorrelationFormulaUsable(const QString& formula);

// A pair's number text as it is put into a formula: a text with "E-" is 0,
// one with "E+" the largest plain number of its sign, a negative one stands
// in brackets.
QString CorrelationOperandText(const QString& text);

// The formula with every operand X replaced by x and every operand Y by y.
QString SubstitutePair(const QString& formula, const QString& x, const QString& y);

// What one formula gives over all pairs.
struct CorrelationValues {
    QStringList Lines;      // " " + the value, or " ----" where it is undefined
    QStringList Flags;      // "1" for a defined value, "0" for an undefined one
    long double MeanError = 0;   // sample variance of the values, an undefined one counting 0
};

// Evaluates the formula (in radians) at the pairs x[k], y[k]; needs at least
// two pairs.
CorrelationValues EvaluateCorrelation(const QString& formula, const QStringList& x, const QStringList& y);

}  // namespace kv
