// What the drag rules of the object kinds share: the mouse position as a
// picker pixel, clamped and in world units, the pixel conversions, and the
// main-picker and group steps. Only the drag files include it.
#pragma once
#include <cstdint>

#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "objects2d/editing/ObjectRecords.h"
#include "objects2d/mouse/GroupDrag.h"
#include "objects2d/mouse/ObjectPickers.h"

namespace kv::objectdrag {

inline constexpr int kPlotLeft = 45;   // the plot starts this far into the paint box

// Pixel conversions of the drag rules: a column, a row with the top offset
// inside the rounding, and a row with the offset added after it.
inline std::int32_t Column(double x) { return GuardedPixel(static_cast<long double>(x) / ViewScaleX + ViewOriginX); }
inline std::int32_t Row(double y) {
    return GuardedPixel(ViewOriginY - static_cast<long double>(y) / ViewScaleY + GraphTopOffset);
}
inline std::int32_t RowAfter(double y) {
    return GuardedPixel(ViewOriginY - static_cast<long double>(y) / ViewScaleY) + GraphTopOffset;
}
inline std::int32_t Pixels(double d, double scale) { return GuardedPixel(static_cast<long double>(d) / scale); }

// The mouse's picker pixel, and that pixel clamped to the object layer.
struct DragPixel {
    int X, Y;          // mouse position on the paint box
    int px, py;        // unclamped picker pixel
    int cx, cy;        // clamped picker pixel
    double mx, my;     // world point of the unclamped pixel
};

inline DragPixel MakePixel(int X, int Y, int W, int H) {
    const QPoint clamped = picker_grid::MousePicker(X, Y, W, H);
    DragPixel p{X, Y, X - kPlotLeft, Y, clamped.x(), clamped.y(), 0, 0};
    p.mx = PickerWorldX(p.px);
    p.my = PickerWorldY(p.py);
    return p;
}

template <class R>
void GroupStep(const R& r) {
    if (r.BlockMember != 0 || r.SnapRangeMark != 0)
        MoveDraggedGroup(r.MainPickerX, r.MainPickerY, r.BlockName.Value(), r.MainPointX, r.MainPointY);
}

template <class R>
void GroupStepEnds(const R& r) {
    if (r.BlockMember != 0 || r.SnapRangeMark != 0)
        MoveDraggedGroup(r.PickerPixels[0], r.PickerPixels[1], r.BlockName.Value(), r.PickerX[0], r.PickerY[0]);
}

template <class R>
void MoveMain(R& r, int px, int py) {
    r.MainPickerX = px;
    r.MainPickerY = py;
    r.MainPointX = PickerWorldX(px);
    r.MainPointY = PickerWorldY(py);
}

// Picker i of a pixel pair array of a packed record (x at 2i, y at 2i + 1),
// written in place: packed fields are never bound to references.
#define KV_SET_SIDE(pairs, i, x, y)       \
    do {                                  \
        (pairs)[2 * (i)] = (x);           \
        (pairs)[2 * (i) + 1] = (y);       \
    } while (0)

// Side picker i follows the mouse along its axis through the main point:
// pickers 1 and 3 keep the main point's column, 0 and 2 its row. With
// world the side point i goes to the picker's world point too.
template <class R>
void MoveAxisPicker(R& r, int i, const DragPixel& p, bool world) {
    int x = p.cx, y = p.cy;
    if (i == 1 || i == 3) x = Column(r.MainPointX);
    else y = Row(r.MainPointY);
    KV_SET_SIDE(r.SidePickers, i, x, y);
    if (!world) return;
    r.SidePointsX[i] = PickerWorldX(x);
    r.SidePointsY[i] = PickerWorldY(y);
}

// The blocks of the kinds other than the round ones, one per picker kind.
void PolygonCentre(TVieleck& r, const DragPixel& p);
void PolygonRadius(TVieleck& r, int i, const DragPixel& p);
void RectangleCentre(TRechteck& r, const DragPixel& p);
void RectangleEdge(TRechteck& r, int i, const DragPixel& p);
void TriangleCentre(TDreieck& r, const DragPixel& p);
void TriangleVertex(TDreieck& r, int i, const DragPixel& p);
void EndPoint(TGerade& r, int kind, int i, const DragPixel& p);
void EndPoint(TPfeil& r, int kind, int i, const DragPixel& p);
void EndPoint(TBereich& r, int kind, int i, const DragPixel& p);
void SeriesWhole(TLinienfolge& r, int k, const DragPixel& p);
void SeriesWhole(TPfeilfolge& r, int k, const DragPixel& p);
void SeriesWhole(TPoly& r, const DragPixel& p);
void SeriesWhole(TPolygon& r, const DragPixel& p);
void SeriesWhole(TPunktFolge& r, const DragPixel& p);
// Segment j's start or end point of a series of lines or arrows.
void SegmentPoint(TLinienfolge& r, bool end, int j, const DragPixel& p);
void SegmentPoint(TPfeilfolge& r, bool end, int j, const DragPixel& p);
void VertexPoint(TPoly& r, int j, const DragPixel& p);
void VertexPoint(TPolygon& r, int j, const DragPixel& p);
void VertexPoint(TPunktFolge& r, int j, const DragPixel& p);
void SinglePicker(TPunkt& r, const DragPixel& p);
void SinglePicker(TTextzeile& r, const DragPixel& p);
void SinglePicker(TTextfeld& r, const DragPixel& p);

}  // namespace kv::objectdrag
