#include "topics/calculus/IntegralsCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/PoleGuard.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDerivativeStep = 0.005L;   // forward difference of slopes
constexpr long double kAreaOverflow = 120000;
constexpr long double kValueOverflow = 100000;

const QStringList kVarX = {QStringLiteral("X")};

IntegralRefusal Incorrect(const char* function) {
    return {kMessageFormulaIncorrect, {QString::fromLatin1(function), QString()}};
}

IntegralRefusal Limits(const char* variable) {
    const QString name = QString::fromLatin1(variable);
    return {kMessageBoundsOrder, {name, name}};
}

// Three running sums per quantity, one per Simpson weight class.
struct SimpsonSum {
    long double End = 0, Odd = 0, Even = 0;
    void Add(int weightClass, long double value) {
        (weightClass == 0 ? End : weightClass == 1 ? Odd : Even) += value;
    }
    long double Value(long double h) const { return h / 3 * (End + 4 * Odd + 2 * Even); }
};

// 0: first or last sample (weight 1), 1: odd (4), 2: even interior (2).
int WeightClass(int i, int n) { return i == 0 || i == n ? 0 : (i % 2 == 1 ? 1 : 2); }

// Values below this count as zero for the jump rule: the evaluator keeps ten
// decimals of bracket values, and a sample that should fall on a zero of the
// function (x = 0 reached by repeated addition of the step) is off by rounding.
constexpr long double kZeroForJumps = 1e-10L;

// Tracks whether the values seen so far were negative and positive.
struct SignTracker {
    bool Negative = false, Positive = false;
    void Class(long double v) {
        if (v < 0) Negative = true;
        if (v > 0) Positive = true;
    }
    bool Changes() const { return Negative && Positive; }
};

long double Eval(const QString& term, long double x) { return EvaluateFormula(term, 0, x); }

long double Slope(const QString& term, long double x, long double y) {
    return (Eval(term, x + kDerivativeStep) - y) / kDerivativeStep;
}

void PrepareEvaluation() {
    ReuseBracketCount = 0;
    RadianMode = 1;
}

QString Fixed(long double v) { return FloatToStrF(v, ffFixed, 15, 3); }

// "caption TAB value", or "overflowCaption TAB OVERFLOW" beyond the bound
// (a value that is no number counts as beyond every bound).
QString ValueLine(const QString& caption, long double v, long double bound, const QString& overflowCaption) {
    if (!(std::fabs(v) < bound)) return overflowCaption + u'\t' + QStringLiteral("OVERFLOW");
    return caption + u'\t' + Fixed(v);
}

QString ValueLine(const QString& caption, long double v) { return ValueLine(caption, v, kValueOverflow, caption); }

QString Hyphens() { return QString(171, u'-'); }

// The value of an integral across a pole: beyond every overflow bound.
constexpr long double kUnbounded = std::numeric_limits<long double>::infinity();

ExplicitIntegrals Unbounded(ExplicitIntegrals r) {
    r.AreaAbsolute = r.AreaOriented = r.VolumeX = r.VolumeY = kUnbounded;
    r.Length1 = r.Length2 = r.Surface = r.MomentX = r.MomentY = kUnbounded;
    return r;
}

}  // namespace

IntegralRefusal CheckExplicitIntegralInput(const QString& f1, const QString& f2, const QString& x1Text,
                                           const QString& x2Text, long double& x1, long double& x2) {
    const QString t1 = f1.trimmed();
    const QString t2 = f2.trimmed();
    if (t1.isEmpty() && t2.isEmpty()) return Incorrect("Function f(x)");
    x1 = StrToFloat(StripBlanks(x1Text));
    x2 = StrToFloat(StripBlanks(x2Text));
    if (x2 <= x1) return Limits("x");
    if (!t1.isEmpty() && !CheckFormula(kVarX, t1)) return Incorrect("Function f1(x)");
    if (!t2.isEmpty() && !CheckFormula(kVarX, t2)) return Incorrect("Function f2(x)");
    return {};
}

