// The distance of a point from a straight line in space and the foot of the
// perpendicular from the point to the line.
#pragma once
#include <array>

namespace kv {

using SpacePoint = std::array<double, 3>;

struct PointLineOutcome {
    bool Valid = false;     // the line has a direction and every value is finite
    double Distance = 0;    // never negative; exactly 0 for a point on the line
    SpacePoint Foot{};      // the foot of the perpendicular; P itself on the line
    bool OnLine = false;
};

// A point counts as lying on the line when its computed distance is at most
// kOnLineTolerance * S * (1 + |P - A| / |u|), S the largest absolute
// coordinate of A, A + u and P (at least 1): decimal inputs such as 0.1 are
// not exact in binary, and this bounds (with a wide margin) what their
// rounding carries into the distance, while every distance the window can
// show (three decimals) lies far above it.
inline constexpr double kOnLineTolerance = 1e-12;

// The line through A with direction u; P the point.
PointLineOutcome PointFromLine(const SpacePoint& A, const SpacePoint& u, const SpacePoint& P);
// The line through P1 and P2.
PointLineOutcome PointFromLineThrough(const SpacePoint& P1, const SpacePoint& P2, const SpacePoint& P);

}  // namespace kv
