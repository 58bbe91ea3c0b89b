/*
 * Computes the value table of a space curve row by row and reports through its result whether it
 * ran to the end. The evaluator works on shared state: the table sets RadianMode and
 * ReuseBracketCount before the first row, and EvaluationError has to be read right after each
 * evaluation, before the next one.
 */
#include "topics/forms3d/CurveValueTable.h"

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

QString ValueText(long double v) { return FloatToStrF(v, ffFixed, 10, 6); }

QString ValueAt(const QString& formula, double k) {
    // k is passed for both variables, so a formula written in X gives the same value as one in K.
    const long double v = EvaluateFormula(formula, k, k);
    return EvaluationError ? QStringLiteral("not defined") : ValueText(v);
}

}  // namespace

// Rounding means the last row need not fall on b: from 0 to 1, a step of 0.3 gives 3 steps and
// ends at 0.9, a step of 0.6 gives 2 and ends at 1.2.
long long CurveValueStepCount(long double a, long double b, long double step) { return Round((b - a) / step); }

bool CurveValueTable(const std::array<QString, 3>& formulas, double a, long long steps, double step,
                     const CurveValueStop& stop, CurveValueRows& out, bool Radius) {
    ReuseBracketCount = 0;
    RadianMode = 1;
    double k = a;
    for (long long i = 0; i <= steps; ++i) {
        if (stop && stop()) return false;
        try {
            if (i > 0) k += step;
            // Repeated additions leave a tiny rest where k should be 0, which could turn an
            // undefined 1/K into a huge number.
            if (std::fabs(k) > 0 && std::fabs(k) < 1e-10) k = 0;
            const QString kText = ValueText(k);
            out.Columns[0].append(kText);
            QString row = QStringLiteral(" ") + kText;
            for (std::size_t c = 0; c < 3; ++c) {
                QString value;
                if (Radius && c == 2) {
                    const long double y = EvaluateFormula(formulas[1].trimmed(), k, k);
                    value = EvaluationError ? QStringLiteral("not defined") : ValueText(std::fabs(y));
                } else {
                    value = ValueAt(formulas[c].trimmed(), k);
                }
                out.Columns[c + 1].append(value);
                row += u'\t' + value;
            }
            out.Lines.append(row);
        } catch (...) {
            // a row the evaluator cannot build is left out of the list
        }
    }
    return true;
}

}  // namespace kv
