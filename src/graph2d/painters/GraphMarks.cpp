// The marks cascade, the marker lines of the graph window and what the
// topics' marks draw with.
#include "graph2d/painters/GraphMarks.h"

#include <array>

#include "core/formula/FormulaState.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace marks {

// Both tests are negated because every comparison with NaN is false: NaN enters the first branch
// and is told apart there by v != v. What reaches the cast lies strictly between the limits, so
// the conversion to int is defined.
int Pixel(long double v) {
    if (!(v < 32767)) return v != v ? -32767 : 32767;
    if (!(v > -32767)) return -32767;
    return static_cast<int>(Round(v));
}

// The scale is world units per pixel, hence the division: with scale 0.05 and origin 200, x = 2
// lands on column 2 / 0.05 + 200 = 240.
int X(long double x) {
    return Pixel(x / ViewScaleX + ViewOriginX);
}
// Rows grow downwards, so y is subtracted: origin 150, scale 0.05, offset 5 and y = 2 give 150 -
// 40 + 5 = 115. The offset is added after the guard, so a clamped row may pass 32767 by that
// amount.
int Y(long double y) {
    return Pixel(ViewOriginY - y / ViewScaleY) + GraphTopOffset;
}

long double Number(const QString& text) {
    return StrToFloat(Trim(text));
}

// The index is tested first because QStringList::at requires a valid one; a list that is too short
// thus raises the same exception type as a bad number.
long double At(const QStringList& list, qsizetype i) {
    if (i < 0 || i >= list.size()) throw ConvertError(QStringLiteral("List index out of bounds"));
    return StrToFloat(list.at(i));
}

void VerticalLine(Canvas& canvas, int x, int fromRow, int toRow) {
    canvas.MoveTo(x, fromRow);
    canvas.LineTo(x, toRow);
}

// The centre is one column right of X(x), unlike in NamedPoint. For X = 100 and Y = 50 the box
// runs from (98, 53) to (103, 48), and (98, 53) is returned.
QPoint SmallCircle(Canvas& canvas, long double x, long double y) {
    const int cx = X(x) + 1, cy = Y(y);
    canvas.Ellipse(cx - 3, cy + 3, cx + 2, cy - 2);
    return {cx - 3, cy + 3};
}

void BoldText(Canvas& canvas, QPoint at, const QString& text, TColor colour) {
    canvas.Font.Color = colour;
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    canvas.TextOut(at.x(), at.y(), text);
    // Only the bold bit is removed, so an italic font stays italic; the colour becomes black
    // whatever it was before.
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
    canvas.Font.Color = clBlack;
}

// Overwrites width, colour and style without saving them; a caller that needs the old pen must
// keep it.
void DashedBlackPen(Canvas& canvas) {
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Dash;
}

}  // namespace marks

namespace {

using namespace marks;

// The corners must follow the outline, as a crossed order would fill two triangles. The current
// pen draws the border, and the green hatched brush stays set.
void HatchedRange(Canvas& canvas, std::array<QPoint, 4> corners) {
    canvas.Brush.SetColor(clGreen);
    canvas.Brush.SetStyle(BrushStyle::BDiagonal);
    canvas.Polygon(corners);
}

void NamedPoint(Canvas& canvas, long double x, long double y, const QString& label) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clBlue;
    // Replaces a hatch that HatchedRange may have left, which would otherwise fill the circle.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const int cx = X(x), cy = Y(y);
    canvas.Ellipse(cx - 3, cy + 3, cx + 2, cy - 2);
    BoldText(canvas, {cx + 6, cy - 6}, label, clBlue);
    canvas.Pen.Color = saved;
}

}  // namespace

int MarksPlaceOf(const GraphTopicRecord& record) {
    // A record without a Draw function gets place 0, which keeps it out of the cascade, so
    // DrawCalculationMarks can call Draw without a null test.
    return record.Marks.Draw ? record.Marks.Place : 0;
}

void DrawCalculationMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) {
    // Nothing is caught here: when one record throws, the marks at later places are not drawn.
    for (const GraphTopicRecord* record : GraphTopicsAt(&MarksPlaceOf)) record->Marks.Draw(canvas, topics, area, j);
}

void DrawMarkerLines(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) {
    if (topics.VerticalMarkerLines && j == 0) {
        const TColor saved = canvas.Pen.Color;
        DashedBlackPen(canvas);
        if (MarkerX1On) VerticalLine(canvas, X(MarkerX1), GraphTopOffset, area.Height);
        if (MarkerX2On) VerticalLine(canvas, X(MarkerX2), GraphTopOffset, area.Height);
        if (MarkerRangeXOn) {
            // The limits may come in either order, since swapping them yields the same rectangle.
            const int from = X(MarkerRangeXFrom), to = X(MarkerRangeXTo);
            HatchedRange(canvas, {QPoint(from, 5), QPoint(from, area.Height), QPoint(to, area.Height), QPoint(to, 5)});
        }
        // The colour returns to its saved value, but the style becomes solid and the width stays
        // 1; CurveLoop calls ApplyCurvePen after the marks.
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Color = saved;
    }
    if (topics.HorizontalMarkerLines) {
        const TColor saved = canvas.Pen.Color;
        DashedBlackPen(canvas);
        if (MarkerY1On) {
            canvas.MoveTo(0, Y(MarkerY1));
            canvas.LineTo(area.Width, Y(MarkerY1));
        }
        if (MarkerY2On) {
            canvas.MoveTo(0, Y(MarkerY2));
            canvas.LineTo(area.Width, Y(MarkerY2));
        }
        if (MarkerRangeYOn) {
            const int from = Y(MarkerRangeYFrom), to = Y(MarkerRangeYTo);
            HatchedRange(canvas, {QPoint(area.Width, from), QPoint(0, from), QPoint(0, to), QPoint(area.Width, to)});
        }
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Color = saved;
    }
    // Not tied to j, so the points are drawn again before each curve that reaches this step.
    if (topics.NamedPointP1) NamedPoint(canvas, PointP1X, PointP1Y, PointLabel1);
    if (topics.NamedPointP2) NamedPoint(canvas, PointP2X, PointP2Y, PointLabel2);
}

// The window's own lines and points, between the topics' result marks and
// the analysis points.
const GraphTopicRecord kMarkerLinesMarks{.Name = "Marker lines and points of the graph window",
                                         .Marks = {80, DrawMarkerLines}};
// Must stay below the record: objects in one source file are initialised in order of definition.
const GraphTopicRegistration kMarkerLinesMarksRegistration{kMarkerLinesMarks};

}  // namespace kv
