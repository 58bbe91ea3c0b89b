/*
 * Computes the distance and foot of a point on a plane, and separately the point, normal and cube
 * size from which the plane is drawn. PointFromPlane reduces each entry form to a point and a
 * normal in long double, then projects, and reports unusable input through Valid.
 * PointPlaneSceneOf works in double with its own choice of normal, so its normal can differ in
 * length and sign from the one used for the distance. Neither function touches shared state.
 */
#include "topics/lines-in-space/PointPlaneDistance.h"

#include <cmath>
#include <initializer_list>

namespace kv {

namespace {

using Ext = long double;
using ExtPoint = std::array<Ext, 3>;

ExtPoint Cross(const ExtPoint& u, const ExtPoint& w) {
    return {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
}

// The arguments are the offsets of each point's x in the edit order, so (v, 3, 0) gives P2 - P1.
// Widening the first operand makes the subtraction itself run in long double.
ExtPoint Difference(const std::array<double, 9>& v, int to, int from) {
    return {Ext(v[to]) - v[from], Ext(v[to + 1]) - v[from + 1], Ext(v[to + 2]) - v[from + 2]};
}

// A point A of the plane and a normal n, both as entered.
void PointAndNormal(const PlaneValues& plane, ExtPoint& A, ExtPoint& n) {
    const std::array<double, 9>& v = plane.V;
    switch (plane.Entry) {
    case PlaneEntry::PointDirection:
        A = {v[0], v[1], v[2]};
        n = Cross({v[3], v[4], v[5]}, {v[6], v[7], v[8]});
        return;
    case PlaneEntry::ThreePoints:
        A = {v[0], v[1], v[2]};
        n = Cross(Difference(v, 3, 0), Difference(v, 6, 0));
        return;
    case PlaneEntry::Normal:
        A = {v[0], v[1], v[2]};
        n = {v[3], v[4], v[5]};
        return;
    case PlaneEntry::Coordinate: {
        // The plane a*x + b*y + c*z = d through the point nearest the origin.
        n = {v[0], v[1], v[2]};
        const Ext q = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
        // For 2z = 6, q is 4 and t is 1.5, which gives A = (0, 0, 3). With a, b and c all zero, t
        // stays 0 and PointFromPlane rejects the zero normal.
        const Ext t = q > 0 ? Ext(v[3]) / q : 0;
        A = {t * n[0], t * n[1], t * n[2]};
        return;
    }
    }
}

bool Finite(const ExtPoint& p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

}  // namespace

double SceneExtentOf(std::initializer_list<double> values) {
    double largest = 0;
    bool first = true;
    for (double v : values) {
        // The first value counts even when negative, so 0 is no lower limit: {-5, -7} gives |-5 +
        // 1| + 1 = 5. An empty list gives 2.
        if (first || v > largest) largest = v;
        first = false;
    }
    return std::trunc(std::fabs(largest + 1)) + 1;
}

PointPlaneOutcome PointFromPlane(const PlaneValues& plane, const SpacePoint& P) {
    PointPlaneOutcome out;
    for (double x : plane.V)
        if (!std::isfinite(x)) return out;
    if (!std::isfinite(P[0]) || !std::isfinite(P[1]) || !std::isfinite(P[2])) return out;
    ExtPoint A{}, n{};
    PointAndNormal(plane, A, n);
    const Ext nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    // Written as a negated comparison so that NaN fails too. A zero normal, from parallel
    // directions or collinear points, ends here before the divisions below.
    if (!(nn > 0) || !std::isfinite(nn) || !Finite(A)) return out;
    // Signed: n . (A - P) / |n|^2 carries P along n onto the plane.
    const Ext s = (n[0] * (A[0] - P[0]) + n[1] * (A[1] - P[1]) + n[2] * (A[2] - P[2]));
    // For 2z = 6 and P = (1, 1, 1), s is 4 and nn is 4: the distance is 4 / 2 = 2, t is 1 and the
    // foot is (1, 1, 3).
    const Ext distance = std::fabs(s) / std::sqrt(nn);
    const Ext t = s / nn;
    const ExtPoint foot{P[0] + t * n[0], P[1] + t * n[1], P[2] + t * n[2]};
    if (!std::isfinite(distance) || !Finite(foot)) return out;
    out.Valid = true;
    out.Distance = static_cast<double>(distance);
    out.Foot = {static_cast<double>(foot[0]), static_cast<double>(foot[1]), static_cast<double>(foot[2])};
    return out;
}

// Makes no finiteness check and has no failure result, unlike PointFromPlane.
PointPlaneSceneValues PointPlaneSceneOf(const PlaneValues& plane, const SpacePoint& P) {
    const std::array<double, 9>& v = plane.V;
    const double px = std::fabs(P[0]), py = std::fabs(P[1]), pz = std::fabs(P[2]);
    PointPlaneSceneValues out;
    switch (plane.Entry) {
    case PlaneEntry::PointDirection: {
        // The tips r1 + a and r1 + b, whose coordinates size the cube together with those of P.
        const double a[] = {v[0] + v[3], v[1] + v[4], v[2] + v[5]}, b[] = {v[0] + v[6], v[1] + v[7], v[2] + v[8]};
        out.Extent = SceneExtentOf({std::fabs(a[0]), std::fabs(a[1]), std::fabs(a[2]), std::fabs(b[0]), std::fabs(b[1]),
                               std::fabs(b[2]), px, py, pz});
        out.Normal = {v[4] * v[8] - v[5] * v[7], v[5] * v[6] - v[3] * v[8], v[3] * v[7] - v[4] * v[6]};
        out.Point = {v[0], v[1], v[2]};
        break;
    }
    case PlaneEntry::ThreePoints: {
        // The sum of the three magnitudes on an axis is at least as large as each of them, so the
        // cube reaches beyond all three points.
        out.Extent = SceneExtentOf({std::fabs(v[0]) + std::fabs(v[3]) + std::fabs(v[6]),
                               std::fabs(v[1]) + std::fabs(v[4]) + std::fabs(v[7]),
                               std::fabs(v[2]) + std::fabs(v[5]) + std::fabs(v[8]), px, py, pz});
        auto normal = [&v](double x1) -> SpacePoint {
            const double u[] = {v[3] - x1, v[4] - v[1], v[5] - v[2]}, w[] = {v[6] - x1, v[7] - v[1], v[8] - v[2]};
            return {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        };
        out.Normal = normal(v[0]);
        // The sum can be 0 for a nonzero normal as well: (0, 0, 0), (1, 1, 0), (0, 0, 1) give (1,
        // -1, 0), which is taken again as about (1, -0.9999999, 0.0000001).
        if (out.Normal[0] + out.Normal[1] + out.Normal[2] == 0) out.Normal = normal(v[0] + 1e-7);
        out.Point = {v[0], v[1], v[2]};
        break;
    }
    case PlaneEntry::Normal:
        out.Extent = SceneExtentOf({std::fabs(v[0]) + std::fabs(v[3]), std::fabs(v[1]) + std::fabs(v[4]),
                               std::fabs(v[2]) + std::fabs(v[5]), std::fabs(v[3]) + px, std::fabs(v[4]) + py,
                               std::fabs(v[5]) + pz});
        out.Normal = {v[3], v[4], v[5]};
        out.Point = {v[0], v[1], v[2]};
        break;
    case PlaneEntry::Coordinate: {
        const double a = v[0], b = v[1], c = v[2], d = v[3];
        // Uses an axis intercept as the point and divides the normal by the same coefficient,
        // which must therefore be nonzero. For 2x + 4y + 6z = 8 the point is (4, 0, 0) and the
        // normal (1, 2, 3).
        if (a != 0) {
            out.Point = {d / a, 0, 0};
            out.Normal = {1, b / a, c / a};
        } else if (c != 0) {
            out.Point = {0, 0, d / c};
            out.Normal = {a / c, b / c, 1};
        } else if (b != 0) {
            // Here a and c are both 0, so the normal is just -1 along y. If b is 0 too, point and
            // normal keep their zeros.
            out.Point = {0, d / b, 0};
            out.Normal = {-a / b, -1, -c / b};
        }
        const SpacePoint& n = out.Normal;
        const SpacePoint& q = out.Point;
        // Continuing that example with a P near the origin, the largest entry is 2 * 4 = 8, so the
        // half edge is 10.
        out.Extent = SceneExtentOf({std::fabs(n[0]) + std::fabs(q[0]), std::fabs(n[1]) + std::fabs(q[1]),
                               std::fabs(n[2]) + std::fabs(q[2]), 2 * std::fabs(q[0]), 2 * std::fabs(q[1]),
                               2 * std::fabs(q[2]), px, py, pz});
        break;
    }
    }
    return out;
}

}  // namespace kv