IntegralRefusal CheckPolarIntegralInput(const QString& formula, const QString& w1Text, const QString& w2Text,
                                        long double& w1, long double& w2, QString& term) {
    w1 = StrToFloat(StripBlanks(w1Text));
    w2 = StrToFloat(StripBlanks(w2Text));
    if (w2 <= w1) return Limits("w");
    const QString trimmed = formula.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'K')) return Incorrect("Function f(w)");
    term = trimmed;
    term.replace(u'W', u'X');
    if (!CheckFormula(kVarX, term)) return Incorrect("Function f(w)");
    return {};
}

int IntegrationIntervals(int position) {
    const int n = position % 2 == 1 ? position - 1 : position;
    return n < 2 ? 2 : n;
}

bool IntegrateExplicit(const QString& f1, const QString& f2, long double x1, long double x2, int position,
                       const IntegrationStop& stop, ExplicitIntegrals& out) {
    PrepareEvaluation();
    const QString a = f1.trimmed();
    const QString b = f2.trimmed();
    out = {};
    out.TwoFunctions = !a.isEmpty() && !b.isEmpty();
    const int n = IntegrationIntervals(position);
    const long double h = std::fabs(x2 - x1) / n;

    if (!out.TwoFunctions) {
        const QString& f = a.isEmpty() ? b : a;
        SimpsonSum pos, neg, vx, vy, len, surf, mx, my;
        SignTracker signs;
        PoleGuard guard(f, n, h, kZeroForJumps);
        long double previous = 0;
        long double x = x1;
        for (int i = 0; i <= n; ++i) {
            if (i > 0) x += h;
            if (stop && stop()) return false;
            const long double y = guard.Sample(i, x);
            if (i > 0) signs.Class(previous);
            previous = y;
            if (guard.Jumps()) continue;
            const long double q = Slope(f, x, y);
            const int w = WeightClass(i, n);
            if (y > 0) pos.Add(w, y);
            if (y < 0) neg.Add(w, y);
            const long double arc = std::sqrt(1 + q * q);
            vx.Add(w, kPi * y * y);
            vy.Add(w, kPi * x * x * std::fabs(q));
            len.Add(w, arc);
            surf.Add(w, std::fabs(y) * arc);
            mx.Add(w, y * y);
            my.Add(w, x * y);
        }
        out.AreaOriented = pos.Value(h) + neg.Value(h);
        out.AreaAbsolute = std::fabs(pos.Value(h)) + std::fabs(neg.Value(h));
        out.VolumeX = vx.Value(h);
        out.VolumeY = vy.Value(h);
        out.Length1 = len.Value(h);
        out.Surface = 2 * kPi * surf.Value(h);
        out.MomentX = mx.Value(h) / 2;
        out.MomentY = my.Value(h);
        out.SignChange = signs.Changes();
        out.Pole = guard.PoleFound();
        return true;
    }

    SimpsonSum upper, lower, vxB, vxA, vyFirst, vySecond, len1, len2, mxA, mxB, myA, myB;
    SignTracker signsA, signsB;
    PoleGuard guardA(a, n, h, kZeroForJumps), guardB(b, n, h, kZeroForJumps);
    long double previousA = 0, previousB = 0;
    long double x = x1;
    for (int i = 0; i <= n; ++i) {
        if (i > 0) x += h;
        if (stop && stop()) return false;
        const long double va = guardA.Sample(i, x);
        const long double vb = guardB.Sample(i, x);
        if (i > 0) {
            signsA.Class(previousA);
            signsB.Class(previousB);
        }
        previousA = va;
        previousB = vb;
        if (guardA.Jumps() || guardB.Jumps()) continue;
        const long double qa = Slope(a, x, va);
        const long double qb = Slope(b, x, vb);
        const int w = WeightClass(i, n);
        if (va < vb) upper.Add(w, vb - va);
        if (va > vb) lower.Add(w, va - vb);
        if (std::fabs(vb) > std::fabs(va)) vxB.Add(w, kPi * (vb * vb - va * va));
        if (std::fabs(va) > std::fabs(vb)) vxA.Add(w, kPi * (va * va - vb * vb));
        if (qa < qb) vyFirst.Add(w, kPi * x * x * (qa - qb));
        if (qa > qb) vySecond.Add(w, kPi * x * x * (qb - qa));
        len1.Add(w, std::sqrt(1 + qa * qa));
        len2.Add(w, std::sqrt(1 + qb * qb));
        mxA.Add(w, va * va);
        mxB.Add(w, vb * vb);
        myA.Add(w, x * va);
        myB.Add(w, x * vb);
    }
    out.AreaAbsolute = upper.Value(h) + lower.Value(h);
    out.AreaOriented = lower.Value(h) - upper.Value(h);
    out.VolumeX = vxB.Value(h) + vxA.Value(h);
    out.VolumeY = std::fabs(vyFirst.Value(h)) + std::fabs(vySecond.Value(h));
    out.Length1 = len1.Value(h);
    out.Length2 = len2.Value(h);
    out.MomentX = (mxA.Value(h) - mxB.Value(h)) / 2;
    out.MomentY = myA.Value(h) - myB.Value(h);
    out.SignChange = signsA.Changes() || signsB.Changes();
    out.Pole = guardA.PoleFound() || guardB.PoleFound();
    return true;
}

