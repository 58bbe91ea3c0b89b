// The circle about the origin cut by a horizontal chord: its segment above
// the chord and the sector M-B-A, their measures and the result lines of the
// two figures. No widgets.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/AxisQuadrilateralsMath.h"

namespace kv {

struct CirclePartMeasures {
    long double r = 0, yc = 0;          // radius and the chord's height above the centre
    long double w = 0;                  // half chord: A = (-w, yc), B = (w, yc)
    long double centralAngle = 0;       // of the arc above the chord from its ends, radians (0 off the circle)
    long double h = 0;                  // height of the segment
    long double s = 0;                  // chord
    long double alpha = 0;              // central angle of the measures, degrees
    long double segmentArea = 0, arcLength = 0;
    long double circleArea = 0, perimeter = 0, sectorArea = 0;
};

// A chord off the circle (|yc| > r) gives a chord of length 0.
CirclePartMeasures MeasureCirclePart(long double r, long double yc);

// Mode 18 lists P1 and P2, mode 19 only P1 as "P".
std::vector<FigureText> CircleSegmentResultTexts(const CirclePartMeasures& m, AxisPoint p1, AxisPoint p2);
std::vector<FigureText> CircleSectorResultTexts(const CirclePartMeasures& m, AxisPoint p);

}  // namespace kv
