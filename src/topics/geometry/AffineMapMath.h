// Affine maps of the plane without any window: a map as its six coefficients
// and as a 3 x 3 homogeneous matrix, images of points, the composition of two
// maps, the standard maps of the "Affine maps" window, its test for points
// given twice and the texts of its result lines.
#pragma once
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace kv {

// x' = A11*x + A12*y + C1, y' = A21*x + A22*y + C2. The members stand in the
// order the six values are stored everywhere: the matrix column by column,
// then the column vector.
struct PlaneAffineMap {
    double A11 = 1, A21 = 0, A12 = 0, A22 = 1, C1 = 0, C2 = 0;

    std::array<double, 6> Coefficients() const { return {A11, A21, A12, A22, C1, C2}; }
    static PlaneAffineMap FromCoefficients(const std::array<double, 6>& c) {
        return {c[0], c[1], c[2], c[3], c[4], c[5]};
    }
    bool operator==(const PlaneAffineMap&) const = default;
};

struct PlanePoint {
    double X = 0, Y = 0;
    bool operator==(const PlanePoint&) const = default;
};

// Rows of the homogeneous matrix [[A11, A12, C1], [A21, A22, C2], [0, 0, 1]].
using HomogeneousMatrix = std::array<std::array<double, 3>, 3>;

HomogeneousMatrix ToHomogeneous(const PlaneAffineMap& map);
// The map of a matrix whose last row is (0, 0, 1); the last row is not read.
PlaneAffineMap FromHomogeneous(const HomogeneousMatrix& m);

// The image of p; the sums are formed in extended precision and rounded to
// double once.
PlanePoint ApplyAffineMap(const PlaneAffineMap& map, PlanePoint p);

// The product of the homogeneous matrices first * second: the map that
// applies `second` first and `first` afterwards.
PlaneAffineMap ComposeAffineMaps(const PlaneAffineMap& first, const PlaneAffineMap& second);

// A11*A22 - A12*A21; zero for a map that collapses the plane onto a line or a point.
double AffineDeterminant(const PlaneAffineMap& map);

// --- the standard maps of the "Affine maps" window ----------------------------------

// One entry of the list: its text and the texts it writes into the edits
// a11, a12, a21, a22, c1, c2 (in this order, as the matrix is written).
struct StandardAffineMap {
    const char16_t* Item;
    std::array<const char16_t*, 6> Texts;
};

inline constexpr int kStandardAffineMapCount = 11;
// The rotation entry: its four matrix texts are angles in degrees.
inline constexpr int kAffineRotationIndex = 10;
extern const std::array<StandardAffineMap, kStandardAffineMapCount> kStandardAffineMaps;

// The matrix entries of the rotation mode from four angles in degrees:
// cos a, sin b, sin c, cos d for a11, a12, a21, a22 (b takes its sign from
// the angle typed; the preset -45 makes the rotation by +45 degrees).
std::array<double, 4> RotationModeEntries(long double a, long double b, long double c, long double d);

// --- the points of a figure ---------------------------------------------------------

// The first pair (i, j), 1-based with i < j <= count, of points given twice
// (both coordinates exactly equal), in the order i = 1..n-1, j = i+1..n over
// all points; pairs whose later point lies beyond `count` are not reported.
std::optional<std::pair<int, int>> FindPointGivenTwice(std::span<const PlanePoint> points, int count);

// "A" .. "L" for k = 1..12.
QString AffinePointLetter(int k);
// A number of the result lines: fixed notation, three decimals, 10
// significant digits, the program's decimal separator ("2.500").
QString AffineNumberText(double value);
// "Point A (x/y) -> Point A´ (x'/y')" for point k.
QString AffinePointLine(int k, PlanePoint point, PlanePoint image);
// "[x / y]", the argument of the message on a point given twice.
QString AffinePointGivenTwiceText(PlanePoint point);

}  // namespace kv
