// The painters of the three kinds made of a list of points: the series of
// points (a small circle at every point), the polyline (an open chain) and the
// polygon (a closed figure, filled on request). Each works point by point:
// the auxiliary figure of a transformed object and the label entry of point
// j come before point j + 1; the chain and the polygon go on top at the end.
#include <QPoint>
#include <algorithm>
#include <vector>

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

constexpr std::int32_t kSeriesCapacity = 101;   // points held by the coordinate arrays

// The number of points of a record that may be read: a stored count beyond
// the arrays (a damaged file) is cut to their capacity.
std::int32_t UsablePoints(std::int32_t count) { return std::clamp(count, 0, kSeriesCapacity); }

template <class R>
const R* ParentOf(const R& r, const std::vector<R>& records, std::int32_t lastIndex) {
    const bool valid = r.ParentIndex >= 0 && r.ParentIndex <= lastIndex &&
                       r.ParentIndex < static_cast<std::int32_t>(records.size());
    return valid ? &records[static_cast<std::size_t>(r.ParentIndex)] : nullptr;
}

// The auxiliary figure of point j of record r (index i), when it is shown.
template <class R>
void DrawPointFigure(Canvas& canvas, const R& r, std::int32_t i, std::int32_t j, const std::vector<R>& records,
                     std::int32_t lastIndex, std::int32_t undoLastIndex, bool rings) {
    if (!AuxiliaryLinesShown(r.HasAuxLines, i, undoLastIndex)) return;
    const R* parent = ParentOf(r, records, lastIndex);
    if (!parent) return;   // the source is gone: no figure
    const auto k = static_cast<std::size_t>(j);
    const WorldPoint from[1] = {{parent->PointsX[k], parent->PointsY[k]}};
    const WorldPoint to[1] = {{r.PointsX[k], r.PointsY[k]}};
    const WorldPoint turned[1] = {{r.TurnedPointsX[k], r.TurnedPointsY[k]}};
    DrawPointAuxiliaryLines(canvas, PointAuxiliaryLinesOf(r), from, to, turned, rings);
}

void SetRecordPen(Canvas& canvas, TColor colour, std::uint8_t style, std::uint8_t width) {
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Color = colour;
    canvas.Pen.Style = ObjectPenStyle(style);
    canvas.Pen.Width = width;
}

QPoint PixelOf(double x, double y) { return {ShapePixel(ObjectPixelX(x)), ShapePixel(ObjectPixelY(y))}; }

// The label dot at point j and its entry.
void LabelVertex(Canvas& canvas, double x, double y, TColor textColour, const QString& text) {
    const long double px = ObjectPixelX(x), py = ObjectPixelY(y);
    DrawLabelDot(canvas, px, py, ReferencePointColor);
    canvas.Font.Color = textColour;
    QueueLabel(px, py, text);
}

}  // namespace

void DrawObjectsPUF(Canvas& canvas, const ObjectPaintBoxes&) {
    const std::vector<TPunktFolge>& series = ObjectsPUF;
    for (std::int32_t i = 0; i <= LastIndexPUF && i < static_cast<std::int32_t>(series.size()); ++i) {
        const TPunktFolge& r = series[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        const long double s = r.PointSize;   // pixels on each side of the point
        for (std::int32_t j = 0; j < UsablePoints(r.CountOfPoints); ++j) {
            SetRecordPen(canvas, r.Color, r.PenStyle, r.PenWidth);
            canvas.Brush.SetColor(r.FillColor);
            canvas.Brush.SetStyle(r.Filled != 0 ? BrushStyle::Solid : BrushStyle::Clear);
            const auto k = static_cast<std::size_t>(j);
            const long double px = ObjectPixelX(r.PointsX[k]), py = ObjectPixelY(r.PointsY[k]);
            canvas.Ellipse(ShapePixel(px + s), ShapePixel(py - s), ShapePixel(px - s), ShapePixel(py + s));
            // The points of a series never get reference rings.
            DrawPointFigure(canvas, r, i, j, series, LastIndexPUF, LastIndexPUFUndo, false);
            if (ShowObjectLabels == 0) continue;
            canvas.Font.Color = r.Color;
            QueueLabel(px, py, QStringLiteral("PS-") + IntToStr(i) + QStringLiteral("-P") + IntToStr(j));
        }
    }
}

void DrawObjectsPOL(Canvas& canvas, const ObjectPaintBoxes&) {
    const std::vector<TPoly>& lines = ObjectsPOL;
    std::vector<QPoint> chain;
    for (std::int32_t i = 0; i <= LastIndexPOL && i < static_cast<std::int32_t>(lines.size()); ++i) {
        const TPoly& r = lines[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        const std::int32_t n = UsablePoints(r.CountOfPoints);
        if (n == 0) continue;
        chain.clear();
        for (std::int32_t j = 0; j < n; ++j) {
            SetRecordPen(canvas, r.Color, r.PenStyle, r.PenWidth);
            const auto k = static_cast<std::size_t>(j);
            chain.push_back(PixelOf(r.PointsX[k], r.PointsY[k]));
            canvas.Brush.SetStyle(BrushStyle::Clear);
            DrawPointFigure(canvas, r, i, j, lines, LastIndexPOL, LastIndexPOLUndo, ReferencePointsOption != 0);
            if (ShowObjectLabels != 0)
                LabelVertex(canvas, r.PointsX[k], r.PointsY[k], r.Color,
                            QStringLiteral("PL-") + IntToStr(i) + QStringLiteral("-P") + IntToStr(j + 1));
        }
        // The chain always with the object's own pen, over its figures and dots.
        SetRecordPen(canvas, r.Color, r.PenStyle, r.PenWidth);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Polyline(chain);
    }
}

void DrawObjectsPLY(Canvas& canvas, const ObjectPaintBoxes&) {
    const std::vector<TPolygon>& polygons = ObjectsPLY;
    std::vector<QPoint> corners;
    for (std::int32_t i = 0; i <= LastIndexPLY && i < static_cast<std::int32_t>(polygons.size()); ++i) {
        const TPolygon& r = polygons[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        const std::int32_t n = UsablePoints(r.CountOfPoints);
        if (n == 0) continue;
        corners.clear();
        for (std::int32_t j = 0; j < n; ++j) {
            const auto k = static_cast<std::size_t>(j);
            corners.push_back(PixelOf(r.PointsX[k], r.PointsY[k]));
            DrawPointFigure(canvas, r, i, j, polygons, LastIndexPLY, LastIndexPLYUndo, ReferencePointsOption != 0);
            if (ShowObjectLabels != 0)
                LabelVertex(canvas, r.PointsX[k], r.PointsY[k], r.Color,
                            QStringLiteral("PO-") + IntToStr(i) + QStringLiteral("-P") + IntToStr(j));
        }
        // The polygon over its own figures and dots; the canvas closes it.
        SetObjectPenAndBrush(canvas, r.Color, r.PenStyle, r.PenWidth, r.FillColor, r.FillStyle, r.Filled);
        canvas.Polygon(corners);
    }
}

}  // namespace kv
