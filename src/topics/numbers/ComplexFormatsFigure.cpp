/*
 * Draws a complex number as an arrow from the origin, with an optional circle, projection lines
 * and rotation arc, beside the text rows of its conversion. PaintComplexFormats takes the number
 * and the rows from the math part, maps points with FigurePixelX and FigurePixelY, and gets circle
 * boxes from BoxOf. The steps share the canvas pen and brush, so the order of the colour changes
 * matters.
 */
#include "topics/numbers/ComplexFormatsFigure.h"

#include <cmath>
#include <numbers>

#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kDegree = std::numbers::pi_v<long double> / 180;

// The box of the circle of radius r around the origin, in pixels.
struct CircleBox {
    int left, top, right, bottom;
};
// With positive scales left is the larger x: for cx = 300, r = 5 and ViewScaleX = 0.05 it is 400,
// and right is 200. The Arc call below relies on this when it passes right and bottom first.
CircleBox BoxOf(long double r) {
    const long double cx = FigurePixelX(0), cy = FigurePixelY(0);
    return {GuardedPixel(std::round(cx + r / ViewScaleX)), GuardedPixel(std::round(cy + r / ViewScaleY)),
            GuardedPixel(std::round(cx - r / ViewScaleX)), GuardedPixel(std::round(cy - r / ViewScaleY))};
}

// Pfeil takes both x values before both y values, unlike this helper.
void Arrow(Canvas& c, long double x1, long double y1, long double x2, long double y2, TColor fill) {
    Pfeil(0, 0, c, static_cast<double>(x1), static_cast<double>(x2), static_cast<double>(y1), static_cast<double>(y2),
          5, 15, fill, clBlack, 1, 1, 1, 0);
}

void WriteRows(Canvas& c, const ComplexFormatsSettings& s, const ComplexNumber& z) {
    c.Font.SetSize(10);
    // The widths are measured with the canvas font, so its size must be set before this call.
    const std::vector<FigureText> rows =
        ComplexFormatTexts(s.conversion, z, [&c](const QString& text) { return c.TextWidth(text); });
    c.Font.Color = clBlack;
    DrawFigureTexts(c, rows);
}

}  // namespace

void PaintComplexFormats(Canvas& c, const ComplexFormatsSettings& s) {
    ComplexNumber z = ComplexFromInput(s.conversion, s.first, s.second);
    if (GraphShowText) WriteRows(c, s, z);
    c.Brush.SetStyle(BrushStyle::Clear);
    // The picture is drawn from r and phi, also for a cartesian input.
    z.x = z.r * std::cos(z.phi * kDegree);
    z.y = z.r * std::sin(z.phi * kDegree);
    const bool cartesian = TakesCartesian(s.conversion);
    const bool drawn = cartesian ? (z.x != 0 || z.y != 0) : z.x != 0;
    if (s.circle) {
        const CircleBox b = BoxOf(z.r);
        c.Ellipse(b.left, b.top, b.right, b.bottom);
    }
    if (drawn) Arrow(c, 0, 0, z.x, z.y, clBlue);
    if (s.auxLines) {
        c.Pen.Color = clGray;
        const int px = FigurePixelX(z.x), py = FigurePixelY(z.y);
        c.MoveTo(px, py);
        c.LineTo(px, FigurePixelY(0));
        c.MoveTo(px, py);
        c.LineTo(FigurePixelX(0), py);
        c.Pen.Color = clBlack;
    }
    if (s.rotation && drawn) {
        // The arc runs at 80 percent of the radius, so r = 5 gives 4, clear of the circle.
        const long double r = z.r - 0.2L * z.r;
        const CircleBox b = BoxOf(r);
        const long double phi = z.phi * kDegree;
        c.Arc(b.right, b.bottom, b.left, b.top, FigurePixelX(r), FigurePixelY(0), FigurePixelX(r * std::cos(phi)),
              FigurePixelY(r * std::sin(phi)));
        // A second point 0.1 degrees further on gives the arrowhead its direction along the arc,
        // towards growing angles.
        const long double next = phi + 0.1L * kDegree;
        Arrow(c, r * std::cos(phi), r * std::sin(phi), r * std::cos(next), r * std::sin(next), clRed);
    }
    c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Clear);
}

}  // namespace kv