namespace {

// The solids of rotation of the polar page. The region the radius sweeps
// (whose area A is) is turned about an axis; each point of it runs round a
// circle about the axis, so the solid is given by the half-plane on one side
// of the axis, where the point of direction theta lands at the folded
// direction phi. Where two parts of the region land on the same place (the
// lower half of a circle on the upper half, a range of more than one turn, a
// loop inside the rest of the region) that place counts once: in each folded
// direction the solid reaches out to the longest radius R(phi) of the curve
// there. With phi measured from the axis of rotation,
//   V = 2 pi / 3 * integral of R^3 sin phi dphi,
//   A(x) = 2 pi * integral of R sin phi * sqrt(R^2 + r'^2) dphi,
// the surface the outermost parts of the curve sweep.

// The longest radius of the curve in a folded direction, and the slope r'(w)
// where the curve reaches it.
struct Reach {
    long double Radius = 0, Slope = 0;
};

// The curve point of angle w lies in direction w + m pi for every whole m:
// at radius r(w) for even m, -r(w) for odd m. Of the angles in [w1, w2]
// whose point lies in one of the two directions that fold onto phi, the
// longest radius counts. About the x-axis phi runs over 0..pi and the
// directions are phi and -phi; about the y-axis phi runs over -pi/2..pi/2
// (from the x-axis) and the directions are phi and pi - phi.
Reach LongestRadius(const QString& term, long double w1, long double w2, long double phi, bool aboutX, bool slope) {
    Reach best;
    long double bestW = 0;
    for (const long double theta : {phi, aboutX ? -phi : kPi - phi}) {
        const long double last = std::floor((w2 - theta) / kPi);
        for (long double m = std::ceil((w1 - theta) / kPi); m <= last; ++m) {
            const long double w = theta + m * kPi;
            const long double r = Eval(term, w);
            const long double rho = std::fmod(std::fabs(m), 2.0L) == 1 ? -r : r;
            if (rho > best.Radius) {
                best.Radius = rho;
                bestW = w;
            }
        }
    }
    if (slope && best.Radius > 0) {
        constexpr long double kStep = 1e-4L;
        best.Slope = (Eval(term, bestW + kStep) - Eval(term, bestW - kStep)) / (2 * kStep);
    }
    return best;
}

// The folded direction of the curve direction theta.
long double Folded(long double theta, bool aboutX) {
    return aboutX ? std::fabs(std::remainder(theta, 2 * kPi)) : std::asin(std::sin(theta));
}

struct SolidOfRotation {
    long double Volume = 0, Surface = 0;
};

// The solid about one axis, Simpson's rule over the folded directions with
// n intervals in all. The range is cut where the folded directions of w1 and
// w2 lie: the longest radius jumps there when the range begins or ends within
// a turn, and each piece is summed on its own, its ends taken a hair inside it
// so that a jump counts on the side the piece lies. Returns false when stop()
// asked to end.
bool SolidAbout(bool aboutX, const QString& term, long double w1, long double w2, int n, const IntegrationStop& stop,
                SolidOfRotation& out) {
    const long double from = aboutX ? 0 : -kPi / 2, to = aboutX ? kPi : kPi / 2;
    std::vector<long double> cuts{from, to};
    for (const long double w : {w1, w2})
        for (const long double theta : {w, w + kPi}) {
            const long double phi = Folded(theta, aboutX);
            if (phi > from && phi < to) cuts.push_back(phi);
        }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    constexpr long double kInside = 1e-12L;
    out = {};
    for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
        const long double a = cuts[j], b = cuts[j + 1];
        const int k = std::max(2, 2 * static_cast<int>(std::lround(n * (b - a) / (2 * (to - from)))));
        const long double h = (b - a) / k;
        SimpsonSum volume, surface;
        for (int i = 0; i <= k; ++i) {
            if (stop && stop()) return false;
            const long double phi = i == 0 ? a + kInside : i == k ? b - kInside : a + i * h;
            const Reach reach = LongestRadius(term, w1, w2, phi, aboutX, aboutX);
            const long double r = reach.Radius;
            // The distance of a point from the axis is r sin phi about the
            // x-axis and r cos phi about the y-axis.
            const long double away = aboutX ? std::sin(phi) : std::cos(phi);
            volume.Add(WeightClass(i, k), r * r * r * away);
            surface.Add(WeightClass(i, k), r * away * std::sqrt(r * r + reach.Slope * reach.Slope));
        }
        out.Volume += 2 * kPi / 3 * volume.Value(h);
        out.Surface += 2 * kPi * surface.Value(h);
    }
    return true;
}

}  // namespace

