// The relation of two lines from the cross product n = u x v of their
// directions and w = Q - P: the distance of parallel lines is |u x w| / |u|,
// that of the others |u . (v x w)| / |n|; the feet of the common
// perpendicular are P + s u and Q + t v with s = (w x v) . n / |n|^2 and
// t = (w x u) . n / |n|^2.
#include "topics/space-parts/LinePairMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace {

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Along(const Vec3& p, double s, const Vec3& d) { return {p[0] + s * d[0], p[1] + s * d[1], p[2] + s * d[2]}; }

}  // namespace

LinePairOutcome RelateLines(const Vec3& P, const Vec3& u, const Vec3& Q, const Vec3& v) {
    LinePairOutcome out;
    const double lu = Length(u), lv = Length(v);
    const double size = std::max({1.0, Length(P), Length(Q), lu, lv});
    const double zeroLength = kLineRelationTolerance * size;
    const Vec3 w = Minus(Q, P);
    const Vec3 n = Cross(u, v);
    const double ln = Length(n);
    if (ln <= kLineRelationTolerance * lu * lv) {
        // The distance of Q from the first line.
        const double d = Length(Cross(u, w)) / lu;
        out.Relation = d <= zeroLength ? LineRelation::Identical : LineRelation::Parallel;
        out.Distance = out.Relation == LineRelation::Identical ? 0 : d;
        return out;
    }
    const double nn = ln * ln;
    const double s = Dot(Cross(w, v), n) / nn;
    const double t = Dot(Cross(w, u), n) / nn;
    out.FootFirst = Along(P, s, u);
    out.FootSecond = Along(Q, t, v);
    const double d = std::fabs(Dot(u, Cross(v, w))) / ln;
    if (d > zeroLength) {
        out.Relation = LineRelation::Skew;
        out.Distance = d;
        return out;
    }
    out.Relation = LineRelation::Intersecting;
    // The two feet differ by rounding only; their mean is the common point.
    for (int k = 0; k < 3; ++k) out.Intersection[k] = (out.FootFirst[k] + out.FootSecond[k]) / 2;
    out.FootFirst = out.FootSecond = out.Intersection;
    const double c = std::clamp(Dot(u, v) / (lu * lv), -1.0, 1.0);
    out.AngleDegrees = std::acos(c) * 180 / std::numbers::pi;
    return out;
}

std::optional<Vec3> IntersectSpaceLines(const Vec3& A, const Vec3& e, const Vec3& B, const Vec3& f) {
    const Vec3 n = Cross(e, f);
    const double nn = Dot(n, n);
    if (!(Length(n) > kLineRelationTolerance * Length(e) * Length(f))) return std::nullopt;
    return Along(A, Dot(Cross(Minus(B, A), f), n) / nn, e);
}

}  // namespace kv
