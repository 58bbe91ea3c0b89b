// The drag rules of the regular polygon, rectangle, triangle, the two-point
// kinds, the series, points and texts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectDrag.h"
#include "objects2d/mouse/ObjectDragFrame.h"

namespace kv::objectdrag {

// --- regular polygon, rectangle, triangle ----------------------------------------------

void PolygonCentre(TVieleck& r, const DragPixel& p) {
    // Moves the whole polygon to the unclamped mouse pixel and leaves Circumradius alone, so only
    // positions change. MoveMain has to run first, because the new centre is read back from
    // MainPoint just below.
    MoveMain(r, p.px, p.py);
    const double rad = r.Circumradius, cx = r.MainPointX, cy = r.MainPointY;
    // The radius is converted once per axis, as the two scales may differ, and added to the
    // centre's whole pixel, so the pickers keep a constant distance while the centre moves. With
    // rx = 50 and the mouse at column 200 the columns are 250, 200, 150, 200. Rows grow downwards,
    // so picker 1, at cy + rad, gets p.py - ry.
    const int rx = Pixels(rad, ViewScaleX), ry = Pixels(rad, ViewScaleY);
    const double xs[4] = {cx + rad, cx, cx - rad, cx}, ys[4] = {cy, cy + rad, cy, cy - rad};
    const int pxs[4] = {p.px + rx, p.px, p.px - rx, p.px}, pys[4] = {p.py, p.py - ry, p.py, p.py + ry};
    for (int i = 0; i < 4; ++i) {
        r.SidePointsX[i] = xs[i];
        r.SidePointsY[i] = ys[i];
        KV_SET_SIDE(r.SidePickers, i, pxs[i], pys[i]);
    }
    GroupStep(r);
}

void PolygonRadius(TVieleck& r, int i, const DragPixel& p) {
    // Places picker i and its side point first; the radius below is read from that side point.
    MoveAxisPicker(r, i, p, true);
    const double cx = r.CentreX, cy = r.CentreY;
    double rad = 0;
    // The distance is signed: it turns negative once the picker is dragged across the centre. With
    // the centre at x = 2 and picker 0 at x = -1, rad is -3.
    switch (i) {
    case 0: rad = r.SidePointsX[0] - cx; break;
    case 2: rad = cx - r.SidePointsX[2]; break;
    case 1: rad = r.SidePointsY[1] - cy; break;
    default: rad = cy - r.SidePointsY[3]; break;
    }
    r.Circumradius = rad;
    // The other three pickers use the signed radius, so they swap sides together with the dragged
    // one: in the case of rad = -3 and centre 2, picker 2 lands at 5. The dragged picker is
    // skipped since it is already in place, and only the coordinate along each picker's axis
    // changes: slots 0 and 4 are columns, 3 and 7 are rows.
    if (i != 0) r.SidePointsX[0] = r.MainPointX + rad, r.SidePickers[0] = Column(cx + rad);
    if (i != 2) r.SidePointsX[2] = r.MainPointX - rad, r.SidePickers[4] = Column(cx - rad);
    if (i != 1) r.SidePointsY[1] = r.MainPointY + rad, r.SidePickers[3] = Row(cy + rad);
    if (i != 3) r.SidePointsY[3] = r.MainPointY - rad, r.SidePickers[7] = Row(cy - rad);
    // The sign has served to place the pickers; the stored radius is its absolute value, 3 for a
    // signed -3.
    r.Circumradius = std::abs(rad);
}

// The rectangle's live corners P1..P4 are SidePoints 0..3.
void RectangleCentre(TRechteck& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    const double cx = r.MainPointX, cy = r.MainPointY;
    // A rectangle keeps the angle it was turned by in OperationAngle.
    if (r.OperationAngle == 0) {
        // The half sizes must be taken before the loop, since X1..Y2 are the same corners the loop
        // overwrites. The corner order is P1 lower left, P2 upper right, P3 lower right, P4 upper
        // left, and RectangleEdge relies on it.
        const double hw = std::abs(r.X1 - r.X2) / 2, hh = std::abs(r.Y1 - r.Y2) / 2;
        const double xs[4] = {cx - hw, cx + hw, cx + hw, cx - hw}, ys[4] = {cy - hh, cy + hh, cy - hh, cy + hh};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = xs[i];
            r.SidePointsY[i] = ys[i];
        }
        KV_SET_SIDE(r.SidePickers, 0, Column(cx + hw), RowAfter(cy));
        KV_SET_SIDE(r.SidePickers, 1, Column(cx), RowAfter(cy + hh));
        KV_SET_SIDE(r.SidePickers, 2, Column(cx - hw), RowAfter(cy));
        KV_SET_SIDE(r.SidePickers, 3, Column(cx), RowAfter(cy - hh));
    } else {
        // A turned rectangle is rebuilt from the corner offsets in RelX and RelY. Its edge pickers
        // are not moved in this branch, and DrawCentred does not show them for a turned rectangle.
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = cx + r.RelX[i];
            r.SidePointsY[i] = cy + r.RelY[i];
        }
    }
    GroupStep(r);
}

