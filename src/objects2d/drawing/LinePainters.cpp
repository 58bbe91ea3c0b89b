// The painters of the five straight line kinds: horizontal and vertical lines
// across the paint box, the segment through two points with its auxiliary
// lines, and the whole lines in two-point and slope form, labelled where they
// leave the view.
#include <algorithm>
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

// Loop, hidden test and pen of every line record; draw paints one record.
template <class Draw>
void ForEachVisibleLine(Canvas& canvas, std::vector<TGerade>& lines, std::int32_t lastIndex, Draw draw) {
    // The index is held below both the stored last index and the vector size, so a count that runs
    // ahead of the records ends the loop early, and a last index of -1 draws nothing.
    for (std::int32_t i = 0; i <= lastIndex && i < static_cast<std::int32_t>(lines.size()); ++i) {
        TGerade& g = lines[static_cast<std::size_t>(i)];
        if (g.Hidden == 1) continue;
        // Brush and pen are set anew for each record, because draw may leave them changed:
        // DrawLabelDot, for one, ends with a solid black pen.
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Pen.Mode = PenMode::Copy;
        canvas.Pen.Color = g.Color;
        canvas.Pen.Style = ObjectPenStyle(g.PenStyle);
        canvas.Pen.Width = g.PenWidth;
        draw(i, g);
    }
}

// Where the label of a whole line through A and B goes: the top edge of the
// view where the line leaves through it, else 66 pixels left of the right
// edge or at the left edge, below the crossing.
void QueueLeavingLineLabel(const TGerade& g, const QString& text) {
    const long double x1 = g.X1, y1 = g.Y1, x2 = g.X2, y2 = g.Y2;
    // A horizontal line never reaches the top edge at a single point, and the division by y2 - y1
    // below would be by zero, so its label goes to the right edge at once.
    if (y2 == y1) {
        QueueLabel(ObjectPixelX(ViewXMax) - 66, ObjectPixelY(y1) + 10, text);
        return;
    }
    // xt is the x at which the line reaches the height ViewYMax. Through (0, 0) and (2, 1) with
    // ViewYMax = 5 it is 0 + 5 / 1 * 2 = 10.
    const long double xt = x1 + (ViewYMax - y1) / (y2 - y1) * (x2 - x1);
    if (ViewXMin < xt && xt <= ViewXMax) {
        QueueLabel(ObjectPixelX(xt), ObjectPixelY(ViewYMax) + 10, text);
        return;
    }
    // A vertical line has xt = x1 and comes this far only when x1 is not inside the view. It has
    // no slope, so s stays unused and ViewYMax stands in for the crossing height.
    const bool vertical = x2 == x1;
    const long double s = vertical ? 0.0L : (y2 - y1) / (x2 - x1);
    if (xt > ViewXMax) {
        // Height of the line at the right edge. In the example above, with ViewXMax = 8, xt = 10
        // lies beyond it, s is 0.5 and the label goes to the height 0.5 * 8 = 4, 15 pixels lower
        // on screen.
        const long double yq = vertical ? static_cast<long double>(ViewYMax) : s * (ViewXMax - x1) + y1;
        QueueLabel(ObjectPixelX(ViewXMax) - 66, ObjectPixelY(yq) + 15, text);
    } else {
        const long double yq = vertical ? static_cast<long double>(ViewYMax) : s * (ViewXMin - x1) + y1;
        QueueLabel(ObjectPixelX(ViewXMin), ObjectPixelY(yq) + 10, text);
    }
}

}  // namespace

long double HorizontalSpanLeft(const ObjectPaintBoxes& boxes) {
    const long double viewLeft = ObjectPixelX(ViewXMin);
    // The smaller value wins: with Box1Left = 40, a view edge at pixel 25 starts the line at 25,
    // one at pixel 55 starts it at 40.
    return std::isnan(viewLeft) ? boxes.Box1Left : std::min<long double>(boxes.Box1Left, viewLeft);
}

void DrawObjectsGHE(Canvas& canvas, const ObjectPaintBoxes& boxes) {
    ForEachVisibleLine(canvas, ObjectsGHE, LastIndexGHE, [&](std::int32_t i, const TGerade& g) {
        // A horizontal line keeps its world y in X1; Y1 plays no part here.
        const long double py = ObjectPixelY(g.X1);
        ObjectMoveTo(HorizontalSpanLeft(boxes), py);
        ObjectLineTo(static_cast<long double>(boxes.Box1Left) + boxes.Box2Width, py);
        if (ShowObjectLabels) QueueLabel(ObjectPixelX(ViewXMin), py - 10, QStringLiteral("HL-") + IntToStr(i));
    });
}

