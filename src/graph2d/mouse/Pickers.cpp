/*
 * Keeps the topic points' pickers in pixels and finds the one under the mouse. The hit test reads
 * the stored pixels, so they have to be refreshed after a point or the view changes.
 */
#include "graph2d/mouse/Pickers.h"

#include <cstdlib>

#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"

namespace kv {

namespace {

// The plot's left edge in the paint box.
constexpr int kPlotLeft = 45;

}  // namespace

void RefreshTopicPointPickers() {
    // Counting starts at 1 because GrabbedPoint uses 0 for no point.
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        PointPickers[k] = QPoint(GuardedPixel(PointX[k] / ViewScaleX + ViewOriginX),
                                 GuardedPixel(ViewOriginY - PointY[k] / ViewScaleY + 5));
    }
}

void ResetPickerIndices() {
    GraphObjects().ResetPickers();
    GrabbedPoint = 0;
}

bool HitTestPickers(int X, int Y) {
    const int px = X - kPlotLeft, py = Y;
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        const QPoint p = PointPickers[k];
        if (std::abs(px - p.x()) < SnapRange && std::abs(py - p.y()) < SnapRange) {
            // The reset drops an object grabbed earlier and also zeroes GrabbedPoint, so the new
            // index has to be set after it.
            ResetPickerIndices();
            GrabbedPoint = k;
            return true;
        }
    }
    return GraphObjects().HitTestPickers(px, py);
}

}  // namespace kv
