/*
 * Paints three vector figures from structures that were computed beforehand, converting world
 * coordinates to pixels and adding texts and labels as the options ask. Lines, circles and dots
 * use the canvas's current pen, so each painter starts with a black pen and a clear brush, and
 * those that draw arrows set the black pen again afterwards. Later parts lie over earlier ones,
 * with the labels or text rows on top.
 */
#include "topics/vectors/VectorFigures.h"

#include <cmath>

#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void BlackPen(Canvas& c, int width = 1) {
    c.Pen.Color = clBlack;
    c.Pen.Width = width;
    c.Pen.Style = PenStyle::Solid;
}

// An arrow in world coordinates with a filled head of the colour.
void Arrow(Canvas& c, long double x1, long double y1, long double x2, long double y2, TColor head) {
    Pfeil(0, 0, c, static_cast<double>(x1), static_cast<double>(x2), static_cast<double>(y1),
          static_cast<double>(y2), 5, 15, head, clBlack, 1, 1, 1, 0);
}

// The outline uses the current pen, so callers set the black pen first. The brush ends clear,
// which keeps later shapes from being filled.
void Dot(Canvas& c, long double x, long double y) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clYellow);
    const int px = FigurePixelX(x), py = FigurePixelY(y);
    c.Ellipse(px + 3, py + 3, px - 3, py - 3);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// [(xP, -yP) - (x1, -y1)]^2 = r^2: brackets, parentheses, the signs.
void VectorEquationFrame(Canvas& c) {
    // The pixel positions here fit the text positions set in CircleVectorForm: the columns at x =
    // 50 and 150, the exponent at 215 and the squared radius at 233. Moving one side requires
    // moving the other.
    BlackPen(c, 2);
    Line(c, 20, 20, 30, 20);
    c.MoveTo(20, 20);
    c.LineTo(20, 80);
    c.LineTo(30, 80);
    // Each parenthesis is a short piece of a circle of 100 pixels diameter. The last four numbers
    // give the start and end of the arc, and exchanging them would select the rest of the circle.
    c.Arc(30, 0, 130, 100, 35, 20, 35, 80);
    c.Arc(0, 0, 100, 100, 95, 80, 95, 20);
    c.Arc(130, 0, 230, 100, 135, 20, 135, 80);
    c.Arc(100, 0, 200, 100, 195, 80, 195, 20);
    Line(c, 210, 20, 200, 20);
    c.MoveTo(210, 20);
    c.LineTo(210, 80);
    c.LineTo(200, 80);
    // Two short strokes form the equals sign; the single one at 111 to 121 is the minus between
    // the two columns.
    Line(c, 220, 48, 225, 48);
    Line(c, 220, 52, 225, 52);
    Line(c, 111, 50, 121, 50);
    BlackPen(c);
    c.Brush.SetStyle(BrushStyle::Clear);
}

}  // namespace

void PaintPerpendicularForm(Canvas& c, const PerpendicularFormFigure& f, const VectorFigureOptions& options) {
    c.Brush.SetStyle(BrushStyle::Clear);
    BlackPen(c);
    // The perpendicular from the origin to P, drawn even when P is too close to the origin to
    // define a line.
    Line(c, FigurePixelX(0), FigurePixelY(0), FigurePixelX(f.x1), FigurePixelY(f.y1));
    if (!f.degenerate) {
        // An upright line has no finite slope, so it is drawn through the whole height of the view
        // at x1 instead of from m and c.
        if (f.upright) Line(c, FigurePixelX(f.x1), FigurePixelY(ViewYMax), FigurePixelX(f.x1), FigurePixelY(ViewYMin));
        else DrawClippedLine(c, clBlack, 0, 1, f.m, f.c, f.x1, f.y1);
        // The angle of OP as a red wedge of radius 2 at the origin.
        if (options.coordinates && f.phi != 0) {
            const int ox = FigurePixelX(0), oy = FigurePixelY(0);
            // Two world units divided by the world units per pixel: a scale of 0.05 gives 40
            // pixels. Each axis has its own radius, so the wedge follows an unequal scaling.
            const long double rx = 2 / ViewScaleX, ry = 2 / ViewScaleY;
            BlackPen(c);
            c.Brush.SetStyle(BrushStyle::Solid);
            c.Brush.SetColor(clRed);
            // The wedge starts on the positive x axis and ends at phi. The sine is subtracted
            // because pixel rows grow downward.
            c.Pie(GuardedPixel(ox - rx), GuardedPixel(oy - ry), GuardedPixel(ox + rx), GuardedPixel(oy + ry),
                  GuardedPixel(ox + rx), oy, GuardedPixel(ox + rx * std::cos(f.phi)),
                  GuardedPixel(oy - ry * std::sin(f.phi)));
            c.Brush.SetStyle(BrushStyle::Clear);
        }
    }
    if (options.points) {
        for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
            // The first label holds the coordinates and is black, the rest is the maroon "p". The
            // list needs a name because the spans only refer to its elements.
            const std::vector<FigureLabel> labels = PerpendicularFormLabels(PointX[k], PointY[k]);
            c.Font.Color = clBlack;
            DrawFigureLabels(c, std::span(labels).first(1));
            c.Font.Color = clMaroon;
            DrawFigureLabels(c, std::span(labels).subspan(1));
            c.Font.Color = clBlack;
        }
    }
    if (options.texts) DrawFigureTexts(c, f.texts);
}

void PaintCircleVectorForm(Canvas& c, const CircleVectorFigure& f, const VectorFigureOptions& options) {
    c.Brush.SetStyle(BrushStyle::Clear);
    BlackPen(c);
    c.Ellipse(FigurePixelX(f.x1 + f.r), FigurePixelY(f.y1 + f.r), FigurePixelX(f.x1 - f.r), FigurePixelY(f.y1 - f.r));
    // Blue runs from M to P, green from O to P and red from O to M, so that red plus blue gives
    // green.
    Arrow(c, f.x1, f.y1, f.xP, f.yP, clBlue);
    Arrow(c, 0, 0, f.xP, f.yP, clGreen);
    Arrow(c, 0, 0, f.x1, f.y1, clRed);
    BlackPen(c);
    Dot(c, f.xP, f.yP);
    Dot(c, f.x1, f.y1);
    if (options.texts) {
        VectorEquationFrame(c);
        DrawFigureTexts(c, f.texts);
    }
    if (options.points) DrawFigureLabels(c, CircleVectorLabels(f, options.coordinates));
}

void PaintVectorRelation(Canvas& c, const VectorRelationFigure& f, const VectorFigureOptions& options) {
    c.Brush.SetStyle(BrushStyle::Clear);
    BlackPen(c);
    // Raises the arrow from A to T by 0.1 world units when the points are out of order, since it
    // would otherwise overlap the arrow from B to T on the same axis.
    const long double lift = f.lifted ? 0.1L : 0;
    Arrow(c, f.x[1], f.y[1] + lift, f.x[2], f.y[2] + lift, clBlue);
    Arrow(c, f.x[3], f.y[3], f.x[2], f.y[2], clGreen);
    // The position vectors from O, point 4, to A, T and B.
    for (int k : {1, 2, 3}) Arrow(c, f.x[4], f.y[4], f.x[k], f.y[k], clBlack);
    BlackPen(c);
    if (options.texts) DrawFigureTexts(c, f.texts);
    if (options.points) DrawFigureLabels(c, VectorRelationLabels(f, options.coordinates));
}

}  // namespace kv
