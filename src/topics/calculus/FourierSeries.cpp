// Harmonic analysis: Simpson integrals over one period, the coefficients and
// their partial sum.
#include "topics/calculus/FourierSeries.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Samples a formula text at 101 points, sums the samples by Simpson's rule and scales the
// integrals into coefficients kept in global arrays. CalculateFourierCoefficients fills these
// arrays and the term count by way of FourierIntegral; EvaluateFourierSeries later reads them, so
// its values belong to the latest calculation. Both integrating functions set the evaluator's
// global radian mode and leave it set.
constexpr int kIntervals = 100;
constexpr long double kTwoPi = 6.283185307179586476925286766559L;
constexpr long double kInverseTwoPi = 0.15915494309189533577L;
constexpr long double kInversePi = 0.31830988618379067154L;
constexpr long double kJumpRatio = 1e4L;

long double Sample(const QString& g, long double x) {
    try {
        const long double y = EvaluateLongFormula(g, 0, x);
        return std::isfinite(y) ? y : 0;
    } catch (const Error&) {
        return 0;
    }
}

// Whether y jumps by more than four decades against the sample before it.
bool Jumps(long double previous, long double y) {
    // A failed sample counts 0, so neither it nor the sample after it is taken for a jump.
    if (previous == 0 || y == 0) return false;
    // From 0.5 to 20000 the ratio is 0.000025, below 0.0001, a jump; back from 20000 to 0.5 it is
    // 40000, a jump too.
    const long double ratio = std::fabs(previous) / std::fabs(y);
    return ratio > kJumpRatio || ratio < 1 / kJumpRatio;
}

QString Fixed(long double v) { return FixedText(v, 14, 5); }

}  // namespace

long double FourierIntegral(const QString& g, long double a) {
    ReuseBracketCount = 0;
    RadianMode = 1;
    const long double h = kTwoPi / kIntervals;
    long double x = a, previous = 0, sum = 0;
    for (int i = 0; i <= kIntervals; ++i) {
        if (i > 0) x += h;
        const long double y = Sample(g, x);
        const bool leftOut = i > 0 && Jumps(previous, y);
        // A left-out sample still becomes the reference, so behind a single spike the next
        // ordinary sample is dropped as well.
        previous = y;
        if (leftOut) continue;
        // The weights run 1, 4, 2, 4 ... 2, 4, 1, which needs an even number of intervals.
        const int weight = i == 0 || i == kIntervals ? 1 : i % 2 == 1 ? 4 : 2;
        sum += weight * y;
    }
    const long double result = sum * h / 3;
    return std::isfinite(result) ? result : 0;
}

long double EvaluateFourierSeries(long double x) {
    long double sum = 0;
    // The limit keeps k inside the arrays of 37 elements.
    const int n = std::min<int>(FourierTermCount, kFourierMaxTerms);
    for (int k = 1; k <= n; ++k)
        sum = std::cos(k * x) * FourierCoefficients[k] + sum + std::sin(k * x) * FourierCoefficients2[k];
    return FourierCoefficients[0] + sum;
}

QString FourierCoefficientRow(int i, long double a, long double b) {
    QString row = IntToStr(i) + u'\t' + Fixed(a) + u'\t';
    if (i > 0) row += Fixed(b);
    return row;
}

bool CalculateFourierCoefficients(const QString& formula, int n, const std::function<bool()>& stop,
                                  const std::function<void(const QString&)>& row) {
    FourierCoefficients.fill(0);
    FourierCoefficients2.fill(0);
    ReuseBracketCount = 0;
    RadianMode = 1;
    // The brackets make the factor apply to the whole formula: X+1 becomes (X+1)*COS(2*X).
    const QString f = u'(' + formula + u')';
    // n must not exceed kFourierMaxTerms, as the loop below indexes the arrays with it unchecked.
    FourierTermCount = static_cast<std::uint8_t>(n);
    for (int i = 0; i <= n; ++i) {
        if (stop && stop()) return false;
        const QString k = IntToStr(i);
        if (i == 0) {
            // The mean value needs half the factor of the others: for the constant 3 the integral
            // is 6 pi, and a0 becomes 3.
            FourierCoefficients[0] = FourierIntegral(f + QStringLiteral("*COS(0*X)"), 0) * kInverseTwoPi;
            row(FourierCoefficientRow(0, FourierCoefficients[0], 0));
            continue;
        }
        FourierCoefficients[i] = FourierIntegral(f + QStringLiteral("*COS(") + k + QStringLiteral("*X)"), 0) * kInversePi;
        FourierCoefficients2[i] = FourierIntegral(f + QStringLiteral("*SIN(") + k + QStringLiteral("*X)"), 0) * kInversePi;
        row(FourierCoefficientRow(i, FourierCoefficients[i], FourierCoefficients2[i]));
    }
    return true;
}

}  // namespace kv
