// Values of the plotted curves: formulas and the topics' closed forms.
#include "graph2d/painters/CurveSources.h"

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/Unit94.h"
#include "topics/calculus/TangentTopicState.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/StochasticsGraphState.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// e^t through the general power function, with e computed at run time as
// the topics do.
long double EPower(long double t) {
    static const long double e = std::exp(1.0L);
    return GeneralPower(e, t);
}

QString ListLine(const std::unique_ptr<QStringList>& list, int j) {
    if (!list || j < 0 || j >= list->size()) return QString();
    return list->at(j);
}

// A closed form whose own guard swallows every fault and keeps y.
template <class F>
void Guarded(long double& y, F compute) {
    try {
        const long double value = CheckFinite(compute());
        y = value;
    } catch (const Error&) {
    }
}

long double Density(long double variance, long double mean, long double x) {
    return CheckedDiv(EPower(-CheckedDiv((x - mean) * (x - mean), 2 * variance)), CheckedSqrt(2 * kPi * variance));
}

long double RationalPart(long double x, int first) {
    long double sum = 0;
    for (int i = 0; i < 6; ++i) sum += RationalCoefficients[first + i] * GeneralPower(x, 5 - i);
    return sum;
}
long double RationalValue(long double x) { return CheckedDiv(RationalPart(x, 0), RationalPart(x, 6)); }

// The curves of "Rational functions" by their marker word; false when the
// word matches no curve.
bool RationalCurve(const QString& word, long double x, long double& y) {
    constexpr long double h = 0.00001L;
    if (word == u"X1") y = RationalValue(x);
    else if (word == u"X2") y = CheckedDiv(RationalValue(x + h) - RationalValue(x), h);
    else if (word == u"X3")
        y = CheckedDiv((RationalValue(x + 2 * h) - RationalValue(x + h)) - (RationalValue(x + h) - RationalValue(x)), h * h);
    else if (word == u"X4") {
        long double sum = 0;
        for (int i = 0; i <= 6; ++i) sum += RationalFractions[i] * GeneralPower(x, RationalWork[i]);
        y = sum;
    } else if (word == u"X6") y = RationalPart(x, 0);
    else if (word == u"X7") y = RationalPart(x, 6);
    else return false;
    return true;
}

template <std::size_t N>
long double PowerSeries(const std::array<double, N>& a, long double x) {
    long double sum = 0;
    for (std::size_t i = 0; i < N; ++i) sum += a[i] * GeneralPower(x, static_cast<long double>(i));
    return sum;
}

// The curves of "Polynomial functions" by their marker word.
void PolynomialFunctionsCurve(const QString& word, long double x, long double& y) {
    if (word == u"X1") y = PowerSeries(PolyFuncCoeffsA, x);
    else if (word == u"X2") y = PowerSeries(PolyFuncCoeffsB, x);
    else if (word == u"X3") y = PowerSeries(PolyFuncCoeffsC, x);
    else if (word == u"X4") y = PowerSeries(PolyFuncCoeffsD, x);
    else if (word == u"X5") {
        long double sum = 0;
        for (int i = 0; i <= 7; ++i) sum += PolyFuncTableB[i] * GeneralPower(x, PolyFuncTableA[i]);
        y = sum + PolyFuncTableB[8];
    } else if (word == u"X6") {
        long double sum = 0;
        for (int i = 0; i <= 8; ++i) sum += PolyFuncSumFactors[i] * GeneralPower(x, PolyFuncSumExponents[i]);
        y = sum;
    }
}

void ContinuousDistribution(int page, long double x, long double& y) {
    const long double d0 = DistributionValues[0], d1 = DistributionValues[1], d2 = DistributionValues[2];
    switch (page) {
    case 1:
        Guarded(y, [&] {
            return CheckedDiv(2 * x, GeneralPower(2 * kPi, 1.0L / 3) * d0) * EPower(-CheckedDiv(x * x, 2 * d0 * d0));
        });
        break;
    case 2: Guarded(y, [&] { return d0 * EPower(-d0 * x); }); break;
    case 3: Guarded(y, [&] { return d0 * d1 * GeneralPower(x, d1 - 1) * EPower(-d0 * GeneralPower(x, d1)); }); break;
    case 4: Guarded(y, [&] { return CheckedDiv(EPower(-CheckedDiv(x * x, 2 * d0)), CheckedSqrt(2 * kPi * d0)); }); break;
    case 5:
        if (x > 0) {
            Guarded(y, [&] {
                if (d0 > 60) return 0.0L;
                return CheckedDiv(GeneralPower(x, d0 / 2 - 1) * EPower(-x / 2), GeneralPower(2, d0 / 2) * d1);
            });
            EvaluationError = 0;
        } else {
            EvaluationError = 1;
        }
        break;
    case 6:
        Guarded(y, [&] {
            return CheckedDiv(d0 * GeneralPower(1 + CheckedDiv(x * x, d2), -(d2 + 1) / 2), CheckedSqrt(d2 * kPi) * d1);
        });
        break;
    default: break;
    }
}

