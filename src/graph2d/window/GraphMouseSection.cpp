// Graph window: the two handles of the cutting line in "Conic section
// graphically" and "Pyramid section graphically". Point 1 stays on the x axis
// between world x -3.5 and 2; the free end stays on or above the axis, never
// right of point 1, and below the height at which the line would leave the
// solid.
#include <cmath>
#include <cstdlib>

#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/mouse/TopicMouseRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {

namespace {

constexpr int kPlotLeft = 45;
constexpr long double kDegree = 3.141592653589793L / 180;

long double WorldX(int pickerX) {
    return pickerX * static_cast<long double>(ViewScaleX) + ViewXMin;
}
long double WorldY(int pickerY) {
    return ViewYMax - (pickerY - 5) * static_cast<long double>(ViewScaleY);
}

void DrawCuttingLine() {
    DrawTopicCuttingLine();
}

// When the line from point 1 through the free end would rise above the
// solid, the free end is put where the line meets its top. Returns whether
// it was moved.
bool LimitFreeEndHeight() {
    const long double x1 = WorldX(LinePickers[1].x()), x2 = WorldX(LinePickers[2].x());
    const long double y2 = WorldY(LinePickers[2].y());
    const long double a = x2 == x1 ? 0 : std::fabs(std::atan(std::fabs(y2 / (x2 - x1)))) / kDegree;
    if (std::tan(a * kDegree) * std::fabs(x1 + 2) < 2.9L) return false;
    const long double b = std::fabs(std::atan(std::fabs(3 / (x1 + 2)))) / kDegree;
    LinePickers[2].setX(GuardedPixel(-3 / ViewScaleX + ViewOriginX));
    LinePickers[2].setY(GuardedPixel(ViewOriginY - std::tan(b * kDegree) * std::fabs(x1 + 3) / ViewScaleY + 5));
    if (LinePickers[2].x() >= LinePickers[1].x()) LinePickers[2].setX(LinePickers[1].x());
    return true;
}

}  // namespace

bool GraphWindow::GrabCuttingLinePoint(int X, int Y) {
    for (int i = 1; i <= LinePickerCount && i <= kTopicPointCount; ++i) {
        if (std::abs(X - kPlotLeft - LinePickers[i].x()) < SnapRange && std::abs(Y - LinePickers[i].y()) < SnapRange) {
            GrabbedPoint = i;
            return true;
        }
    }
    return false;
}

bool GraphWindow::DragCuttingLine(int X, int Y) {
    const int k = GrabbedPoint;
    PaintBox2Canvas().Pen.Mode = PenMode::NotXor;
    DrawCuttingLine();   // drawn again in not-xor, the line disappears
    QPoint picker = picker_grid::MousePicker(X, Y, Pb_PaintBox2->Width(), Pb_PaintBox2->Height());
    LinePickers[k] = picker;
    const int axisRow = GuardedPixel(ViewOriginY) + 5;
    LinePickers[1].setY(axisRow);
    if (k == 2 && Y > ViewOriginY) LinePickers[2].setY(axisRow);
    if (k == 2 && WorldX(LinePickers[1].x()) > -1 && LimitFreeEndHeight()) {
        DrawCuttingLine();
        return true;
    }
    if (LinePickers[1].x() <= LinePickers[2].x()) LinePickers[2].setX(LinePickers[1].x());
    if (k == 1) {
        const int right = GuardedPixel(2 / ViewScaleX + ViewOriginX);
        if (LinePickers[1].x() > right) LinePickers[1].setX(right);
        if (LinePickers[1].x() < -3.5 / ViewScaleX + ViewOriginX) {
            const int left = GuardedPixel(-3.5 / ViewScaleX + ViewOriginX);
            LinePickers[1].setX(left);
            LinePickers[2].setX(left);
        }
    }
    DrawCuttingLine();
    return false;
}

void GraphWindow::ReleaseCuttingLine(int Y) {
    const double axisY = ViewYMax - GuardedPixel(ViewOriginY) * ViewScaleY;
    PickerY1 = axisY;
    if (GrabbedPoint == 2 && Y > ViewOriginY) PickerY2 = axisY;
    if (GrabbedPoint == 1) {
        if (LinePickers[2].x() >= LinePickers[1].x()) {
            PickerX1 = PickerX2;
            LinePickers[1].setX(LinePickers[2].x());
        }
        const int right = GuardedPixel(2 / ViewScaleX + ViewOriginX);
        if (LinePickers[1].x() > right) LinePickers[1].setX(right);
        PickerX1 = static_cast<double>(WorldX(LinePickers[1].x()));
    }
    if (WorldX(LinePickers[1].x()) > -1 && LimitFreeEndHeight()) {
        PickerX2 = static_cast<double>(WorldX(LinePickers[2].x()));
        PickerY2 = static_cast<double>(WorldY(LinePickers[2].y()));
    }
    if (LinePickers[1].x() <= LinePickers[2].x()) {
        PickerX2 = PickerX1;
        LinePickers[2].setX(LinePickers[1].x());
        if (LinePickers[1].x() == LinePickers[2].x()) {
            PickerX1 = PickerX2 + 0.02;
            LinePickers[1].setX(LinePickers[2].x() + 2);
        }
    }
}

}  // namespace kv
