// The trapezoid and the parallelogram with two horizontal sides: corners
// P1, P3, P5, P7 around the figure (a = P1P7 below, c = P3P5 above), their
// measures and the result lines their figures write. No widgets.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/AxisQuadrilateralsMath.h"

namespace kv {

struct CornerQuadrilateralMeasures {
    AxisPoint p[9];                 // 1-based: the eight points measured
    long double alpha = 0;          // angle at P1, radians
    long double a = 0, b = 0, c = 0, d = 0;
    long double h = 0;              // height
    long double area = 0, perimeter = 0;
    long double e = 0, f = 0;       // diagonals P1P5 and P3P7
    long double beta = 0;           // angle of the diagonals, degrees
    long double m = 0;              // centre parallel (trapezoid)
};

// The angle at P1 from the leg P1P3: pi/2 plus the leg's slant, a right
// angle for a leg of length 0.
long double LegAngle(AxisPoint p1, AxisPoint p3);

// The trapezoid from its topic points. `previousBeta` is kept where the
// diagonal angle cannot be formed.
CornerQuadrilateralMeasures MeasureTrapezoid(const AxisPoint (&p)[9], long double previousBeta);
// The parallelogram from the world points of its pickers.
CornerQuadrilateralMeasures MeasureParallelogram(const AxisPoint (&q)[9], long double previousBeta);

// Rows 20 to 410 (trapezoid) and 20 to 400 (parallelogram) at column 20.
std::vector<FigureText> TrapezoidResultTexts(const CornerQuadrilateralMeasures& m);
std::vector<FigureText> ParallelogramResultTexts(const CornerQuadrilateralMeasures& m);

}  // namespace kv
