// Zoom and scroll steps of the view range.
#include "graph2d/window/ZoomView.h"

#include <cmath>

#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

// Clamping assigns exactly this value, which is why ZoomInView can test for it with plain
// inequality.
constexpr double kZoomLimit = 1000000;
// Bounds within this limit keep the width of a range finite, at most 2e300.
constexpr double kZoomOutLimit = 1e300;

}  // namespace

bool ScaleTooSmallForZoom() {
    return ViewScaleY < 0.0005 || ViewScaleX < 0.0005;
}

// Halving the bounds moves a view that is not centred on the origin: 4 to 6 becomes 2 to 3.
ZoomInOutcome ZoomInView() {
    ZoomInOutcome outcome;
    const double old[4] = {ViewXMin, ViewXMax, ViewYMin, ViewYMax};
    ViewXMin /= 2;
    ViewXMax /= 2;
    ViewYMin /= 2;
    ViewYMax /= 2;
    if (ViewXMin < -kZoomLimit) ViewXMin = -kZoomLimit;
    if (ViewYMin < -kZoomLimit) ViewYMin = -kZoomLimit;
    if (ViewXMax > kZoomLimit) ViewXMax = kZoomLimit;
    if (ViewYMax > kZoomLimit) ViewYMax = kZoomLimit;
    // A range beyond the limit on one side only would be clamped to nothing.
    if (!(ViewXMin < ViewXMax)) {
        ViewXMin = old[0];
        ViewXMax = old[1];
    }
    if (!(ViewYMin < ViewYMax)) {
        ViewYMin = old[2];
        ViewYMax = old[3];
    }
    // One axis with neither bound on the limit is enough to keep zooming out enabled.
    outcome.zoomOutEnabled = (ViewXMin != -kZoomLimit && ViewXMax != kZoomLimit) ||
                             (ViewYMin != -kZoomLimit && ViewYMax != kZoomLimit);
    ComputeViewScales();
    ViewYTop = ViewYMax;
    // Compared after the restoring steps, so an axis put back to its old bounds does not count as
    // a change.
    outcome.changed = ViewXMin != old[0] || ViewXMax != old[1] || ViewYMin != old[2] || ViewYMax != old[3];
    return outcome;
}

ZoomOutOutcome ZoomOutView() {
    ZoomOutOutcome outcome;
    const double old[4] = {ViewXMin, ViewXMax, ViewYMin, ViewYMax};
    ViewXMin *= 2;
    ViewXMax *= 2;
    ViewYMin *= 2;
    ViewYMax *= 2;
    // Negated so that NaN counts as beyond the limit as well.
    auto beyondLimit = [](double low, double high) {
        return !(std::fabs(low) <= kZoomOutLimit && std::fabs(high) <= kZoomOutLimit);
    };
    if (ViewXMax - ViewXMin < 0.008 || beyondLimit(ViewXMin, ViewXMax)) {
        // Must read the doubled bounds before they are restored. Only a too narrow range sets the
        // flag: 0 to 0.003 doubles to 0.006, below 0.008. Hitting the outer limit leaves it alone.
        outcome.zoomInDisabled = outcome.zoomInDisabled || ViewXMax - ViewXMin < 0.008;
        ViewXMin = old[0];
        ViewXMax = old[1];
    }
    if (ViewYMax - ViewYMin < 0.007 || beyondLimit(ViewYMin, ViewYMax)) {
        outcome.zoomInDisabled = outcome.zoomInDisabled || ViewYMax - ViewYMin < 0.007;
        ViewYMin = old[2];
        ViewYMax = old[3];
    }
    ComputeViewScales();
    ViewYTop = ViewYMax;
    return outcome;
}

bool ScrollingBlocked() {
    return SineCosineMode || LargeNumbersMode || HypothesisTestGraph || TangentCotangentMode ||
           GraphMode == kModeAdditionSubtraction || GraphMode == kModeInterest || GraphMode == kModeSquareRoots ||
           GraphMode == kModeDecimalFraction || GraphMode == kModeLogisticEquationI ||
           GraphMode == kModeLogisticEquationII;
}

// Only the sign of the position counts, not its size. The view -10 to 10 moves by 2.5 to -7.5 to
// 12.5; its width is unchanged, so the scales need no update.
bool ScrollViewHorizontal(int position) {
    if (position == 0) return false;
    const double step = (ViewXMax - ViewXMin) / 8;
    if (position > 0) {
        ViewXMin += step;
        ViewXMax += step;
    } else {
        ViewXMin -= step;
        ViewXMax -= step;
    }
    return true;
}

bool ScrollViewVertical(int position) {
    if (position == 0) return false;
    const double step = (ViewYMax - ViewYMin) / 8;
    if (position < 0) {
        ViewYMin += step;
        ViewYMax += step;
    } else {
        ViewYMin -= step;
        ViewYMax -= step;
    }
    // ComputePlotOrigin places the origin row from ViewYTop, so without this the vertical scroll
    // would not show.
    ViewYTop = ViewYMax;
    return true;
}

}  // namespace kv
