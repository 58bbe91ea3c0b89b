/*
 * Computes distance and foot from the cross and dot products of the direction u and the vector w
 * from A to P. The two-point form only builds u and passes it on, so both share the same checks
 * and tolerance.
 */
#include "topics/lines-in-space/PointLineDistance.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

using Ext = long double;

bool Finite(const SpacePoint& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

}  // namespace

PointLineOutcome PointFromLine(const SpacePoint& A, const SpacePoint& u, const SpacePoint& P) {
    PointLineOutcome out;
    if (!Finite(A) || !Finite(u) || !Finite(P)) return out;
    const Ext ux = u[0], uy = u[1], uz = u[2];
    const Ext wx = Ext(P[0]) - A[0], wy = Ext(P[1]) - A[1], wz = Ext(P[2]) - A[2];
    const Ext uu = ux * ux + uy * uy + uz * uz;
    // Written as a negation so that NaN is rejected too; a zero direction and an overflowed square
    // also leave the outcome invalid.
    if (!(uu > 0) || !std::isfinite(uu)) return out;
    const Ext cx = uy * wz - uz * wy, cy = uz * wx - ux * wz, cz = ux * wy - uy * wx;
    const Ext lengthU = std::sqrt(uu);
    // For A = (0, 0, 0), u = (2, 0, 0) and P = (3, 4, 0) the cross product is (0, 0, 8), so the
    // distance is 8 / 2 = 4; below, t = 6 / 4 = 1.5 and the foot is (3, 0, 0).
    const Ext distance = std::sqrt(cx * cx + cy * cy + cz * cz) / lengthU;
    const Ext lengthW = std::sqrt(wx * wx + wy * wy + wz * wz);
    const Ext t = (ux * wx + uy * wy + uz * wz) / uu;
    const SpacePoint foot{static_cast<double>(A[0] + t * ux), static_cast<double>(A[1] + t * uy),
                          static_cast<double>(A[2] + t * uz)};
    if (!std::isfinite(distance) || !Finite(foot)) return out;

    double scale = 1;
    for (int k = 0; k < 3; ++k)
        scale = std::max({scale, std::fabs(A[k]), std::fabs(A[k] + u[k]), std::fabs(P[k])});
    const Ext tolerance = kOnLineTolerance * scale * (1 + lengthW / lengthU);

    out.Valid = true;
    out.OnLine = distance <= tolerance;
    out.Distance = out.OnLine ? 0.0 : static_cast<double>(distance);
    out.Foot = out.OnLine ? P : foot;
    return out;
}

PointLineOutcome PointFromLineThrough(const SpacePoint& P1, const SpacePoint& P2, const SpacePoint& P) {
    // Equal points give a zero direction and so an invalid outcome.
    return PointFromLine(P1, {P2[0] - P1[0], P2[1] - P1[1], P2[2] - P1[2]}, P);
}

}  // namespace kv
