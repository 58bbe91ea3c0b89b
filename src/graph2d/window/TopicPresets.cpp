// Starting points of the interactive topics and the pickers of the section
// and triangle topics.
#include "graph2d/window/TopicPresets.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "core/formula/FormulaText.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {

QPoint PresetPixel(double x, double y) {
    // World y grows upward while pixel rows grow downward, so y is subtracted from its origin and
    // x is added to its own.
    return {GuardedPixel(x / ViewScaleX + ViewOriginX), GuardedPixel(ViewOriginY - y / ViewScaleY + 5)};
}

void PresetSectionLinePickers() {
    PickerX1 = 0.5;
    PickerY1 = 0;
    PickerX2 = -3.5;
    PickerY2 = 1;
    LinePickers[1] = PresetPixel(PickerX1, PickerY1);
    LinePickers[2] = PresetPixel(PickerX2, PickerY2);
    LinePickerCount = 2;
}

void SetTopicPoints(std::initializer_list<std::pair<double, double>> points) {
    // Points are counted from 1, so slot 0 stays untouched; the list must not hold more points
    // than PointX and PointY have room for after that slot.
    int k = 1;
    for (const auto& [x, y] : points) {
        PointX[k] = x;
        PointY[k] = y;
        ++k;
    }
}

void SetTopicPoint(int k, double x, double y) {
    PointX[k] = x;
    PointY[k] = y;
}

void ResetFigureDrag() {
    FigureShiftA = FigureShiftB = MouseFigureA = MouseFigureB = 0;
}

bool PresetTopicPoints() {
    // These defaults are written first so that a topic's StartingPoints can replace some or all of
    // them; in the other order they would wipe out the topic's own points.
    SetTopicPoints({{0.5, 0}, {-3.5, 1}, {4, 4}, {-4, -3}, {5, 1}});
    for (const GraphTopicRecord* topic : StartingPointTopics())
        if (topic->StartingPoints) topic->StartingPoints();
    // PointCount is read only after the records have run, and capped so that the loop stays within
    // the topic points.
    const int count = std::min<int>(PointCount, kTopicPointCount);
    for (int k = 1; k <= count; ++k) PointPickers[k] = PresetPixel(PointX[k], PointY[k]);
    return PointCount > 0;
}

void PresetTriangleFromPickers() {
    FigureAX = PickerX1;
    FigureAY = PickerY1;
    FigureBX = PickerX2;
    FigureBY = PickerY2;
    FigureCX = PickerX3;
    FigureCY = PickerY3;
    TriSideA = std::hypot(FigureCX - FigureBX, FigureCY - FigureBY);
    TriSideB = std::hypot(FigureCX - FigureAX, FigureCY - FigureAY);
    TriSideC = std::hypot(FigureBX - FigureAX, FigureBY - FigureAY);
    // Law of cosines in long double: sides a = 3, b = 4, c = 5 give cosBeta = (16 - 9 - 25) / -30
    // = 0.6, about 53.13 degrees, and cosGamma = 0, which is 90 degrees. A side of length 0 makes
    // a divisor 0, which the isfinite tests catch.
    const long double a = TriSideA, b = TriSideB, c = TriSideC;
    constexpr long double kToDegrees = 180 / std::numbers::pi_v<long double>;
    // A degenerate triangle has no angle; the angles then keep their values.
    const long double cosBeta = (b * b - a * a - c * c) / (-2 * a * c);
    if (std::isfinite(cosBeta)) FigureAngleBeta = static_cast<double>(ClampedArcCos(cosBeta) * kToDegrees);
    const long double cosGamma = (c * c - a * a - b * b) / (-2 * a * b);
    if (std::isfinite(cosGamma)) FigureAngleGamma = static_cast<double>(ClampedArcCos(cosGamma) * kToDegrees);
    TriangleFillPoints[0] = PresetPixel(PickerX1, PickerY1);
    TriangleFillPoints[1] = PresetPixel(PickerX2, PickerY2);
    TriangleFillPoints[2] = PresetPixel(PickerX3, PickerY3);
    LinePickerCount = 3;
}

}  // namespace kv
