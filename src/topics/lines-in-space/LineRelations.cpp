/*
 * Reduces the plane forms to a normal and a point, so that one calculation relates a line to them.
 * Two lines are judged by the cross product k of their directions: its length separates parallel
 * lines from the rest, and its dot product with the vector w between their points separates skew
 * lines from meeting ones. Divisions follow the tests for a zero divisor, and no state is kept
 * between calls.
 */
#include "topics/lines-in-space/LineRelations.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

using L = long double;

L Dot(const Vec3& u, const Vec3& v) {
    return static_cast<L>(u[0]) * v[0] + static_cast<L>(u[1]) * v[1] + static_cast<L>(u[2]) * v[2];
}

L Length(const Vec3& u) { return std::sqrt(Dot(u, u)); }

bool Finite(const Vec3& u) { return std::isfinite(u[0]) && std::isfinite(u[1]) && std::isfinite(u[2]); }

Vec3 Along(const Vec3& p, L t, const Vec3& d) {
    return {static_cast<double>(p[0] + t * d[0]), static_cast<double>(p[1] + t * d[1]),
            static_cast<double>(p[2] + t * d[2])};
}

L Degrees(L radians) { return radians * 180 / std::numbers::pi_v<L>; }

}  // namespace

// The bound is inclusive, so a value of 0 passes even with scale 0. Lines given by the same point
// (w = 0) depend on this: they come out as congruent or intersecting, not as parallel or skew.
bool NearlyZero(long double value, long double scale) { return std::fabs(value) <= kRelationTolerance * scale; }

Vec3 Cross(const Vec3& u, const Vec3& v) {
    return {static_cast<double>(static_cast<L>(u[1]) * v[2] - static_cast<L>(u[2]) * v[1]),
            static_cast<double>(static_cast<L>(u[2]) * v[0] - static_cast<L>(u[0]) * v[2]),
            static_cast<double>(static_cast<L>(u[0]) * v[1] - static_cast<L>(u[1]) * v[0])};
}

Vec3 Difference(const Vec3& p, const Vec3& q) { return {p[0] - q[0], p[1] - q[1], p[2] - q[2]}; }

PlaneNormalPoint PointDirectionPlane(const Vec3& P, const Vec3& u, const Vec3& v) { return {Cross(u, v), P}; }

PlaneNormalPoint ThreePointPlane(const Vec3& A, const Vec3& B, const Vec3& C) {
    return {Cross(Difference(B, A), Difference(C, A)), A};
}

PlaneNormalPoint NormalFormPlane(const Vec3& P, const Vec3& n) { return {n, P}; }

bool CoordinateFormOnSecondCoefficient(double A, double C) { return A == 0 && C == 0; }

// The pivots are tried in the order A, C, B, so the last form is reached only with A = C = 0. For
// 2y = 6 it gives the normal (0, -1, 0) and the point (0, 3, 0); the reversed normal changes no
// result, since RelateLineToPlane takes absolute values or a quotient in which the sign cancels.
std::optional<PlaneNormalPoint> CoordinateFormPlane(double A, double B, double C, double D) {
    if (A != 0) return PlaneNormalPoint{{1, B / A, C / A}, {D / A, 0, 0}};
    if (C != 0) return PlaneNormalPoint{{A / C, B / C, 1}, {0, 0, D / C}};
    if (B != 0) return PlaneNormalPoint{{-A / B, -1, -C / B}, {0, D / B, 0}};
    return std::nullopt;
}

