// Graph window: the mouse over the graph. A press grabs a topic point or
// starts the zoom rectangle, a move drags the point (the topic redraws at
// once) or stretches the rectangle and shows the mouse position, a release
// puts the point down or zooms in; the right button zooms out, or on an
// object's picker opens the object's context menu.
#include <cmath>
#include <cstdlib>

#include "graph2d/mouse/MouseRelease.h"
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/mouse/Pickers.h"
#include "graph2d/mouse/TopicMouseRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

constexpr int kPlotLeft = 45;       // the plot starts this far into the paint box
// ZoomOutPossible compares the bounds with this value for equality. That works because the zoom
// out clamps to exactly this number.
constexpr double kViewLimit = 1000000;

// The mouse does nothing over the graph during the animation and while the
// topic on show says so.
bool MouseBlocked() {
    return SimulationRunning || TopicMouseBlocked();
}

// Picker pixels count from the plot's left edge, not from the paint box. With ViewXMin -10 and
// ViewScaleX 0.05, picker x 100 is world -5.
double PickerToWorldX(const QPoint& p) {
    return p.x() * ViewScaleX + ViewXMin;
}
// Picker row 5 is ViewYMax, and rows grow downward while world y grows upward. With ViewYMax 10
// and ViewScaleY 0.05, row 105 is world 5.
double PickerToWorldY(const QPoint& p) {
    return ViewYMax - (p.y() - 5) * ViewScaleY;
}

// The zoomed range rounded outward to whole units, or to tenths on an axis
// shorter than 1.
double RoundTenth(double v) {
    // modf leaves the sign on both parts, so negative values work too: 2.34 splits into 2 and 0.34
    // and gives 2.3.
    double whole = 0;
    const double rest = std::modf(v, &whole);
    return whole + static_cast<double>(Round(rest * 10)) / 10;
}
void RoundAxisOutward(double& min, double& max) {
    // A range of 1.2 to 3.4 becomes 0 to 4. A max that is already whole still moves up one unit, 3
    // to 4.
    if (std::fabs(max - min) >= 1) max = static_cast<double>(Trunc(max)) + 1;
    else max = RoundTenth(max);
    // The length is measured again with the max already rounded, so swapping the two steps can
    // change the result: -0.01 to 0.96 first gets max 1, is then longer than 1, and ends as -1 to
    // 1.
    if (std::fabs(max - min) >= 1) min = static_cast<double>(Trunc(min)) - 1;
    else min = RoundTenth(min);
}

// The scales for the new range; ViewYTop follows the range.
void RecomputeScales() {
    ComputeViewScales();
    ViewYTop = ViewYMax;
}

// One axis with both ends off the limit is enough, so a full x axis does not stop y from growing.
bool ZoomOutPossible() {
    return (ViewXMin != -kViewLimit && ViewXMax != kViewLimit) || (ViewYMin != -kViewLimit && ViewYMax != kViewLimit);
}

}  // namespace

void GraphWindow::ShowMousePosition(int X, int Y) {
    const double wx = PaintBoxToWorldX(X);
    double wy = PaintBoxToWorldY(Y);
    // Only the value shown is divided. The choice of decimals below still uses the undivided view
    // range.
    if (CurrentWindowTopics().YValuesInTenths) wy /= 10;
    const bool narrowX = ViewXMax - ViewXMin < 2, narrowY = ViewYMax - ViewYMin < 2;
    const QString text = QStringLiteral("X - value:  ") + (narrowX ? QStringLiteral("%.3f") : QStringLiteral("%f")) +
                         QStringLiteral("     Y - value :  ") + (narrowY ? QStringLiteral("%.3f") : QStringLiteral("%f"));
    Pan_Koordinaten->SetCaption(Format(text, {wx, wy}));
}

void GraphWindow::DrawZoomRectangle() {
    // Drawn in not-xor, so drawing it again takes it away; the other drawing
    // on the graph area goes on in copy mode.
    Canvas& canvas = PaintBox1Canvas();
    // In not-xor a black pen inverts the pixels under it. Colour, width and style must be the same
    // for both drawings, or the second would not restore the picture.
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Mode = PenMode::NotXor;
    // Without a fill only the outline is inverted, and the graph inside stays visible.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Rectangle(MouseRectStartX, MouseRectStartY, MouseRectEndX, MouseRectEndY);
    canvas.Pen.Mode = PenMode::Copy;
}

