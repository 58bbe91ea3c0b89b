// Simpson sums over a solid of rotation. Every position, value, slope and
// partial sum is an 80-bit float; the derivatives are forward differences
// with a fixed step, and a sample where a function jumps by more than the
// factor 1000 against its predecessor next to a pole adds nothing
// (PoleGuard.h); a pole in the range lists every value as OVERFLOW.
#include "topics/forms3d/RotationIntegrals.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/calculus/PoleGuard.h"

namespace kv {

namespace {

constexpr int kMsgIncorrect = 74;   // "%s is defined incorrectly %s !"
constexpr int kMsgLimits = 85;      // "Lower limit %s must be smaller then upper limit for %s  !"
// Forward difference step: for f(x) = x^2 at t = 1 the slope comes out as (1.010025 - 1) / 0.005 =
// 2.005 instead of 2, so lengths, surfaces and V(y) carry this small offset however fine the
// sampling is.
constexpr long double kSlopeStep = 0.005L;
constexpr long double kOverflow = 100000.0L;
constexpr long double kPi = std::numbers::pi_v<long double>;

// The three partial sums of one quantity: end points, odd and even samples.
struct Simpson {
    long double Ends = 0, Odd = 0, Even = 0;
    // The end test must come first, because n is even and the last sample would otherwise land in
    // Even. With n = 4, samples 0 and 4 go to Ends, 1 and 3 to Odd, 2 to Even.
    void Add(int i, int n, long double v) {
        if (i == 0 || i == n) Ends += v;
        else if (i % 2 == 1) Odd += v;
        else Even += v;
    }
    // Weights 1, 4, 2, 4, 1 times h / 3: a constant 1 over four steps of h = 1 gives (4 * 2 + 2 +
    // 2 * 1) / 3 = 4. A sum that was never fed yields 0, which IntegrateRotation relies on for the
    // quantities a shape leaves out.
    long double Result(long double h) const { return (4 * Odd + Ends + 2 * Even) * h / 3; }
};

long double Eval(const QString& term, long double x) { return EvaluateFormula(term, 0, x); }

// One sampled function: its value and slope at t, and its guard against
// poles (a value of exactly 0 is never examined).
struct Sampled {
    QString Term;
    PoleGuard Guard;
    long double Value = 0, Slope = 0;
    Sampled(const QString& term, int n, long double h) : Term(term), Guard(term, n, h, 0) {}
    // Call with i rising from 0, since the guard judges a sample against its predecessor. The
    // slope reads the function at t + 0.005, so the last sample looks slightly beyond the upper
    // limit.
    void Sample(int i, long double t) {
        Value = Guard.Sample(i, t);
        Slope = (Eval(Term, t + kSlopeStep) - Value) / kSlopeStep;
    }
    bool Jumps() const { return Guard.Jumps(); }
};

// The check is taken by value, so a refusal still carries the limits and the ZeroUpper or
// ZeroLower flag set before it. Args has two entries in every refusal, the second empty when b is
// left out.
RotationCheck Refuse(RotationCheck check, int message, const QString& a, const QString& b = QString()) {
    check.Message = message;
    check.Args = {a, b};
    return check;
}

QString Fixed(long double v) { return FloatToStrF(v, ffFixed, 15, 3); }

QString ValueLine(const char16_t* label, long double v) {
    // The comparison is false for infinity and for NaN too, so both are listed as OVERFLOW, just
    // like a magnitude of 100000 or more.
    const QString value = std::fabs(v) < kOverflow ? Fixed(v) : QStringLiteral("OVERFLOW");
    return QString::fromUtf16(label) + u'\t' + value;
}

}  // namespace

RotationCheck CheckRotationInput(bool parametric, const QString& upper, const QString& lower, const QString& fromText,
                                 const QString& toText) {
    RotationCheck check;
    // Converted before any other check, so a limit that is no number throws before a formula is
    // looked at.
    check.From = StrToFloat(StripBlanks(fromText));
    check.To = StrToFloat(StripBlanks(toText));
    QString a = Trim(upper), b = Trim(lower);
    if (!parametric) {
        // Equal limits are refused as well, which keeps the step width h above zero.
        if (check.To <= check.From) return Refuse(check, kMsgLimits, QStringLiteral("x"), QStringLiteral("x"));
        const QStringList vars = {QStringLiteral("X")};
        if (a.isEmpty() && b.isEmpty()) return Refuse(check, kMsgIncorrect, QStringLiteral("Function f1(x)"));
        if (!a.isEmpty() && !CheckFormula(vars, a)) return Refuse(check, kMsgIncorrect, QStringLiteral("Function f1(x)"));
        if (!b.isEmpty() && !CheckFormula(vars, b)) return Refuse(check, kMsgIncorrect, QStringLiteral("Function f2(x)"));
        check.Shape = !a.isEmpty() && !b.isEmpty() ? RotationShape::TwoFunctions : RotationShape::OneFunction;
        // A single formula moves into First whichever edit holds it: a blank upper and "X^2" below
        // give OneFunction with First = "X^2" and Second empty.
        check.First = a.isEmpty() ? b : a;
        check.Second = a.isEmpty() ? QString() : b;
        return check;
    }
    if (check.To <= check.From) return Refuse(check, kMsgLimits, QStringLiteral("k"), QStringLiteral("k"));
    if (a.isEmpty() && b.isEmpty()) return Refuse(check, kMsgIncorrect, QStringLiteral("Function f(k) = x"));
    // One blank edit stands for the constant 0, so the curve then runs along an axis. Both blank
    // was refused above, hence at most one flag is set.
    if (a.isEmpty()) {
        check.ZeroUpper = true;
        a = QStringLiteral("0");
    } else if (b.isEmpty()) {
        check.ZeroLower = true;
        b = QStringLiteral("0");
    }
    const QStringList vars = {QStringLiteral("X"), QStringLiteral("K")};
    if (!CheckFormula(vars, a)) return Refuse(check, kMsgIncorrect, QStringLiteral("Function f(k) = x"));
    if (!CheckFormula(vars, b)) return Refuse(check, kMsgIncorrect, QStringLiteral("Function f(k) = y"));
    check.Shape = RotationShape::Parametric;
    // Eval hands over the parameter as x only, so "K+1" has to become "X+1". This comes after both
    // checks, which accept either letter.
    check.First = a.replace(u'K', u'X');
    check.Second = b.replace(u'K', u'X');
    return check;
}

bool IntegrateRotation(RotationShape shape, const QString& first, const QString& second, long double from,
                       long double to, int position, const RotationStop& stop, RotationIntegrals& out) {
    ReuseBracketCount = 0;
    // This evaluator state is shared and not put back on return.
    RadianMode = 1;
    // Results are written only after the loop, so a stopped run leaves them all at zero.
    out = {};
    // Simpson's rule needs an even number of steps: 101 becomes 100. The position must be at least
    // 2, as h divides by n.
    const int n = position % 2 == 1 ? position - 1 : position;
    const long double h = std::fabs(to - from) / n;
    const bool two = shape != RotationShape::OneFunction;
    // For OneFunction g2 gets an empty term and must never be sampled; `two` guards each use of
    // it.
    Sampled g1(first, n, h), g2(two ? second : QString(), n, h);

    Simpson vx, vxOther, vy, vyOther, len1, len2, surface, mx, mx2, my, my2;
    long double t = from;
    for (int i = 0; i <= n; ++i) {
        if (stop && stop()) return false;
        if (i >= 1) t += h;
        g1.Sample(i, t);
        if (two) g2.Sample(i, t);
        // Both functions are sampled before this test so that each guard sees every index. A jump
        // in either one drops the sample from all sums.
        if (g1.Jumps() || (two && g2.Jumps())) continue;

        const long double f1 = g1.Value, d1 = g1.Slope;
        switch (shape) {
        case RotationShape::OneFunction: {
            const long double arc = std::sqrt(1 + d1 * d1);
            vx.Add(i, n, kPi * f1 * f1);
            // Discs of radius t stacked along y, with dy = |f'| dx. For x^2 over 0..1 this
            // integrates 2 pi x^3 and gives about pi / 2.
            vy.Add(i, n, kPi * t * t * std::fabs(d1));
            len1.Add(i, n, arc);
            surface.Add(i, n, 2 * kPi * std::fabs(f1) * arc);
            // Half the square is the strip's area times the height of its centre: f = 2 over 0..3
            // gives 2 * 3 = 6.
            mx.Add(i, n, f1 * f1 / 2);
            my.Add(i, n, t * f1);
            break;
        }
        case RotationShape::TwoFunctions: {
            const long double f2 = g2.Value, d2 = g2.Slope;
            // Only the radii count, not the signs: f1 = 1 with f2 = 3 or f2 = -3 both give 8 pi.
            // Samples are sorted by which curve lies further out, and equal radii add nothing.
            const long double ring = kPi * std::fabs(f2 * f2 - f1 * f1);
            if (std::fabs(f2) > std::fabs(f1)) vx.Add(i, n, ring);
            else if (std::fabs(f1) > std::fabs(f2)) vxOther.Add(i, n, ring);
            const long double shell = kPi * t * t * std::fabs(d1 - d2);
            // Split by the sign of the slope difference; equal slopes add nothing.
            if (d1 > d2) vy.Add(i, n, shell);
            else if (d1 < d2) vyOther.Add(i, n, shell);
            len1.Add(i, n, std::sqrt(1 + d1 * d1));
            len2.Add(i, n, std::sqrt(1 + d2 * d2));
            mx.Add(i, n, f1 * f1 / 2);
            mx2.Add(i, n, f2 * f2 / 2);
            my.Add(i, n, t * f1);
            my2.Add(i, n, t * f2);
            break;
        }
        case RotationShape::Parametric: {
            // The curve turned about the x-axis: discs of radius y(k) along
            // x(k); about the y-axis: discs of radius x(k) along y(k). Each
            // pass over a stretch of an axis counts, so a closed curve run
            // through once adds the solid of its upper and its lower arc.
            const long double x = g1.Value, y = g2.Value, dx = g1.Slope, dy = g2.Slope;
            // Length of curve per unit of k: for x = cos k, y = sin k it is about 1, so a full
            // turn measures about 2 pi.
            const long double arc = std::sqrt(dx * dx + dy * dy);
            vx.Add(i, n, kPi * y * y * std::fabs(dx));
            vy.Add(i, n, kPi * x * x * std::fabs(dy));
            len1.Add(i, n, arc);
            surface.Add(i, n, 2 * kPi * std::fabs(y) * arc);
            break;
        }
        }
    }
    out.VolumeX = std::fabs(vx.Result(h)) + std::fabs(vxOther.Result(h));
    out.VolumeY = std::fabs(vy.Result(h)) + std::fabs(vyOther.Result(h));
    // The other shapes feed only vx and vy, so those sums stand alone.
    if (shape != RotationShape::TwoFunctions) {
        out.VolumeX = vx.Result(h);
        out.VolumeY = vy.Result(h);
    }
    out.Length1 = len1.Result(h);
    out.Length2 = len2.Result(h);
    out.Surface = surface.Result(h);
    // f1 minus f2, so swapping the functions flips the sign. With constants 2 and 1 over a width
    // of 1 this is 2 - 0.5 = 1.5. For one function the second sum is 0.
    out.MomentX = mx.Result(h) - mx2.Result(h);
    out.MomentY = my.Result(h) - my2.Result(h);
    out.Pole = g1.Guard.PoleFound() || (two && g2.Guard.PoleFound());
    return true;
}

QStringList RotationIntegralLines(RotationShape shape, const RotationIntegrals& result, const QString& fromText,
                                  const QString& toText) {
    // Across a pole the integrals grow beyond every bound.
    RotationIntegrals r = result;
    if (r.Pole) {
        constexpr long double unbounded = std::numeric_limits<long double>::infinity();
        // Infinity fails the limit test in ValueLine, which turns each line into OVERFLOW; the
        // caller's result keeps its sums.
        r.VolumeX = r.VolumeY = r.Length1 = r.Length2 = r.Surface = r.MomentX = r.MomentY = unbounded;
    }
    const bool parametric = shape == RotationShape::Parametric;
    const QString dashes(171, u'-');
    QStringList lines;
    lines << (parametric ? QStringLiteral(" Integration from k1 = ") : QStringLiteral(" Integration from x1 = ")) +
                 StripBlanks(fromText) + (parametric ? QStringLiteral(" to k2 = ") : QStringLiteral(" to x2 = ")) +
                 StripBlanks(toText);
    lines << QString() << dashes;
    lines << ValueLine(u" Vol. of rotation around x-axis V(x): ", r.VolumeX);
    lines << ValueLine(u" Vol. of rotation around y-axis V(y): ", r.VolumeY);
    lines << dashes << QString();
    // No surface is summed for the region between two functions, so this listing has no A(x) line.
    if (shape == RotationShape::TwoFunctions) {
        lines << ValueLine(u" Length of curve of function f1(x) s1: ", r.Length1);
        lines << ValueLine(u" Length of curve of function f2(x) s2: ", r.Length2) << QString();
        lines << ValueLine(u" First moment of mass M(x): ", r.MomentX);
        lines << ValueLine(u" First moment of mass M(y): ", r.MomentY);
        return lines;
    }
    lines << ValueLine(u" Length of curve of function s: ", r.Length1) << QString();
    lines << ValueLine(u" Surface area of bodies A(x): ", r.Surface);
    // The parametric case sums no moments; they would be listed as 0.
    if (parametric) return lines;
    lines << QString();
    lines << ValueLine(u" First moment of mass M(x): ", r.MomentX);
    lines << ValueLine(u" First moment of mass M(y): ", r.MomentY);
    return lines;
}

QString RotationAbortedLine() { return QStringLiteral(" Calculation aborted"); }

}  // namespace kv