std::optional<LinePlaneOutcome> RelateLineToPlane(const PlaneNormalPoint& plane, const Vec3& r1, const Vec3& a,
                                                  double parallelBand) {
    const Vec3& n = plane.Normal;
    if (!Finite(n) || !Finite(plane.Point) || !Finite(r1) || !Finite(a)) return std::nullopt;
    const L ln = Length(n), la = Length(a);
    if (ln == 0 || la == 0) return std::nullopt;
    const L s = Dot(n, a);
    LinePlaneOutcome out;
    const Vec3 toPlane = Difference(plane.Point, r1);
    // With the default band 0 the second test can't hold, and the relative tolerance alone
    // decides.
    if (NearlyZero(s, ln * la) || std::fabs(s) < parallelBand) {
        out.Parallel = true;
        out.Distance = static_cast<double>(std::fabs(Dot(n, toPlane)) / ln);
        return out;
    }
    // For z = 2 and the line from the origin along (1, 0, 1), s = 1 and lambda = 2, so the point
    // is (2, 0, 2) and the angle asin(1/sqrt 2) = 45 degrees.
    const L lambda = Dot(n, toPlane) / s;
    out.Point = Along(r1, lambda, a);
    // Rounding can lift the quotient just above 1 for a line along the normal, and asin would then
    // give NaN.
    const L q = std::fmin(1.0L, std::fabs(s) / (la * ln));
    out.AngleDegrees = static_cast<double>(Degrees(std::asin(q)));
    if (!Finite(out.Point)) return std::nullopt;
    return out;
}

std::optional<LineLineOutcome> RelateLineToLine(const Vec3& A, const Vec3& a, const Vec3& P1, const Vec3& b) {
    if (!Finite(A) || !Finite(a) || !Finite(P1) || !Finite(b)) return std::nullopt;
    const L la = Length(a), lb = Length(b);
    if (la == 0 || lb == 0) return std::nullopt;
    const Vec3 w = Difference(P1, A);
    const L lw = Length(w);
    const Vec3 k = Cross(a, b);
    const L K = Length(k);
    LineLineOutcome out;
    if (NearlyZero(K, la * lb)) {
        // |a x w| / |a| is the distance of P1 from the first line, so a value near 0 means that
        // the parallel lines coincide.
        const L c = Length(Cross(a, w));
        if (NearlyZero(c, la * lw)) {
            out.Position = LinePosition::Congruent;
            out.Distance = 0;
        } else {
            out.Position = LinePosition::Parallel;
            out.Distance = static_cast<double>(c / la);
        }
        return out;
    }
    // With a = (1, 0, 0), b = (0, 1, 0) and w = (0, 0, 3), k is (0, 0, 1) and R = 3, so the lines
    // are skew at distance 3.
    const L R = Dot(w, k);
    if (!NearlyZero(R, K * lw)) {
        out.Position = LinePosition::Skew;
        out.Distance = static_cast<double>(std::fabs(R) / K);
        return out;
    }
    out.Position = LinePosition::Intersecting;
    // The point of the first line nearest to the second: t = ((w x b) . (a x b)) / |a x b|^2.
    const L t = Dot(Cross(w, b), k) / (K * K);
    out.Point = Along(A, t, a);
    // The sign of the dot product is kept, so opposed directions give an angle above 90 degrees.
    L q = Dot(a, b) / (la * lb);
    q = std::fmax(-1.0L, std::fmin(1.0L, q));
    out.AngleDegrees = static_cast<double>(Degrees(std::acos(q)));
    if (!Finite(out.Point)) return std::nullopt;
    return out;
}

std::optional<std::array<Vec3, 2>> CommonPerpendicularFeet(const Vec3& A, const Vec3& a, const Vec3& P1,
                                                          const Vec3& b) {
    if (!Finite(A) || !Finite(a) || !Finite(P1) || !Finite(b)) return std::nullopt;
    const Vec3 k = Cross(a, b);
    const L K2 = Dot(k, k);
    // A zero direction ends here too, as both sides of the tolerance test are then 0.
    if (NearlyZero(std::sqrt(K2), Length(a) * Length(b)) || K2 == 0) return std::nullopt;
    const Vec3 w = Difference(P1, A);
    const L t = Dot(Cross(w, b), k) / K2;   // on the first line
    const L s = Dot(Cross(w, a), k) / K2;   // on the second line
    return std::array<Vec3, 2>{Along(A, t, a), Along(P1, s, b)};
}

}  // namespace kv
