#include "topics/geometry/graph-topics/LineFormsFigure.h"

#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The line through A: upright for points with the same x, else y = m x + b
// drawn across the view.
void StraightLine(Canvas& c, const LineFormFigure& f) {
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Solid;
    if (f.upright) {
        Line(c, FigurePixelX(f.xA), FigurePixelY(ViewYMax), FigurePixelX(f.xA), FigurePixelY(ViewYMin));
        return;
    }
    DrawClippedLine(c, clBlack, 0, 1, f.m, f.b, f.xA, f.yA);
}

void Texts(Canvas& c, const LineFormFigure& f) {
    c.Font.Color = clBlack;
    DrawFigureTexts(c, f.texts);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    for (const auto& bar : f.bars) Line(c, bar[0], bar[1], bar[2], bar[3]);
}

// The intercepts a and b as dimension arrows below and beside the axes,
// with their extension lines.
void InterceptMarks(Canvas& c, const LineFormFigure& f) {
    Pfeil(1, 0, c, 0, static_cast<double>(f.xA), -2, -2, 5, 15, clBlue, clBlack, 1, 1, 1, 0);
    Pfeil(1, 0, c, 2, 2, 0, static_cast<double>(f.yB), 5, 15, clBlue, clBlack, 1, 1, 1, 0);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    Line(c, FigurePixelX(f.xA), FigurePixelY(-2) + 10, FigurePixelX(f.xA), FigurePixelY(0));
    Line(c, FigurePixelX(0), FigurePixelY(-2) + 10, FigurePixelX(0), FigurePixelY(0));
    Line(c, FigurePixelX(f.xB), FigurePixelY(f.yB), FigurePixelX(f.xB + 2), FigurePixelY(f.yB));
    Line(c, FigurePixelX(0), FigurePixelY(0), FigurePixelX(2), FigurePixelY(0));
}

// The perpendicular from a point down (or up) to the x axis, in green.
void FootLine(Canvas& c, long double x, long double y) {
    c.Pen.Color = clGreen;
    Line(c, FigurePixelX(x), FigurePixelY(0), FigurePixelX(x), FigurePixelY(y));
    c.Pen.Color = clBlack;
}

// The slope triangle: one unit to the right of A, then up (or down) to the line.
void SlopeTriangle(Canvas& c, const LineFormFigure& f) {
    c.Pen.Color = clBlack;
    const QPoint corners[] = {{FigurePixelX(f.xA), FigurePixelY(f.yA)},
                              {FigurePixelX(f.xA + 1), FigurePixelY(f.yA)},
                              {FigurePixelX(f.xA + 1), FigurePixelY(f.m * (f.xA + 1) + f.b)}};
    c.Polyline(corners);
}

}  // namespace

bool PaintLineForm(Canvas& layer, const LineFormFigure& f, const LineFormOptions& options) {
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Pen.Width = 1;
    if (f.coincident) {
        if (options.texts) Texts(layer, f);
        return false;
    }
    StraightLine(layer, f);
    switch (f.form) {
        case LineForm::Intercept: InterceptMarks(layer, f); break;
        case LineForm::PointSlope:
            SlopeTriangle(layer, f);
            FootLine(layer, f.xA, f.yA);
            break;
        case LineForm::TwoPoint:
            FootLine(layer, f.xA, f.yA);
            FootLine(layer, f.xB, f.yB);
            break;
    }
    if (options.texts) Texts(layer, f);
    if (options.points) {
        layer.Font.Color = clBlack;
        DrawFigureLabels(layer, LineFormLabels(f, options.coordinates));
    }
    return true;
}

}  // namespace kv
