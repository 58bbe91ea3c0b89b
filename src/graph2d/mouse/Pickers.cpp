#include "graph2d/mouse/Pickers.h"

#include <cstdlib>

#include "graph2d/mouse/AxisFigureDrags.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"

namespace kv {

namespace {

bool InRange(std::uint8_t mode, std::uint8_t from, std::uint8_t to) {
    return mode >= from && mode <= to;
}

// Picker column of a world x and the plot's left edge in the paint box.
constexpr int kPlotLeft = 45;
int Column(long double x) {
    return GuardedPixel(x / ViewScaleX + ViewOriginX);
}

}  // namespace

void RefreshTopicPointPickers() {
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        PointPickers[k] = QPoint(GuardedPixel(PointX[k] / ViewScaleX + ViewOriginX),
                                 GuardedPixel(ViewOriginY - PointY[k] / ViewScaleY + 5));
    }
}

bool HandOverRefreshesPickers(std::uint8_t mode) {
    const bool first = InRange(mode, kModeThales, kModeLuneOfHippocrates);
    const bool second = InRange(mode, kModeSoddyCircles, kModeVarignonParallelogram) ||
                        InRange(mode, kModeCircleVectorForm, kModeParabolaLine) ||
                        InRange(mode, kModeLineSlopeIntercept, kModeRectangleShearing) ||
                        mode == kModeConicSections || InRange(mode, kModeTriangleGraphically, kModeCircleLinePoint) ||
                        InRange(mode, kModeLineIntersection, kModeComplexFormats) ||
                        InRange(mode, kModePolynomialsII, kModeCircleTangents) ||
                        InRange(mode, kModeFunctionValues, kModeResultant);
    return first || second;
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
            ResetPickerIndices();
            GrabbedPoint = k;
            return true;
        }
    }
    return GraphObjects().HitTestPickers(px, py);
}

void ApplyTopicPointRule(int k, int X, int Y, QPoint& picker) {
    // The theorems on the triangle in a semicircle: point 1 is the foot of
    // the height, on the x axis within the diameter.
    if (InRange(GraphMode, kModeThales, kModeLuneOfHippocrates) && k == 1) {
        picker.setY(GuardedPixel(ViewOriginY) + GraphTopOffset);
        const int left = Column(-TopicSliderValue), right = Column(TopicSliderValue);
        if (X <= left + kPlotLeft) picker.setX(left);
        if (X >= right + kPlotLeft) picker.setX(right);
    }
    // Circles - Tangents: both centres stay on the x axis.
    if (GraphMode == kModeCircleTangents) picker.setY(GuardedPixel(ViewOriginY) + GraphTopOffset);
    // The intercept form of a straight line: A stays on the x axis, B on the y axis.
    if (GraphMode == kModeLineSlopeIntercept && k == 1) picker.setY(GuardedPixel(ViewOriginY + 5));
    if (GraphMode == kModeLineSlopeIntercept && k == 2) picker.setX(Column(0));
    // The ellipse, the deltoid and the rectangle: the vertices on their half axes.
    ApplyAxisFigureDragRule(k, X, Y, picker);
}

}  // namespace kv