bool IntegratePolar(const QString& term, long double w1, long double w2, int position, const IntegrationStop& stop,
                    PolarIntegrals& out) {
    PrepareEvaluation();
    out = {};
    const QString xTerm = u'(' + term + QStringLiteral(")*COS(X)");
    const QString yTerm = u'(' + term + QStringLiteral(")*SIN(X)");
    const int n = IntegrationIntervals(position);
    const long double h = std::fabs(w2 - w1) / n;
    SimpsonSum area, len;
    PoleGuard guardX(xTerm, n, h, kZeroForJumps), guardY(yTerm, n, h, kZeroForJumps);
    long double w = w1;
    for (int i = 0; i <= n; ++i) {
        if (i > 0) w += h;
        if (stop && stop()) return false;
        const long double x = guardX.Sample(i, w);
        const long double y = guardY.Sample(i, w);
        // x and y pass through zero wherever the curve crosses an axis: only
        // a jump of either drops the sample.
        if (guardX.Jumps() || guardY.Jumps()) continue;
        // The curve's velocity by forward differences, as on the explicit page.
        const long double dx = Slope(xTerm, w, x);
        const long double dy = Slope(yTerm, w, y);
        const int k = WeightClass(i, n);
        area.Add(k, x * x + y * y);
        len.Add(k, std::sqrt(dx * dx + dy * dy));
    }
    out.Area = area.Value(h) / 2;
    out.Length = len.Value(h);
    out.Pole = guardX.PoleFound() || guardY.PoleFound();
    // Across a pole the solids have no size: their lines show OVERFLOW.
    if (out.Pole) return true;
    SolidOfRotation aboutX, aboutY;
    if (!SolidAbout(true, term, w1, w2, n, stop, aboutX) || !SolidAbout(false, term, w1, w2, n, stop, aboutY))
        return false;
    out.VolumeX = aboutX.Volume;
    out.Surface = aboutX.Surface;
    out.VolumeY = aboutY.Volume;
    return true;
}

