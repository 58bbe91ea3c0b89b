#include "graph2d/window/PickerPainters.h"

#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"

namespace kv {

void DrawPickerOutline(QPoint point) {
    if (!GraphObjectLayer) return;
    Canvas& objects = GraphObjectLayer->Canvas();
    objects.Pen.Width = 1;
    objects.Pen.Color = clBlack;
    objects.Pen.Style = PenStyle::Solid;
    objects.Brush.SetStyle(BrushStyle::Clear);
    if (ShowAllPickers) {
        const int r = SnapRange;
        objects.Rectangle(point.x() - r, point.y() - r, point.x() + r, point.y() + r);
    }
}

void DrawPicker(QPoint point, TColor colour) {
    if (!GraphObjectLayer) return;
    Canvas& objects = GraphObjectLayer->Canvas();
    objects.Pen.Style = PenStyle::Solid;
    if (!ShowAllPickers || ConicSectionMode || PyramidSectionMode) return;
    objects.Pen.Width = 1;
    objects.Pen.Color = PickersFilled ? clBlack : colour;
    objects.Brush.SetStyle(PickersFilled ? BrushStyle::Solid : BrushStyle::Clear);
    const int r = SnapRange;
    if (PickerShapeRect) objects.Rectangle(point.x() - r, point.y() - r, point.x() + r, point.y() + r);
    if (PickerShapeCircle) objects.Ellipse(point.x() - r, point.y() - r, point.x() + r, point.y() + r);
}

}  // namespace kv
