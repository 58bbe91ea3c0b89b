// The painter of the point objects: circles of a fixed pixel radius, the
// auxiliary line of a transformed point, and the point's label entry.
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/AuxiliaryLineParts.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

// Draws each point record that is not hidden as a circle, adds the auxiliary figure linking it to
// its source point, and queues its label. The pixel position is computed once and serves both
// circle and label. No text is written here: the entry waits in the shared label lists until the
// labels are placed. Pen and brush are set afresh for every record, because the figure and label
// steps change them.
void DrawObjectsPKT(Canvas& canvas, const ObjectPaintBoxes&) {
    std::vector<TPunkt>& points = ObjectsPKT;
    for (std::int32_t i = 0; i <= LastIndexPKT && i < static_cast<std::int32_t>(points.size()); ++i) {
        const TPunkt& p = points[static_cast<std::size_t>(i)];
        if (p.Hidden == 1) continue;
        canvas.Pen.Mode = PenMode::Copy;
        canvas.Pen.Color = p.Color;
        canvas.Pen.Style = ObjectPenStyle(p.PenStyle);
        canvas.Pen.Width = p.PenWidth;
        canvas.Brush.SetColor(p.FillColor);
        canvas.Brush.SetStyle(p.Filled != 0 ? BrushStyle::Solid : BrushStyle::Clear);
        const long double px = ObjectPixelX(p.X), py = ObjectPixelY(p.Y);
        const long double r = p.Radius;   // pixels, whatever the zoom
        canvas.Ellipse(ShapePixel(px + r), ShapePixel(py - r), ShapePixel(px - r), ShapePixel(py + r));

        // The source is looked up by index in this same list, so a negative or outdated index must
        // be ruled out before points is read; the point then keeps its circle and label but gets
        // no figure.
        const bool parentValid = p.ParentIndex >= 0 && p.ParentIndex <= LastIndexPKT &&
                                 p.ParentIndex < static_cast<std::int32_t>(points.size());
        if (parentValid && AuxiliaryLinesShown(p.HasAuxLines, i, LastIndexPKTUndo)) {
            const TPunkt& parent = points[static_cast<std::size_t>(p.ParentIndex)];
            const WorldPoint from[1] = {{parent.X, parent.Y}};
            const WorldPoint to[1] = {{p.X, p.Y}};
            const WorldPoint turned[1] = {{p.TurnedPoint1X, p.TurnedPoint1Y}};
            const PointAuxiliaryLines aux = PointAuxiliaryLinesOf(p);
            DrawPointAuxiliaryLines(canvas, aux, from, to, turned, false);   // points get no reference rings
        }
        if (ShowObjectLabels == 0) continue;
        canvas.Brush.SetStyle(BrushStyle::Solid);
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Color = clBlack;
        canvas.Brush.SetColor(ReferencePointColor);
        canvas.Font.Color = p.Color;
        // The number is the record's index counted from 0, hidden records included, so hiding a
        // point does not renumber the others: the third record is P-2.
        QueueLabel(px, py, QStringLiteral("P-") + IntToStr(i));
    }
}

}  // namespace kv