// The press is offered in a fixed order: cutting line handle, object picker, then zoom rectangle.
// The first taker ends the handler, so one press never starts two operations.
void GraphWindow::Pb_PaintBox1MouseDown(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
    (void)Sender, (void)Shift;
    // Cleared before the blocked test, so that a hit from an earlier press cannot open a context
    // menu at this release.
    PickerHit = 0;
    if (MouseBlocked()) return;
    if (PickersEnabled) {
        TakeFigureReferences();
        // Dividing a world distance by the scale gives pixels: points 2 units apart at scale 0.05
        // are 40 pixels apart.
        PointGapA = (PointX[2] - PointX[1]) / ViewScaleX;
        PointGapB = (PointX[6] - PointX[7]) / ViewScaleX;
    }
    if (CuttingLineOnShow() && GrabCuttingLinePoint(X, Y)) return;
    if (PickersEnabled && HitTestPickers(X, Y)) {
        PickerHit = 1;
        if (Button == MouseButton::Right) GraphObjects().ShowContextItems(*this);
        return;
    }
    if (TopicPointOnly() && GrabbedPoint == 0) return;
    if (Button != MouseButton::Left) return;
    // Both corners start at the press, so the first move has a drawn rectangle of known position
    // to take away.
    MouseRectStartX = MouseRectEndX = X;
    MouseRectStartY = MouseRectEndY = Y;
    DrawZoomRectangle();
    EndPaintBoxCanvases();
    ZoomRectState = 1;
}

void GraphWindow::Pb_PaintBox1MouseMove(QObject* Sender, ShiftState Shift, int X, int Y) {
    (void)Shift;
    if (TopicPointOnly() && GrabbedPoint == 0) return;
    if (GrabbedPoint > 0 && TopicPointStays(GrabbedPoint)) return;
    if (MouseBlocked()) return;
    // GrabbedPoint also serves as an array index, hence the check against kTopicPointCount here
    // and in the branches below.
    if (CuttingLineOnShow() && GrabbedPoint > 0 && GrabbedPoint <= kTopicPointCount) {
        const bool heightLimited = DragCuttingLine(X, Y);
        EndPaintBoxCanvases();
        // The free end was set by the height limit, not by the mouse, so the move ends here and
        // the position caption keeps its last text.
        if (heightLimited) return;
    }
    // A grabbed object picker follows the mouse; the object layer is redrawn.
    if (PickersEnabled && GraphObjects().DragPicker(X, Y, Pb_PaintBox2->Width(), Pb_PaintBox2->Height()))
        MausOperation(Pb_PaintBox2);
    if (PickersEnabled && GrabbedPoint > 0 && GrabbedPoint <= kTopicPointCount) {
        const int k = GrabbedPoint;
        QPoint picker = picker_grid::MousePicker(X, Y, Pb_PaintBox2->Width(), Pb_PaintBox2->Height());
        ApplyTopicPointRule(k, X, Y, picker);
        PointPickers[k] = picker;
        PointX[k] = PaintBoxToWorldX(X);
        PointY[k] = PaintBoxToWorldY(Y);
        // The mouse gives the world position by default; in these topics it comes from the picker
        // pixel instead, so point and picker agree.
        if (TopicPointFollowsPicker()) {
            PointX[k] = PickerToWorldX(picker);
            PointY[k] = PickerToWorldY(picker);
        }
        MausOperation(Sender);
    }
    ShowMousePosition(X, Y);
    if (ZoomRectState == 1) {
        DrawZoomRectangle();   // not-xor: drawn again, it disappears
        MouseRectEndX = X;
        MouseRectEndY = Y;
        // The height follows the width, which makes the rectangle square: a start at (100, 80) and
        // X 160 put the bottom row at 140.
        if (LinearScaling) MouseRectEndY = MouseRectStartY + std::abs(MouseRectStartX - X);
        DrawZoomRectangle();
        EndPaintBoxCanvases();
    }
}

