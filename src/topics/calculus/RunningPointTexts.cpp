/*
 * Computes the tangent and normal at one point of a graph and builds the positioned captions that
 * go with a running point. ComputeRunningTangent evaluates the formula through the engine's global
 * state, which it saves first and puts back at the end. RunningTangentTexts formats a
 * RunningTangent filled beforehand, and RunningCurveTexts formats the values passed in; neither
 * evaluates a formula.
 */
#include "topics/calculus/RunningPointTexts.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "topics/calculus/TangentNormalCalc.h"

namespace kv {

namespace {

constexpr long double kFlatSlope = 1e-4L;       // at most this: no normal line
constexpr long double kUprightSlope = 1e8L;     // the normal of a horizontal tangent

// The result lies between -90 and 90: slope 1 gives 45, and 1e8 gives about 89.9999994, which the
// texts round to 90.000.
long double Degrees(long double slope) { return std::atan(slope) * 180.0L / std::numbers::pi_v<long double>; }

// Fixed notation with the decimals given, rounded to 12 significant digits.
QString Fixed(long double v, int decimals) { return FixedText(v, 12, decimals); }

// Turns both signs of a failed evaluation, the global error flag and an infinite or NaN value,
// into an exception, so that no later step computes with it.
long double Defined(long double value) {
    if (EvaluationError || !std::isfinite(value)) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
    return value;
}

}  // namespace

RunningTangent ComputeRunningTangent(const QString& formula, long double x0) {
    RunningTangent out;
    long double normalSlope = 0, normalIntercept = 0;
    // The plotting loop that shows the frame goes on with its own count of
    // points and its own error flag.
    const auto count = ReuseBracketCount;
    const auto error = EvaluationError;
    try {
        ReuseBracketCount = 0;
        const long double f0 = Defined(EvaluateFormula(formula, 0, x0));
        long double slope = 0;
        if (!TangentSlope(formula, x0, slope)) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
        const long double m = CheckFinite(slope);
        // Each result is stored as soon as it is known, because a throw further down must leave
        // the earlier ones in place.
        out.Slope = m;
        out.TangentSlope = m;
        // Solves f0 = m * x0 + b for b. For x squared at x0 = 1, f0 is 1 and m is 2, so the
        // tangent's intercept is -1; the normal gets slope -0.5 and intercept 1.5.
        out.TangentIntercept = CheckFinite(f0 - m * x0);
        out.TangentAngle = Degrees(m);
        normalSlope = m != 0 ? CheckedDiv(-1.0L, m) : kUprightSlope;
        normalIntercept = CheckFinite(f0 - normalSlope * x0);
        out.NormalDrawn = std::fabs(m) > kFlatSlope;
        out.NormalAngle = Degrees(normalSlope);
    } catch (const MathError&) {
        // the values computed so far stay; the lines are drawn with them
    }
    // Reached after success and after a caught MathError alike, so the plotting loop finds its
    // state unchanged in both cases.
    ReuseBracketCount = count;
    EvaluationError = error;
    // The two normal values are kept outside the try block: if the intercept fails, the slope
    // already found is still handed over, with intercept 0.
    out.NormalSlope = normalSlope;
    out.NormalIntercept = normalIntercept;
    return out;
}

// The words at rows 40 and 60 belong to kTangentKeyRow and kNormalKeyRow, five pixels below each,
// so they have to move together.
std::vector<FrameText> RunningTangentTexts(const QString& formula, long double x, long double y,
                                           const RunningTangent& tangent) {
    return {
        {20, 20, QStringLiteral("f(x) = ") + formula},
        {60, 40, QStringLiteral("Tangent")},
        {60, 60, QStringLiteral("Normal")},
        {20, 90, QStringLiteral("x = ") + Fixed(x, 6)},
        {20, 110, QStringLiteral("y = ") + Fixed(y, 6)},
        {20, 130, QStringLiteral("f\u00B4(x) = ") + Fixed(tangent.Slope, 3)},
        {20, 160, QStringLiteral("\u03B1"), true},
        {20, 180, QStringLiteral("\u03B2"), true},
        {28, 160, QStringLiteral("t = ") + Fixed(tangent.TangentAngle, 3) + QStringLiteral(" \u00B0")},
        {28, 180, QStringLiteral("n = ") + Fixed(tangent.NormalAngle, 3) + QStringLiteral(" \u00B0")},
    };
}

std::vector<FrameText> RunningCurveTexts(bool polar, const QString& xFormula, const QString& yFormula,
                                         const QString& polarFormula, long double t, long double x, long double y) {
    if (polar)
        return {
            {20, 20, QStringLiteral("f(w) = ") + polarFormula},
            {20, 50, QStringLiteral("w = ") + Fixed(t, 6)},
            {20, 80, QStringLiteral("x = ") + Fixed(x, 6)},
            {20, 100, QStringLiteral("y = ") + Fixed(y, 6)},
        };
    return {
        {20, 20, QStringLiteral("f(k) = x = ") + xFormula},
        {20, 40, QStringLiteral("f(k) = y = ") + yFormula},
        {20, 70, QStringLiteral("k = ") + Fixed(t, 6)},
        {20, 90, QStringLiteral("x = ") + Fixed(x, 6)},
        {20, 110, QStringLiteral("y = ") + Fixed(y, 6)},
    };
}

}  // namespace kv
