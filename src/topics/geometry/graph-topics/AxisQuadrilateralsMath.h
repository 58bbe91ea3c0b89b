// The deltoid and the rectangle whose four defining points lie on the half
// axes (1 left, 2 top, 3 right, 4 bottom): their measures and the result
// lines their figures write. No widgets.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

struct AxisPoint {
    long double x = 0, y = 0;
};

// The deltoid A = P1, D = P2, C = P3, B = P4, symmetric to the x axis.
struct DeltoidMeasures {
    AxisPoint A, B, C, D;
    long double halfAlpha = 0, halfBeta = 0;   // radians, at A and at C; 0 beside a side of length 0
    long double a = 0, b = 0;                  // sides |AD| and |CB|
    long double e = 0, f = 0;                  // diagonals AC and DB
    long double perimeter = 0, area = 0;
};
DeltoidMeasures MeasureDeltoid(AxisPoint p1, AxisPoint p2, AxisPoint p3, AxisPoint p4);
// Rows 20 to 200, then 260 to 300, at column 20.
std::vector<FigureText> DeltoidResultTexts(const DeltoidMeasures& m);

// The rectangle with its left side at x1, its right side at x3, its top at
// y2 and its bottom at y4: A bottom left, B bottom right, C top right, D top
// left.
struct RectangleMeasures {
    long double x1 = 0, x3 = 0, y2 = 0, y4 = 0;
    long double a = 0, b = 0;     // sides AB and BC
    long double e = 0;            // each diagonal
    long double area = 0, perimeter = 0;
    long double gamma = 90;       // angle of the diagonals in degrees, facing side b
};
RectangleMeasures MeasureRectangle(long double x1, long double x3, long double y2, long double y4);
// Rows 20 to 220 at column 20.
std::vector<FigureText> RectangleResultTexts(const RectangleMeasures& m);

}  // namespace kv
