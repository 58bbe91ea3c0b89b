#include "graph2d/mouse/MouseRelease.h"

#include <algorithm>
#include <cstdlib>

#include "graph2d/mouse/MouseMeasuring.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/Unit2.h"
#include "platform/gfx/Bitmap.h"

namespace kv {

namespace {

constexpr int kPlotLeft = 45;

void Repaint(TForm2& form) {
    form.MausOperation(form.Pb_PaintBox2);
    CaptureGraphToBuffer();
}

// The vector points' pickers for the current view.
void VectorPickers(int from) {
    for (int k = from; k <= PointCount && k <= kTopicPointCount; ++k)
        PointPickers[k] = QPoint(GuardedPixel(PointX[k] / ViewScaleX + ViewOriginX),
                                 GuardedPixel(ViewOriginY - PointY[k] / ViewScaleY + 5.0));
}

bool RemoveVectorPoint(TForm2& form, int X, int Y) {
    const int n = std::min<int>(PointCount, kTopicPointCount);
    for (int k = 2; k <= n; ++k) {
        const QPoint p = PointPickers[k];
        if (std::abs(X - kPlotLeft - p.x()) >= SnapRange || std::abs(Y - p.y()) >= SnapRange) continue;
        for (int j = k; j < n; ++j) {
            PointX[j] = PointX[j + 1];
            PointY[j] = PointY[j + 1];
        }
        PointCount = static_cast<std::uint8_t>(n - 1);
        VectorPickers(2);
        break;
    }
    Repaint(form);
    ZoomRectState = 0;
    return true;
}

bool AddVectorPoint(TForm2& form, int X, int Y) {
    if (GraphObjectLayer) {
        GraphObjectLayer->Canvas().Brush.SetColor(clRed);
        GraphObjectLayer->Canvas().Brush.SetStyle(BrushStyle::Solid);
    }
    if (PointCount >= 9) return false;
    PointCount = static_cast<std::uint8_t>(PointCount + 1);
    PointX[PointCount] = PaintBoxToWorldX(X);
    PointY[PointCount] = PaintBoxToWorldY(Y);
    VectorPickers(1);
    if (GraphObjectLayer) GraphObjectLayer->Canvas().Brush.SetStyle(BrushStyle::Clear);
    form.PaintGraph(form.Pb_PaintBox2);
    Repaint(form);
    ZoomRectState = 0;
    return true;
}

}  // namespace

bool FinishMouseOperation(TForm2& form, MouseButton Button, int X, int Y) {
    if (GraphMode == kModeVectorAddition && Button == MouseButton::Right && PointCount > 0)
        return RemoveVectorPoint(form, X, Y);
    if (GraphMode == kModeVectorAddition && Button == MouseButton::Left && std::abs(MouseRectStartX - X) < 4 &&
        std::abs(MouseRectStartY - Y) < 4)
        return AddVectorPoint(form, X, Y);
    if (Button == MouseButton::Left && MeasureWithMouse) return MeasuringClick(form, X, Y);
    return GraphObjects().FinishMouseOperation(form, Button);
}

}  // namespace kv
