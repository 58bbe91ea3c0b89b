/*
 * Draws small samples of pens, brushes, turned text and turned ellipses straight onto a canvas the
 * caller supplies. The line samples go through one helper that strokes a list of horizontal
 * segments. The slot preview looks up colour, style and boldness in the current graph style record
 * and hands them to the pen sample. Pen and brush settings made here stay on the canvas, while
 * turned text puts the font back.
 */
#include "core/forms/StylePreviews.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/settings/GraphStyles.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Containers.h"

namespace kv {

namespace {

struct Segment { int y, x1, x2; };

void DrawSegments(Canvas& canvas, std::initializer_list<Segment> segments) {
    for (const Segment& s : segments) {
        canvas.MoveTo(s.x1, s.y);
        canvas.LineTo(s.x2, s.y);
    }
}

}  // namespace

void DrawPenSample(Canvas& canvas, int width, int height, TColor color, std::uint8_t style, std::uint8_t bold) {
    // Reaches 2 pixels beyond the picture on each side, so a thin outline falls outside and only
    // the fill shows.
    canvas.Rectangle(-2, -2, width + 2, height + 2);
    canvas.Pen.Width = 1;
    canvas.Pen.Color = color;
    switch (style) {
    case 0:
        // The coordinates are fixed and do not follow width or height: the line spans x = 4 to 46
        // in rows 7 and 8, and bold 1 adds rows 6 and 9.
        if (bold == 0) DrawSegments(canvas, {{7, 4, 46}, {8, 4, 46}});
        else if (bold == 1) DrawSegments(canvas, {{6, 4, 46}, {7, 4, 46}, {8, 4, 46}, {9, 4, 46}});
        break;
    case 1:
        DrawSegments(canvas, {{7, 4, 16}, {7, 19, 31}, {7, 34, 46}, {8, 4, 16}, {8, 19, 31}, {8, 34, 46}});
        break;
    case 2:
        DrawSegments(canvas, {{7, 4, 10}, {7, 16, 22}, {7, 28, 34}, {7, 40, 46},
                              {8, 4, 10}, {8, 16, 22}, {8, 28, 34}, {8, 40, 46}});
        break;
    case 3:
        DrawSegments(canvas, {{7, 5, 18}, {7, 21, 23}, {7, 27, 39}, {7, 42, 45},
                              {8, 5, 17}, {8, 21, 23}, {8, 27, 39}, {8, 43, 45}});
        break;
    default: break;
    }
}

void DrawPenPreview(Image& image, std::uint8_t slot) {
    // Slots count from 1 and the arrays from 0, so slot 24 reads element 23.
    if (slot < 1 || slot > 24 || GraphStyleIndex >= GraphStyles.size()) return;
    const TopicGraphStyle& style = GraphStyles[GraphStyleIndex];
    image.PictureBitmap().Transparent = true;
    Canvas& canvas = image.Canvas();
    DrawPenSample(canvas, image.width(), image.height(), style.Colors[slot - 1], style.Styles[slot - 1],
                  style.Bold[slot - 1]);
}

void DrawColouredPenStyleItem(TColor colour, int style, const QRect& rect, Canvas& canvas) {
    canvas.Brush.SetColor(colour);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Pen.Width = 1;
    const int right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    canvas.FillRect(rect.x(), rect.y(), right, bottom);
    // These numbers differ from those of DrawPenSample, where 2 is dotted and 3 dash-dot, so a
    // style cannot be passed from one to the other unchanged.
    switch (style) {
    case 0: case 4: canvas.Pen.Style = PenStyle::Solid; break;
    case 1: canvas.Pen.Style = PenStyle::Dash; break;
    case 2: canvas.Pen.Style = PenStyle::DashDot; break;
    case 3: canvas.Pen.Style = PenStyle::Dot; break;
    default: return;
    }
    const int top = rect.y();
    if (style == 4) DrawSegments(canvas, {{top + 6, 6, right - 5}, {top + 7, 6, right - 5}, {top + 8, 6, right - 5}});
    else DrawSegments(canvas, {{top + 6, 6, right - 5}, {top + 7, 6, right - 5}});
}

void DrawPenStyleItem(int style, const QRect& rect, Canvas& canvas) {
    DrawColouredPenStyleItem(clWhite, style, rect, canvas);
}

void DrawBrushStyleItem(int style, const QRect& rect, Canvas& canvas) {
    static constexpr BrushStyle kStyles[] = {BrushStyle::Solid, BrushStyle::Horizontal, BrushStyle::Vertical,
                                             BrushStyle::BDiagonal, BrushStyle::FDiagonal, BrushStyle::Cross,
                                             BrushStyle::DiagCross};
    canvas.Pen.Width = 1;
    if (style >= 0 && style < int(std::size(kStyles))) canvas.Brush.SetStyle(kStyles[style]);
    const int left = rect.x(), top = rect.y(), right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    const QPoint corners[] = {{left + 3, bottom - 3}, {right - 3, bottom - 3}, {right - 3, top + 3}, {left + 3, top + 3}};
    canvas.Polygon(corners);
}

void TextOutRotated(Canvas& canvas, int x, int y, int angle, int size, bool bold, const QString& text) {
    if (text.isEmpty()) return;
    canvas.SetTransparentBackground();
    // Copied before the changes and put back at the end, so the caller's font survives; the
    // transparent background is not undone.
    const CanvasFont previous = canvas.Font;
    canvas.Font.SetHeight(-size);
    canvas.Font.Style = bold ? fsBold : 0;
    canvas.Font.Orientation = 0;
    canvas.TextOutRotated(x, y, angle, text);
    canvas.Font = previous;
}

std::vector<QPoint> RotatedEllipseVertices(int segments, double cx, double cy, double a, double b, double angle) {
    std::vector<QPoint> points;
    if (segments <= 0) return points;
    const double s = std::sin(angle), c = std::cos(angle);
    // Every caller asks for 100 segments; with fewer, only the points that
    // exist make the polygon.
    const int count = std::min(segments, 100);
    for (int k = 0; k < count; ++k) {
        // k is made a double first, as integer division would give 0 for each k below segments.
        // With centre (50, 40), a = 30, b = 10, angle 0 and 100 segments, k = 0 gives (20, 40) and
        // k = 25 gives (50, 50).
        const double t = static_cast<double>(k) / segments * 2 * std::numbers::pi;
        const double x = cx - a * std::cos(t) * c + b * std::sin(t) * s;
        const double y = cy + a * std::cos(t) * s + b * std::sin(t) * c;
        points.emplace_back(static_cast<int>(Round(x)), static_cast<int>(Round(y)));
    }
    return points;
}

void DrawRotatedEllipse(int segments, Canvas& canvas, double cx, double cy, double a, double b, double angle) {
    const std::vector<QPoint> points = RotatedEllipseVertices(segments, cx, cy, a, b, angle);
    if (!points.empty()) canvas.Polygon(points);
}

}  // namespace kv
