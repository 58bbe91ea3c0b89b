// Numerical integration of the "Integration methods" topic.
#include "topics/calculus/IntegrationMethods.h"

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kPageOneOverflow = 120000;
constexpr long double kTableOverflow = 10000000;
constexpr long double kJumpFactor = 1000;
constexpr long double kJumpFactorBelow = 0.001L;

// An empty std::function tests as false here, so a caller may pass no poll; calling an empty one
// would throw.
bool Stopped(const StopPoll& stop) { return stop && stop(); }

// A sample that jumps from a non-zero previous value to a non-zero value by
// more than a factor of 1000 either way is left out (a pole between them).
bool Jumps(int i, long double previous, long double current) {
    // The ratio needs two non-zero samples, so a sample at or right after an exact zero is kept.
    // From 1 to 5000 the ratio is 0.0002, which is below 0.001, and the sample counts as a jump.
    if (i < 1 || previous == 0 || current == 0) return false;
    const long double ratio = std::fabs(previous) / std::fabs(current);
    return ratio > kJumpFactor || ratio < kJumpFactorBelow;
}

// Sums by weight class, positive and negative values apart.
struct WeightedSums {
    long double Positive = 0, Negative = 0;
    void Add(long double value, long double weight) {
        if (value > 0) Positive += weight * value;
        else Negative += weight * value;
    }
};

}  // namespace

// Simpson's rule fits one parabola over two strips, so it needs an even count: 11 becomes 10, 10
// stays.
int EvenStepCount(int steps) { return steps % 2 != 0 ? steps - 1 : steps; }

SimpsonOutcome SimpsonRule(const QString& formula, long double x1, long double x2, int n, bool checkOnly,
                           const StopPoll& stop) {
    SimpsonOutcome outcome;
    const long double h = std::fabs(x2 - x1) / n;
    WeightedSums sums;
    long double x = x1, previous = 0;
    int undefined = 0;
    for (int i = 0; i <= n; ++i) {
        if (Stopped(stop)) {
            outcome.Aborted = true;
            return outcome;
        }
        if (i > 0) x += h;
        const long double y = EvaluateFormula(formula, 0, x);
        if (checkOnly) {
            if (EvaluationError) ++undefined;
            // One undefined sample is tolerated, the second ends the run. A negative sample ends
            // it at once, before the rest of the range is evaluated.
            if (undefined > 1 || y < 0 || (i > 0 && previous < 0 && y > 0)) {
                outcome.Invalid = true;
                return outcome;
            }
        }
        const bool skip = Jumps(i, previous, y);
        // The previous value moves on even when the sample is skipped. In 1, 5000, 1 both the 5000
        // and the following 1 are therefore left out.
        previous = y;
        if (skip) continue;
        // For n = 4 the weights are 1, 4, 2, 4, 1. An odd n would give the last inner point a 2
        // and break the pattern.
        const long double weight = (i == 0 || i == n) ? 1 : (i % 2 != 0 ? 4 : 2);
        sums.Add(y, weight);
    }
    outcome.Integral = h / 3 * sums.Positive + h / 3 * sums.Negative;
    return outcome;
}

namespace {

// The positive samples at i = 0..last with the two ends of the trapezoid halved.
RuleOutcome PositiveRule(const QString& formula, long double x1, long double x2, int n, bool trapezoid,
                         const StopPoll& stop) {
    RuleOutcome outcome;
    const long double h = std::fabs(x2 - x1) / n;
    // The rectangle rule takes the left end of each strip, so it stops one point before x2.
    const int last = trapezoid ? n : n - 1;
    long double sum = 0, x = x1, previous = 0;
    for (int i = 0; i <= last; ++i) {
        if (Stopped(stop)) {
            outcome.Aborted = true;
            return outcome;
        }
        if (i > 0) x += h;
        const long double y = EvaluateFormula(formula, 0, x);
        const bool skip = Jumps(i, previous, y);
        previous = y;
        // Written as a negation so that a NaN, for which every comparison is false, is dropped
        // together with zero and negative values.
        if (skip || !(y > 0)) continue;
        sum += (trapezoid && (i == 0 || i == n)) ? y / 2 : y;
    }
    outcome.Value = h * sum;
    return outcome;
}

}  // namespace

RuleOutcome RectangleRule(const QString& formula, long double x1, long double x2, int n, const StopPoll& stop) {
    return PositiveRule(formula, x1, x2, n, false, stop);
}

RuleOutcome TrapezoidRule(const QString& formula, long double x1, long double x2, int n, const StopPoll& stop) {
    return PositiveRule(formula, x1, x2, n, true, stop);
}

QString IntegrationNumberText(long double value) { return FloatToStrF(value, ffFixed, 15, 4); }