// The order of the branches matters: snap range marking first, then the guards, the grabbed
// point's world values, the right button, the left release of a point, and last the zoom. Branches
// that end an operation clear GrabbedPoint and ZoomRectState, or the next move would go on
// dragging or stretching.
void GraphWindow::Pb_PaintBox1MouseUp(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
    (void)Shift;
    // While a snap range is being marked, the rectangle marks it.
    if (ObjectTrapMarking || SingleObjectTrap) {
        FinishMouseOperation(*this, Button, X, Y);
        GrabbedPoint = 0;
        ZoomRectState = 0;
        return;
    }
    if (SimulationRunning) return;
    if (TopicPointOnly() && GrabbedPoint == 0) return;
    // At this depth any release goes back through the Sp_Btn_Zoom_Ursprung handler instead of
    // zooming further. A scale of 0.0005 shows 0.3 world units across 600 pixels.
    if (ViewScaleY < 0.0005 || ViewScaleX < 0.0005) {
        GrabbedPoint = 0;
        GrabbedPickerSpare = -1;
        ZoomRectState = 0;
        Sp_Btn_Zoom_UrsprungClick(Sender);
        return;
    }
    ClipboardImagePasted = 0;
    if (MouseBlocked()) return;
    PaintBox2Canvas().Pen.Mode = PenMode::Copy;
    if (Button == MouseButton::Left && GrabbedPoint != 0 && GrabbedPoint <= kTopicPointCount) {
        const double wx = PaintBoxToWorldX(X), wy = PaintBoxToWorldY(Y);
        double* pickerX[] = {&PickerX1, &PickerX2, &PickerX3};
        double* pickerY[] = {&PickerY1, &PickerY2, &PickerY3};
        // Points count from 1 and the arrays from 0. Only the first three points have PickerX and
        // PickerY variables; the others live in PointX and PointY alone.
        if (GrabbedPoint <= 3) {
            *pickerX[GrabbedPoint - 1] = wx;
            *pickerY[GrabbedPoint - 1] = wy;
        }
        PointX[GrabbedPoint] = wx;
        PointY[GrabbedPoint] = wy;
    }
    if (CuttingLineOnShow()) {
        const double rx = PaintBoxToWorldX(X), ry = PaintBoxToWorldY(Y);
        if (GrabbedPoint == 1) {
            FigureAX = rx;
            FigureAY = ry;
        }
        if (GrabbedPoint == 2) {
            FigureBX = rx;
            FigureBY = ry;
        }
        LinePickerCount = 2;
    }
    // Taken before the range can change; ZoomToRectangle puts these back on an axis that becomes
    // too thin.
    const double previousXMin = ViewXMin, previousXMax = ViewXMax, previousYMin = ViewYMin, previousYMax = ViewYMax;
    if (Button == MouseButton::Right) {
        if (TopicTakesRightClick(X, Y)) {
            FinishMouseOperation(*this, Button, X, Y);
            GrabbedPoint = 0;
            GrabbedPickerSpare = -1;
            ZoomRectState = 0;
            return;
        }
        if (PickerHit) {
            // The press grabbed an object picker: its context menu offers the
            // commands for that object and keeps it grabbed until one runs.
            if (!GraphObjects().OpenContextMenu(*this, X, Y)) ResetPickerIndices();
            return;
        }
        Sp_Btn_Zoom_Kleiner->SetEnabled(true);
        M_Zoom_Kleiner->SetEnabled(true);
        Sp_Btn_Zoom_Groesser->SetEnabled(ZoomOutPossible());
        M_Zoom_Groesser->SetEnabled(ZoomOutPossible());
        // Each bound is doubled from world zero and then clamped: -10 to 10 becomes -20 to 20, and
        // 600000 becomes 1000000.
        SetViewRange(std::max(ViewXMin * 2, -kViewLimit), std::min(ViewXMax * 2, kViewLimit),
                     std::max(ViewYMin * 2, -kViewLimit), std::min(ViewYMax * 2, kViewLimit));
        RecomputeScales();
        RepaintGraph();
    }
    if (Button == MouseButton::Left && GrabbedPoint != 0 && GrabbedPoint <= kTopicPointCount && PickersEnabled) {
        const int k = GrabbedPoint;
        // The world values set from the mouse above are replaced by those of the picker, so the
        // point rests where its picker is drawn.
        ApplyTopicPointRelease(k, X, Y, PointPickers[k]);
        PointX[k] = PickerToWorldX(PointPickers[k]);
        PointY[k] = PickerToWorldY(PointPickers[k]);
        ResetPickerIndices();
        MausOperation(Sender);
        // Comes after the redraw, so that the buffer gets the graph with the point put down.
        CaptureGraphToBuffer();
        GrabbedPoint = 0;
        ZoomRectState = 0;
        return;
    }
    // The end of an object drag, or of a snap range.
    if (PickersEnabled && FinishMouseOperation(*this, Button, X, Y)) return;
    if (Button == MouseButton::Left) {
        if (GrabbedPoint != 0) {
            // ReleaseCuttingLine reads GrabbedPoint to tell the two handles apart, so it must run
            // before the reset below.
            if (CuttingLineOnShow()) ReleaseCuttingLine(Y);
            RepaintGraph();
            GrabbedPoint = 0;
            ZoomRectState = 0;
            return;
        }
        if (!ZoomToRectangle(X, Y, previousXMin, previousXMax, previousYMin, previousYMax)) return;
    }
    if (TopicZoomKeepsViewReset()) return;
    if (ViewYMax != StartViewYMax || ViewXMax != StartViewXMax || ViewXMin != StartViewXMin ||
        ViewYMin != StartViewYMin) {
        Sp_Btn_Zoom_Ursprung->SetEnabled(true);
        M_Zoom_Ursprung->SetEnabled(true);
    }
}

