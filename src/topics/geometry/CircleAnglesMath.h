// "Angles and triangles in a circle": the angle relations of its two pages
// without the window. The triangle page fills the fourteen angles around a
// triangle from two of them; the circle page the four angles over a chord
// from one or two of them; the graph draws the triangle from its base angles.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kv {

// --- the triangle page -------------------------------------------------------------------

// The angle an edit of the triangle page shows: an angle of the triangle, or
// the exterior angle beside alpha or beta.
enum class TriangleAngleRole : std::uint8_t { Alpha, Beta, Gamma, OutsideAlpha, OutsideBeta };

inline constexpr int kTriangleEditCount = 14;

// The role of edit n (1 to 14).
TriangleAngleRole TriangleEditRole(int edit);

// The first pair of filled edits (numbers 1 to 14) in the order the page
// searches them; none when no pair of the table is filled.
struct TriangleEditPair {
    int First = 0;
    int Second = 0;
};
std::optional<TriangleEditPair> FindTriangleEditPair(const std::array<bool, kTriangleEditCount>& filled);

struct TriangleAngles {
    long double Alpha = 0, Beta = 0, Gamma = 0;
};

// The value an edit of the role shows for the triangle.
long double TriangleRoleValue(TriangleAngleRole role, const TriangleAngles& angles);

// The triangle from the values of the two edits of a pair; none when the two
// angles they give add up to more than 179.999 degrees. An angle may come out
// at zero or below (a typed exterior angle of 180 or more): the page then
// refuses the filling.
std::optional<TriangleAngles> TriangleFromPair(const TriangleEditPair& pair, long double first, long double second);

// --- the circle page ---------------------------------------------------------------------

// The four angles over the chord: the inscribed angle, the central angle,
// the angle between tangent and chord, and the angle between chord and radius.
inline constexpr int kCircleEditCount = 4;

// What the computation writes into each edit; an empty entry keeps the
// edit's text.
using CircleAngleResults = std::array<std::optional<long double>, kCircleEditCount>;

// The results from the typed values (empty: the edit holds nothing); none
// when the filled edits form no row of the page or a value is out of range
// or the two values disagree.
std::optional<CircleAngleResults> SolveCircleAngles(const std::array<std::optional<long double>, kCircleEditCount>& typed);

// --- the graph's triangle ----------------------------------------------------------------

struct AngleSumPoint {
    long double x = 0, y = 0;
};
struct AngleSumSegment {
    AngleSumPoint from, to;
};

// The triangle from its base angles alpha and beta (degrees), with the base on
// the x axis from A = (-1, 0), the apex C at height 2, every side produced one
// unit beyond its ends and the parallel to the base through C: the two sides
// from A over C to B first, then the produced parts, the parallel and the
// produced base. An angle whose tangent vanishes (alpha = 0) throws the
// division fault of CheckedMath.h, as does a point beyond the number range.
struct AngleSumTriangle {
    AngleSumPoint A, B, C;
    std::vector<AngleSumSegment> Segments;
};
AngleSumTriangle AngleSumTriangleOf(long double alphaDegrees, long double betaDegrees);

}  // namespace kv