void RectangleEdge(TRechteck& r, int i, const DragPixel& p) {
    // Only the picker's pixel is set here, because the edge itself follows the unclamped mouse
    // point p.mx or p.my. Pickers 0 to 3 stand for the right, upper, left and lower edge.
    MoveAxisPicker(r, i, p, false);
    if (i == 0 || i == 2) {
        double cx = 0;
        // Both corners of the dragged edge take the mouse's x, the opposite edge stays, and the
        // centre becomes the middle of the two. With the left edge at 1 and the mouse at 5 the
        // centre goes to 3.
        if (i == 0) r.SidePointsX[1] = r.SidePointsX[2] = p.mx, cx = (p.mx + r.SidePointsX[3]) / 2;
        else r.SidePointsX[0] = r.SidePointsX[3] = p.mx, cx = (p.mx + r.SidePointsX[1]) / 2;
        r.MainPointX = cx;
        // The upper and lower pickers (columns in slots 2 and 6) stay above and below the new
        // centre.
        r.SidePickers[2] = r.SidePickers[6] = r.MainPickerX = Column(cx);
    } else {
        double cy = 0;
        if (i == 1) r.SidePointsY[1] = r.SidePointsY[3] = p.my, cy = (p.my + r.SidePointsY[2]) / 2;
        else r.SidePointsY[0] = r.SidePointsY[2] = p.my, cy = (p.my + r.SidePointsY[1]) / 2;
        r.MainPointY = cy;
        r.SidePickers[1] = r.SidePickers[5] = r.MainPickerY = RowAfter(cy);
    }
}

void TriangleCentre(TDreieck& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    // The shift is measured from the copies of centre and corners, which stay unchanged during
    // this drag, so rounding does not add up over many moves. With a copied centre at 2 and the
    // mouse at 5, a corner copied at 4 goes to 7.
    const double dx = r.MainPointX - r.MainPointCopyX, dy = r.MainPointY - r.MainPointCopyY;
    for (int i = 0; i < 3; ++i) {
        r.SidePointsX[i] = r.CornerCopyX[i] + dx;
        r.SidePointsY[i] = r.CornerCopyY[i] + dy;
        KV_SET_SIDE(r.SidePickers, i, Column(r.SidePointsX[i]), Row(r.SidePointsY[i]));
    }
    GroupStep(r);
}

