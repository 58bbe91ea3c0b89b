// The checks and hand-over lists of the curve families.
#include "topics/calculus/CurveFamilyRules.h"

#include <cmath>
#include <numbers>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Checks the texts of the family window and turns them into a plan: either a refusal or the
// formulas to draw, with pi and each value of p written in as numbers. PlanFamilyGraph converts
// the ranges, checks them, counts the curves and only then checks and expands the formulas, so an
// overlong family is refused before any list is built. Counting and expanding step through p by
// the same rules and must be changed together.
constexpr int kMessageStepZero = 84;
constexpr int kMessageMaximumValues = 96;

// The value that follows p: a p whose general text has an exponent is a
// rounding remainder of the repeated addition and counts as 0.
double Settled(double p) {
    // From -0.3 in steps of 0.1 the third addition gives about 2.8E-17 instead of 0; it becomes 0,
    // and the next value is 0.1.
    return FloatToStr(p).contains(u'E') ? 0.0 : p;
}

// The formula lists stay empty and Ok() is false, as long as the message is not 0.
FamilyGraphPlan Refused(int message, QStringList args = {}) {
    FamilyGraphPlan plan;
    plan.Message = message;
    plan.Args = std::move(args);
    return plan;
}

}  // namespace

QString FamilyParameterReplaced(const QString& formula, QChar letter) {
    QString copy = formula;
    for (qsizetype i = 0; i < copy.size(); ++i) {
        // The length test comes first, so a P at the very end is replaced without reading past the
        // text. With X as the letter, P*X+PI becomes X*X+PI.
        if (copy.at(i) == u'P' && (i + 1 >= copy.size() || copy.at(i + 1) != u'I')) copy[i] = letter;
    }
    return copy;
}

// Has to run before ExpandFamily, which replaces every P, that of PI included.
QString WithPiValue(const QString& formula) {
    return SubstituteVariable2All(QStringLiteral("PI"), formula, FloatToStr(std::numbers::pi_v<long double>));
}

// The repeated addition of the step drifts by a few units in the last place
// (0 + 3 * 0.1 is 0.30000000000000004); an end value reached within a
// billionth of a step still belongs to the family.
static double FamilyEnd(double to, double step) {
    return to + step * 1e-9;
}

int FamilyCurveCount(double from, double to, double step, int limit) {
    // Written as a negation so that NaN is turned away along with 0 and negative steps, which
    // would never reach the end.
    if (!(step > 0)) return 0;
    int count = 0;
    const double end = FamilyEnd(to, step);
    // Stops at limit + 1, which is enough to show that the family is too long: with a limit of
    // 1000 the count ends at 1001.
    for (double p = from; p <= end && count <= limit; p += step) {
        p = Settled(p);
        ++count;
    }
    return count;
}

QStringList ExpandFamily(const QString& prepared, double from, double to, double step) {
    QStringList lines;
    if (!(step > 0)) return lines;
    const double end = FamilyEnd(to, step);
    for (double p = from; p <= end; p += step) {
        // The settled value is stored back, so the following additions start from it. For 0 to 0.3
        // in steps of 0.1 the last p is slightly above 0.3 and still gives the fourth line.
        p = Settled(p);
        const QString value = u'(' + FormatResultNumber(true, p) + u')';
        QString copy;
        for (const QChar c : prepared) {
            if (c == u'P') copy += value;
            else copy += c;
        }
        lines.append(copy);
    }
    return lines;
}

