#include "graph2d/window/PickerPainters.h"

#include <QRect>
#include <algorithm>

#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"

namespace kv {

namespace {

// A picker's square around its point. A point far off the plot is mapped to
// the edge of the pixel range (+-2147483647), where adding the snap range
// would overflow; such a point lies far outside every layer, so its centre
// is held at a bounded place that is just as far outside.
QRect PickerSquare(QPoint point) {
    constexpr int kFarOutside = 1 << 30;
    const int x = std::clamp(point.x(), -kFarOutside, kFarOutside);
    const int y = std::clamp(point.y(), -kFarOutside, kFarOutside);
    const int r = std::clamp(SnapRange, 0, 1 << 20);
    return QRect(QPoint(x - r, y - r), QPoint(x + r, y + r));
}

}  // namespace

void DrawPickerOutline(QPoint point) {
    if (!GraphObjectLayer) return;
    Canvas& objects = GraphObjectLayer->Canvas();
    objects.Pen.Width = 1;
    objects.Pen.Color = clBlack;
    objects.Pen.Style = PenStyle::Solid;
    objects.Brush.SetStyle(BrushStyle::Clear);
    if (ShowAllPickers) {
        const QRect box = PickerSquare(point);
        objects.Rectangle(box.left(), box.top(), box.right(), box.bottom());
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
    const QRect box = PickerSquare(point);
    if (PickerShapeRect) objects.Rectangle(box.left(), box.top(), box.right(), box.bottom());
    if (PickerShapeCircle) objects.Ellipse(box.left(), box.top(), box.right(), box.bottom());
}

}  // namespace kv