void TriangleVertex(TDreieck& r, int i, const DragPixel& p) {
    KV_SET_SIDE(r.SidePickers, i, p.cx, p.cy);
    r.SidePointsX[i] = PickerWorldX(p.cx);
    r.SidePointsY[i] = PickerWorldY(p.cy);
    // A degenerate triangle leaves the incentre unset: the main picker stays
    // where it was rather than taking the incentre of an earlier triangle.
    const long double lastX = TriangleIncentreX, lastY = TriangleIncentreY;
    // NaN marks the incentre as not computed: ComputeTriangleBisectors leaves an output untouched
    // when it stops early, so a NaN that survives the call shows a degenerate triangle.
    TriangleIncentreX = TriangleIncentreY = std::numeric_limits<long double>::quiet_NaN();
    ComputeTriangleBisectors(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
    if (std::isfinite(TriangleIncentreX) && std::isfinite(TriangleIncentreY)) {
        r.MainPointX = r.MainPointCopyX = static_cast<double>(TriangleIncentreX);
        r.MainPointY = r.MainPointCopyY = static_cast<double>(TriangleIncentreY);
        r.MainPickerX = Column(r.MainPointX);
        r.MainPickerY = Row(r.MainPointY);
    } else {
        // Each coordinate is restored separately, since the computation may have written one
        // before it stopped.
        if (!std::isfinite(TriangleIncentreX)) TriangleIncentreX = lastX;
        if (!std::isfinite(TriangleIncentreY)) TriangleIncentreY = lastY;
    }
    // The corner copies follow the reshaped triangle, so that a later TriangleCentre shifts the
    // present shape and not the one before this drag.
    for (int k = 0; k < 3; ++k) {
        r.CornerCopyX[k] = r.SidePointsX[k];
        r.CornerCopyY[k] = r.SidePointsY[k];
    }
}

// --- two-point kinds -------------------------------------------------------------------

template <class R>
void EndPointOf(R& r, int kind, int i, const DragPixel& p) {
    r.PickerPixels[2 * i] = p.cx;
    r.PickerPixels[2 * i + 1] = p.cy;
    const double wx = PickerWorldX(p.cx), wy = PickerWorldY(p.cy);
    // A horizontal line stores its level y in PickerX and its picker's x in PickerY, so the two
    // world values are swapped for this kind.
    if (kind == kKindGHE) {
        r.PickerX[i] = wy;
        r.PickerY[i] = wx;
    } else {
        r.PickerX[i] = wx;
        r.PickerY[i] = wy;
    }
    if constexpr (requires { r.Slope; }) {
        if (kind == kKindGTE) {
            // Both points are taken again from their pixels, so slope and intercept come from two
            // points of equal rounding. Points (1, 2) and (3, 6) give slope 2 and intercept 0.
            for (int k = 0; k < 2; ++k) {
                r.PickerX[k] = PickerWorldX(r.PickerPixels[2 * k]);
                r.PickerY[k] = PickerWorldY(r.PickerPixels[2 * k + 1]);
            }
            const double x0 = r.PickerX[0], y0 = r.PickerY[0], x1 = r.PickerX[1], y1 = r.PickerY[1];
            if (x1 != x0) {
                r.Slope = (y1 - y0) / (x1 - x0);
                r.Intercept = y0 - r.Slope * x0;
            } else {
                // Two pickers in the same column would divide by zero. The line gets the steep
                // slope 1000 instead, with the intercept that leads it through the mouse point.
                r.Slope = 1000;
                r.Intercept = p.my - 1000 * p.mx;
            }
        }
    }
    // For these four kinds HitTestObjectPickers records no group offsets when an end is grabbed,
    // so there is nothing here to move a group by.
    const bool group = kind != kKindGHE && kind != kKindGVE && kind != kKindBHO && kind != kKindBVE;
    if (group) GroupStepEnds(r);
}

// --- series ----------------------------------------------------------------------------

template <class R>
void SegmentsWholeOf(R& r, int k, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    // The shift brings the start point of segment k to the mouse; all other points keep their
    // distance to it. The reference points are not changed here, so every move starts from the
    // same base.
    const double dx = p.mx - r.StartDragRefX[k], dy = p.my - r.StartDragRefY[k];
    // LastSegmentIndex is an index, so 2 means three segments and -1 none; the clamp keeps a bad
    // value from driving the loop further than 101 entries.
    for (int j = 0; j < std::clamp<std::int32_t>(r.LastSegmentIndex + 1, 0, 101); ++j) {
        r.StartPickerX[j] = r.StartDragRefX[j] + dx;
        r.StartPickerY[j] = r.StartDragRefY[j] + dy;
        r.EndPickerX[j] = r.EndDragRefX[j] + dx;
        r.EndPickerY[j] = r.EndDragRefY[j] + dy;
        KV_SET_SIDE(r.StartPickerPixels, j, Column(r.StartPickerX[j]), Row(r.StartPickerY[j]));
        KV_SET_SIDE(r.EndPickerPixels, j, Column(r.EndPickerX[j]), Row(r.EndPickerY[j]));
    }
    GroupStep(r);
}

// One series point j: its pixel clamped, its world point from that pixel, its
// drag base shifted by the unclamped mouse displacement.
#define KV_SERIES_POINT(pixels, xs, ys, baseXs, baseYs, j, p)   \
    do {                                                        \
        KV_SET_SIDE(pixels, j, (p).cx, (p).cy);                 \
        const double dx_ = (p).mx - (xs)[j], dy_ = (p).my - (ys)[j]; \
        (xs)[j] = PickerWorldX((p).cx);                         \
        (ys)[j] = PickerWorldY((p).cy);                         \
        (baseXs)[j] += dx_;                                     \
        (baseYs)[j] += dy_;                                     \
    } while (0)

// Shifts a point series as a whole: point 0 goes to the mouse and the others keep their distance
// to it, measured on the reference points, which stay as they are.
template <class R>
void VerticesWholeOf(R& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    const double dx = p.mx - r.PointDragRefX[0], dy = p.my - r.PointDragRefY[0];
    // The braces make a copy of the count, because std::clamp takes references and a packed field
    // cannot be bound to one.
    for (int j = 0; j < std::clamp<std::int32_t>(std::int32_t{r.CountOfPoints}, 0, 101); ++j) {
        r.PointPickerX[j] = r.PointDragRefX[j] + dx;
        r.PointPickerY[j] = r.PointDragRefY[j] + dy;
        KV_SET_SIDE(r.PointPickerPixels, j, Column(r.PointPickerX[j]), Row(r.PointPickerY[j]));
    }
    GroupStep(r);
}

template <class R>
void SinglePickerOf(R& r, const DragPixel& p) {
    // Unlike the whole-object moves above, this one uses the clamped pixel, so a point or text
    // cannot be dragged off the object layer.
    MoveMain(r, p.cx, p.cy);
    GroupStep(r);
}

// The point j of a series whose arrays are named <field>PickerX and so on.
#define KV_SEGMENT_POINT(field)                                                                       \
    KV_SERIES_POINT(r.field##PickerPixels, r.field##PickerX, r.field##PickerY, r.field##DragRefX,     \
                    r.field##DragRefY, j, p)

// These overloads give each record type an ordinary function that the header can declare, while
// the templates stay private to this source.
void EndPoint(TGerade& r, int kind, int i, const DragPixel& p) { EndPointOf(r, kind, i, p); }
void EndPoint(TPfeil& r, int kind, int i, const DragPixel& p) { EndPointOf(r, kind, i, p); }
void EndPoint(TBereich& r, int kind, int i, const DragPixel& p) { EndPointOf(r, kind, i, p); }
void SeriesWhole(TLinienfolge& r, int k, const DragPixel& p) { SegmentsWholeOf(r, k, p); }
void SeriesWhole(TPfeilfolge& r, int k, const DragPixel& p) { SegmentsWholeOf(r, k, p); }
void SeriesWhole(TPoly& r, const DragPixel& p) { VerticesWholeOf(r, p); }
void SeriesWhole(TPolygon& r, const DragPixel& p) { VerticesWholeOf(r, p); }
void SeriesWhole(TPunktFolge& r, const DragPixel& p) { VerticesWholeOf(r, p); }
// Moves one end of one segment; neighbouring segments are not touched, even where they share the
// point. The drag base moves along, so a later SeriesWhole starts from the edited shape.
void SegmentPoint(TLinienfolge& r, bool end, int j, const DragPixel& p) {
    if (end) KV_SEGMENT_POINT(End);
    else KV_SEGMENT_POINT(Start);
}
void SegmentPoint(TPfeilfolge& r, bool end, int j, const DragPixel& p) {
    if (end) KV_SEGMENT_POINT(End);
    else KV_SEGMENT_POINT(Start);
}
// Moves the single vertex j together with its drag base; the main picker stays where it is.
void VertexPoint(TPoly& r, int j, const DragPixel& p) { KV_SEGMENT_POINT(Point); }
void VertexPoint(TPolygon& r, int j, const DragPixel& p) { KV_SEGMENT_POINT(Point); }
void VertexPoint(TPunktFolge& r, int j, const DragPixel& p) { KV_SEGMENT_POINT(Point); }
void SinglePicker(TPunkt& r, const DragPixel& p) { SinglePickerOf(r, p); }
void SinglePicker(TTextzeile& r, const DragPixel& p) { SinglePickerOf(r, p); }
void SinglePicker(TTextfeld& r, const DragPixel& p) { SinglePickerOf(r, p); }

#undef KV_SEGMENT_POINT
#undef KV_SERIES_POINT

}  // namespace kv::objectdrag
