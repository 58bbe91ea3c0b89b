// How the graph window's mouse works in the vector addition in the plane: a
// left click adds a vector's end point to the chain, a right click on an end
// point removes it, and the points drag like any topic point.
#include <algorithm>
#include <cstdlib>

#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Events.h"

namespace kv {

namespace {

constexpr int kPlotLeft = 45;
constexpr int kMostVectorPoints = 9;

constexpr std::uint8_t kVectorAdditionModes[] = {kModeVectorAddition};

int VectorPointCount() { return std::min<int>(PointCount, kTopicPointCount); }

bool OnPicker(int k, int X, int Y) {
    const QPoint p = PointPickers[static_cast<std::size_t>(k)];
    return std::abs(X - kPlotLeft - p.x()) < SnapRange && std::abs(Y - p.y()) < SnapRange;
}

void Repaint(GraphWindow& form) {
    form.MausOperation(form.Pb_PaintBox2);
    CaptureGraphToBuffer();
}

// The vector points' pickers for the current view.
void VectorPickers(int from) {
    for (int k = from; k <= VectorPointCount(); ++k)
        PointPickers[static_cast<std::size_t>(k)] =
            QPoint(GuardedPixel(PointX[static_cast<std::size_t>(k)] / ViewScaleX + ViewOriginX),
                   GuardedPixel(ViewOriginY - PointY[static_cast<std::size_t>(k)] / ViewScaleY + 5.0));
}

// A right release on any end point of the chain, the start point included.
bool RightClickOnPoint(int X, int Y) {
    for (int k = 1; k <= VectorPointCount(); ++k)
        if (OnPicker(k, X, Y)) return true;
    return false;
}

// Removes the first end point after the start under the mouse; the picture
// is repainted whether one was removed or not.
bool RemoveVectorPoint(GraphWindow& form, int X, int Y) {
    const int n = VectorPointCount();
    for (int k = 2; k <= n; ++k) {
        if (!OnPicker(k, X, Y)) continue;
        for (int j = k; j < n; ++j) {
            PointX[static_cast<std::size_t>(j)] = PointX[static_cast<std::size_t>(j + 1)];
            PointY[static_cast<std::size_t>(j)] = PointY[static_cast<std::size_t>(j + 1)];
        }
        PointCount = static_cast<std::uint8_t>(n - 1);
        VectorPickers(2);
        break;
    }
    Repaint(form);
    ZoomRectState = 0;
    return true;
}

// A new end point at the click; a tenth one is refused.
bool AddVectorPoint(GraphWindow& form, int X, int Y) {
    if (GraphObjectLayer) {
        GraphObjectLayer->Canvas().Brush.SetColor(clRed);
        GraphObjectLayer->Canvas().Brush.SetStyle(BrushStyle::Solid);
    }
    if (PointCount >= kMostVectorPoints) return false;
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

// A right release removes a point; a left click that did not move by 4
// pixels or more adds one.
bool VectorClick(GraphWindow& form, MouseButton button, int X, int Y) {
    if (button == MouseButton::Right && PointCount > 0) return RemoveVectorPoint(form, X, Y);
    if (button == MouseButton::Left && std::abs(MouseRectStartX - X) < 4 && std::abs(MouseRectStartY - Y) < 4)
        return AddVectorPoint(form, X, Y);
    return false;
}

bool TakesRightClick(int X, int Y) { return PointCount > 0 && RightClickOnPoint(X, Y); }

}  // namespace

extern const GraphTopicRecord kVectorAdditionMouseTopic{
    .Name = "Vector addition in plane: the mouse",
    .Mouse = {.Place = 730,
              .Modes = kVectorAdditionModes,
              .FollowsPicker = true,
              .RefreshesPickers = true,
              .TakesRightClick = TakesRightClick,
              .Click = VectorClick},
};
const GraphTopicRegistration kVectorAdditionMouseTopicRegistration{kVectorAdditionMouseTopic};

}  // namespace kv
