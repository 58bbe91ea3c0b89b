#include "topics/geometry/graph-topics/FigureDrags.h"

#include <algorithm>
#include <cmath>

#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

using namespace picker_grid;

int Pixels(double length, double scale) { return static_cast<int>(Round(length / scale)); }

// The half width from the left or right vertex at picker column `column`.
void TakeWidth(int column) {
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
bool HeightAboveWidth() {
    TriSideA = std::fabs(FigureSizeA / 2 + FigureShiftA);
    return 2 * TriSideA < MouseFigureB;
}

// The height of the trapezoid and the parallelogram from the top (sign +1)
// or bottom (sign -1) handle on the y axis: the corners of that edge follow
// the handle, those of the other edge and its handle mirror it below or above
// the x axis. The dependent points take the handle's new height, so that the
// figure and its measures agree after every move.
void DragHeightHandle(int k, int Y, QPoint& picker) {
    const bool top = k == 4;
    picker.setX(AxisColumn());
    if (top && Y > ViewOriginY + GraphTopOffset - 1) picker.setY(AxisRow() - 1);
    if (!top && Y < ViewOriginY + GraphTopOffset + 1) picker.setY(AxisRow() + 1);
    FigureShiftB = std::fabs(WorldY(picker.y())) - std::fabs(FigureRefY);
    MouseFigureB = 2 * FigureShiftB + FigureSizeC;
    const int v = Pixels(MouseFigureB, ViewScaleY);
    const double y = WorldY(picker.y());
    // The edge of the handle and the opposite edge with its handle.
    const int same[] = {top ? 3 : 1, top ? 5 : 7};
    const int other[] = {top ? 1 : 3, top ? 7 : 5, top ? 8 : 4};
    for (int i : same) {
        PointPickers[i].setY(picker.y());
        PointY[i] = y;
    }
    for (int i : other) {
        PointPickers[i].setY(top ? picker.y() + v : picker.y() - v);
        PointY[i] = -y;
    }
}

// The left (sign -1) or right (+1) corners keep to their side of the y axis.
void KeepCornerSide(int X, QPoint& picker, bool left) {
    if (left && X >= ViewOriginX + kPlotLeft) picker.setX(AxisColumn());
    if (!left && X <= ViewOriginX + kPlotLeft) picker.setX(AxisColumn());
}

// The middle point of a leg, on the x axis halfway between its corners.
void LegMiddle(int middle, int a, double ax, int b) {
    PointPickers[middle] = QPoint(static_cast<int>(Round((PointPickers[a].x() + PointPickers[b].x()) / 2.0)), AxisRow());
    PointX[middle] = (ax + PointX[b]) / 2;
    PointY[middle] = 0;
}

void ApplyTrapezoidDragRule(int k, int X, int Y, QPoint& picker) {
    const double y4 = PointY[4];
    if (k == 4 || k == 8) return DragHeightHandle(k, Y, picker);
    if (k == 1 || k == 3 || k == 5 || k == 7) {
        const bool left = k == 1 || k == 3, upper = k == 3 || k == 5;
        picker.setY(Row(upper ? y4 : -y4));
        KeepCornerSide(X, picker, left);
        PointPickers[k] = picker;
        const int partner = k == 1 ? 3 : k == 3 ? 1 : k == 5 ? 7 : 5;
        LegMiddle(left ? 2 : 6, k, WorldX(picker.x()), partner);
        return;
    }
    picker.setY(AxisRow());
    if (k == 2) {
        if (X >= ViewOriginX + kPlotLeft - std::fabs(PointGapA)) picker.setX(static_cast<int>(Round(ViewOriginX - std::fabs(PointGapA))));
        PointPickers[1] = QPoint(picker.x() - static_cast<int>(Round(PointGapA)), Row(-y4));
        PointPickers[3] = QPoint(picker.x() + static_cast<int>(Round(PointGapA)), Row(y4));
        for (int i : {1, 3}) {
            PointX[i] = WorldX(PointPickers[i].x());
            PointY[i] = WorldY(PointPickers[i].y());
        }
    }
    if (k == 6) {
        if (X <= std::fabs(PointGapB) + ViewOriginX + kPlotLeft) picker.setX(static_cast<int>(Round(std::fabs(PointGapB) + ViewOriginX)));
        PointPickers[7] = QPoint(picker.x() - static_cast<int>(Round(PointGapB)), Row(-y4));
        PointPickers[5] = QPoint(picker.x() + static_cast<int>(Round(PointGapB)), Row(y4));
        for (int i : {5, 7}) {
            PointX[i] = WorldX(PointPickers[i].x());
            PointY[i] = WorldY(PointPickers[i].y());
        }
    }
}

// The parallelogram keeps the distance MouseDragLength between its upper and
// lower corners and between its two middle points; a corner dragged moves
// its partner on the other side by that distance.
void ApplyParallelogramDragRule(int k, int X, int Y, QPoint& picker) {
    const double y4 = PointY[4];
    if (k == 4 || k == 8) return DragHeightHandle(k, Y, picker);
    auto& p = PointPickers;
    const double L = MouseDragLength, l = L / ViewScaleX;
    const auto round = [](double v) { return static_cast<int>(Round(v)); };
    if (k == 1 || k == 3) {
        picker.setY(Row(k == 3 ? y4 : -y4));
        KeepCornerSide(X, picker, true);
        if (l + picker.x() <= ViewOriginX) picker.setX(round(ViewOriginX - l));
        const double x = WorldX(picker.x());
        const int other = k == 1 ? 3 : 1;
        p[2] = QPoint(round((picker.x() + p[other].x()) / 2.0), AxisRow());
        PointX[2] = (x + PointX[other]) / 2;
        PointY[2] = 0;
        p[6] = QPoint(round(l + p[2].x()), p[2].y());
        PointX[6] = PointX[2] + L;
        PointY[6] = 0;
        const int partner = k == 1 ? 7 : 5;   // the corner of the same edge
        p[partner] = QPoint(round(l + picker.x()), picker.y());
        PointX[partner] = x + L;
        PointY[partner] = WorldY(picker.y());
        p[k == 1 ? 8 : 4].setY(picker.y());
        return;
    }
    if (k == 5 || k == 7) {
        picker.setY(Row(k == 5 ? y4 : -y4));
        KeepCornerSide(X, picker, false);
        if (picker.x() - l >= ViewOriginX) picker.setX(round(ViewOriginX + l));
        const double x = WorldX(picker.x());
        const int other = k == 5 ? 7 : 5;
        p[6] = QPoint(round((picker.x() + p[other].x()) / 2.0), AxisRow());
        PointX[6] = (x + PointX[other]) / 2;
        PointY[6] = 0;
        p[2] = QPoint(round(p[6].x() - l), p[6].y());
        PointX[2] = PointX[6] - L;
        PointY[2] = 0;
        const int partner = k == 5 ? 3 : 1;
        p[partner] = QPoint(round(picker.x() - l), picker.y());
        PointX[partner] = x - L;
        PointY[partner] = WorldY(picker.y());
        p[k == 7 ? 8 : 4].setY(picker.y());
        return;
    }
    picker.setY(AxisRow());
    const double gapA = PointGapA, gapB = PointGapB;
    if (k == 2) {
        if (X >= ViewOriginX + kPlotLeft - std::fabs(gapA)) picker.setX(round(ViewOriginX - std::fabs(gapA)));
        MouseDragLength = WorldX(p[6].x()) - WorldX(picker.x());
        const double span = MouseDragLength / ViewScaleX;
        if (PointX[3] > PointX[1]) {
            if (ViewOriginX + gapA >= span + picker.x()) picker.setX(round(gapA + ViewOriginX - span));
        } else if (ViewOriginX - gapA >= span + picker.x()) {
            picker.setX(round(ViewOriginX - span - gapA));
        }
        p[1] = QPoint(picker.x() - round(gapA), p[7].y());
        p[3] = QPoint(picker.x() + round(gapA), p[4].y());
        PointX[3] = WorldX(p[3].x());
        PointY[3] = PointY[4];
        PointX[1] = WorldX(p[1].x());
        PointY[1] = PointY[7];
    }
    if (k == 6) {
        if (X <= std::fabs(gapB) + ViewOriginX + kPlotLeft) picker.setX(round(std::fabs(gapB) + ViewOriginX));
        MouseDragLength = WorldX(picker.x()) - WorldX(p[2].x());
        const double span = MouseDragLength / ViewScaleX;
        if (PointX[5] > PointX[7]) {
            if (!(ViewOriginX - gapA > picker.x() - span)) picker.setX(round(ViewOriginX + span - gapA));
        } else if (!(ViewOriginX + gapA > picker.x() - span)) {
            picker.setX(round(gapA + ViewOriginX + span));
        }
        p[7] = QPoint(picker.x() - round(gapB), p[1].y());
        p[5] = QPoint(picker.x() + round(gapB), p[4].y());
        PointX[7] = WorldX(p[7].x());
        PointY[7] = PointY[1];
        PointX[5] = WorldX(p[5].x());
        PointY[5] = PointY[4];
    }
}

// The half chord of the circle part for its radius and chord height.
double HalfChord(double r, double height) {
    return std::sqrt(std::max(0.0, r * r - height * height));
}

void TakeRadius(int row) {
    FigureShiftB = std::fabs(WorldY(row)) - std::fabs(FigureRefY);
    MouseFigureB = 2 * FigureShiftB + FigureSizeA;
}

void FromPicker(int i) {
    PointX[i] = WorldX(PointPickers[i].x());
    PointY[i] = WorldY(PointPickers[i].y());
}

// The circle segment and sector: point 1 the top of the circle sets the
// radius, the chord (point 2; in the sector its ends 2 and 3 on the circle)
// stays between the x axis and the top. The chord's ends take the new chord
// height, so that they lie on the circle after every move.
void ApplyCirclePartDragRule(int k, int X, int Y, QPoint& picker) {
    (void)X;
    const bool sector = GraphMode == kModeCircleSector;
    auto& p = PointPickers;
    if (k == 1) {
        picker.setX(AxisColumn());
        if (Y >= p[2].y()) picker.setY(p[2].y() - 1);
        TakeRadius(picker.y());
        if (!sector) return;
        const double h = HalfChord(FigureSizeA / 2 + FigureShiftB, WorkVectorY);
        p[2].setX(Column(h));
        p[3].setX(Column(-h));
        FromPicker(2);
        FromPicker(3);
        return;
    }
    if (!sector) {
        if (k != 2) return;
        picker.setX(AxisColumn());
        if (Y >= ViewOriginY + GraphTopOffset) picker.setY(AxisRow());
        if (p[1].y() >= Y) picker.setY(p[1].y() + 1);
        WorkVectorY = WorldY(picker.y());
        return;
    }
    if (k != 2 && k != 3) return;
    if (Y > ViewOriginY + GraphTopOffset) picker.setY(AxisRow());
    if (p[1].y() >= Y) picker.setY(p[1].y() + 1);
    WorkVectorY = WorldY(picker.y());
    const double h = HalfChord(FigureSizeA / 2 + FigureShiftB, WorkVectorY);
    const int other = k == 2 ? 3 : 2;
    picker.setX(Column(k == 2 ? h : -h));
    p[other] = QPoint(Column(k == 2 ? -h : h), picker.y());
    FromPicker(other);
}

}  // namespace