// Turns the rectangle into a view range, rounds it unless MouseZoomExact is set, and rejects an
// axis of 0.01 or less. Returns true only when the new range stays; on false the caller leaves the
// Ursprung commands as they are.
bool GraphWindow::ZoomToRectangle(int X, int Y, double xMin0, double xMax0, double yMin0, double yMax0) {
    const int X1 = MouseRectStartX, Y1 = MouseRectStartY;
    if (ZoomRectState != 1) return false;   // the press started no rectangle
    if (!LinearScaling) {
        // A side under 10 pixels counts as a click, not a zoom: (100, 100) to (105, 140) only
        // removes the rectangle.
        if (std::abs(X1 - X) < 10 || std::abs(Y1 - Y) < 10) {
            ZoomRectState = 0;
            if (std::abs(X1 - X) > 0 && std::abs(Y1 - Y) > 0) RepaintGraph();   // removes the rubber band
            GrabbedPoint = 0;
            return false;
        }
        // min and max make the drag direction irrelevant. The smaller pixel row is the higher
        // world y, so it gives the new maximum.
        const double newXMin = PaintBoxToWorldX(std::min(X1, X)), newXMax = PaintBoxToWorldX(std::max(X1, X));
        const double newYMax = PaintBoxToWorldY(std::min(Y1, Y)), newYMin = PaintBoxToWorldY(std::max(Y1, Y));
        SetViewRange(newXMin, newXMax, newYMin, newYMax);
    } else {
        const double s = std::abs(X1 - MouseRectEndX);
        constexpr double f = 1.6666666666666667;
        double yMin = 0, yMax = 0, xMin = 0, xMax = 0;
        // The start corner stays fixed and the range extends to the side the mouse went. Both axes
        // use the same pixel length s * f: 60 pixels become 100, or 5 units at scale 0.05.
        if (Y >= Y1) {
            yMax = PaintBoxToWorldY(Y1);
            yMin = yMax - s * f * ViewScaleY;
        } else {
            yMin = PaintBoxToWorldY(Y1);
            yMax = yMin + s * f * ViewScaleY;
        }
        if (X > X1) {
            xMin = PaintBoxToWorldX(X1);
            xMax = xMin + s * f * ViewScaleX;
        } else {
            xMax = PaintBoxToWorldX(X1);
            xMin = xMax - s * f * ViewScaleX;
        }
        SetViewRange(xMin, xMax, yMin, yMax);
    }
    if (!MouseZoomExact) {
        double xMin = ViewXMin, xMax = ViewXMax, yMin = ViewYMin, yMax = ViewYMax;
        RoundAxisOutward(xMin, xMax);
        RoundAxisOutward(yMin, yMax);
        SetViewRange(xMin, xMax, yMin, yMax);
    }
    if (LinearScaling) PlotWidth = PlotHeight;
    RecomputeScales();
    Sp_Btn_Zoom_Groesser->SetEnabled(ZoomOutPossible());
    M_Zoom_Groesser->SetEnabled(ZoomOutPossible());
    // Measured after the rounding, so the test sees the range that would really be shown.
    const bool thinX = ViewXMax - ViewXMin <= 0.01, thinY = ViewYMax - ViewYMin <= 0.01;
    if (thinX || thinY) {
        if (thinX && thinY) {
            SetViewRange(xMin0, xMax0, yMin0, yMax0);
            Sp_Btn_Zoom_Kleiner->SetEnabled(false);
            M_Zoom_Kleiner->SetEnabled(false);
        } else if (LinearScaling) {
            // Equal units tie the two axes together, so the whole saved range is restored instead
            // of one axis.
            SetViewRange(SavedViewXMin, SavedViewXMax, SavedViewYMin, SavedViewYMax);
        } else if (thinY) {
            // Only the thin axis returns to its old range; the zoom on the other one is kept.
            SetViewRange(ViewXMin, ViewXMax, yMin0, yMax0);
        } else {
            SetViewRange(xMin0, xMax0, ViewYMin, ViewYMax);
        }
        // The scales still belong to the rejected range and must follow the restored one before
        // the repaint.
        RecomputeScales();
        ZoomRectState = 0;
        RepaintGraph();
        GrabbedPoint = 0;
        return false;
    }
    RepaintGraph();
    ZoomRectState = 0;
    return true;
}

}  // namespace kv