FamilyGraphPlan PlanFamilyGraph(const FamilyGraphInput& in) {
    double step = 0, from = 0, to = 0, kFrom = 0, kTo = 0;
    try {
        // All five fields must be numbers in every form, so an unreadable k range also stops an
        // explicit family.
        step = static_cast<double>(StrToFloat(StripBlanks(in.Step)));
        from = static_cast<double>(StrToFloat(StripBlanks(in.From)));
        to = static_cast<double>(StrToFloat(StripBlanks(in.To)));
        kFrom = static_cast<double>(StrToFloat(StripBlanks(in.KFrom)));
        kTo = static_cast<double>(StrToFloat(StripBlanks(in.KTo)));
    } catch (const ConvertError& error) {
        FamilyGraphPlan plan;
        plan.Error = error.Message();
        return plan;
    }
    // The distance is taken without sign, so a reversed range such as 5 to 1 with step 1 passes
    // here and gets the message about the bounds below.
    if (step > std::abs(from - to)) return Refused(kMessageStepBeyondRange);
    // A step of 0 or below would never reach the end of the range.
    if (step == 0) return Refused(kMessageStepZero);
    if (step < 0) return Refused(kMessageStepBeyondRange);
    if (kTo <= kFrom) return Refused(kMessageBoundsOrder, {QStringLiteral("k"), QStringLiteral("k")});
    if (to <= from) return Refused(kMessageBoundsOrder, {QStringLiteral("p"), QStringLiteral("p")});
    // Only an explicit function with parameters goes over as a single formula. The other forms are
    // expanded even with that option on, so the limit holds for them.
    const bool expanded = !(in.WithParameters && in.Form == FamilyForm::Explicit);
    if (expanded && FamilyCurveCount(from, to, step) > kMaxFamilyCurves)
        return Refused(kMessageMaximumValues, {IntToStr(kMaxFamilyCurves)});

    FamilyGraphPlan plan;
    plan.KFrom = kFrom;
    plan.KTo = kTo;
    switch (in.Form) {
    case FamilyForm::Explicit: {
        const QString name = QStringLiteral("Function f(p,x)");
        const QString f = Trim(in.Formula);
        // The check knows only X, so P is disguised as X for it; the plan is built from the text
        // that still has its P.
        if (f.isEmpty() || !CheckFormula({QStringLiteral("X")}, FamilyParameterReplaced(f, u'X')))
            return Refused(kMessageFormulaIncorrect, {name, QString()});
        if (in.WithParameters) plan.Formulas = {f};
        else plan.Formulas = ExpandFamily(WithPiValue(in.Formula), from, to, step);
        break;
    }
    case FamilyForm::Parametric: {
        const QString name = QStringLiteral("Function f(p,k)");
        plan.X = Trim(in.X);
        plan.Y = Trim(in.Y);
        // One empty coordinate counts as 0, but two would leave no curve at all.
        if (plan.X.isEmpty() && plan.Y.isEmpty()) return Refused(kMessageFormulaIncorrect, {name, QString()});
        if (plan.X.isEmpty()) plan.X = QStringLiteral("0");
        if (plan.Y.isEmpty()) plan.Y = QStringLiteral("0");
        const QStringList letters{QStringLiteral("X"), QStringLiteral("K")};
        if (!CheckFormula(letters, FamilyParameterReplaced(plan.X, u'X')) ||
            !CheckFormula(letters, FamilyParameterReplaced(plan.Y, u'X'))) {
            // Carries the texts along even though the plan is refused, so the caller also gets the
            // 0 put in for an empty field.
            FamilyGraphPlan refused = Refused(kMessageFormulaIncorrect, {name, QString()});
            refused.X = plan.X;
            refused.Y = plan.Y;
            return refused;
        }
        const QString x = WithPiValue(u'(' + plan.X + u')');
        const QString y = WithPiValue(u'(' + plan.Y + u')');
        // Pi is already a number here, so a P found can only be the parameter. Without one all
        // curves would coincide, and a single one is handed over. If either formula has a P, both
        // are expanded, which keeps the two lists equally long.
        if (!x.contains(u'P') && !y.contains(u'P')) {
            plan.XFormulas = {x};
            plan.YFormulas = {y};
        } else {
            plan.XFormulas = ExpandFamily(x, from, to, step);
            plan.YFormulas = ExpandFamily(y, from, to, step);
        }
        plan.Formulas = plan.XFormulas;
        break;
    }
    case FamilyForm::Polar: {
        const QString name = QStringLiteral("Function f(p,w)");
        const QString r = Trim(in.Polar);
        QString copy = FamilyParameterReplaced(r, u'X');
        // The angle is renamed in the checked copy only; the formulas handed over keep their W.
        copy.replace(u'W', u'X');
        if (r.isEmpty() || !CheckFormula({QStringLiteral("X")}, copy))
            return Refused(kMessageFormulaIncorrect, {name, QString()});
        plan.Formulas = ExpandFamily(WithPiValue(u'(' + r + u')'), from, to, step);
        break;
    }
    }
    return plan;
}

}  // namespace kv
