// The figures of "Ellipse - Regular polygon" in the function graph.
#include "topics/geometry/EllipsePolygonGraph.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/PolygonTopicState.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/RegularPolygonMath.h"

namespace kv {

void PaintEllipseGraph(FigureCanvas& canvas, const EllipsePolygonFigure& figure) {
    // Get() is where a half axis that is not a number throws; at this point nothing has been drawn
    // and no pen has been changed.
    const long double a = figure.HalfAxisA.Get();
    const long double b = figure.HalfAxisB.Get();
    const long double cx = Round(ViewOriginX);
    const long double cy = Round(ViewOriginY) + GraphTopOffset;
    // Dividing a world length by the scale gives pixels: a = 5 at ViewScaleX = 0.02 makes rx =
    // 250. Each axis has its own scale, so a = b looks like a circle only while the two scales
    // agree.
    const long double rx = CheckFinite(CheckedDiv(a, ViewScaleX));
    const long double ry = CheckFinite(CheckedDiv(b, ViewScaleY));
    const TopicGraphStyle& style = GraphStyles[kStyleEllipsePolygon];
    Canvas& curves = canvas.Curves();
    SetCanvasPen(curves, style.Colors[0], style.Styles[0], style.Bold[0] ? 2 : 1);
    if (figure.EllipseFilled) curves.Brush.SetColor(FillColours[2]);
    else curves.Brush.SetStyle(BrushStyle::Clear);
    // The box is guarded, so half axes far beyond the view still give pixel positions.
    EllipseZeichnen(curves, cx + rx, cy - ry, cx - rx, cy + ry);
    canvas.EndPaintBoxCanvases();
}

void PaintRegularPolygonGraph(FigureCanvas& canvas, bool Fill, double Corners, double Radius, bool windowOpen) {
    // The corner buffer holds 9999 corners and the closing one; other counts are refused.
    const int n = RegularPolygonCornerCount(Corners);
    // Leaves before EndPaintBoxCanvases too, since nothing was drawn.
    if (n == 0) return;
    const long double R = Radius;
    const int cx = static_cast<int>(ClampPixel(Round(ViewOriginX)));
    const int cy = static_cast<int>(ClampPixel(Round(ViewOriginY) + GraphTopOffset));
    const std::vector<PolygonCorner> corners = RegularPolygonCorners(n, R, cx, cy);
    const TopicGraphStyle& style = GraphStyles[kStyleEllipsePolygon];
    // With the window closed the plot box keeps the pen it already has.
    auto slotPen = [&](int slot) {
        if (windowOpen) SetCanvasPen(canvas.PlotBox(), style.Colors[slot], style.Styles[slot], style.Bold[slot] ? 2 : 1);
    };
    auto line = [&canvas](const PolygonCorner& from, const PolygonCorner& to) {
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
    };
    if (Fill) {
        canvas.PlotBox().Pen.Mode = PenMode::NotXor;
        slotPen(1);
        // The loop gives n - 1 edges and the line after it closes the ring: n = 4 draws 1-0, 2-1
        // and 3-2, then last to first.
        for (int k = 1; k < n; ++k) line(corners[static_cast<std::size_t>(k)], corners[static_cast<std::size_t>(k - 1)]);
        line(corners.back(), corners.front());
        Canvas& box = canvas.PlotBox();
        // Back to Copy before the fill, so that the polygon replaces what lies below it instead of
        // being combined with it.
        box.Pen.Mode = PenMode::Copy;
        box.Brush.SetStyle(BrushStyle::Solid);
        if (windowOpen) box.Brush.SetColor(FillColours[3]);
        box.Polygon(std::span<const QPoint>(FillPolygonPoints.data(), static_cast<std::size_t>(n)));
        box.Brush.SetStyle(BrushStyle::Clear);
    }
    // Set again because the unfilled case skips the block above; with a solid brush the circles
    // below would cover the fill.
    Canvas& box = canvas.PlotBox();
    box.Pen.Mode = PenMode::Copy;
    box.Brush.SetStyle(BrushStyle::Clear);
    if (PolygonCirclesShown) {
        slotPen(2);
        const long double rx = R / ViewScaleX, ry = R / ViewScaleY;
        EllipseZeichnen(canvas.PlotBox(), Round(cx + rx), Round(cy - ry), Round(cx - rx), Round(cy + ry));
        // The incircle touches the sides at their midpoints, so its radius is R cos(pi / n): half
        // of R for a triangle, about 0.866 R for a hexagon.
        const long double inner = std::cos(std::numbers::pi_v<long double> / n);
        EllipseZeichnen(canvas.PlotBox(), Round(cx + rx * inner), Round(cy - ry * inner), Round(cx - rx * inner),
                        Round(cy + ry * inner));
    }
    slotPen(1);
    const PolygonCorner centre{static_cast<long double>(cx), static_cast<long double>(cy)};
    // One pass draws spokes and sides. Corner 0 has no predecessor, so its missing side is the
    // closing line after the loop.
    for (std::size_t k = 0; k < corners.size(); ++k) {
        if (PolygonCirclesShown) line(centre, corners[k]);
        if (k > 0) line(corners[k], corners[k - 1]);
    }
    line(corners.back(), corners.front());
    canvas.EndPaintBoxCanvases();
}

}  // namespace kv
