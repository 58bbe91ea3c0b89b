// Stepping, points, gaps and marks of curves in parameter form.
#include "topics/calculus/ParameterCurves.h"

#include <cmath>
#include <numbers>
#include <span>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDifferenceStep = 0.005L;

// The value of a formula of the curve; every text is counted afresh, since
// the curve alternates between its formulas.
long double Value(const QString& formula, long double k, long double x) {
    ReuseBracketCount = 0;
    return EvaluateFormula(formula, k, x);
}

// A missing formula becomes an empty text instead of an index out of range; the second one is
// fetched even for polar curves, which don't use it.
QString Line(const QStringList& formulas, int k) {
    return k < formulas.size() ? formulas.at(k) : QString();
}

}  // namespace

int ParameterCurveCount(const ParameterCurveOptions& options) {
    return options.Function && options.Derivative ? 2 : 1;
}

// ParameterStepper counts a range from 0 neither as running through 0 nor as lying on one side of
// it. With the tiny start, 0 to 4 pi is a positive range and its length enters the step count.
long double WithoutZeroEnd(long double end) {
    return end == 0 ? 1E-8L : end;
}

// The resolution is a divisor and must not be 0. For a span of 4 pi and resolution 360, o = 0.5, N
// = 540 and D = 4 pi / 360 + 2 pi / 540, about 0.0465.
ParameterStepper::ParameterStepper(long double from, long double to, int resolution)
    : from_(from), to_(to), t_(from) {
    const long double m = resolution;
    const long double span = to - from;
    // A range that runs through 0 or lies on one side of it; a start not
    // below the end gives no step at all.
    const bool proper = (from < 0 && to > 0) || (from < 0 && to < 0) || (from > 0 && to > 0);
    const long double o = proper ? (span - 2 * kPi) / (4 * kPi) : 0;
    n_ = m * o + m;
    d_ = 4 * kPi / m + 4 * kPi * o / n_;
}

// The counter starts at -1 and the growth factor at 0, so the first call returns the start itself.
// The last value may pass the end slightly: with N = 540, step 540 lies at 541/540 of the span,
// and the next call then finds the curve complete.
std::optional<long double> ParameterStepper::Next() {
    if (done_ || !(t_ < to_)) return std::nullopt;
    u_ += 1;
    if (u_ > n_) {
        done_ = true;
        t_ = to_;
        return t_;
    }
    t_ = t_ + d_ * f_;
    f_ += 1 / n_;
    return t_;
}

CurvePoint EvaluateCurvePoint(const QStringList& formulas, bool polar, bool derivative, long double t) {
    const QString f0 = Line(formulas, 0), f1 = Line(formulas, 1);
    CurvePoint point;
    // Valid is only ever cleared here, so an error in the first coordinate survives a good second
    // one.
    auto atT = [&point](const QString& formula, long double k, long double x) {
        const long double v = Value(formula, k, x);
        if (EvaluationError) point.Valid = false;
        return v;
    };
    if (!polar) {
        point.X = atT(f0, t, t);
        if (!derivative) {
            point.Y = atT(f1, t, t);
            return point;
        }
        const long double y = atT(f1, t, t);
        // The shifted values bypass atT, so an error met just beyond t leaves Valid alone. For x =
        // K, y = K*K at t = 1, dx is 1 and dy is 2.005, against an exact slope of 2.
        const long double dx = (Value(f0, t + kDifferenceStep, t) - point.X) / kDifferenceStep;
        const long double dy = (Value(f1, t + kDifferenceStep, t) - y) / kDifferenceStep;
        point.Y = CheckedDiv(dy, dx);
        return point;
    }
    point.X = atT(f0 + QStringLiteral("*COS(X)"), t, t);
    if (!derivative) {
        point.Y = atT(f0 + QStringLiteral("*SIN(X)"), t, t);
        return point;
    }
    const long double r = atT(f0, t, t);
    const long double dr = (Value(f0, t + kDifferenceStep, t + kDifferenceStep) - r) / kDifferenceStep;
    // Product rule on r sin t over r cos t. For a constant r = 2 at t = pi / 4, dr is 0 and the
    // slope is -1, the tangent of a circle there.
    point.Y = CheckedDiv(dr * std::sin(t) + r * std::cos(t), dr * std::cos(t) - r * std::sin(t));
    return point;
}

// Magnitudes are added, not subtracted, so the test measures distance from the origin rather than
// segment length: x values of 45 and 46 sum to 91 and break the curve.
bool CurveSegmentBroken(long double previousX, long double previousY, long double x, long double y) {
    const long double px = std::fabs(previousX), py = std::fabs(previousY), ax = std::fabs(x), ay = std::fabs(y);
    return px + ax > 80 || px + ay > 80 || py + ax > 80 || py + ay > 80;
}

long double ClampCurvePixel(long double value) {
    if (value > 10000) return 10000;
    if (value < -10000) return -10000;
    return value;
}

std::vector<ParameterMark> ParameterMarks(const ParameterCurveOptions& options, bool derivative) {
    static constexpr const char16_t* kTwelfths[] = {u"0",     u"p/12",   u"p/6",   u"p/4",    u"p/3",
                                                    u"5*p/12", u"p/2",   u"7*p/12", u"2*p/3", u"3*p/4",
                                                    u"5*p/6", u"11*p/12", u"p"};
    static constexpr const char16_t* kSixths[] = {u"0", u"p/6", u"p/3", u"p/2", u"2*p/3", u"5*p/6", u"p"};
    static constexpr const char16_t* kQuarters[] = {u"0", u"p/4", u"p/2", u"3*p/4", u"p"};
    std::vector<ParameterMark> marks;
    if (options.PiLabels) {
        // The label list must suit the divisor that sets the step: divisor 4 takes five labels,
        // and the last falls on pi.
        std::span<const char16_t* const> labels = kSixths;
        if (options.PiDivisor == 12) labels = kTwelfths;
        if (options.PiDivisor == 4) labels = kQuarters;
        const long double step = kPi / options.PiDivisor;
        const bool raised = options.Polar && derivative;
        long double t = 0;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (k > 0) t += step;
            // Moves the marks off the exact fractions. For a constant r the slope's denominator is
            // -r sin t, which is 0 at t = 0 but not at 0.0001.
            if (raised) t += 0.0001L;
            marks.push_back({t, QString::fromUtf16(labels[k]), false});
        }
    }
    if (options.SingleMark) {
        // Blanks are removed from a copy, as the options are const. A text that is no number
        // throws, and the pi marks gathered so far are lost with it.
        const long double t = StrToFloat(QString(options.SingleMarkText).remove(u' '));
        marks.push_back({t, FloatToStrF(t, ffFixed, 5, 5), true});
    }
    return marks;
}

}  // namespace kv
