// A straight line beside a plane or beside a second straight line: the
// plane's normal and point from its four input forms, the distance of a
// parallel line, the intersection point and angle, and the position of two
// lines with their distance, point and angle. Widget-free.
#pragma once
#include <array>
#include <optional>

namespace kv {

using Vec3 = std::array<double, 3>;

// Every relation is decided against rounding with this bound, taken relative
// to the sizes of the vectors that enter the test: a dot or triple product
// counts as 0 when it is at most kRelationTolerance times the product of the
// lengths involved (the sine of the angle between them is below 1e-12). Input
// in steps of 0.1 is not exact in binary, so an exact comparison with 0
// misjudges lines that are parallel, meet or coincide.
inline constexpr double kRelationTolerance = 1e-12;

// |value| <= kRelationTolerance * scale.
bool NearlyZero(long double value, long double scale);

struct PlaneNormalPoint {
    Vec3 Normal{};
    Vec3 Point{};
};

Vec3 Cross(const Vec3& u, const Vec3& v);

// X = P + l*u + m*v: n = u x v.
PlaneNormalPoint PointDirectionPlane(const Vec3& P, const Vec3& u, const Vec3& v);
// Through A, B, C: n = (B - A) x (C - A), the point A.
PlaneNormalPoint ThreePointPlane(const Vec3& A, const Vec3& B, const Vec3& C);
// n . (X - P) = 0.
PlaneNormalPoint NormalFormPlane(const Vec3& P, const Vec3& n);
// A*x + B*y + C*z = D by the first pivot A, C, B that is not 0:
// (1, B/A, C/A) and (D/A, 0, 0); (A/C, B/C, 1) and (0, 0, D/C);
// (-A/B, -1, -C/B) and (0, D/B, 0). Nothing when A = B = C = 0.
std::optional<PlaneNormalPoint> CoordinateFormPlane(double A, double B, double C, double D);
// Whether the coordinate form falls to its third pivot (A = C = 0).
bool CoordinateFormOnSecondCoefficient(double A, double C);

// A line r1 + l*a beside a plane.
struct LinePlaneOutcome {
    bool Parallel = false;   // a is perpendicular to the normal (within the tolerance)
    double Distance = 0;     // parallel: the distance of the line from the plane
    Vec3 Point{};            // not parallel: the intersection point
    double AngleDegrees = 0; // not parallel: the angle between line and plane, 0..90
};

// The distance of a line from a plane in coordinate form takes a line as
// parallel while |n . a| < 0.01, its normal scaled by the pivot so that one
// component is 1 or -1: a line that meets the plane only far away still gets
// its distance.
inline constexpr double kCoordinateFormParallelBand = 0.01;

// Nothing for a zero normal or direction, or a value that is not finite. The
// line also counts as parallel when |n . a| < parallelBand.
std::optional<LinePlaneOutcome> RelateLineToPlane(const PlaneNormalPoint& plane, const Vec3& r1, const Vec3& a,
                                                  double parallelBand = 0);

enum class LinePosition { Congruent, Parallel, Skew, Intersecting };

// The first line A + t*a and the second line P1 + s*b.
struct LineLineOutcome {
    LinePosition Position = LinePosition::Skew;
    double Distance = 0;      // congruent 0, parallel and skew the distance
    Vec3 Point{};             // intersecting: the intersection point
    double AngleDegrees = 0;  // intersecting: the angle of the directions, 0..180
};

// Nothing for a zero direction or a value that is not finite.
std::optional<LineLineOutcome> RelateLineToLine(const Vec3& A, const Vec3& a, const Vec3& P1, const Vec3& b);

// The feet of the common perpendicular of A + t*a and P1 + s*b: on the first
// line, then on the second; nothing for parallel lines.
std::optional<std::array<Vec3, 2>> CommonPerpendicularFeet(const Vec3& A, const Vec3& a, const Vec3& P1, const Vec3& b);

Vec3 Difference(const Vec3& p, const Vec3& q);   // p - q

}  // namespace kv
