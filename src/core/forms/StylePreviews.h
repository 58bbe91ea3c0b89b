// Small drawing routines shared by many windows: the sample line of a graph
// style slot, the items of the line-style and fill-style lists, text at an
// angle and the polygon of a turned ellipse. None of them keeps state.
#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace kv {

class Image;

// Draws the sample line of one style slot: clears the canvas with its pen and
// brush (a rectangle from (-2, -2) to (width + 2, height + 2)), then draws the
// segments of the line style in the colour, a 1-pixel pen. Styles: 0 solid
// (bold 0: two lines, bold 1: four lines, other bold values: none), 1 dashed,
// 2 dotted, 3 dash-dot; any other style draws no line.
void DrawPenSample(Canvas& canvas, int width, int height, TColor color, std::uint8_t style, std::uint8_t bold);

// Draws the sample line of style slot 1..24 of the current topic's graph
// style record into the image, whose picture becomes transparent (its white
// lets the window show through). Other slot numbers draw nothing.
void DrawPenPreview(Image& image, std::uint8_t slot);

// The owner-drawn item of a line-style list on the list's item canvas: the
// rectangle in white (or in colour), then two lines (three for style 4,
// thick solid) in the canvas's pen colour and the style's pen: 0 and 4
// solid, 1 dashed, 2 dash-dot, 3 dotted. The lines start at x = 6 whatever
// the rectangle's left edge.
void DrawPenStyleItem(int style, const QRect& rect, Canvas& canvas);
void DrawColouredPenStyleItem(TColor colour, int style, const QRect& rect, Canvas& canvas);
// The owner-drawn item of a fill-style list: a polygon 3 pixels inside the
// rectangle, with the fill style of the number (0 solid, 1 horizontal,
// 2 vertical, 3 rising diagonal, 4 falling diagonal, 5 cross, 6 diagonal
// cross; other numbers keep the brush style) and the canvas's colours.
void DrawBrushStyleItem(int style, const QRect& rect, Canvas& canvas);

// Writes text turned by angle degrees counter-clockwise, in a font of the
// canvas's face with character height size (bold or normal) and the canvas's
// text colour, on a transparent background; the canvas keeps its font and
// its background stays transparent until its brush changes. An empty text
// changes nothing.
void TextOutRotated(Canvas& canvas, int x, int y, int angle, int size, bool bold, const QString& text);

// The vertices of the ellipse with centre (cx, cy) and semi-axes a and b
// (pixels) turned by angle (radians): point k at t = 2 pi k / segments, for k
// from 0 to segments - 1 and at most 100 points, rounded half to even.
std::vector<QPoint> RotatedEllipseVertices(int segments, double cx, double cy, double a, double b, double angle);
// Draws that polygon with the canvas's pen and brush.
void DrawRotatedEllipse(int segments, Canvas& canvas, double cx, double cy, double a, double b, double angle);

}  // namespace kv
