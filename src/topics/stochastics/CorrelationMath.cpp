/*
 * Turns pairs of number texts into plain formula texts and evaluates them one by one.
 * EvaluateCorrelation prepares both texts as operands, puts them in place of X and Y and collects
 * a value line, a flag and a running sum. It talks to the evaluator through globals: RadianMode is
 * set before the loop, and EvaluationError is read straight after each call. The mean error
 * follows in a second pass, once the mean is known.
 */
#include "topics/stochastics/CorrelationMath.h"

#include <algorithm>
#include <vector>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"

namespace kv {

bool CorrelationFormulaUsable(const QString& formula) {
    return !formula.isEmpty() && formula.contains(u'X') && formula.contains(u'Y') &&
           CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula);
}

QString CorrelationOperandText(const QString& text) {
    // Tested before the sign, so a tiny negative number becomes 0 as well, without brackets.
    if (text.contains(QStringLiteral("E-"))) return QStringLiteral("0");
    if (text.contains(QStringLiteral("E+")))
        return text.startsWith(u'-') ? QStringLiteral("-99999999999999") : QStringLiteral("99999999999999");
    if (text.startsWith(u'-')) return u'(' + text + u')';
    return text;
}

namespace {

QString SubstituteEvery(const QString& variable, QString formula, const QString& value) {
    while (formula.contains(variable)) {
        const QString next = SubstituteVariable(variable, formula, value);
        if (next == formula) break;   // a letter inside a name is no operand
        formula = next;
    }
    return formula;
}

}  // namespace

QString SubstitutePair(const QString& formula, const QString& x, const QString& y) {
    return SubstituteEvery(QStringLiteral("Y"), SubstituteEvery(QStringLiteral("X"), formula, x), y);
}

CorrelationValues EvaluateCorrelation(const QString& formula, const QStringList& x, const QStringList& y) {
    CorrelationValues result;
    const qsizetype n = std::min(x.size(), y.size());
    std::vector<long double> values;
    long double sum = 0;
    RadianMode = 1;
    for (qsizetype k = 0; k < n; ++k) {
        ReuseBracketCount = 0;
        const QString text =
            SubstitutePair(formula, CorrelationOperandText(x.at(k)), CorrelationOperandText(y.at(k)));
        long double v = EvaluateFormula(text, 0, 0);
        if (EvaluationError) {
            // An undefined value still takes part as 0: the values 2, undefined and 4 have the
            // mean 2 and the squares 0 + 4 + 4, so MeanError is 8 / 2 = 4.
            v = 0;
            result.Lines << QStringLiteral(" ----");
            result.Flags << QStringLiteral("0");
        } else {
            result.Lines << u' ' + FormatResultNumber(true, v);
            result.Flags << QStringLiteral("1");
        }
        values.push_back(v);
        sum += v;
    }
    // With one pair the divisor n - 1 would be 0, with none also n; MeanError then stays 0.
    if (n < 2) return result;
    const long double mean = sum / n;
    long double squares = 0;
    for (long double v : values) squares += (v - mean) * (v - mean);
    result.MeanError = squares / (n - 1);
    return result;
}

}  // namespace kv
