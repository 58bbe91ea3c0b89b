// The Taylor polynomials of the Taylor series window.
#include "topics/calculus/TaylorSeries.h"

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/symbolic/SymbolicPasses.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

QString TaylorStartText(const QString& StartEdit) {
    QString start = StartEdit;
    start.remove(u' ');
    start.replace(u',', u'.');
    return start;
}

TaylorLines CalculateTaylorLines(const QString& Formula, const QString& StartEdit) {
    TaylorLines out;
    const QString formula = Formula.trimmed();
    if (formula.isEmpty() || !CheckFormula({QStringLiteral("X")}, formula)) {
        out.FormulaRefused = true;
        return out;
    }
    const auto refuse = [&out](const char* line = kTaylorTooComplex) {
        out.Lines = QStringList{QString::fromLatin1(line)};
        out.Valid = false;
        return out;
    };
    // Names the library is not given: SQR also catches every SQRT.
    for (const char* name : {"SEC", "CSC", "SQR", "LD"}) {
        if (formula.contains(QLatin1String(name))) return refuse();
    }
    QString work = UpperCase(formula);
    work.replace(u',', u'.');
    const QString start = TaylorStartText(StartEdit);
    // A function without a value at the point has no Taylor polynomial
    // there; that is no matter of complexity.
    long double x0 = 0;
    if (TryStrToFloat(DecimalToLocale(start), x0)) {
        RadianMode = 1;
        ReuseBracketCount = 0;
        (void)EvaluateFormula(work, 0, x0);
        if (EvaluationError) return refuse(kTaylorNotDefined);
    }
    work = MapNamesForward(work);
    for (int order = 1; order <= kTaylorHighestOrder; ++order) {
        const QString input = QStringLiteral("TAYLOR(") + work + QStringLiteral(",x,") + start + u',' +
                              QString::number(order) + u')';
        QString answer;
        // A failed expansion would otherwise list the library's "diff(...)",
        // "0/0" or an empty text as if it were a polynomial, and draw it.
        if (!CallSymbolicLibrary(input, false, answer)) return refuse();
        out.Lines.append(MapNamesBackward(UpperCase(answer).trimmed()));
    }
    out.Valid = true;
    return out;
}

TaylorGraphLists TaylorGraphListsOf(const QString& Formula, const QStringList& Lines, bool ShowPolynomials) {
    TaylorGraphLists lists;
    lists.Formulas.append(Formula.trimmed());
    if (!ShowPolynomials || Lines.size() <= 1) return lists;
    for (const QString& line : Lines) {
        if (line.size() > kTaylorLongestDrawnLine) break;
        lists.Formulas.append(line);
        lists.Items.append(QStringLiteral("0"));
    }
    return lists;
}

}  // namespace kv