void DrawObjectsGVE(Canvas& canvas, const ObjectPaintBoxes& boxes) {
    ForEachVisibleLine(canvas, ObjectsGVE, LastIndexGVE, [&](std::int32_t i, const TGerade& g) {
        const long double px = ObjectPixelX(g.X1);
        // Both ends are pixel values of the layout, not world heights, so the line has the same
        // length whatever part of the plane is in view.
        ObjectMoveTo(px, GraphTopOffset);
        ObjectLineTo(px, boxes.Box2Height);
        if (ShowObjectLabels) QueueLabel(px, ObjectPixelY(ViewYMax) + 10, QStringLiteral("VL-") + IntToStr(i));
    });
}

void DrawObjectsGSE(Canvas& canvas, const ObjectPaintBoxes&) {
    std::vector<TGerade>& lines = ObjectsGSE;
    ForEachVisibleLine(canvas, lines, LastIndexGSE, [&](std::int32_t i, const TGerade& g) {
        const WorldPoint p1{g.X1, g.Y1}, p2{g.X2, g.Y2};
        ObjectMoveTo(ObjectPixelX(p1.x), ObjectPixelY(p1.y));
        ObjectLineTo(ObjectPixelX(p2.x), ObjectPixelY(p2.y));
        // The parent is looked up in the same vector, so its index must pass both bounds before
        // the reference below is taken. A segment without a valid parent is still drawn, just
        // without auxiliary lines.
        const bool parentValid = g.ParentIndex >= 0 && g.ParentIndex <= LastIndexGSE &&
                                 g.ParentIndex < static_cast<std::int32_t>(lines.size());
        if (parentValid && AuxiliaryLinesShown(g.HasAuxLines, i, LastIndexGSEUndo)) {
            const TGerade& parent = lines[static_cast<std::size_t>(g.ParentIndex)];
            // The three arrays are matched by index: entry k holds the parent's point, the
            // segment's own point and the stored turned point of the same end.
            const WorldPoint from[2] = {{parent.X1, parent.Y1}, {parent.X2, parent.Y2}};
            const WorldPoint to[2] = {p1, p2};
            const WorldPoint turned[2] = {{g.TurnedPoint1X, g.TurnedPoint1Y}, {g.TurnedPoint2X, g.TurnedPoint2Y}};
            const PointAuxiliaryLines aux = PointAuxiliaryLinesOf(g);
            DrawPointAuxiliaryLines(canvas, aux, from, to, turned, ReferencePointsOption != 0);
        }
        // This leaves the lambda for one record only; the loop goes on with the next segment.
        if (!ShowObjectLabels) return;
        const QString name = QStringLiteral("L-") + IntToStr(i);
        for (int k = 0; k < 2; ++k) {
            const WorldPoint p = k == 0 ? p1 : p2;
            const long double px = ObjectPixelX(p.x), py = ObjectPixelY(p.y);
            DrawLabelDot(canvas, px, py, ReferencePointColor);
            canvas.Font.Color = g.Color;
            QueueLabel(px, py, name + QStringLiteral("-P") + IntToStr(k + 1));
        }
    });
}

void DrawObjectsGPE(Canvas& canvas, const ObjectPaintBoxes&) {
    ForEachVisibleLine(canvas, ObjectsGPE, LastIndexGPE, [&](std::int32_t i, const TGerade& g) {
        const long double x1 = g.X1, y1 = g.Y1, x2 = g.X2, y2 = g.Y2;
        if (x2 != x1) {
            // Slope and intercept from the two points: (1, 3) and (3, 7) give s = 4 / 2 = 2 and
            // the intercept 3 - 2 * 1 = 1.
            const long double s = (y2 - y1) / (x2 - x1);
            DrawClippedLine(canvas, g.Color, g.PenStyle, g.PenWidth, s, y1 - s * x1, x1, y1);
        } else {   // vertical, and two equal points
            ObjectMoveTo(ObjectPixelX(x1), ObjectPixelY(ViewYMax));
            ObjectLineTo(ObjectPixelX(x1), ObjectPixelY(ViewYMin));
        }
        if (ShowObjectLabels) QueueLeavingLineLabel(g, QStringLiteral("LP-") + IntToStr(i));
    });
}

void DrawObjectsGTE(Canvas& canvas, const ObjectPaintBoxes&) {
    ForEachVisibleLine(canvas, ObjectsGTE, LastIndexGTE, [&](std::int32_t i, const TGerade& g) {
        // The line is drawn from the stored Slope and Intercept, but its label is placed from X1,
        // Y1, X2 and Y2. Code that changes one set must keep the other in step, or the label
        // leaves the line.
        DrawClippedLine(canvas, g.Color, g.PenStyle, g.PenWidth, g.Slope, g.Intercept, g.X1, g.Y1);
        if (ShowObjectLabels) QueueLeavingLineLabel(g, QStringLiteral("SS-") + IntToStr(i));
    });
}

}  // namespace kv
