// The checks and hand-over lists of the parametric and polar curves.
#include "topics/calculus/ParametricCurveRules.h"

#include "core/formula/FormulaCheck.h"
#include "platform/base/Strings.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// The text is taken by value, so the caller's formula keeps its X and only the returned copy is
// changed.
QString InK(QString text) {
    return text.replace(u'X', u'K');
}

}  // namespace

// The checks run in order and the first failure returns, so Formulas is filled only when Message
// stays 0. With "2*X" and an empty second text, Y becomes "0" and Formulas is "2*K", "0", while X
// still reads "2*X" for the edit.
CurveGraphPlan PlanParametricGraph(const QString& xText, const QString& yText) {
    CurveGraphPlan plan;
    plan.X = Trim(xText);
    plan.Y = Trim(yText);
    if (plan.X.isEmpty() && plan.Y.isEmpty()) {
        plan.Message = kMessageNoDisplay;
        return plan;
    }
    if (plan.X.isEmpty()) plan.X = QStringLiteral("0");
    if (plan.Y.isEmpty()) plan.Y = QStringLiteral("0");
    const QStringList letters{QStringLiteral("X"), QStringLiteral("K")};
    if (!CheckFormula(letters, plan.X)) {
        plan.Message = kMessageFormulaIncorrect;
        plan.Name = QStringLiteral("Function f(k) = x");
        return plan;
    }
    if (!CheckFormula(letters, plan.Y)) {
        plan.Message = kMessageFormulaIncorrect;
        plan.Name = QStringLiteral("Function f(k) = y");
        return plan;
    }
    plan.Formulas = {InK(plan.X), InK(plan.Y)};
    return plan;
}

CurveGraphPlan PlanPolarGraph(const QString& text) {
    CurveGraphPlan plan;
    const QString formula = Trim(text);
    if (formula.isEmpty()) {
        plan.Message = kMessageNoDisplay;
        return plan;
    }
    // The K test below looks at the text as typed: after the replacement a K of the user's could
    // not be told from a former W or X. "W^2" becomes "K^2" and is handed over as "(K^2)"; the
    // brackets keep a sum such as W+1 together inside a larger expression.
    QString inK = formula;
    inK.replace(u'W', u'K');
    inK.replace(u'X', u'K');
    if (formula.contains(u'K') || !CheckFormula({QStringLiteral("K")}, inK)) {
        plan.Message = kMessageFormulaIncorrect;
        plan.Name = QStringLiteral("Function f(w)");
        return plan;
    }
    plan.Formulas = {u'(' + inK + u')', QString()};
    return plan;
}

// With neither curve wanted the list is empty; the Graph command ticks the function beforehand so
// that this does not happen there.
QStringList CurveItems(bool function, bool derivative) {
    QStringList items;
    if (function) items << QStringLiteral("0");
    if (derivative) items << QStringLiteral("1");
    return items;
}

bool PiLabelsAllowed(const QString& from, const QString& to, bool decimalComma) {
    const QChar separator = decimalComma ? u',' : u'.';
    // This compares text, not numbers: "3.14159" fits, but "3.1416" and "3.141590" do not. Only
    // blanks at the ends, as alignment may leave them, are ignored.
    return Trim(from) == QStringLiteral("-3") + separator + QStringLiteral("14159") &&
           Trim(to) == QStringLiteral("3") + separator + QStringLiteral("14159");
}

}  // namespace kv
