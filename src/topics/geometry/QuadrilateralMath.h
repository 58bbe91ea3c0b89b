// The calculations of the "Quadrilateral" window without its controls: the
// rectangle, the trapezoid and the deltoid from their measures, and the
// parallelogram from any three of its six measures.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

enum class QuadrilateralKind : std::uint8_t { Rectangle, Parallelogram, Trapezoid, Deltoid };

// The measures of one quadrilateral. Angles in degrees.
//   A: side a; B: side b (trapezoid: the leg b; deltoid: the pair of sides b);
//   C: the trapezoid's side parallel to a; H: the height (parallelogram: on a);
//   Alpha: the angle at the first corner; E, F: the diagonals (parallelogram:
//   e through the corner of alpha); Angle: between the diagonals; Area;
//   Perimeter; HeightB: the parallelogram's height on b.
struct QuadrilateralMeasures {
    long double A = 0, B = 0, C = 0, H = 0, Alpha = 0, E = 0, F = 0, Angle = 0, Area = 0, Perimeter = 0,
                HeightB = 0;
};

// The six measures of the parallelogram the user may give, in the order of
// the window's edits.
enum ParallelogramMeasure : std::uint8_t {
    kParallelogramA,
    kParallelogramB,
    kParallelogramH,
    kParallelogramAlpha,
    kParallelogramE,
    kParallelogramF,
    kParallelogramMeasureCount
};
using ParallelogramGiven = std::array<bool, kParallelogramMeasureCount>;

enum class QuadrilateralOutcome : std::uint8_t {
    Solved,
    TooFew,          // fewer values than the kind needs (catalogue 95 with the count)
    TooMany,         // more than three values for the parallelogram (96)
    AngleTooLarge,   // a trapezoid or parallelogram angle of 90 degrees or more (106)
    DeltoidAngle,    // a deltoid angle of 90 degrees or more (107)
    Infinite,        // the three values leave the parallelogram free (98)
    NoComputation,   // no figure has these values (105)
};

struct QuadrilateralResult {
    QuadrilateralOutcome Outcome = QuadrilateralOutcome::NoComputation;
    int Needed = 0;                        // the count named by TooFew and TooMany
    QuadrilateralMeasures Measures{};      // complete when solved
};

// The rectangle from a and b, the trapezoid from a, c, h and alpha, the
// deltoid from a, b and alpha; `given` counts the values typed.
QuadrilateralResult SolveRectangle(int given, long double a, long double b);
QuadrilateralResult SolveTrapezoid(int given, long double a, long double c, long double h, long double alpha);
QuadrilateralResult SolveDeltoid(int given, long double a, long double b, long double alpha);

// The parallelogram from exactly three given measures (the other entries of
// `values` are ignored). Where two parallelograms have the values, the one
// with the longer side a (the larger root) is taken; an angle that comes out
// above 90 degrees is kept: the figure then leans the other way.
QuadrilateralResult SolveParallelogram(const ParallelogramGiven& given,
                                       const std::array<long double, kParallelogramMeasureCount>& values);

// The four corners of the figure in drawing order (world units, y upwards).
struct QuadrilateralCorners {
    std::array<long double, 4> X{}, Y{};
};
// The rectangle, parallelogram and trapezoid from a, b or c, h and alpha;
// the deltoid from its diagonals and the typed a and alpha (its calculation
// leaves 90 in place of alpha).
QuadrilateralCorners QuadrilateralCornersOf(QuadrilateralKind kind, const QuadrilateralMeasures& m,
                                            long double deltoidA = 0, long double deltoidAlpha = 0);

}  // namespace kv