bool IsAxisFigureMode() {
    return GraphMode == kModeEllipse || GraphMode == kModeDeltoid || GraphMode == kModeRectangle;
}

void DragQuadrilateralWithHorizontalSides(int k, int X, int Y, QPoint& picker) {
    if (k < 1 || k > 8) return;
    if (GraphMode == kModeTrapezoid) ApplyTrapezoidDragRule(k, X, Y, picker);
    if (GraphMode == kModeParallelogram) ApplyParallelogramDragRule(k, X, Y, picker);
}

void DragCirclePart(int k, int X, int Y, QPoint& picker) {
    if (GraphMode == kModeCircleSegment || GraphMode == kModeCircleSector) ApplyCirclePartDragRule(k, X, Y, picker);
}

void DragHalfAxisFigure(int k, int X, int Y, QPoint& picker) {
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
        if (X > ViewOriginX + kPlotLeft) picker.setX(AxisColumn() - 1);
        if (!ellipse) return;
        p3.setY(picker.y());
        TakeWidth(picker.x());
        p3.setX(picker.x() + Pixels(MouseFigureA, ViewScaleX));
        PointX[3] = WorldX(p3.x());
        PointY[3] = WorldY(picker.y());
        if (WidthBelowHeight()) {
            MouseFigureA = 2 * TriSideB;
            picker.setX(Column(-TriSideB));
            p3.setX(Column(TriSideB));
            PointX[3] = WorldX(picker.x() + Pixels(MouseFigureA, ViewScaleX));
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
