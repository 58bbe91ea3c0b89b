// The square root spiral of "Irrational numbers": right triangles with one
// leg of length 1 put together around the origin, starting with the triangle
// (0,0), (1,0), (1,1). Triangle i has the hypotenuse sqrt(i + 2).
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

struct SpiralPoint {
    long double x = 0, y = 0;
};

// The outer corners Q(1)..Q(n) of the triangles after the first; Q(i) lies
// at the distance sqrt(i + 2) from the origin.
std::vector<SpiralPoint> SquareRootSpiral(int n);

// The base of the form's scroll bar position: the number whose root the
// last hypotenuse is.
inline int SpiralRadicand(int position) { return position + 2; }

// The text at the top: "Square root of " + (n + 2) + " = " + its root.
QString SquareRootTitle(int n);

// The coordinates of the last corner and the length of the last hypotenuse,
// written beside that corner and beside the end of the arc on the x axis.
std::vector<FigureLabel> SquareRootSpiralLabels(int n);

}  // namespace kv
