// The tangent and the normal of a function at one position.
#include "topics/calculus/TangentNormalCalc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

QString Fixed6(long double v) { return FixedText(v, 8, 6); }
QString Fixed3(long double v) { return FixedText(v, 8, 3); }

long double Degrees(long double slope) { return std::atan(slope) * 180.0L / std::numbers::pi_v<long double>; }

// The evaluator keeps ten decimals and at most twelve significant digits: a
// value is known to about this much, and a difference quotient to this
// divided by its step.
long double ValueResolution(long double v) { return std::max(1e-10L, std::fabs(v) * 1e-11L); }

// The difference quotients from the right and from the left of x0 with the
// step h; false when a value beside x0 is undefined.
bool OneSidedSlopes(const QString& formula, long double x0, long double f0, long double h, long double& right,
                    long double& left) {
    const long double fr = EvaluateFormula(formula, 0, x0 + h);
    if (EvaluationError) return false;
    const long double fl = EvaluateFormula(formula, 0, x0 - h);
    if (EvaluationError) return false;
    right = (fr - f0) / h;
    left = (f0 - fl) / h;
    return std::isfinite(right) && std::isfinite(left);
}

// A kink at x0: the quotients from the left and from the right differ by
// more than their rounding and by more than a percent of the slope, and the
// difference stays when the step grows tenfold. Along a smooth curve it is
// the curvature times the step, so it would grow tenfold too.
bool IsKink(const QString& formula, long double x0, long double f0) {
    long double right = 0, left = 0;
    if (!OneSidedSlopes(formula, x0, f0, kTangentStep, right, left)) return false;
    const long double gap = std::fabs(right - left);
    const long double tolerance = std::max(0.01L * std::max({1.0L, std::fabs(right), std::fabs(left)}),
                                           4 * ValueResolution(f0) / kTangentStep);
    if (gap <= tolerance) return false;
    long double wideRight = 0, wideLeft = 0;
    if (!OneSidedSlopes(formula, x0, f0, 10 * kTangentStep, wideRight, wideLeft)) return true;
    return std::fabs(wideRight - wideLeft) < 3 * gap;
}

}  // namespace

bool TangentSlope(const QString& formula, long double x0, long double& slope) {
    (void)EvaluateFormulaPrecise(formula, 0, x0 + kTangentStep);
    if (EvaluationError) return false;
    const long double right = EvaluateFormulaPrecise(formula, 0, x0 + kSlopeStep);
    if (EvaluationError) return false;
    const long double left = EvaluateFormulaPrecise(formula, 0, x0 - kSlopeStep);
    if (!EvaluationError) {
        slope = (right - left) / (2 * kSlopeStep);
        return true;
    }
    const long double f0 = EvaluateFormulaPrecise(formula, 0, x0);
    if (EvaluationError) return false;
    slope = (right - f0) / kSlopeStep;
    return true;
}

QString TangentEquationTerm(long double slope, long double intercept) {
    if (slope == 0) return Fixed6(intercept);
    const QString term = Fixed6(slope) + QStringLiteral("*X");
    if (intercept < 0) return term + Fixed6(intercept);
    if (intercept > 0) return term + u'+' + Fixed6(intercept);
    return term;
}

TangentNormalOutcome ComputeTangentNormal(const QString& formula, long double x0, const QString& positionText) {
    TangentNormalOutcome out;
    ReuseBracketCount = 0;
    try {
        const long double f0 = EvaluateFormula(formula, 0, x0);
        if (EvaluationError) {
            out.MemoLines << QStringLiteral(" Function not defined at this x-value ");
            return out;
        }
        long double slope = 0;
        if (!TangentSlope(formula, x0, slope)) {
            out.MemoLines << QStringLiteral(" Function not defined at this x-value ");
            return out;
        }
        out.Defined = true;
        out.Value = f0;
        const QString values = QStringLiteral(" Values at analysed pos. X = ") +
                               TrimTrailingZeros(Trim(positionText)) + u':';
        if (IsKink(formula, x0, f0)) {
            out.NoTangent = true;
            const QStringList results{QStringLiteral("Function value f(x0) = ") + Fixed6(f0),
                                      QString::fromUtf16(kNoTangentText)};
            out.MemoLines << values << QStringLiteral(" ") << QStringLiteral(" ") << u' ' + results[0]
                          << QStringLiteral(" ") << u' ' + results[1] + u' ';
            out.LegendLines << results;
            return out;
        }
        const long double m = CheckFinite(slope);
        out.Slope = m;
        const long double b = CheckFinite(f0 - m * x0);
        out.Intercept = b;
        out.TangentTerm = TangentEquationTerm(m, b);
        out.TangentDone = true;
        const QString tangent = QStringLiteral("Y = ") + out.TangentTerm;
        const long double alpha = Degrees(m);

        // A horizontal tangent has a vertical normal, which a slope can only
        // approach: it is written with the slope 1e8 but neither listed nor drawn.
        const long double mn = m != 0 ? CheckedDiv(-1.0L, m) : kVerticalSlope;
        const long double bn = CheckFinite(f0 - mn * x0);
        out.NormalSlope = mn;
        out.NormalIntercept = bn;
        out.NormalTerm = Fixed6(mn) + QStringLiteral("*X") + (bn >= 0 ? QStringLiteral("+") : QString()) + Fixed6(bn);
        out.NormalDone = true;
        const QString normal = QStringLiteral("Y = ") + out.NormalTerm;
        const long double beta = Degrees(mn);

        out.MemoLines << values << QStringLiteral(" ") << QStringLiteral(" ");
        const QStringList results{QStringLiteral("Function value f(x0) = ") + Fixed6(f0),
                                  QStringLiteral("Function value of the 1st derivative f\u00B4(x0) = ") + Fixed6(m)};
        for (const QString& line : results) out.MemoLines << u' ' + line;
        out.MemoLines << QStringLiteral(" ");
        const QStringList tangentLines{QStringLiteral("Slope angle of the tangent: ") + Fixed3(alpha) +
                                           QStringLiteral(" \u00B0"),
                                       QStringLiteral("Equation of the tangent: ") + tangent};
        for (const QString& line : tangentLines) out.MemoLines << u' ' + line;
        out.MemoLines << QStringLiteral(" ");
        out.LegendLines << results << tangentLines;

        if (std::fabs(m) <= kHorizontalSlope) {
            out.Horizontal = true;
            return out;
        }
        const QStringList normalLines{QStringLiteral("Slope angle of the normal: ") + Fixed3(beta) +
                                          QStringLiteral(" \u00B0"),
                                      QStringLiteral("Equation of the normal: ") + normal};
        for (const QString& line : normalLines) out.MemoLines << u' ' + line;
        out.LegendLines << normalLines;
    } catch (const MathError&) {
        // An arithmetic failure ends the calculation; what was written stays.
    }
    return out;
}

}  // namespace kv
