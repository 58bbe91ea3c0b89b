// What every object painter shares: the world-to-pixel mapping, the clamped
// move and line on the object layer, the reference ring, the object's pen and
// brush, the auxiliary and reflection pens, the reflection line, arcs about a
// world centre, and the label dots with their queued entries.
#pragma once
#include <cstdint>

#include "graph2d/draw/Primitives.h"
#include "platform/gfx/Canvas.h"

namespace kv {

// Pixel of a world coordinate, unrounded: x / ViewScaleX + ViewOriginX and
// ViewOriginY - y / ViewScaleY + GraphTopOffset.
long double ObjectPixelX(long double x);
long double ObjectPixelY(long double y);

// Move the pen to, or draw a line with the current pen to, the pixel (X, Y)
// on the canvas of GraphObjectLayer. Each coordinate is clamped to
// -2147483647 .. 2147483647 (NaN to the upper bound) and rounded half to
// even. A line to or from a position that is no number only moves the pen.
// Nothing happens without an object layer.
void ObjectMoveTo(long double X, long double Y);
void ObjectLineTo(long double X, long double Y);

// A 6-pixel ring about the pixel (X, Y): pen width 1 and solid, an ellipse in
// the current pen colour and brush, then the pen takes HelplineWidth and
// HelplinePenStyle.
void DrawHelperPointMark(Canvas& canvas, double X, double Y);

// A pen style byte of an object record as a canvas pen style; bytes beyond
// the seven styles draw solid.
PenStyle ObjectPenStyle(std::uint8_t style);
// A brush style byte as a canvas brush style; bytes beyond the eight styles
// fill solid.
BrushStyle ObjectBrushStyle(std::uint8_t style);

// The object's pen and brush: pen mode copy, colour, style and width from the
// record, the brush colour, and the brush style given when filled is non-zero,
// else clear.
void SetObjectPenAndBrush(Canvas& canvas, TColor penColor, std::uint8_t penStyle, std::uint8_t penWidth,
                          TColor brushColor, std::uint8_t brushStyle, std::uint8_t filled);

// The auxiliary pen (HelplineWidth, HelplinePenStyle, HelplineColor) and the
// reflection pen (MirrorLineWidth, MirrorLinePenStyle, MirrorLineColor).
void SetAuxiliaryPen(Canvas& canvas);
void SetReflectionPen(Canvas& canvas);

// Whether the auxiliary lines of record index of a kind are drawn: its flag is
// set and either the construction shows every auxiliary line or the record
// came from the last operation while auxiliary lines are visible.
bool AuxiliaryLinesShown(std::uint8_t auxLinesEnabled, std::int32_t index, std::int32_t undoLastIndex);

// The reflection line through (x1, y1) and (x2, y2) with the pen the canvas
// holds: a vertical line across the view when x2 equals x1, else the part of
// the line in the view.
void DrawReflectionLine(Canvas& canvas, long double x1, long double y1, long double x2, long double y2);

// The canvas Arc on the circle about the world centre with the world radius
// (an ellipse when the scales differ), counter-clockwise on the screen from
// the ray towards the world point start to the ray towards end.
void DrawWorldArc(Canvas& canvas, WorldPoint centre, long double radius, WorldPoint start, WorldPoint end);

// The world point q turned counter-clockwise about c by the angle in degrees,
// through its polar angle about c taken from the clamped arc cosine; a point
// on c is taken 1e-9 away from it.
WorldPoint TurnPointAbout(WorldPoint q, WorldPoint c, long double degrees);

// The centre lines of a circle section or segment: two dash-dotted black
// lines 2.2 radii long crossing at the centre, turned by the self-rotation in
// degrees. The canvas pen style, colour and width and the brush style come
// back as they were.
void DrawTurnedCentreLines(Canvas& canvas, WorldPoint centre, long double radius, long double selfRotation);

// An ellipse with the pixel centre (cx, cy) and the world radius, with the
// current pen and brush.
void DrawWorldCircle(Canvas& canvas, long double cx, long double cy, long double radius);

// A shape coordinate for the canvas: rounded half to even, kept within the
// range the canvas can take (NaN to the upper bound).
int ShapePixel(long double v);

// The filled label dot at the pixel (px, py): brush solid, pen solid black,
// brush colour dotColor, the 6-pixel ellipse, brush clear again.
void DrawLabelDot(Canvas& canvas, long double px, long double py, TColor dotColor);

// Appends one entry to the three label lists: the rounded pixel position and
// the text. Nothing when the lists do not exist.
void QueueLabel(long double px, long double py, const QString& text);

}  // namespace kv
