// How the points of a curve in parameter form join on the graph window: a
// point the formula does not define breaks the curve, and so does a jump
// between two points that CurveSegmentBroken finds.
#pragma once

#include "topics/calculus/ParameterCurves.h"

namespace kv {

class CurvePointJoin {
public:
    // The point's place in pixels of the plot; true when the curve goes on
    // from the previous point to it, false when it starts anew there.
    bool Place(const CurvePoint& point, long double& px, long double& py);
    // The next point starts the curve anew.
    void Break() { gap_ = true; }

private:
    long double previousX_ = 0, previousY_ = 0;
    bool first_ = true, gap_ = false;
};

}  // namespace kv
