// The painters' shared frame on the object layer.
#include "objects2d/drawing/ObjectPaintFrame.h"

#include <cmath>

#include "core/formula/FormulaText.h"

#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/ViewMapping.h"
#include "objects2d/drawing/AuxiliaryLineParts.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

// ViewScaleX is world units per pixel, hence the division: with a scale of 0.05 and the origin at
// pixel 200, x = 2 lands on 2 / 0.05 + 200 = 240.
long double ObjectPixelX(long double x) { return x / ViewScaleX + ViewOriginX; }

long double ObjectPixelY(long double y) {
    // Pixel y grows downwards, so the world y is subtracted; GraphTopOffset then shifts the result
    // down.
    return ViewOriginY - y / ViewScaleY + static_cast<long double>(GraphTopOffset);
}

namespace {
// The pen was last moved to a position that is no number (a damaged record):
// the next line only moves, so that no line starts from the clamped stand-in.
bool penAtNoNumber = false;
}  // namespace

void ObjectMoveTo(long double X, long double Y) {
    if (!GraphObjectLayer) return;
    penAtNoNumber = std::isnan(X) || std::isnan(Y);
    GraphObjectLayer->Canvas().MoveTo(GuardedPixel(X), GuardedPixel(Y));
}

void ObjectLineTo(long double X, long double Y) {
    if (!GraphObjectLayer) return;
    const bool noNumber = std::isnan(X) || std::isnan(Y);
    // A line is drawn only if both its ends are numbers. For points P0 to P3 with P1 not a number,
    // the steps to P1 and to P2 only move the pen, and drawing resumes from P2 to P3.
    if (penAtNoNumber || noNumber) GraphObjectLayer->Canvas().MoveTo(GuardedPixel(X), GuardedPixel(Y));
    else GraphObjectLayer->Canvas().LineTo(GuardedPixel(X), GuardedPixel(Y));
    penAtNoNumber = noNumber;
}

PenStyle ObjectPenStyle(std::uint8_t style) {
    // The style comes from a record as a bare byte, so a value past the last enumerator is
    // replaced by Solid before it could become an invalid enum value.
    return style <= static_cast<std::uint8_t>(PenStyle::InsideFrame) ? static_cast<PenStyle>(style) : PenStyle::Solid;
}

BrushStyle ObjectBrushStyle(std::uint8_t style) {
    return style <= static_cast<std::uint8_t>(BrushStyle::DiagCross) ? static_cast<BrushStyle>(style)
                                                                       : BrushStyle::Solid;
}

void DrawHelperPointMark(Canvas& canvas, double X, double Y) {
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Ellipse(ShapePixel(X + 3.0L), ShapePixel(Y - 3.0L), ShapePixel(X - 3.0L), ShapePixel(Y + 3.0L));
    // The pen is left with the helpline width and style, not with what it had before, so auxiliary
    // lines can go on after the mark. The colour is not touched.
    canvas.Pen.Width = HelplineWidth;
    canvas.Pen.Style = ObjectPenStyle(HelplinePenStyle);
}

void SetObjectPenAndBrush(Canvas& canvas, TColor penColor, std::uint8_t penStyle, std::uint8_t penWidth,
                          TColor brushColor, std::uint8_t brushStyle, std::uint8_t filled) {
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Color = penColor;
    canvas.Pen.Style = ObjectPenStyle(penStyle);
    canvas.Pen.Width = penWidth;
    canvas.Brush.SetColor(brushColor);
    // The style is set after the colour and decides the result: an object that is not filled ends
    // with a clear brush whatever style it stores.
    canvas.Brush.SetStyle(filled != 0 ? ObjectBrushStyle(brushStyle) : BrushStyle::Clear);
}

void SetAuxiliaryPen(Canvas& canvas) {
    canvas.Pen.Width = HelplineWidth;
    canvas.Pen.Style = ObjectPenStyle(HelplinePenStyle);
    canvas.Pen.Color = HelplineColor;
}

void SetReflectionPen(Canvas& canvas) {
    canvas.Pen.Width = MirrorLineWidth;
    canvas.Pen.Style = ObjectPenStyle(MirrorLinePenStyle);
    canvas.Pen.Color = MirrorLineColor;
}

bool AuxiliaryLinesShown(std::uint8_t auxLinesEnabled, std::int32_t index, std::int32_t undoLastIndex) {
    if (auxLinesEnabled == 0) return false;
    // AuxObjectsMode shows the lines of every record that has them. Otherwise only records past
    // the undo index qualify: with undoLastIndex = 4, record 5 shows them if AuxLinesVisible is
    // set and record 4 does not.
    return AuxObjectsMode != 0 || (index > undoLastIndex && AuxLinesVisible != 0);
}

