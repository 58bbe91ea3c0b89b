// The calculations of the "General triangle" window without its controls:
// the triangle from three of its sides and angles or from its three
// vertices, then its measures, placement and circle centres.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "topics/geometry/RightTriangleMath.h"

namespace kv {

// The six elements, in the order of the window's edits (angles in degrees).
enum GeneralTriangleElement : std::uint8_t {
    kSideA,   // a = |BC|
    kSideB,   // b = |CA|
    kSideC,   // c = |AB|
    kAlpha,   // at A
    kBeta,    // at B
    kGamma,   // at C
    kElementCount
};

using GeneralTriangleElements = std::array<double, kElementCount>;

enum class GeneralTriangleOutcome : std::uint8_t {
    Solved,
    TooFew,      // fewer than three elements given (message 95)
    TooMany,     // more than three given (message 96)
    AngleSum,    // the angles add up to more than 180.001 (message 97)
    AllAngles,   // the three angles: infinitely many triangles (message 98)
    NoResult,    // no triangle from the elements (message 99) or from the points (message 100)
};

// Everything derived from the six elements. Index 0, 1, 2 of the arrays
// belong to A, B, C (the lines from that vertex onto the opposite side).
struct GeneralTriangleMeasures {
    double Area = 0, Perimeter = 0, Inradius = 0, Circumradius = 0;
    std::array<double, 3> Median{}, Bisector{}, Altitude{};
    // The vertices as placed: A at the origin and B on the x axis for the
    // elements, the given points otherwise.
    std::array<double, 3> X{}, Y{};
    // The centres; the exradii texts and values exist only when the
    // construction of the centres reached them.
    TriangleCentreTexts Centres;
    std::array<std::optional<double>, 3> Exradius{};
};

// Solves the triangle from the elements given. `elements` is set to zero,
// then receives the given values and each computed one as it is found, so a
// refusal leaves what was reached. Two sides with an angle opposite one of
// them take the acute solution.
GeneralTriangleOutcome SolveTriangleByElements(const std::array<std::optional<double>, kElementCount>& given,
                                               GeneralTriangleElements& elements, GeneralTriangleMeasures& measures);

// The triangle of the vertices (xA, yA), (xB, yB), (xC, yC): Solved or
// NoResult (two equal points, three points on a line).
GeneralTriangleOutcome SolveTriangleByPoints(const std::array<double, 3>& x, const std::array<double, 3>& y,
                                             GeneralTriangleElements& elements, GeneralTriangleMeasures& measures);

// Area, perimeter, radii, medians, bisectors and altitudes of a consistent
// triangle (a MathError when it is none), then its placement and centres;
// a fault among the centres is swallowed. `points` holds the vertices to
// use instead of the placement from the elements.
void ComputeTriangleMeasures(const GeneralTriangleElements& e, GeneralTriangleMeasures& out,
                             const std::optional<std::pair<std::array<double, 3>, std::array<double, 3>>>& points = {});

}  // namespace kv
