/*
 * Measures the distance between two points and draws it as a dimension line on the object layer.
 * Clicked pixels are converted to world points and typed points are used directly, so both ways
 * meet in ComputeWorldMeasureFigure, which only computes, and DrawMeasureFigure, which only draws.
 * MeasureClickCount and the stored start point carry a mouse measurement from its first click to
 * its second. After drawing, the window is repainted and then captured to the buffer, in that
 * order.
 */
#include "graph2d/mouse/MouseMeasuring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/forms/StylePreviews.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/MeasurePointsDialog.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"

namespace kv {

namespace {

constexpr int kPlotLeft = 45;
constexpr double kPi = std::numbers::pi;

// The object-layer pixel of a world point, the top offset added after rounding.
QPoint LayerPixel(double x, double y) {
    // The row is summed in 64 bits, so that adding the offset to a very large row cannot overflow
    // before ClampPixel limits it.
    return {GuardedPixel(x / ViewScaleX + ViewOriginX),
            ClampPixel(static_cast<std::int64_t>(GuardedPixel(ViewOriginY - y / ViewScaleY)) + GraphTopOffset)};
}

}  // namespace

void SetMeasuringCaption(GraphWindow& form) {
    if (auto* item = form.findChild<MenuItem*>(QStringLiteral("M_MessenmitMaus")))
        item->SetCaption(MeasureWithMouse ? QStringLiteral("Deactivate measuring with mouse")
                                          : QStringLiteral("Activate measuring with mouse"));
}

void M_MessenClick(GraphWindow& form) {
    MeasureWithMouse = MeasureWithMouse ? 0 : 1;
    SetMeasuringCaption(form);
    if (!MeasureWithMouse) {
        form.MausOperation(form.Pb_PaintBox2);
        CaptureGraphToBuffer();
    }
}

bool MeasureMarksShifted() {
    return CurrentWindowTopics().MeasureMarksShifted;
}

MeasureFigure ComputeMeasureFigure(int X1, int Y1, int X2, int Y2, bool topicShift, Canvas& measure) {
    return ComputeWorldMeasureFigure(PaintBoxToWorldX(X1), PaintBoxToWorldY(Y1), PaintBoxToWorldX(X2),
                                     PaintBoxToWorldY(Y2), topicShift, measure);
}

MeasureFigure ComputeWorldMeasureFigure(double x1, double y1, double x2, double y2, bool topicShift,
                                        Canvas& measure) {
    MeasureFigure f;
    // The negated comparison below also catches a NaN distance. Such a figure keeps HasLine false,
    // and DrawMeasureFigure then draws nothing.
    f.Distance = std::hypot(x1 - x2, y1 - y2);
    // Two points on one spot have no direction to measure along.
    if (!(f.Distance > 0) || !std::isfinite(f.Distance)) return f;
    f.HasLine = true;
    // Rounding could push the quotient just past 1, where acos has no result.
    const double c = std::clamp((x1 - x2) / f.Distance, -1.0, 1.0);
    // The angle runs from the second point to the first, is turned by -90 degrees, and gets a half
    // turn if the first point lies further right. For (0, 0) and (3, 0) that is 180 - 90 = 90
    // degrees, and with the points swapped 0 - 90 + 180 = 90 again, so the ticks point up either
    // way. Only on a vertical segment does the order decide the side.
    double alpha = y1 >= y2 ? std::acos(c) : 2 * kPi - std::acos(c);
    alpha -= kPi / 2;
    if (x1 > x2) alpha += kPi;
    f.Alpha = alpha;
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    // The row that counts as ViewYMax when the arrow ends are turned back into world coordinates;
    // the ticks do not depend on it.
    const double rowBase = topicShift ? 1.0 : 5.0;
    auto end = [&](double x, double y, QPoint& from, QPoint& to, double& qx, double& qy) {
        from = LayerPixel(x, y);
        // Ticks are 20 pixels long and the arrow meets them at 15, so they stand out 5 pixels
        // beyond it. The sine is subtracted because rows grow downwards.
        to = QPoint(GuardedPixel(from.x() + 20 * ca), GuardedPixel(from.y() - 20 * sa));
        qx = (from.x() + 15 * ca) * ViewScaleX + ViewXMin;
        qy = ViewYMax - ViewScaleY * ((from.y() - 15 * sa) - rowBase);
    };
    end(x1, y1, f.Tick1From, f.Tick1To, f.Q1X, f.Q1Y);
    end(x2, y2, f.Tick2From, f.Tick2To, f.Q2X, f.Q2Y);
    f.Label = FloatToStrF(f.Distance, ffFixed, 12, 3);
    // The text width is taken into world units to be subtracted from the world ends, which starts
    // the label half its width left of the arrow's middle.
    const double w = measure.TextWidth(f.Label) * ViewScaleX;
    const double ax = GuardedPixel(((f.Q1X + f.Q2X - w) / 2) / ViewScaleX + ViewOriginX) + 10 * ca;
    const double ay = GuardedPixel(ViewOriginY - ((f.Q1Y + f.Q2Y) / 2) / ViewScaleY) + GraphTopOffset - 10 * sa;
    f.LabelAt = QPoint(GuardedPixel(ax), GuardedPixel(ay - 15));
    // Undoes the quarter turn, so the text runs along the segment: an alpha of 90 degrees gives a
    // label angle of 0.
    f.LabelAngle = GuardedPixel((alpha - kPi / 2) * 180 / kPi);
    return f;
}

void DrawMeasureFigure(Canvas& layer, const MeasureFigure& f) {
    if (!f.HasLine) return;
    FigureAngleAlpha = f.Alpha;
    layer.Pen.Color = clBlack;
    layer.Pen.Style = PenStyle::Solid;
    layer.Pen.Width = 1;
    layer.MoveTo(f.Tick1From.x(), f.Tick1From.y());
    layer.LineTo(f.Tick1To.x(), f.Tick1To.y());
    layer.MoveTo(f.Tick2From.x(), f.Tick2From.y());
    layer.LineTo(f.Tick2To.x(), f.Tick2To.y());
    // Pfeil takes both x values first, then both y values.
    Pfeil(1, 0, layer, f.Q1X, f.Q2X, f.Q1Y, f.Q2Y, 3, 10, clRed, clBlack, 1, 1, 1, 0);
    const QString name = layer.Font.Name;
    const int size = layer.Font.Size();
    layer.Font.Name = QStringLiteral("Verdana");
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style | fsBold);
    TextOutRotated(layer, f.LabelAt.x(), f.LabelAt.y(), f.LabelAngle, 10, true, f.Label);
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style & ~fsBold);
    layer.Font.Name = name;
    layer.Font.SetSize(size);
    layer.Pen.Color = clBlack;
    layer.Brush.SetStyle(BrushStyle::Clear);
}

