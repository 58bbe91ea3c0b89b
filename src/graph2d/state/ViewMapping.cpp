// World-to-pixel mapping, scales and the default view range.
#include "graph2d/state/ViewMapping.h"

#include <cmath>

#include "graph2d/state/GraphState.h"

namespace kv {

std::int32_t ClampPixel(std::int64_t v) {
    return static_cast<std::int32_t>(v > 2147483647 ? 2147483647 : v < -2147483647 ? -2147483647 : v);
}

std::int32_t WorldToPlotX(long double x) {
    return GuardedPixel(x / ViewScaleX + ViewOriginX);
}

std::int32_t WorldToPlotY(long double y) {
    return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset);
}

double PaintBoxToWorldX(double X) {
    return (X - 45) * ViewScaleX + ViewXMin;
}

double PaintBoxToWorldY(double Y) {
    return ViewYMax - (Y - 5) * ViewScaleY;
}

void ComputePlotOrigin(bool curvePainter) {
    ViewOriginX = PlotWidth * (-ViewXMin / (ViewXMax - ViewXMin));
    if (!curvePainter && (TangentCotangentMode || LineSlopeMode || LinesAndVectorsMode || LinearCombinationMode))
        ViewOriginX += 1;
    ViewOriginY = ViewYTop / ViewScaleY;
    if (!LinearScaling) ViewOriginY += 1;
    if (!curvePainter && SineCosineMode) ViewOriginY = PlotHeight * ViewYMax / (ViewYMax - ViewYMin);
    GraphTopOffset = LinearScaling ? 5 : 4;
    ViewXRange = ViewXMax - ViewXMin;
    ViewYRange = ViewYMax - ViewYMin;
    PlotBottomPixel = PlotHeight;
}

bool UsableScale(double scale) {
    return std::isfinite(scale) && scale > 0;
}

void ComputeViewScales() {
    const double scaleX = (ViewXMax - ViewXMin) / PlotWidth;
    if (UsableScale(scaleX)) ViewScaleX = scaleX;
    const double scaleY = (ViewYMax - ViewYMin) / PlotHeight;
    if (UsableScale(scaleY)) ViewScaleY = scaleY;
}

void SetViewRange(double xMin, double xMax, double yMin, double yMax) {
    ViewXMin = xMin;
    ViewXMax = xMax;
    ViewYMin = yMin;
    ViewYMax = yMax;
}

DefaultRangeKeys SaneRangeKeys(DefaultRangeKeys keys) {
    const DefaultRangeKeys start;
    // A pair the view cannot show: empty, reversed, or (after the growth the
    // y-based scaling gives it) wider than a double holds.
    auto pair = [](double& low, double& high, double startLow, double startHigh, double growth = 1) {
        if (!(low < high) || !std::isfinite((high - low) * growth)) {
            low = startLow;
            high = startHigh;
        }
    };
    pair(keys.XLKoord, keys.XRKoord, start.XLKoord, start.XRKoord);
    pair(keys.YUKoord, keys.YOKoord, start.YUKoord, start.YOKoord);
    pair(keys.XLGleich, keys.XRGleich, start.XLGleich, start.XRGleich);
    pair(keys.YUGleich, keys.YOGleich, start.YUGleich, start.YOGleich, 10.0 / 6);
    // The linear ranges hang their second axis from one more key, which must
    // leave that axis its width.
    const double width = keys.XRGleich - keys.XLGleich;
    if (!std::isfinite(keys.YOPARGleich) || !(keys.YOPARGleich - width < keys.YOPARGleich))
        keys.YOPARGleich = start.YOPARGleich;
    const double height = (keys.YOGleich - keys.YUGleich) / 6 * 10;
    if (!std::isfinite(keys.XLPARGleich + height) || !(keys.XLPARGleich + height > keys.XLPARGleich))
        keys.XLPARGleich = start.XLPARGleich;
    return keys;
}

void ApplyDefaultViewRange(const DefaultRangeKeys& keys) {
    if (LinearScaling && (AxisResolutionMode == 1 || AxisResolutionMode == 3)) {
        // The x range is set; the y range gets the same width below "YOPAR-Gleich".
        ViewXMax = keys.XRGleich;
        ViewXMin = keys.XLGleich;
        SavedXMin = ViewXMin;
        GridStepX = (ViewXMax - ViewXMin) / 10;
        ViewYMax = keys.YOPARGleich;
        ViewYMin = ViewYMax - (ViewXMax - ViewXMin);
    } else if (LinearScaling && AxisResolutionMode == 2) {
        // The y range is set and grows downwards to ten sixths of the stored one;
        // the x range gets the same width from "XLPAR-Gleich".
        ViewYMax = keys.YOGleich;
        ViewYMin = keys.YUGleich;
        SavedYMin = ViewYMin;
        GridStepY = (ViewYMax - ViewYMin) / 6;
        ViewYMin = ViewYMax - 10 * GridStepY;
        ViewXMin = keys.XLPARGleich;
        ViewXMax = ViewXMin + (ViewYMax - ViewYMin);
    } else {
        ViewYMax = keys.YOKoord;
        ViewXMax = keys.XRKoord;
        ViewXMin = keys.XLKoord;
        ViewYMin = keys.YUKoord;
        return;
    }
    SavedViewXMin = ViewXMin;
    SavedViewXMax = ViewXMax;
    SavedViewYMin = ViewYMin;
    SavedViewYMax = ViewYMax;
}

void ComputeCreationPlotSize(int clientWidth, int clientHeight, int screenWidth, int screenHeight) {
    PlotWidth = clientWidth - 67;
    PlotHeight = clientHeight - 40;
    if (TopicLayout) {
        if (screenWidth == 800) {
            PlotWidth = 800;
            PlotHeight = 600;
        } else if (screenWidth == 1024) {
            PlotWidth = 1000;
            PlotHeight = screenHeight;
        }
    }
    if (LinearScaling) PlotHeight = PlotWidth;
}

}  // namespace kv