void DrawReflectionLine(Canvas& canvas, long double x1, long double y1, long double x2, long double y2) {
    // A vertical axis has no slope, so it is drawn over the view height before the division below.
    if (x2 == x1) {
        ObjectMoveTo(ObjectPixelX(x1), ObjectPixelY(ViewYMax));
        ObjectLineTo(ObjectPixelX(x1), ObjectPixelY(ViewYMin));
        return;
    }
    const long double m = (y2 - y1) / (x2 - x1);
    const long double b = y1 - m * x1;
    // Colour, style and width are read back from the canvas, so the caller must have set the
    // wanted pen before this call.
    DrawClippedLine(canvas, canvas.Pen.Color, static_cast<std::uint8_t>(canvas.Pen.Style),
                    static_cast<std::uint8_t>(canvas.Pen.Width), m, b, x1, y1);
}

int ShapePixel(long double v) {
    // Far beyond any picture, yet box widths stay within the canvas's integers.
    constexpr long double kLimit = 16777215.0L;
    // The negated test also catches a value that is no number, since every comparison with it is
    // false; it becomes kLimit. Both clamps must come before the cast, which is undefined for
    // values an int cannot hold.
    if (!(v <= kLimit)) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    return static_cast<int>(Round(v));
}

void DrawWorldArc(Canvas& canvas, WorldPoint centre, long double radius, WorldPoint start, WorldPoint end) {
    const long double cx = ObjectPixelX(centre.x), cy = ObjectPixelY(centre.y);
    // The radius is scaled separately for each axis, so with unequal scales the arc is part of an
    // ellipse in pixels.
    const long double rx = radius / ViewScaleX, ry = radius / ViewScaleY;
    canvas.Arc(ShapePixel(cx + rx), ShapePixel(cy - ry), ShapePixel(cx - rx), ShapePixel(cy + ry),
               ShapePixel(ObjectPixelX(start.x)), ShapePixel(ObjectPixelY(start.y)), ShapePixel(ObjectPixelX(end.x)),
               ShapePixel(ObjectPixelY(end.y)));
}

WorldPoint TurnPointAbout(WorldPoint q, WorldPoint c, long double degrees) {
    constexpr long double kPi = 3.14159265359L;
    long double d = std::hypot(q.x - c.x, q.y - c.y);
    // A point on the centre would give 0 / 0 below. The tiny distance avoids that and returns a
    // point 1e-9 from the centre.
    if (d == 0) d = 1e-9L;
    long double angle = ClampedArcCos((q.x - c.x) / d) * 180 / kPi;
    // The arc cosine gives only 0 to 180 degrees, so points not above the centre take the negative
    // angle. For (0, -2) about (0, 0) it is -90; turned by 90 degrees that becomes 0 and the
    // result (2, 0).
    if (!(q.y > c.y)) angle = -angle;
    const long double turned = (angle + degrees) * kPi / 180;
    return {c.x + d * std::cos(turned), c.y + d * std::sin(turned)};
}

void DrawTurnedCentreLines(Canvas& canvas, WorldPoint centre, long double radius, long double selfRotation) {
    // The pen object must live until the lines are drawn, as its lifetime bounds the centre line
    // settings.
    const CentreLinePen pen(canvas);
    const long double reach = 1.1L * radius;
    const WorldPoint ends[4] = {{centre.x - reach, centre.y}, {centre.x + reach, centre.y},
                                {centre.x, centre.y - reach}, {centre.x, centre.y + reach}};
    for (int k = 0; k < 4; k += 2) {
        const WorldPoint a = TurnPointAbout(ends[k], centre, selfRotation);
        const WorldPoint b = TurnPointAbout(ends[k + 1], centre, selfRotation);
        ObjectMoveTo(ObjectPixelX(a.x), ObjectPixelY(a.y));
        ObjectLineTo(ObjectPixelX(b.x), ObjectPixelY(b.y));
    }
}

void DrawWorldCircle(Canvas& canvas, long double cx, long double cy, long double radius) {
    const long double rx = radius / ViewScaleX, ry = radius / ViewScaleY;
    canvas.Ellipse(ShapePixel(cx + rx), ShapePixel(cy - ry), ShapePixel(cx - rx), ShapePixel(cy + ry));
}

void DrawLabelDot(Canvas& canvas, long double px, long double py, TColor dotColor) {
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = clBlack;
    canvas.Brush.SetColor(dotColor);
    canvas.Ellipse(ShapePixel(px + 3), ShapePixel(py - 3), ShapePixel(px - 3), ShapePixel(py + 3));
    // The brush is left clear and the pen solid black, so a caller that draws on must set its own
    // pen again.
    canvas.Brush.SetStyle(BrushStyle::Clear);
}

void QueueLabel(long double px, long double py, const QString& text) {
    // The three lists are read by a common index, so an entry goes into all of them or into none.
    if (!LabelListX || !LabelListY || !LabelListText) return;
    LabelListX->append(IntToStr(GuardedPixel(px)));
    LabelListY->append(IntToStr(GuardedPixel(py)));
    LabelListText->append(text);
}

}  // namespace kv
