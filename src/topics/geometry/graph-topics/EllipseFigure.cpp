/*
 * Paints the ellipse in layers: outline, centre, foci, labels, result texts and last the axes. The
 * shape and its measures come from the half axes in the mouse state, while the vertex labels and
 * axis lines come from the topic points, so these are tied to the axes before they are read. The
 * steps share one canvas and its pen, brush and font, which is why brush and colours are set again
 * between them.
 */
#include "topics/geometry/graph-topics/EllipseFigure.h"

#include <QString>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/graph-topics/EllipseFigureMath.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

QString Number(long double v) { return FixedText(v, 12, 3); }

// A red point mark of radius 4 pixels at a world point, in the current pen.
void PointMark(Canvas& c, long double x, long double y) {
    // The brush stays red and solid afterwards; a caller that wants no filling must clear it
    // again.
    const int px = FigurePixelX(x), py = FigurePixelY(y);
    c.Brush.SetColor(clRed);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Ellipse(px + 4, py + 4, px - 4, py - 4);
}

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(FigurePixelX(x1), FigurePixelY(y1));
    c.LineTo(FigurePixelX(x2), FigurePixelY(y2));
}

QString WithCoordinates(const QString& name, long double x, long double y) {
    return name + QStringLiteral(" (") + Number(x) + QStringLiteral(" / ") + Number(y) + u')';
}

}  // namespace

bool IsEllipseMode() { return GraphMode == kModeEllipse; }

// Size 6 and shift 1 give 3 + 1 = 4. The result can be negative: when a drag is held at the other
// half axis, say 2, the shift becomes -(2 + 3) = -5 and this gives 3 - 5 = -2.
long double MouseEllipseHalfAxisA() { return static_cast<long double>(FigureSizeA) / 2 + FigureShiftA; }
long double MouseEllipseHalfAxisB() { return static_cast<long double>(FigureSizeB) / 2 + FigureShiftB; }

void PaintEllipseFigure(Canvas& c, const EllipseFigureOptions& o) {
    // Must come before the coordinates are copied below, or labels and axis lines would use points
    // lying off the axes.
    TieFigurePointsToHalfAxes();
    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);

    const long double a = MouseEllipseHalfAxisA(), b = MouseEllipseHalfAxisB();
    const long double x1 = PointX[1], y1 = PointY[1], x2 = PointX[2], y2 = PointY[2];
    const long double x3 = PointX[3], y3 = PointY[3], x4 = PointX[4], y4 = PointY[4];

    if (o.fill) {
        c.Brush.SetColor(clBlue);
        c.Brush.SetStyle(BrushStyle::Solid);
    }
    c.Ellipse(FigurePixelX(a), FigurePixelY(-b), FigurePixelX(-a), FigurePixelY(b));
    PointMark(c, 0, 0);

    long double e = 0;
    if (o.focuses) {
        e = LinearEccentricity(a, b);
        // Written only while the foci are shown; otherwise the shared value keeps its last
        // content.
        EllipseEccentricities[0] = static_cast<double>(e);
        PointMark(c, e, 0);
        PointMark(c, -e, 0);
        c.Brush.SetStyle(BrushStyle::Clear);
        Line(c, -e, 0, x2, y2);
        Line(c, e, 0, x2, y2);
    }

    // Needed even without the foci, because the centre mark has left the brush red and solid.
    c.Brush.SetStyle(BrushStyle::Clear);
    std::vector<FigureLabel> labels;
    // The plain names and the names with coordinates exclude each other, and "Coordinates" without
    // "Points" labels no vertex. Points 1 to 4 are called A, D, B, C: left, top, right, bottom.
    if (o.points && !o.coordinates) {
        labels = {{x1, y1, -3, 8, QStringLiteral("A")}, {x2, y2, -3, 8, QStringLiteral("D")},
                  {x3, y3, -3, 8, QStringLiteral("B")}, {x4, y4, 10, -5, QStringLiteral("C")},
                  {0, 0, 10, -5, QStringLiteral("M")}};
    }
    if (o.focuses) {
        labels.push_back({-e, 0, 10, -5, QStringLiteral("F1")});
        labels.push_back({e, 0, 10, -5, QStringLiteral("F2")});
    }
    if (o.points && o.coordinates) {
        const QString zero = FixedText(0, 12, 0);
        labels.push_back({x1, y1, -3, 8, WithCoordinates(QStringLiteral("A"), x1, y1)});
        labels.push_back({x2, y2, -3, 8, WithCoordinates(QStringLiteral("D"), x2, y2)});
        labels.push_back({x3, y3, -3, 8, WithCoordinates(QStringLiteral("B"), x3, y3)});
        labels.push_back({x4, y4, 10, -5, WithCoordinates(QStringLiteral("C"), x4, y4)});
        labels.push_back({0, 0, 10, -5, QStringLiteral("M (") + zero + QStringLiteral(" / ") + zero + u')'});
    }
    DrawFigureLabels(c, labels);

    if (GraphShowText) DrawFigureTexts(c, EllipseResultTexts(MeasureEllipse(a, b)));

    if (o.axes) {
        // Maroon lines on the unfilled figure, black ones on the blue filling.
        c.Pen.Color = o.fill ? clBlack : clMaroon;
        Line(c, x1, y1, x3, y3);
        Line(c, x2, y2, x4, y4);
        c.Pen.Color = clBlack;
        c.Font.Color = clMaroon;
        // The letters stand near the middle of the left and the upper half axis: with x1 = -4 the
        // "a" is placed from x = -2, moved by a pixel offset.
        const FigureText letters[] = {
            {FigurePixelX(x1 / 2, 10), FigurePixelY(0, -15), QStringLiteral("a")},
            {FigurePixelX(0, 10), FigurePixelY(y2 / 2, -15), QStringLiteral("b")},
        };
        DrawFigureTexts(c, letters);
        c.Font.Color = clBlack;
    }
}

}  // namespace kv