QStringList ExplicitIntegralLines(const ExplicitIntegrals& result, const QString& x1Text, const QString& x2Text) {
    // Across a pole the integrals grow beyond every bound.
    const ExplicitIntegrals r = result.Pole ? Unbounded(result) : result;
    QStringList lines;
    lines << QStringLiteral(" Integration from x1 = ") + StripBlanks(x1Text) + QStringLiteral("   to   x2 = ") +
                 StripBlanks(x2Text)
          << QString() << Hyphens();
    const QString absCaption = r.TwoFunctions ? QStringLiteral(" Absolute content of the area  A(a): ")
                                              : QStringLiteral(" Absolute content of the area A(a): ");
    const QString absOverflow = r.TwoFunctions ? QStringLiteral(" Absolute content of the area A(a): ")
                                               : QStringLiteral(" Absolute content of the area A(a):");
    const QString oriented = QStringLiteral(" Oriented content of the area A(o): ");
    lines << ValueLine(absCaption, r.AreaAbsolute, kAreaOverflow, absOverflow)
          << ValueLine(oriented, r.AreaOriented, kAreaOverflow, oriented) << Hyphens() << QString()
          << ValueLine(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.VolumeX)
          << ValueLine(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.VolumeY) << QString();
    const QString momentX = QStringLiteral(" First moment of mass M(x): ");
    const QString momentY = QStringLiteral(" First moment of mass M(y): ");
    if (r.TwoFunctions) {
        lines << ValueLine(QStringLiteral(" Length of curve of function f1(x) s1: "), r.Length1)
              << ValueLine(QStringLiteral(" Length of curve of function f2(x) s2: "), r.Length2) << QString()
              << ValueLine(momentX, r.MomentX) << ValueLine(momentY, r.MomentY) << QString();
    } else {
        lines << ValueLine(QStringLiteral(" Length of curve of function s: "), r.Length1) << QString()
              << ValueLine(QStringLiteral(" Surface area of bodies A(x): "), r.Surface) << QString()
              << ValueLine(momentX, r.MomentX) << ValueLine(momentY, r.MomentY) << QString();
    }
    // The centre of mass needs a non-zero oriented area and no sign change.
    if (!r.SignChange && r.AreaOriented != 0) {
        const long double xs = r.Pole ? kUnbounded : r.MomentY / r.AreaOriented;
        const long double ys = r.Pole ? kUnbounded : r.MomentX / r.AreaOriented;
        const QString caption = QStringLiteral(" Centre of mass S : ");
        if (!(std::fabs(xs) < kValueOverflow && std::fabs(ys) < kValueOverflow)) {
            const QString overflow = r.TwoFunctions ? QStringLiteral(" Centre of mass : S") : caption;
            lines << overflow + u'\t' + QStringLiteral("OVERFLOW");
        } else {
            lines << caption + u'\t' + u'(' + Fixed(xs) + u'/' + Fixed(ys) + u')';
        }
    }
    return lines;
}

QStringList PolarIntegralLines(const PolarIntegrals& result, const QString& w1Text, const QString& w2Text) {
    PolarIntegrals r = result;
    if (r.Pole) r.Area = r.VolumeX = r.VolumeY = r.Length = r.Surface = kUnbounded;
    QStringList lines;
    lines << QStringLiteral(" Integration from w1 = ") + StripBlanks(w1Text) + QStringLiteral(" to w2 = ") +
                 StripBlanks(w2Text)
          << QString() << Hyphens() << ValueLine(QStringLiteral(" Area A: "), r.Area) << Hyphens() << QString()
          << ValueLine(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.VolumeX)
          << ValueLine(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.VolumeY) << QString()
          << ValueLine(QStringLiteral(" Length of curve of function s: "), r.Length) << QString()
          << ValueLine(QStringLiteral(" Surface area A(x): "), r.Surface) << QString();
    return lines;
}

QString IntegrationAbortedLine() { return QStringLiteral(" Calculation aborted"); }

}  // namespace kv
