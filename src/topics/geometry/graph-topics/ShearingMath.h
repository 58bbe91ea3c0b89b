// The rectangle of width 8 on the x axis sheared into the parallelogram
// A D C B with A = (-4, 0), D = (4, 0), C dragged and B = C - (8, 0), and the
// stack of equal strips that fills the parallelogram. No widgets.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/AxisQuadrilateralsMath.h"

namespace kv {

// The corners of strip i (1..n) of the staircase: left, right, bottom, top.
struct ShearStrip {
    long double left = 0, right = 0, bottom = 0, top = 0;
};
// None when C lies on the x axis: the figure is flat.
std::vector<ShearStrip> ShearStrips(AxisPoint c, int n);

// The inclination of the side D C in degrees, 0..360; false for C on the x axis.
bool ShearAngle(AxisPoint c, long double& degrees);

// Rows 20 to 260 at column 20; the angle line is left out for C on the x axis.
std::vector<FigureText> ShearingResultTexts(AxisPoint c);

}  // namespace kv
