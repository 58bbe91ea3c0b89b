/*
 * Paints the sheared rectangle from back to front: yellow strips, the two outlines, red corner
 * dots, result texts and finally the corner labels. ShearStrips and ShearingResultTexts supply the
 * geometry in graph units, and Pixel turns it into canvas positions. Strips, outlines, dots and
 * results share one C, read from the first entry of PointX and PointY at the start of the paint.
 */
#include "topics/geometry/graph-topics/ShearingFigure.h"

#include <QPoint>
#include <QString>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/geometry/graph-topics/ShearingMath.h"

namespace kv {

namespace {

QPoint Pixel(long double x, long double y) { return {FigurePixelX(x), FigurePixelY(y)}; }

QString Coordinates(const char* name, long double x, long double y, int decimals) {
    return QLatin1String(name) + QStringLiteral(" (") + FixedText(x, 12, decimals) + QStringLiteral(" / ") +
           FixedText(y, 12, decimals) + u')';
}

// The blue rectangle and the black parallelogram A D C B over what is drawn.
void RectangleAndParallelogram(Canvas& c, AxisPoint C) {
    // Without a fill, the rectangle leaves the strips under it visible.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Color = clBlue;
    const QPoint rectangle[] = {Pixel(-4, 0), Pixel(4, 0), Pixel(4, C.y), Pixel(-4, C.y)};
    c.Polygon(rectangle);
    c.Pen.Color = clBlack;
    // A polyline does not close itself, so the first corner is repeated at the end; the polygon
    // above needs no such point.
    const QPoint parallelogram[] = {Pixel(-4, 0), Pixel(4, 0), Pixel(C.x, C.y), Pixel(C.x - 8, C.y), Pixel(-4, 0)};
    c.Polyline(parallelogram);
}

}  // namespace

bool IsShearingMode() { return GraphMode == kModeRectangleShearing; }

void PaintShearingFigure(Canvas& c, const ShearingFigureOptions& o) {
    const AxisPoint C{PointX[1], PointY[1]};
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 1;
    // C on the x axis leaves a flat figure without strips.
    const std::vector<ShearStrip> strips = ShearStrips(C, o.strips);
    for (const ShearStrip& s : strips) {
        // Brush and pen are set again for each strip, because the outlines of the previous round
        // leave the brush clear and the pen black.
        c.Brush.SetColor(clYellow);
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Pen.Color = clPurple;
        const QPoint strip[] = {Pixel(s.left, s.top), Pixel(s.right, s.top), Pixel(s.right, s.bottom),
                                Pixel(s.left, s.bottom)};
        c.Polygon(strip);
        // The solid strip covers parts of the outlines, so they are drawn again after it and end
        // up on top.
        RectangleAndParallelogram(c, C);
    }
    if (strips.empty()) RectangleAndParallelogram(c, C);

    c.Pen.Color = clBlack;
    for (const AxisPoint p : {AxisPoint{C.x - 8, C.y}, C, AxisPoint{-4, 0}, AxisPoint{4, 0}}) {
        const QPoint at = Pixel(p.x, p.y);
        c.Brush.SetColor(clRed);
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Ellipse(at.x() + 4, at.y() + 4, at.x() - 4, at.y() - 4);
    }
    c.Brush.SetStyle(BrushStyle::Clear);

    if (GraphShowText) DrawFigureTexts(c, ShearingResultTexts(C));

    if (o.points) {
        for (int k = 1; k <= PointCount; ++k) {
            const long double x = PointX[k], y = PointY[k];
            const bool xy = o.coordinates;
            // B is 8 units left of C: C = (6, 4) gives B = (-2, 4). A and D are whole numbers and
            // need no decimals.
            const FigureLabel labels[] = {
                {-4, 0, 5, -5, xy ? Coordinates("A", -4, 0, 0) : QStringLiteral("A")},
                {x - 8, y, 5, -5, xy ? Coordinates("B", x - 8, y, 3) : QStringLiteral("B")},
                {x, y, xy ? 15 : 10, -5, xy ? Coordinates("C", x, y, 3) : QStringLiteral("C")},
                {4, 0, 5, -5, xy ? Coordinates("D", 4, 0, 0) : QStringLiteral("D")},
            };
            DrawFigureLabels(c, labels);
        }
    }
}

}  // namespace kv
