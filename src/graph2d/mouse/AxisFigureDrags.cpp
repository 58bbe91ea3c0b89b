/*
 * Turns the drag of one vertex of an ellipse, deltoid or rectangle into picker positions and,
 * where the mode calls for it, a new figure size. The dragged picker is first pinned to its axis
 * and kept on its side of the origin; then the opposite vertex is mirrored and the limit between
 * width and height applied. The size passes through shared state: FigureShiftA and FigureShiftB
 * hold the change of a half axis, MouseFigureA and MouseFigureB the full width and height that
 * result.
 */
#include "graph2d/mouse/AxisFigureDrags.h"

#include <cmath>

#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

constexpr int kPlotLeft = 45;   // the plot starts this far into the paint box

// Picker rows include GraphTopOffset, while picker columns are counted without kPlotLeft.
int AxisRow() { return GuardedPixel(ViewOriginY) + GraphTopOffset; }
int AxisColumn() { return GuardedPixel(ViewOriginX); }
int Column(long double x) { return GuardedPixel(x / ViewScaleX + ViewOriginX); }
int Row(long double y) { return GuardedPixel(ViewOriginY - y / ViewScaleY) + GraphTopOffset; }
double WorldX(int column) { return column * ViewScaleX + ViewXMin; }
double WorldY(int row) { return ViewYMax - (row - 5) * ViewScaleY; }
int Pixels(double length, double scale) { return static_cast<int>(Round(length / scale)); }

// The half width from the left or right vertex at picker column `column`.
void TakeWidth(int column) {
    // With FigureRefX -3 and FigureSizeA 6, a drag to world x -4 gives a shift of 1 and a width of
    // 2 * 1 + 6 = 8.
    FigureShiftA = std::fabs(WorldX(column)) - std::fabs(FigureRefX);
    MouseFigureA = 2 * FigureShiftA + FigureSizeA;
}

// The half height from the top or bottom vertex at picker row `row`.
void TakeHeight(int row) {
    FigureShiftB = std::fabs(WorldY(row)) - std::fabs(FigureRefY);
    MouseFigureB = 2 * FigureShiftB + FigureSizeB;
}

// The ellipse is not narrower than it is high: a width below the height is
// raised to it. The half axes are taken without sign, so that a vertex the
// limit sets never crosses to the other side of an axis.
bool WidthBelowHeight() {
    TriSideB = std::fabs(FigureSizeB / 2 + FigureShiftB);
    return 2 * TriSideB > MouseFigureA;
}
// The counterpart for vertical drags: the height is lowered to the width, so a drag never alters
// the other axis. The half width stays in TriSideA, where the caller reads it as the limit.
bool HeightAboveWidth() {
    TriSideA = std::fabs(FigureSizeA / 2 + FigureShiftA);
    return 2 * TriSideA < MouseFigureB;
}

}  // namespace

bool IsAxisFigureMode() {
    return GraphMode == kModeEllipse || GraphMode == kModeDeltoid || GraphMode == kModeRectangle;
}

void ApplyAxisFigureDragRule(int k, int X, int Y, QPoint& picker) {
    if (!IsAxisFigureMode() || k < 1 || k > 4) return;
    const bool ellipse = GraphMode == kModeEllipse;
    const bool sameHeight = ellipse || GraphMode == kModeDeltoid;
    QPoint& p1 = PointPickers[1];
    QPoint& p2 = PointPickers[2];
    QPoint& p3 = PointPickers[3];
    QPoint& p4 = PointPickers[4];

    if (k == 1 || k == 3) picker.setY(AxisRow());
    else picker.setX(AxisColumn());

    if (k == 1) {
        // X still contains the plot's left margin, so the axis is compared at ViewOriginX + 45:
        // with the origin at 200, a mouse at 250 puts the picker at column 199.
        if (X > ViewOriginX + kPlotLeft) picker.setX(AxisColumn() - 1);
        if (!ellipse) return;
        p3.setY(picker.y());
        TakeWidth(picker.x());
        p3.setX(picker.x() + Pixels(MouseFigureA, ViewScaleX));
        // Read back from the rounded pixel, so that the stored point agrees with the picker.
        PointX[3] = WorldX(p3.x());
        PointY[3] = WorldY(picker.y());
        if (WidthBelowHeight()) {
            MouseFigureA = 2 * TriSideB;
            picker.setX(Column(-TriSideB));
            p3.setX(Column(TriSideB));
            PointX[3] = WorldX(picker.x() + Pixels(MouseFigureA, ViewScaleX));
            // Chosen so that FigureSizeA / 2 + FigureShiftA is -TriSideB: with FigureSizeA 10 and
            // TriSideB 3 the shift is -8 and the sum -3. HeightAboveWidth drops the sign and gets
            // the half width 3 again.
            FigureShiftA = -(TriSideB + FigureSizeA / 2);
        }
    }
    if (k == 3) {
        if (X < ViewOriginX + kPlotLeft) picker.setX(AxisColumn() + 1);
        if (!ellipse) return;
        p1.setY(picker.y());
        TakeWidth(picker.x());
        p1.setX(picker.x() - Pixels(MouseFigureA, ViewScaleX));
        PointX[1] = WorldX(p1.x());
        PointY[1] = WorldY(picker.y());
        if (WidthBelowHeight()) {
            MouseFigureA = 2 * TriSideB;
            picker.setX(Column(TriSideB));
            p1.setX(Column(-TriSideB));
            PointX[1] = WorldX(picker.x() - Pixels(MouseFigureA, ViewScaleX));
            FigureShiftA = -(TriSideB + FigureSizeA / 2);
        }
    }
    if (k == 2) {
        if (Y > ViewOriginY + GraphTopOffset - 1) picker.setY(AxisRow() - 1);
        p4.setX(picker.x());
        if (!sameHeight) return;
        // Must run before HeightAboveWidth, which compares against the MouseFigureB set here.
        TakeHeight(picker.y());
        p4.setY(picker.y() + Pixels(MouseFigureB, ViewScaleY));
        PointX[4] = WorldX(picker.x());
        PointY[4] = WorldY(p4.y());
        if (HeightAboveWidth()) {
            MouseFigureB = 2 * TriSideA;
            picker.setY(Row(TriSideA));
            p4.setY(Row(-TriSideA));
            PointY[4] = WorldY(picker.y() + Pixels(MouseFigureB, ViewScaleY));
            FigureShiftB = -(TriSideA + FigureSizeB / 2);
        }
    }
    if (k == 4) {
        if (Y < ViewOriginY + GraphTopOffset + 1) picker.setY(AxisRow() + 1);
        if (!sameHeight) return;
        p2.setX(picker.x());
        TakeHeight(picker.y());
        p2.setY(picker.y() - Pixels(MouseFigureB, ViewScaleY));
        PointX[2] = WorldX(picker.x());
        PointY[2] = WorldY(p2.y());
        if (HeightAboveWidth()) {
            MouseFigureB = 2 * TriSideA;
            picker.setY(Row(-TriSideA));
            p2.setY(Row(TriSideA));
            PointY[2] = WorldY(picker.y() - Pixels(MouseFigureB, ViewScaleY));
            FigureShiftB = -(TriSideA + FigureSizeB / 2);
        }
    }
}

}  // namespace kv
