// The painters of the two kinds made of separate segments: the series of
// lines and the series of arrows (each segment an arrow with its head at the
// end point). A record is drawn segment by segment; the auxiliary figure and
// the two labels of segment c come before segment c + 1.
#include <algorithm>
#include <vector>

#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/AuxiliaryLineParts.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr std::int32_t kLastSegment = 100;   // the coordinate arrays hold 101 segments
constexpr std::uint8_t kHeadWidth = 5, kHeadLength = 15;
constexpr TColor kUnusedHeadFill = 255;

template <class R>
void SetRecordPen(Canvas& canvas, const R& r) {
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Color = r.Color;
    canvas.Pen.Style = ObjectPenStyle(r.PenStyle);
    canvas.Pen.Width = r.PenWidth;
}

// The auxiliary figure of segment c over its start and end point, when shown.
template <class R>
void DrawSegmentFigure(Canvas& canvas, const R& r, std::int32_t i, std::size_t c, const std::vector<R>& records,
                       std::int32_t lastIndex, std::int32_t undoLastIndex) {
    if (!AuxiliaryLinesShown(r.HasAuxLines, i, undoLastIndex)) return;
    const bool parentValid = r.ParentIndex >= 0 && r.ParentIndex <= lastIndex &&
                             r.ParentIndex < static_cast<std::int32_t>(records.size());
    if (!parentValid) return;   // the source is gone: no figure
    const R& p = records[static_cast<std::size_t>(r.ParentIndex)];
    const WorldPoint from[2] = {{p.X1[c], p.Y1[c]}, {p.X2[c], p.Y2[c]}};
    const WorldPoint to[2] = {{r.X1[c], r.Y1[c]}, {r.X2[c], r.Y2[c]}};
    const WorldPoint turned[2] = {{r.TurnedPoint1X[c], r.TurnedPoint1Y[c]}, {r.TurnedPoint2X[c], r.TurnedPoint2Y[c]}};
    const PointAuxiliaryLines aux = PointAuxiliaryLinesOf(r);
    DrawPointAuxiliaryLines(canvas, aux, from, to, turned, ReferencePointsOption != 0);
}

// The label dots and entries of the start point (number 2c) and the end
// point (2c + 1) of segment c.
template <class R>
void LabelSegment(Canvas& canvas, const R& r, const QString& name, std::size_t c) {
    const double xs[2] = {r.X1[c], r.X2[c]}, ys[2] = {r.Y1[c], r.Y2[c]};
    for (int end = 0; end < 2; ++end) {
        const long double px = ObjectPixelX(xs[end]), py = ObjectPixelY(ys[end]);
        DrawLabelDot(canvas, px, py, ReferencePointColor);
        canvas.Font.Color = r.Color;
        QueueLabel(px, py, name + IntToStr(static_cast<std::int64_t>(2 * c) + end));
    }
}

}  // namespace

void DrawObjectsLFO(Canvas& canvas, const ObjectPaintBoxes&) {
    const std::vector<TLinienfolge>& series = ObjectsLFO;
    for (std::int32_t i = 0; i <= LastIndexLFO && i < static_cast<std::int32_t>(series.size()); ++i) {
        const TLinienfolge& r = series[static_cast<std::size_t>(i)];
        if (r.Hidden == 1 || r.LastSegmentIndex < 0) continue;
        const QString name = QStringLiteral("SL-") + IntToStr(i) + QStringLiteral("-P");
        const std::int32_t last = std::min(std::int32_t{r.LastSegmentIndex}, kLastSegment);
        for (std::int32_t s = 0; s <= last; ++s) {
            const auto c = static_cast<std::size_t>(s);
            SetRecordPen(canvas, r);
            ObjectMoveTo(ObjectPixelX(r.X1[c]), ObjectPixelY(r.Y1[c]));
            ObjectLineTo(ObjectPixelX(r.X2[c]), ObjectPixelY(r.Y2[c]));
            canvas.Brush.SetStyle(BrushStyle::Clear);
            DrawSegmentFigure(canvas, r, i, c, series, LastIndexLFO, LastIndexLFOUndo);
            if (ShowObjectLabels != 0) LabelSegment(canvas, r, name, c);
        }
    }
}

void DrawObjectsPFO(Canvas& canvas, const ObjectPaintBoxes&) {
    const std::vector<TPfeilfolge>& series = ObjectsPFO;
    for (std::int32_t i = 0; i <= LastIndexPFO && i < static_cast<std::int32_t>(series.size()); ++i) {
        const TPfeilfolge& r = series[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        SetRecordPen(canvas, r);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        if (r.LastSegmentIndex < 0) continue;
        const QString name = QStringLiteral("SA-") + IntToStr(i) + QStringLiteral("-P");
        const std::uint8_t fill = r.HeadFilled != 0 ? 1 : 0;
        const std::int32_t last = std::min(std::int32_t{r.LastSegmentIndex}, kLastSegment);
        for (std::int32_t s = 0; s <= last; ++s) {
            const auto c = static_cast<std::size_t>(s);
            // A segment with all four coordinates 0 ends the series.
            if (r.X1[c] == 0 && r.X2[c] == 0 && r.Y1[c] == 0 && r.Y2[c] == 0) break;
            SetRecordPen(canvas, r);
            Pfeil(0, 0, canvas, r.X1[c], r.X2[c], r.Y1[c], r.Y2[c], kHeadWidth, kHeadLength,
                  fill ? r.FillColor : kUnusedHeadFill, r.Color, r.PenWidth, fill, 1, r.PenStyle);
            canvas.Brush.SetStyle(BrushStyle::Clear);
            DrawSegmentFigure(canvas, r, i, c, series, LastIndexPFO, LastIndexPFOUndo);
            if (ShowObjectLabels != 0) LabelSegment(canvas, r, name, c);
        }
    }
}

}  // namespace kv
