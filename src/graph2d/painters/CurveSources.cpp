// Values of the plotted curves: the formulas, the shared closed forms, and
// the plan of a pass that runs the topics' value rules.
#include "graph2d/painters/CurveSources.h"

#include <QStringList>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphState.h"

namespace kv {

namespace {

// A curve's y passes by reference through a chain: the formula, if the plan allows it, writes it
// first, and then each planned rule may overwrite it. The closed forms below serve those rules and
// share the checked arithmetic, so a fault surfaces as an exception rather than as a bad number.
// The two single-value entry points build a plan and run it at once.
constexpr long double kPi = std::numbers::pi_v<long double>;

const QString& ListLine(const std::unique_ptr<QStringList>& list, int j) {
    static const QString kNone;
    // The static empty string outlives the call, so the returned reference stays valid for a
    // missing list or line too.
    if (!list || j < 0 || j >= list->size()) return kNone;
    return list->at(j);
}

}  // namespace

// e is computed at run time, as the topics do.
long double EPower(long double t) {
    static const long double e = std::exp(1.0L);
    return GeneralPower(e, t);
}

long double NormalDensity(long double variance, long double mean, long double x) {
    return CheckedDiv(EPower(-CheckedDiv((x - mean) * (x - mean), 2 * variance)), CheckedSqrt(2 * kPi * variance));
}

const QString& CurveLine(int j) {
    return ListLine(GraphFormulaList, j);
}

const QString& CurveKind(int j) {
    return ListLine(GraphItemKinds, j);
}

long double GeneralPower(long double base, long double exponent) {
    // Tested before the zero base, so 0 to the power 0 gives 1.
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L) {
        long double result = 1, factor = base;
        // Binary powering: for exponent 5 (binary 101) the result takes in base and then base^4,
        // and the bit for base^2 is skipped.
        for (auto n = static_cast<std::int64_t>(std::fabs(exponent)); n > 0; n >>= 1) {
            if (n & 1) result *= factor;
            factor *= factor;
        }
        return CheckFinite(exponent < 0 ? CheckedDiv(1, result) : result);
    }
    return CheckFinite(std::exp(exponent * CheckedLn(base)));
}

long double CumulativeNormal(long double variance, long double mean, long double x) {
    const long double v = variance;
    long double lower = v >= 20 ? -v : v >= 8 ? -20 : v >= 5 ? -15 : v >= 1 ? -10 : v >= 0.1L ? -3 : v >= 0.01L ? -2 : -1;
    // Taken before the mean is added to lower. Variance 4 and mean 2 give -10, so the range runs
    // from -8 to 12.
    const long double upper = std::fabs(lower) + mean;
    lower += mean;
    if (x < lower) return 0;
    if (x > upper) return 1;
    const long double h = std::fabs(lower - x) / 100;
    long double ends = 0, odd = 0, even = 0;
    for (int i = 0; i <= 100; ++i) {
        const long double t = lower + i * h;
        long double f = 0;
        try {
            f = CheckFinite(NormalDensity(v, mean, t));
        } catch (const Error&) {
            // A sample whose density faults counts as zero, so one bad point does not abort the
            // sum.
            f = 0;
        }
        if (!(f > 0)) continue;
        if (i == 0 || i == 100) ends += f;
        else if (i % 2 == 1) odd += f;
        else even += f;
    }
    // Simpson's rule over 100 strips: the ends weigh 1, odd samples 4 and inner even samples 2.
    // The strip count must stay even for these weights.
    return std::fabs((4 * odd + ends + 2 * even) * h / 3);
}

void PlannedCurveValue(const CurveValuePlan& plan, bool formulaList, int j, const long double& x, long double& y) {
    if (!formulaList) {
        if (plan.FirstFormula) y = EvaluateFormula(GraphFunctionTerm, 0, x);
    } else if (j > 0 ? plan.FurtherFormulas : plan.FirstFormula) {
        y = EvaluateFormula(CurveLine(j), 0, x);
    }
    // Rules run after the formula and see its y, so a rule that does not apply leaves the
    // formula's value standing.
    for (int k = 0; k < plan.Count; ++k) {
        const PlannedRule& rule = plan.Values[k];
        rule.Value(rule.Values, j, x, y);
    }
}

void SingleFunctionValue(const CurveTopics& topics, long double x, long double& y) {
    PlannedCurveValue(PlanCurveValues(topics, false), false, 0, x, y);
}

void FormulaListValue(const CurveTopics& topics, int j, long double x, long double& y) {
    PlannedCurveValue(PlanCurveValues(topics, true), true, j, x, y);
}

}  // namespace kv
