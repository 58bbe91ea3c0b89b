// How two straight lines in space lie to each other: identical, parallel,
// skew or meeting, with their distance, their point of intersection and
// angle, and the common perpendicular. Widget-free: values in, outcome out.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace kv {

using Vec3 = std::array<double, 3>;

enum class LineRelation : std::uint8_t { Identical, Parallel, Skew, Intersecting };

// The relation of the lines P + s u and Q + t v is decided with this
// tolerance, relative to the size of the input, instead of exact zeros: the
// values typed in steps of 0.1 are not exact binary numbers, and their
// products leave remainders of about 1e-16 where the exact value is 0.
// The directions are parallel when |u x v| <= tol |u| |v| (the sine of their
// angle is below tol); a distance counts as 0 when it is below tol times the
// size of the scene, max(1, |P|, |Q|, |u|, |v|).
inline constexpr double kLineRelationTolerance = 1e-9;

struct LinePairOutcome {
    LineRelation Relation = LineRelation::Skew;
    double Distance = 0;        // 0 for meeting and identical lines
    Vec3 Intersection{};        // the common point of meeting lines
    double AngleDegrees = 0;    // the angle of the directions, 0 to 180, for meeting lines
    // Feet of the common perpendicular on the first and on the second line
    // (skew and meeting lines; both the common point when the lines meet).
    Vec3 FootFirst{}, FootSecond{};
};

// The first line P + s u, the second Q + t v; u and v are not zero.
LinePairOutcome RelateLines(const Vec3& P, const Vec3& u, const Vec3& Q, const Vec3& v);

// The point of the line A + s e nearest to the line B + t f, for lines known
// to meet (where it is their common point); nothing for parallel directions.
std::optional<Vec3> IntersectSpaceLines(const Vec3& A, const Vec3& e, const Vec3& B, const Vec3& f);

}  // namespace kv
