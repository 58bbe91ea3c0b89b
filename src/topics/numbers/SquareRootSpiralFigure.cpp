/*
 * Paints the square root spiral for a chosen number of triangles, working in figure coordinates
 * that are turned into pixels just before drawing. PaintSquareRootSpiral takes the corners from
 * SquareRootSpiral and draws the triangles outwards, then the arc, labels and title, and last the
 * starting triangle on top. The helpers share the canvas state, so pen colour, pen width and brush
 * carry over from one call to the next.
 */
#include "topics/numbers/SquareRootSpiralFigure.h"

#include <cmath>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/numbers/SquareRootSpiralMath.h"

namespace kv {

namespace {

void Line(Canvas& c, SpiralPoint from, SpiralPoint to) {
    c.MoveTo(FigurePixelX(from.x), FigurePixelY(from.y));
    c.LineTo(FigurePixelX(to.x), FigurePixelY(to.y));
}

void Mark(Canvas& c, SpiralPoint p, TColor colour) {
    // Filled with the given colour but outlined with the current pen. The brush goes back to Clear
    // so that later shapes and texts do not fill their background.
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    const int x = FigurePixelX(p.x), y = FigurePixelY(p.y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
    c.Brush.SetStyle(BrushStyle::Clear);
}

void BoldText(Canvas& c, int x, int y, const QString& text) {
    c.Brush.SetStyle(BrushStyle::Clear);
    SetFigureBold(c, true);
    c.TextOut(x, y, text);
    SetFigureBold(c, false);
}

// The arc of radius r about the origin, counter-clockwise from the positive
// x axis to the direction of p, its end marked on the axis.
void TurnDown(Canvas& c, long double r, SpiralPoint p) {
    const int cx = FigurePixelX(0), cy = FigurePixelY(0);
    // The axes may have different scales, so a circle of radius r can need two pixel radii.
    const int rx = GuardedPixel(r / ViewScaleX), ry = GuardedPixel(r / ViewScaleY);
    c.Brush.SetStyle(BrushStyle::Clear);
    // The first four values bound the full ellipse; the last two points fix the start on the x
    // axis and the end towards p.
    c.Arc(cx - rx, cy - ry, cx + rx, cy + ry, FigurePixelX(r), cy, FigurePixelX(p.x), FigurePixelY(p.y));
    Mark(c, {r, 0}, clGreen);
}

void Labels(Canvas& c, const SquareRootSpiralSettings& s) {
    if (!s.coordinates) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    const std::vector<FigureLabel> labels = SquareRootSpiralLabels(s.n);
    DrawFigureLabels(c, labels);
}

}  // namespace

void PaintSquareRootSpiral(Canvas& c, const SquareRootSpiralSettings& s) {
    const std::vector<SpiralPoint> q = SquareRootSpiral(s.n);
    const SpiralPoint origin{0, 0}, top{1, 1}, foot{1, 0};
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Color = clBlack;
    for (int i = 1; i <= s.n; ++i) {
        const SpiralPoint& p = q[static_cast<std::size_t>(i - 1)];
        const long double d = std::sqrt(static_cast<long double>(i) + 2);
        if (i > 1) {
            // The newest triangle stands out in blue; black is set again before the hypotenuse of
            // each triangle.
            if (i == s.n) c.Pen.Color = clBlue;
            Line(c, p, q[static_cast<std::size_t>(i - 2)]);
        } else {
            Line(c, p, top);
        }
        c.Pen.Color = clBlack;
        if (i == s.n) c.Pen.Color = clBlue;
        Line(c, origin, p);
        c.Pen.Color = clBlue;
        c.Pen.Width = 2;
        // The hypotenuse laid along the x axis; each is longer than the one before and covers it.
        Line(c, origin, {d, 0});
        c.Pen.Color = clBlack;
        c.Pen.Width = 1;
        Mark(c, p, clRed);
    }
    c.Font.Color = clBlack;
    // q is empty for n = 0, so back() is allowed only inside this condition.
    if (s.n >= 1) {
        TurnDown(c, std::sqrt(static_cast<long double>(s.n) + 2), q.back());
        Labels(c, s);
    }
    BoldText(c, 20, 20, SquareRootTitle(s.n));

    Mark(c, origin, clGreen);
    Line(c, origin, top);
    Line(c, top, foot);
    Mark(c, top, clRed);
    Mark(c, foot, clRed);
    // With no further triangle, the corner (1, 1) of the starting one supplies the arc, with
    // radius sqrt(2).
    if (s.n == 0) {
        TurnDown(c, std::sqrt(2.0L), top);
        Labels(c, s);
    }
}

}  // namespace kv
