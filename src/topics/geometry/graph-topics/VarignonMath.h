// The quadrilateral P1 P2 P3 P4 and the parallelogram of its side midpoints:
// the angles and areas of both and the result lines of the figure. No widgets.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/AxisQuadrilateralsMath.h"

namespace kv {

// The angles at Q1..Q4 (degrees, 1-based) and the area of one figure. A
// value that cannot be formed keeps what the previous measure left.
struct VarignonAngles {
    long double angle[5] = {0, 0, 0, 0, 0};
    long double area = 0;
};

// The midpoints M1 = (P1 + P2)/2, M2 = (P2 + P3)/2, M3 = (P3 + P4)/2, M4 = (P1 + P4)/2.
void VarignonMidpoints(const AxisPoint (&p)[5], AxisPoint (&m)[5]);

// The interior angles by the law of cosines, in the order Q1..Q4; a side of
// length 0 ends the computation there, the angles from it on keep their
// values. Then the area by Bretschneider's formula from the angles at Q1 and
// Q3, kept when its radicand is negative.
void MeasureVarignonFigure(const AxisPoint (&q)[5], VarignonAngles& values);

// Rows 20 to 430 at column 20.
std::vector<FigureText> VarignonResultTexts(const AxisPoint (&p)[5], const VarignonAngles& quadrilateral,
                                            const AxisPoint (&m)[5], const VarignonAngles& parallelogram);

}  // namespace kv