void Regression(int kind, long double x, long double& y) {
    const long double a = RegressionCoefA, b = RegressionCoefB;
    switch (kind) {
    case 0: y = a * x + b; break;
    case 1: y = a * CheckedLn(x) + b; break;
    case 2: y = b * GeneralPower(x, a); break;
    case 3: y = CheckedDiv(b * a, x); break;
    case 4: y = b * GeneralPower(a, x); break;
    case 5: y = a * std::sin(x) + b; break;
    default: return;
    }
    y = CheckFinite(y);
}

}  // namespace

long double GeneralPower(long double base, long double exponent) {
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L) {
        long double result = 1, factor = base;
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
            f = CheckFinite(Density(v, mean, t));
        } catch (const Error&) {
            f = 0;
        }
        if (!(f > 0)) continue;
        if (i == 0 || i == 100) ends += f;
        else if (i % 2 == 1) odd += f;
        else even += f;
    }
    return std::fabs((4 * odd + ends + 2 * even) * h / 3);
}

long double PolynomialsIValue(int degree, int derivative, long double x, bool& defined) {
    defined = degree >= 1 && degree <= 5 && derivative >= 0 && derivative <= 2;
    if (!defined) return 0;
    long double sum = 0;
    for (int i = 0; i <= degree; ++i) {
        const int power = degree - i;
        if (power < derivative) continue;
        long double factor = PolyCoefficients[i];
        for (int k = 0; k < derivative; ++k) factor *= power - k;
        sum += factor * GeneralPower(x, power - derivative);
    }
    return sum;
}

void SingleFunctionValue(const CurveTopics& t, long double x, long double& y) {
    if (!t.Form107 && !t.Form86 && !t.Form11 && !t.Form37 && !t.Form87 && !t.Form91 && !t.Form30 && !t.Form55)
        y = EvaluateFormula(GraphFunctionTerm, 0, x);
    if (t.Form107) {
        const auto& c = EquationCoefficients;
        Guarded(y, [&] {
            return c[0] * GeneralPower(x, 4) + c[1] * GeneralPower(x, 3) + c[2] * GeneralPower(x, 2) + c[3] * x + c[4];
        });
    }
    if (t.Form91) ContinuousDistribution(t.DistributionPage, x, y);
    if (t.Form86) {
        const auto& k = NewtonValues;
        Guarded(y, [&] {
            return k[0] * GeneralPower(x, 5) + k[1] * GeneralPower(x, 4) + k[2] * GeneralPower(x, 3) +
                   k[3] * GeneralPower(x, 2) + k[4] * x + k[5];
        });
    }
    if (t.Form11) Guarded(y, [&] { return Density(StatisticsGraphValues[2], StatisticsGraphValues[3], x); });
    if (t.Form37) Regression(t.RegressionKind, x, y);
}

void FormulaListValue(const CurveTopics& t, int j, long double x, long double& y) {
    const QString line = ListLine(GraphFormulaList, j);
    const QString kind = ListLine(GraphItemKinds, j);
    const bool blocked = t.Form10 || t.Form111 || t.Form22 || t.Form80 || t.Form87 || t.Form94 || t.Form30 ||
                         t.Form115 || t.Form297;
    if (j > 0 ? !blocked && !t.Form55 : !blocked && GraphMode != kModeFunctionParameters)
        y = EvaluateFormula(line, 0, x);

    if (t.Form297) {
        DerivativeOrder = 0;
        const int derivative = j == 0 ? 0 : kind == u"0" ? 0 : kind == u"1" ? 1 : kind == u"2" ? 2 : -1;
        bool defined = false;
        const long double value = PolynomialsIValue(t.PolynomialDegree, derivative, x, defined);
        if (defined) y = value;
    }
    if (t.Form115) y = EvaluateLongFormula(line, 0, x);
    if (t.Form30) {
        const long double v = NormalDistValues[0], m = NormalDistValues[1];
        y = j == 0 ? CumulativeNormal(v, m, x) : Density(v, m, x);
    }
    if (t.Form55) {
        DerivativeOrder = 0;
        if (j == 0) {
            y = EvaluateFormula(line, 0, x);
        } else if (kind == u"1") {
            y = TangentValues[2] * x + TangentValues[3];
        } else if (kind == u"2") {
            y = TangentValues[4] * x + TangentValues[5];
        } else if (kind == u"3") {
            DerivativeOrder = 1;
            y = EvaluateFormula(line, 0, x);
        }
    }
    if (t.Form94) {
        const auto& c = CramerValues;
        if (j > 0) {
            if (CramerSecondNonzero) y = c[4] * x + c[5];
        } else if (CramerSecondNonzero && !CramerFirstNonzero) {
            y = c[4] * x + c[5];
        } else if (CramerFirstNonzero) {
            y = c[2] * x + c[3];
        }
    }
    if (t.Form87) PolynomialFunctionsCurve(line, x, y);
    if (t.Form80) {
        const auto& q = ParabolaLineCoefficients;
        if (j > 0) y = q[3] * x * x + q[4] * x + q[5];
        else if (line == u"Fall1") y = q[0] * x * x + q[1] * x + q[2];
        else if (line == u"Fall2") y = q[3] * x * x + q[4] * x + q[5];
    }
    if (t.Form22 && (j == 0 || RationalTermCount > 1)) RationalCurve(line, x, y);
}

}  // namespace kv
