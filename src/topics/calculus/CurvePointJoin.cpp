/*
 * Maps each curve point to clamped plot pixels, y growing downwards, and tells whether to join it
 * to the last one, remembered in curve coordinates.
 */
#include "topics/calculus/CurvePointJoin.h"

#include "graph2d/state/GraphState.h"

namespace kv {

bool CurvePointJoin::Place(const CurvePoint& point, long double& px, long double& py) {
    px = ClampCurvePixel(point.X / ViewScaleX + ViewOriginX);
    py = ClampCurvePixel(-point.Y / ViewScaleY + ViewOriginY);
    const bool joined = !(first_ || gap_ || CurveSegmentBroken(previousX_, previousY_, point.X, point.Y));
    first_ = gap_ = false;
    previousX_ = point.X;
    previousY_ = point.Y;
    return joined;
}

}  // namespace kv
