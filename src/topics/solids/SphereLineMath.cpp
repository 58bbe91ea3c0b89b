/*
 * Puts the line p + t a into the sphere equation and solves the quadratic for t.
 * IntersectSphereLine starts from an outcome without a cut and with zero points, and fills in
 * points, chord and texts only once the discriminant proves usable. Its early returns therefore
 * hand back a complete "no cut" outcome.
 */
#include "topics/solids/SphereLineMath.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

double Dot(const SpaceVector& u, const SpaceVector& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

QString F(double v) { return FormatResultNumber(true, v); }

QString PointText(const char* name, const SpaceVector& s) {
    return QLatin1String(name) + QStringLiteral(" (") + F(s[0]) + QStringLiteral(" / ") + F(s[1]) +
           QStringLiteral(" / ") + F(s[2]) + QStringLiteral(")");
}

QString Fixed5(double v) { return FloatToStrF(v, ffFixed, 10, 5); }

}  // namespace

SphereLineOutcome IntersectSphereLine(const SpaceVector& M, double V, const SpaceVector& p, const SpaceVector& a) {
    SphereLineOutcome out;
    const SpaceVector w = {p[0] - M[0], p[1] - M[1], p[2] - M[2]};
    const double D = Dot(a, a);
    // Written as negated comparisons so that NaN is turned away too.
    if (!(V >= 0) || !(D > 0) || !std::isfinite(V) || !std::isfinite(D)) return out;
    const double r = std::sqrt(V);
    // Half the linear coefficient, so t = -halfBeta ± sqrt(halfBeta² - gamma). For M (1, -3, -1),
    // V = 5, p (1, 1, 1) and a (0, 1, 1): halfBeta = 3, gamma = 7.5, the discriminant is 1.5 and
    // the chord about 3.464.
    const double halfBeta = Dot(w, a) / D;
    const double gamma = (Dot(w, w) - r * r) / D;
    double disc = halfBeta * halfBeta - gamma;
    // The terms whose difference the discriminant is: below their rounding
    // error a negative value is a touching line, not a missing one.
    const double scale = halfBeta * halfBeta + std::fabs(Dot(w, w) / D) + std::fabs(r * r / D);
    if (disc < 0 && -disc <= 1e-12 * scale) disc = 0;
    if (!(disc >= 0) || !std::isfinite(disc)) {
        out.Touches = true;   // both points are 0: only the message stays
        return out;
    }
    const double root = std::sqrt(disc);
    // root is not negative, so t1 is the larger parameter and First lies further along a.
    const double t1 = -halfBeta + root, t2 = -halfBeta - root;
    for (int k = 0; k < 3; ++k) {
        out.First[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k)] + t1 * a[static_cast<std::size_t>(k)];
        out.Second[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k)] + t2 * a[static_cast<std::size_t>(k)];
    }
    const SpaceVector d = {out.First[0] - out.Second[0], out.First[1] - out.Second[1], out.First[2] - out.Second[2]};
    out.Chord = std::sqrt(Dot(d, d));
    out.Cut = true;
    out.FirstText = PointText("IP1", out.First);
    out.SecondText = PointText("IP2", out.Second);
    out.ChordText = F(out.Chord);
    out.Touches = true;
    for (std::size_t k = 0; k < 3; ++k) out.Touches = out.Touches && Fixed5(out.First[k]) == Fixed5(out.Second[k]);
    return out;
}

}  // namespace kv
