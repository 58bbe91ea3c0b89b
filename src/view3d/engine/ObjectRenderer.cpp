/*
 * Paints segment arrays whose elements need more than a plain stroke: styled lines, discs and
 * texts in one function, discs with labels in the other. Both walk the processed elements in array
 * order and put fresh pixels into an element's screen fields before drawing from them. An element
 * that fails its depth test keeps the pixels of an earlier projection, so those fields carry state
 * from one paint to the next. The pen and font resets follow the catch blocks and therefore run
 * after a fault too.
 */
#include "view3d/engine/ObjectRenderer.h"

#include "platform/gfx/Bitmap.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SegmentStore.h"

namespace kv {

void DrawObjectSegments(Bitmap& Bitmap, TColor Color, SegmentSpan Segments) {
    (void)Color;
    Canvas& canvas = Bitmap.Canvas();
    canvas.Pen.Width = 1;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const std::size_t n = ProcessedCount(Segments);
    try {
        // Style and segment are paired by index, so the shorter list ends the loop: 12 processed
        // segments with 9 style records draw 9.
        for (std::size_t i = 0; i < n && i < ObjectSegmentStyles3D.size(); ++i) {
            const TObjectSegmentStyle& style = ObjectSegmentStyles3D[i];
            TSegment3D& s = Segments[i];
            canvas.Pen.Color = style.Color;
            canvas.Pen.Style = static_cast<PenStyle>(style.PenStyle);
            canvas.Pen.Width = style.PenWidth;
            // The limit itself does not count as in front: with a ViewDistance of 1000, z = -840
            // gives exactly 160 and the projection is skipped.
            const bool inFront = SegmentInFront(s, kNearLimitFrame);
            if (inFront) ProjectSegment(s);
            switch (style.Kind) {
            case kSegmentLine:
                if (inFront) {
                    MoveToClamped(canvas, s.ScreenX1, s.ScreenY1);
                    LineToClamped(canvas, s.ScreenX2, s.ScreenY2);
                }
                break;
            case kSegmentPoint:
                canvas.Brush.SetStyle(BrushStyle::Solid);
                canvas.Ellipse(s.ScreenX1 + 3, s.ScreenY1 - 3, s.ScreenX1 - 3, s.ScreenY1 + 3);
                break;
            case kSegmentText:
                // A point earlier in the array leaves the brush solid, so each text clears it for
                // itself.
                canvas.Brush.SetStyle(BrushStyle::Clear);
                canvas.Font.Color = style.Color;
                canvas.Font.Name = RecordTextValue(style.FontName);
                canvas.Font.SetSize(style.FontSize);
                canvas.Font.Style = style.FontStyle;
                canvas.TextOut(s.ScreenX1 + 10, s.ScreenY1 - 5, RecordTextValue(style.Text));
                break;
            default: break;
            }
        }
    } catch (const std::exception&) {
    }
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;
}

namespace {

void Disc(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t r) {
    canvas.Ellipse(x + r, y - r, x - r, y + r);
}

}  // namespace

void DrawPointMarkers(Bitmap& Bitmap, std::uint8_t Mode, TColor Color, SegmentSpan Points,
                      const PointMarkerTopic& Topic) {
    Canvas& canvas = Bitmap.Canvas();
    canvas.Pen.Color = Color;
    canvas.Font.Color = Color;
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    const std::size_t count = ProcessedCount(Points);
    try {
        for (std::size_t i = 0; i < count; ++i) {
            TSegment3D& s = Points[i];
            const QString n = QString::number(i + 1);
            // The ends are tested one by one, so one can get a new pixel while the other keeps its
            // old one; both discs are drawn either way. The test also keeps the divisor D + z
            // above zero.
            if (static_cast<long double>(ViewDistance) + s.Z1 > 0) {
                const ProjectedPoint p = ProjectPoint(s.X1, s.Y1, s.Z1);
                s.ScreenX1 = p.X, s.ScreenY1 = p.Y;
            }
            if (static_cast<long double>(ViewDistance) + s.Z2 > 0) {
                const ProjectedPoint p = ProjectPoint(s.X2, s.Y2, s.Z2);
                s.ScreenX2 = p.X, s.ScreenY2 = p.Y;
            }
            canvas.Brush.SetColor(Color);
            canvas.Brush.SetStyle(BrushStyle::Solid);
            if (Topic.SelfbuildOpen) {
                const auto r = static_cast<std::int32_t>(Round(Topic.MarkerRadius));
                Disc(canvas, s.ScreenX1, s.ScreenY1, r);
                Disc(canvas, s.ScreenX2, s.ScreenY2, r);
                if (Topic.MarkPoints) {
                    canvas.Brush.SetStyle(BrushStyle::Clear);
                    QString label = QStringLiteral("P ") + n;
                    // QStringList::value gives an empty text past the end of a list, so a third
                    // point without coordinate texts reads "P 3 (//)".
                    if (Topic.ShowCoordinates)
                        label += QStringLiteral(" (") + Topic.X.value(static_cast<qsizetype>(i)) + QLatin1Char('/') +
                                 Topic.Y.value(static_cast<qsizetype>(i)) + QLatin1Char('/') +
                                 Topic.Z.value(static_cast<qsizetype>(i)) + QLatin1Char(')');
                    canvas.TextOut(s.ScreenX1 + 5, s.ScreenY1 - 6, label);
                }
            } else {
                Disc(canvas, s.ScreenX1, s.ScreenY1, 3);
                Disc(canvas, s.ScreenX2, s.ScreenY2, 3);
            }
            canvas.Brush.SetStyle(BrushStyle::Clear);
            QString label;
            // Mode 2 with an intersecting line falls through the whole chain and leaves the label
            // empty, as modes 0 and 4 do.
            if (Mode == 1) label = QStringLiteral("P");
            else if (Mode == 2 && !Topic.LinePlaneIntersects) label = QStringLiteral("P ") + n;
            else if (Mode == 3) label = QStringLiteral("IP");
            else if (Mode == 5) label = QStringLiteral("LP");
            if (!label.isEmpty()) canvas.TextOut(s.ScreenX1 + 5, s.ScreenY1 - 6, label);
        }
    } catch (const std::exception&) {
    }
    // Takes out the bold bit alone; italic or underline set before the call survive.
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
}

}  // namespace kv