bool MeasuringClick(GraphWindow& form, int X, int Y) {
    // Counted even without an object layer, so that clicks still pair up.
    MeasureClickCount = static_cast<std::uint8_t>(MeasureClickCount + 1);
    if (GraphObjectLayer) {
        Canvas& layer = GraphObjectLayer->Canvas();
        layer.Brush.SetColor(clRed);
        layer.Brush.SetStyle(BrushStyle::Solid);
        if (MeasureClickCount == 1) {
            MeasureStartX = X;
            MeasureStartY = Y;
        }
        const bool shifted = MeasureMarksShifted();
        // From the paint box to the layer: a click at X 145 puts the dot's centre at column 100.
        const int cx = X - kPlotLeft, cy = shifted ? Y - 4 : Y;
        layer.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
        layer.Brush.SetStyle(BrushStyle::Clear);
        if (MeasureClickCount >= 2) {
            MeasureClickCount = 0;
            const MeasureFigure f = ComputeMeasureFigure(MeasureStartX, MeasureStartY, X, Y, shifted, layer);
            DrawMeasureFigure(layer, f);
        }
    } else if (MeasureClickCount >= 2) {
        MeasureClickCount = 0;
    }
    form.MausOperation(form.Pb_PaintBox2);
    CaptureGraphToBuffer();
    ZoomRectState = 0;
    return true;
}

}  // namespace kv

namespace kv {

void M_MessenmitEingabenClick(GraphWindow& form) {
    // Remembers whether a form was really hidden, so that only then one is shown again at the end,
    // after a cancelled input as well.
    const bool hidden = ToggleTopicForm(false) == 1;
    CreateFormIfNeeded(gMeasurePointsDialog);
    ShowFormModal(gMeasurePointsDialog, 1);
    // The form's OK clears the flag for two different points; its Cancel
    // and closing leave it set.
    if (!MeasureInputFormOpen && GraphObjectLayer) {
        Canvas& layer = GraphObjectLayer->Canvas();
        layer.Brush.SetStyle(BrushStyle::Solid);
        layer.Brush.SetColor(clRed);
        for (const QPoint p : {LayerPixel(MeasurePoint1X, MeasurePoint1Y), LayerPixel(MeasurePoint2X, MeasurePoint2Y)})
            layer.Ellipse(p.x() + 3, p.y() - 3, p.x() - 3, p.y() + 3);
        const MeasureFigure f = ComputeWorldMeasureFigure(MeasurePoint1X, MeasurePoint1Y, MeasurePoint2X,
                                                          MeasurePoint2Y, MeasureMarksShifted(), layer);
        DrawMeasureFigure(layer, f);
        layer.Brush.SetStyle(BrushStyle::Clear);
        form.MausOperation(form.Pb_PaintBox2);
        CaptureGraphToBuffer();
    }
    if (hidden) ToggleTopicForm(true);
}

}  // namespace kv
