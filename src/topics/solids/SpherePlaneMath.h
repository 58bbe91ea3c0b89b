// A sphere and a plane n . (X - r1) = 0: the foot of the perpendicular from
// the centre, how the plane lies to the sphere with the radius of the
// intersection circle, and the plane of a point with respect to the sphere
// (its tangent plane when the point lies on the sphere, its polar plane
// otherwise).
#pragma once
#include <QString>
#include <array>

namespace kv {

using SpaceTriple = std::array<long double, 3>;

// "a*X+b*Y+c*Z+d= 0" for (P - M) . (X - M) = R squared: each coefficient
// with three decimals (in exponent form beyond ten digits), a "+" before the
// non-negative ones after the first, every piece whole.
QString TangentPlaneEquation(const SpaceTriple& Centre, long double RadiusSquared, const SpaceTriple& P);

enum class PlaneSphereRelation { Cuts, Touches, Misses };

struct SpherePlaneOutcome {
    bool PlaneDefined = false;   // false: the normal vector is zero ("Plane not defined")
    SpaceTriple Foot{};
    QString FootText;            // "(x/y/z)"
    long double Distance = 0;    // of the centre from the plane
    PlaneSphereRelation Relation = PlaneSphereRelation::Misses;
    long double CircleRadius = 0;
    QString CircleText;          // empty unless the plane cuts
    QString StatusText;          // "Plane intersects the sphere", "Plane touches the sphere", ...
};

// A plane whose squared distance
// exceeds R squared only by the rounding of the inputs touches the sphere.
SpherePlaneOutcome RelateSphereAndPlane(const SpaceTriple& Centre, long double RadiusSquared, const SpaceTriple& Normal,
                                        const SpaceTriple& PlanePoint);

// "Tangential" when P lies within 0.001 of the sphere, else "Polar".
QString PointPlaneKind(const SpaceTriple& Centre, long double Radius, const SpaceTriple& P);

// The plane of a point P with respect to the sphere, as the window writes it.
// A point whose offsets from the centre all round to 0 at the equation's three
// decimals is the centre, and no tangent or polar plane belongs to it: the
// equation then gives way to a text that says so, and there is no kind.
struct PointPlane {
    bool Exists = false;
    QString Equation;   // TangentPlaneEquation, or "No polar plane, P is the centre"
    QString Kind;       // PointPlaneKind; empty at the centre
};
PointPlane PlaneOfPoint(const SpaceTriple& Centre, long double RadiusSquared, long double Radius, const SpaceTriple& P);

}  // namespace kv
