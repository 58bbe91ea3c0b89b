// The distance of a point from a plane in space, for the four ways a plane
// window enters its plane, and what the point distance scene hands to the 3D
// window for it (the point and the normal the plane is cut with, the half
// edge of the view cube).
#pragma once
#include <array>
#include <initializer_list>

#include "topics/lines-in-space/PointLineDistance.h"

namespace kv {

// How the plane window enters its plane; the values are in edit order:
// point-direction r1, a, b; three points P1, P2, P3; normal form r1 (Ed_1..3)
// and n (Ed_4..6); coordinate form a, b, c, d of a*x + b*y + c*z = d.
enum class PlaneEntry { PointDirection, ThreePoints, Normal, Coordinate };

struct PlaneValues {
    PlaneEntry Entry = PlaneEntry::PointDirection;
    std::array<double, 9> V{};
};

struct PointPlaneOutcome {
    bool Valid = false;    // the plane has a normal and every value is finite
    double Distance = 0;   // never negative
    SpacePoint Foot{};     // the foot of the perpendicular from P
};

// The distance of P from the plane, from the plane's own normal: the
// three-point form uses (P2 - P1) x (P3 - P1) as it stands.
PointPlaneOutcome PointFromPlane(const PlaneValues& plane, const SpacePoint& P);

// The half edge of a point distance scene: trunc(|M + 1|) + 1 of the largest
// value M, a value replacing it only when strictly greater.
double SceneExtentOf(std::initializer_list<double> values);

// The scene of a point and a plane: the point and the normal given to the
// cube cut, and the half edge of the cube around the plane and P.
struct PointPlaneSceneValues {
    SpacePoint Normal{};
    SpacePoint Point{};
    double Extent = 0;
};

// The three-point form takes its normal again with P1.x raised by 1e-7 when
// the components of (P2 - P1) x (P3 - P1) sum to exactly 0 (the point stays
// P1); the coordinate form takes its point and normal from a, else c, else b.
// The half edge is floor of the largest collected magnitude, plus 2.
PointPlaneSceneValues PointPlaneSceneOf(const PlaneValues& plane, const SpacePoint& P);

}  // namespace kv
