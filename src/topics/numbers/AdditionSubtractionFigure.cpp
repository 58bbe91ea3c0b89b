/*
 * Paints the number line from values that NumberLineFigureOf derives from the settings: labels,
 * equations, arrows and drop lines. Line converts figure coordinates to pixels and draws with the
 * current pen, so the painter sets colour, width and style before each group of lines. The axis
 * comes first and the drop lines follow the arrows.
 */
#include "topics/numbers/AdditionSubtractionFigure.h"

#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(FigurePixelX(x1), FigurePixelY(y1));
    c.LineTo(FigurePixelX(x2), FigurePixelY(y2));
}

// Every arrow of the topic: heads 5 wide and 15 long, filled, a black pen of width 1.
void Arrow(Canvas& c, std::uint8_t twoHeads, long double x1, long double x2, long double y, TColor fill) {
    Pfeil(twoHeads, 0, c, static_cast<double>(x1), static_cast<double>(x2), static_cast<double>(y),
          static_cast<double>(y), 5, 15, fill, clBlack, 1, 1, 1, 0);
}

}  // namespace

void PaintNumberLine(Canvas& c, const NumberLineSettings& s) {
    const NumberLineFigure f = NumberLineFigureOf(s);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 1;
    c.Font.Color = clBlack;

    Arrow(c, 1, -10, 10, 2.7L, clBlack);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Solid;
    c.MoveTo(FigurePixelX(0), FigurePixelY(3, 28));
    c.LineTo(FigurePixelX(0), FigurePixelY(-3, 28));
    // One tick per whole number from -10 to 10, reaching 0.1 above and below the axis at 2.7.
    for (int x = -10; x <= 10; ++x) Line(c, x, 2.8L, x, 2.6L);

    DrawFigureLabels(c, f.labels);
    DrawFigureTexts(c, f.equations);
    for (const NumberLineArrow& a : f.arrows) Arrow(c, 0, a.x1, a.x2, a.y, a.colour);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Dot;
    for (const NumberLineDrop& d : f.drops) Line(c, d.x, d.y1, d.x, d.y2);
    // Back to solid, or the closing line across the whole view would be dotted like the drops.
    c.Pen.Style = PenStyle::Solid;

    c.Pen.Color = clBlack;
    Line(c, static_cast<long double>(ViewXMin), 0.35L, static_cast<long double>(ViewXMax), 0.35L);
}

}  // namespace kv
