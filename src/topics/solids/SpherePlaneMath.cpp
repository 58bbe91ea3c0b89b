#include "topics/solids/SpherePlaneMath.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

long double Dot(const SpaceTriple& u, const SpaceTriple& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

SpaceTriple Minus(const SpaceTriple& u, const SpaceTriple& v) { return {u[0] - v[0], u[1] - v[1], u[2] - v[2]}; }

QString Fixed3(long double v) { return FloatToStrF(v, ffFixed, 10, 3); }

// A term of the equation; after the first one a term that does not show a
// minus gets a plus (also a value just below zero that shows as 0.000). The
// term stands whole, however many digits or whatever exponent its number
// has: cut to a fixed length it would lose its variable or its exponent.
QString Piece(long double v, const char* tail, bool sign) {
    const QString number = Fixed3(v);
    return (sign && !number.startsWith(QLatin1Char('-')) ? QStringLiteral("+") : QString()) + number +
           QLatin1String(tail);
}

}  // namespace

QString TangentPlaneEquation(const SpaceTriple& M, long double R2, const SpaceTriple& P) {
    const SpaceTriple n = Minus(P, M);
    const long double k = n[0] * -M[0] + n[1] * -M[1] + n[2] * -M[2];
    const long double d = -(R2 - k);
    return Piece(n[0], "*X", false) + Piece(n[1], "*Y", true) + Piece(n[2], "*Z", true) + Piece(d, "", true) +
           QStringLiteral("= 0");
}

SpherePlaneOutcome RelateSphereAndPlane(const SpaceTriple& M, long double R2, const SpaceTriple& n,
                                        const SpaceTriple& r1) {
    SpherePlaneOutcome out;
    const long double nn = Dot(n, n);
    if (!(nn > 0) || !std::isfinite(nn)) return out;
    out.PlaneDefined = true;
    const long double lambda = Dot(Minus(r1, M), n) / nn;
    out.Foot = {M[0] + lambda * n[0], M[1] + lambda * n[1], M[2] + lambda * n[2]};
    out.FootText = QStringLiteral("(") + FormatResultNumber(true, out.Foot[0]) + QLatin1Char('/') +
                   FormatResultNumber(true, out.Foot[1]) + QLatin1Char('/') + FormatResultNumber(true, out.Foot[2]) +
                   QLatin1Char(')');
    const SpaceTriple mf = Minus(M, out.Foot);
    const long double d2 = Dot(mf, mf);
    out.Distance = std::sqrt(d2);
    long double rest = R2 - d2;
    // Below the rounding of the two squares a negative rest is a touching plane.
    if (rest < 0 && -rest <= 1e-13L * std::max(std::fabs(R2), d2)) rest = 0;
    if (!(rest >= 0)) {
        out.Relation = PlaneSphereRelation::Misses;
        out.StatusText = QStringLiteral("Plane does not cut the sphere");
        return out;
    }
    out.CircleRadius = std::sqrt(rest);
    if (std::fabs(out.CircleRadius) <= 0.0001L) {
        out.Relation = PlaneSphereRelation::Touches;
        out.StatusText = QStringLiteral("Plane touches the sphere");
    } else {
        out.Relation = PlaneSphereRelation::Cuts;
        out.CircleText = FormatResultNumber(true, out.CircleRadius);
        out.StatusText = QStringLiteral("Plane intersects the sphere");
    }
    return out;
}

QString PointPlaneKind(const SpaceTriple& M, long double R, const SpaceTriple& P) {
    const SpaceTriple mp = Minus(P, M);
    const double dP = static_cast<double>(std::sqrt(Dot(mp, mp)));
    return R - 0.001L <= dP && dP <= R + 0.001L ? QStringLiteral("Tangential") : QStringLiteral("Polar");
}

PointPlane PlaneOfPoint(const SpaceTriple& M, long double R2, long double R, const SpaceTriple& P) {
    PointPlane out;
    const SpaceTriple mp = Minus(P, M);
    // (P - M) . (X - M) = R squared has no plane when P - M is the zero vector;
    // below half the last decimal the equation would show it as one.
    if (std::fabs(mp[0]) < 0.0005L && std::fabs(mp[1]) < 0.0005L && std::fabs(mp[2]) < 0.0005L) {
        out.Equation = QStringLiteral("No polar plane, P is the centre");
        return out;
    }
    out.Exists = true;
    out.Equation = TangentPlaneEquation(M, R2, P);
    out.Kind = PointPlaneKind(M, R, P);
    return out;
}

}  // namespace kv
