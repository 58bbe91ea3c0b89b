// The painters of the two shapes stored by their corners: the rectangle
// (outline P1, P3, P2, P4, optional centre lines) and the triangle (P1, P2,
// P3). Both draw the outline, the fill polygon over it, the auxiliary lines
// of a transformed shape corner by corner and the labelled corners.
#include <QPoint>
#include <array>
#include <cmath>
#include <vector>

#include "graph2d/state/GraphState.h"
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

template <std::size_t N>
using Corners = std::array<WorldPoint, N>;

// The corners in the record order P1, P2, P3 (, P4).
Corners<4> CornersOf(const TRechteck& r) {
    return {WorldPoint{r.X1, r.Y1}, WorldPoint{r.X2, r.Y2}, WorldPoint{r.X3, r.Y3}, WorldPoint{r.X4, r.Y4}};
}
Corners<3> CornersOf(const TDreieck& t) {
    return {WorldPoint{t.X1, t.Y1}, WorldPoint{t.X2, t.Y2}, WorldPoint{t.X3, t.Y3}};
}
Corners<4> TurnedCornersOf(const TRechteck& r) {
    return {WorldPoint{r.TurnedPoint1X, r.TurnedPoint1Y}, WorldPoint{r.TurnedPoint2X, r.TurnedPoint2Y},
            WorldPoint{r.TurnedPoint3X, r.TurnedPoint3Y}, WorldPoint{r.TurnedPoint4X, r.TurnedPoint4Y}};
}
Corners<3> TurnedCornersOf(const TDreieck& t) {
    return {WorldPoint{t.TurnedPoint1X, t.TurnedPoint1Y}, WorldPoint{t.TurnedPoint2X, t.TurnedPoint2Y},
            WorldPoint{t.TurnedPoint3X, t.TurnedPoint3Y}};
}

// The outline through the corners in drawing order and back to the first.
template <std::size_t N>
void DrawOutline(const Corners<N>& path) {
    ObjectMoveTo(ObjectPixelX(path[0].x), ObjectPixelY(path[0].y));
    for (std::size_t k = 1; k <= N; ++k) ObjectLineTo(ObjectPixelX(path[k % N].x), ObjectPixelY(path[k % N].y));
}

// The canvas polygon through the corners with the current pen and brush; the
// top offset is added after rounding. A corner that is no finite number
// gives no polygon: there is no area to fill.
template <std::size_t N>
void FillCorners(Canvas& canvas, const Corners<N>& path) {
    std::array<QPoint, N> pixels;
    for (std::size_t k = 0; k < N; ++k) {
        if (!std::isfinite(path[k].x) || !std::isfinite(path[k].y)) return;
        pixels[k] = QPoint(ShapePixel(path[k].x / ViewScaleX + ViewOriginX),
                           ShapePixel(ViewOriginY - path[k].y / ViewScaleY) + GraphTopOffset);
    }
    canvas.Polygon(pixels);
}

WorldPoint Midpoint(WorldPoint a, WorldPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The lines joining the midpoints of opposite sides, dash-dotted black and
// one pixel wide; the pen and brush come back as they were.
void DrawRectangleCentreLines(Canvas& canvas, const Corners<4>& c) {
    const CentreLinePen pen(canvas);
    const WorldPoint &p1 = c[0], &p2 = c[1], &p3 = c[2], &p4 = c[3];
    const WorldPoint lines[2][2] = {{Midpoint(p2, p4), Midpoint(p1, p3)}, {Midpoint(p2, p3), Midpoint(p1, p4)}};
    for (const auto& line : lines) {
        ObjectMoveTo(ObjectPixelX(line[0].x), ObjectPixelY(line[0].y));
        ObjectLineTo(ObjectPixelX(line[1].x), ObjectPixelY(line[1].y));
    }
}

// Loop, pen, outline, fill, auxiliary lines and labels shared by both kinds;
// extra draws what only one kind has, after the fill.
template <class R, std::size_t N, class Extra>
void DrawCornerShapes(Canvas& canvas, std::vector<R>& records, std::int32_t lastIndex, std::int32_t undoLastIndex,
                      const std::array<int, N>& drawOrder, const QString& prefix, Extra extra) {
    const std::int32_t count = static_cast<std::int32_t>(records.size());
    for (std::int32_t i = 0; i <= lastIndex && i < count; ++i) {
        const R& r = records[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, r.Color, r.PenStyle, r.PenWidth, r.FillColor, r.FillStyle, r.Filled);
        const Corners<N> corners = CornersOf(r);
        Corners<N> path;
        for (std::size_t k = 0; k < N; ++k) path[k] = corners[static_cast<std::size_t>(drawOrder[k])];
        DrawOutline(path);
        if (r.Filled != 0) FillCorners(canvas, path);
        extra(canvas, r, corners);

        // A shape whose source is gone (deleted, or a damaged file) has no auxiliary lines.
        const bool parentValid = r.ParentIndex >= 0 && r.ParentIndex <= lastIndex && r.ParentIndex < count;
        if (parentValid && AuxiliaryLinesShown(r.HasAuxLines, i, undoLastIndex)) {
            const R& source = records[static_cast<std::size_t>(r.ParentIndex)];
            const Corners<N> from = CornersOf(source);
            const Corners<N> turned = TurnedCornersOf(r);
            const PointAuxiliaryLines aux = PointAuxiliaryLinesOf(r);
            DrawPointAuxiliaryLines(canvas, aux, from, corners, turned, ReferencePointsOption != 0);
        }

        if (ShowObjectLabels == 0) continue;
        const QString name = prefix + IntToStr(i);
        for (std::size_t k = 0; k < N; ++k) {
            const long double px = ObjectPixelX(corners[k].x), py = ObjectPixelY(corners[k].y);
            DrawLabelDot(canvas, px, py, ReferencePointColor);
            QueueLabel(px, py, name + QStringLiteral("-P") + IntToStr(static_cast<int>(k) + 1));
        }
    }
}

}  // namespace

void DrawObjectsREC(Canvas& canvas, const ObjectPaintBoxes&) {
    // P1 and P2 are opposite corners: the boundary runs P1, P3, P2, P4.
    DrawCornerShapes(canvas, ObjectsREC, LastIndexREC, LastIndexRECUndo, std::array<int, 4>{0, 2, 1, 3},
                     QStringLiteral("R-"), [](Canvas& c, const TRechteck& r, const Corners<4>& corners) {
                         if (r.CentreLines != 0) DrawRectangleCentreLines(c, corners);
                     });
}

void DrawObjectsDRE(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawCornerShapes(canvas, ObjectsDRE, LastIndexDRE, LastIndexDREUndo, std::array<int, 3>{0, 1, 2},
                     QStringLiteral("T-"), [](Canvas&, const TDreieck&, const Corners<3>&) {});
}

}  // namespace kv