QString IntervalLine(const QString& x1Text, const QString& x2Text, int steps) {
    // The text is taken by value because remove() changes the string in place; the caller's text
    // stays as it was.
    const auto withoutBlanks = [](QString text) { return text.remove(u' '); };
    return QStringLiteral(" Interval limit from x1 = ") + withoutBlanks(x1Text) + QStringLiteral(" to x2 = ") +
           withoutBlanks(x2Text) + QStringLiteral("\tStep count : ") + IntToStr(steps);
}

QString ReferenceLine(long double integral) {
    if (std::fabs(integral) >= kPageOneOverflow) return QStringLiteral(" Integral : \tOVERFLOW");
    return QStringLiteral(" Integral : \t") + IntegrationNumberText(integral);
}

QString MethodLine(const QString& head, long double value, long double reference) {
    if (std::fabs(value) >= kPageOneOverflow) return head + QStringLiteral("\tOVERFLOW");
    const QString line = head + QStringLiteral("\t") + IntegrationNumberText(value);
    // The error relative to the integral; without an integral (a stopped
    // reference run) there is none.
    if (reference == 0) return line;
    // With a value of 26.8 and a reference of 26.6667 the difference is 0.1333, which gives an
    // error of 0.5 %.
    const long double error = std::fabs((value - reference) / reference) * 100;
    return line + QStringLiteral("\t(Rel. error = ") + FormatResultNumber(true, error) + QStringLiteral(" %)");
}

std::array<int, kTableRowCount> TableStepCounts(IntegrationTableMethod method) {
    // Simpson needs even counts, so its second row uses 4 steps where the other methods use 5.
    if (method == kSimpsonTable) return {2, 4, 10, 20, 50, 100, 200, 500, 1000, 2000};
    return {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
}

// Upper sums take the right end of each strip and lower sums the left end, whatever the slope. For
// COS(X)-X^2 from 0 to 2 with n = 2 the samples are 1, -0.4597 and -4.4161, so upper sums give
// -4.8758, lower sums 0.5403, the trapezoid rule -2.1678 and Simpson -1.7516.
long double TableValue(IntegrationTableMethod method, const QString& formula, long double x1, long double x2, int n,
                       const StopPoll& stop, bool& aborted) {
    aborted = false;
    const long double h = std::fabs(x2 - x1) / n;
    const int first = method == kUpperSums ? 1 : 0;
    const int last = method == kLowerSums ? n - 1 : n;
    WeightedSums sums;
    for (int k = first; k <= last; ++k) {
        if (Stopped(stop)) {
            aborted = true;
            return 0;
        }
        // Each x is computed from k instead of by repeated addition, so rounding does not build up
        // over 2000 steps.
        const long double y = EvaluateFormula(formula, 0, x1 + k * h);
        long double weight = 1;
        if (method == kTrapezoidTable && (k == 0 || k == n)) weight = 0.5L;
        if (method == kSimpsonTable) weight = (k == 0 || k == n) ? 1 : (k % 2 != 0 ? 4 : 2);
        sums.Add(y, weight);
    }
    const long double factor = method == kSimpsonTable ? h / 3 : h;
    return factor * sums.Positive + factor * sums.Negative;
}

QString TableValueText(long double value) {
    if (std::fabs(value) >= kTableOverflow) return QStringLiteral("Overflow");
    return FloatToStrF(value, ffFixed, 15, 6);
}

QString PaddedStepCount(int n) { return IntToStr(n).leftJustified(4, u' '); }

int TableListIndex(IntegrationTableMethod method) {
    // The lists lie in the pairs upper sums, Simpson, lower sums, trapezoid.
    static constexpr int kPair[kTableMethodCount] = {0, 2, 3, 1};
    // Each pair takes two slots: Simpson is pair 1, so its steps are in list 2 and its values in
    // list 3.
    return 2 * kPair[method];
}

TableOutcome MethodTable(IntegrationTableMethod method, const QString& formula, long double x1, long double x2,
                         const StopPoll& stop) {
    TableOutcome outcome;
    QStringList* steps = IntegrationTableLists[static_cast<std::size_t>(TableListIndex(method))].get();
    QStringList* values = IntegrationTableLists[static_cast<std::size_t>(TableListIndex(method) + 1)].get();
    for (int n : TableStepCounts(method)) {
        ReuseBracketCount = 0;
        bool aborted = false;
        const long double value = TableValue(method, formula, x1, x2, n, stop, aborted);
        if (aborted) {
            outcome.Aborted = true;
            return outcome;
        }
        const QString text = TableValueText(value);
        outcome.Rows << IntToStr(n) + QStringLiteral("\t") + text;
        // The lists may be null, and a full list is left alone. When one method is tabulated twice
        // in a calculation, the second pass returns its rows without doubling the stored columns.
        if (steps && values && steps->size() < kTableRowCount) {
            *steps << PaddedStepCount(n);
            *values << text;
        }
    }
    return outcome;
}

}  // namespace kv
