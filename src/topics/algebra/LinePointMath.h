// The straight line and a point: a line through P1 with a set slope or
// through P1 and P2, and its distance from the point Q (P2 or P3), with the
// texts the figure writes. Values and texts only; no widgets.
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

struct LinePointInput {
    bool twoPoint = true;                 // through P1 and P2, else through P1 with the slope
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    long double slope = 0.1;              // the slider slope
};

struct LinePointFigure {
    // P1 and P2 of the two-point line coincide: only their texts, and the
    // redraw ends.
    bool coincident = false;
    long double m = 0, c = 0;             // y = m x + c
    long double qx = 0, qy = 0;           // the point
    long double d = 0;                    // signed distance of the point from the line
    long double footX = 0, footY = 0;     // foot of the perpendicular from the point
    std::vector<FigureText> texts;        // the bold result texts
};

// `lineText` is the text of m*X+c as the quadratic functions write it.
LinePointFigure LinePointFigureOf(const LinePointInput& in, const QString& lineText);

}  // namespace kv
