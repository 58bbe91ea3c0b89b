/*
 * Converts the world points of the construction objects into picker pixels, finds the picker under
 * the mouse and paints the pickers. UpdatePickerPositions writes the pixels into the records, and
 * both HitTestObjectPickers and DrawObjectPickers read those stored pixels, so it has to run after
 * a change of view or objects before either of them. It also stores the reference points from
 * which the drag rules measure their shifts. A hit leaves its result in the Grabbed variables,
 * where -1 in a picker index means not grabbed. Templates cover groups of kinds with a like picker
 * layout, and each kind brings its own record array and last index.
 */
#include "objects2d/mouse/ObjectPickers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <type_traits>

#include "graph2d/mouse/Pickers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/PickerPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/GroupDrag.h"

namespace kv {

namespace {

// The records 0..last of a kind that its array really holds.
template <class R>
std::span<R> Live(std::vector<R>& live, std::int32_t last) {
    // A last index of -1 gives an empty span. The maximum is taken before the cast, as a negative
    // number would turn into a huge size; with last = 4 and three records held, the span has
    // three.
    const auto n = std::min<std::size_t>(live.size(), static_cast<std::size_t>(std::max<std::int32_t>(last + 1, 0)));
    return std::span<R>(live.data(), n);
}

// Limits a count stored in a record before it drives a loop over the record's arrays: -3 becomes 0
// and the loop does nothing, 500 becomes 101.
int Clamp101(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, 101); }

// Picker k of a pixel pair array of a packed record (x at 2k, y at 2k + 1),
// written in place: packed fields are never bound to references.
#define KV_PIXEL_PAIR(pairs, k, x, y)          \
    do {                                       \
        (pairs)[2 * (k)] = PickerPixelX(x);     \
        (pairs)[2 * (k) + 1] = PickerPixelY(y); \
    } while (0)

// In 64 bits: a picker of a far-off point sits at the edge of the pixel range.
bool Near(int px, int py, std::int32_t x, std::int32_t y) {
    // The hit area is a square around the picker, and its border does not count: with a SnapRange
    // of 5 a distance of 4 hits and 5 misses.
    return std::abs(std::int64_t{px} - x) < SnapRange && std::abs(std::int64_t{py} - y) < SnapRange;
}

// True for an object in neither a block nor a marked snap range. Only such an object offers its
// numbered pickers where this is asked; a grouped one is moved as a whole through its main picker.
bool FreeObject(const auto& r) { return r.BlockMember == 0 && r.SnapRangeMark == 0; }

// --- pixel positions ------------------------------------------------------------------

// The main picker's pixels; with DragRef also the point a drag starts from.
template <bool DragRef, class R>
void MainPickerPixels(R& r) {
    r.MainPickerX = PickerPixelX(r.MainPointX);
    r.MainPickerY = PickerPixelY(r.MainPointY);
    // The branch is dropped at compile time when DragRef is false, so record types without these
    // fields can use the template too.
    if constexpr (DragRef) {
        r.DragRefX = r.MainPointX;
        r.DragRefY = r.MainPointY;
    }
}

// Refreshes the main picker and the first `numbered` side pickers from their world points. The
// count has to fit the kind: 4, 3 or 2 in the calls below.
template <class R>
void CentredPixels(std::vector<R>& live, std::int32_t last, int numbered) {
    for (R& r : Live(live, last)) {
        MainPickerPixels<false>(r);
        for (int k = 0; k < numbered; ++k) KV_PIXEL_PAIR(r.SidePickers, k, r.SidePointsX[k], r.SidePointsY[k]);
    }
}

// Refreshes both end pickers from world points kept as plain x in PickerX and y in PickerY. The
// horizontal lines store them the other way round and are therefore converted separately in
// UpdatePickerPositions.
template <class R>
void TwoPointPixels(std::vector<R>& live, std::int32_t last) {
    for (R& r : Live(live, last))
        for (int k = 0; k < 2; ++k) KV_PIXEL_PAIR(r.PickerPixels, k, r.PickerX[k], r.PickerY[k]);
}

// Refreshes the pickers of a segment series and takes the snapshot a drag of the whole series
// needs.
template <class R>
void SegmentPixels(std::vector<R>& live, std::int32_t last) {
    for (R& r : Live(live, last)) {
        MainPickerPixels<true>(r);
        for (int j = 0; j < Clamp101(r.LastSegmentIndex + 1); ++j) {
            KV_PIXEL_PAIR(r.StartPickerPixels, j, r.StartPickerX[j], r.StartPickerY[j]);
            KV_PIXEL_PAIR(r.EndPickerPixels, j, r.EndPickerX[j], r.EndPickerY[j]);
            // SegmentsWholeOf adds the mouse shift to these copies and not to the live points;
            // without a fresh copy, a drag would jump back to an older position.
            r.StartDragRefX[j] = r.StartPickerX[j];
            r.StartDragRefY[j] = r.StartPickerY[j];
            r.EndDragRefX[j] = r.EndPickerX[j];
            r.EndDragRefY[j] = r.EndPickerY[j];
        }
    }
}

// The same for a point series: pixels for each vertex, and the reference points that
// VerticesWholeOf shifts.
template <class R>
void VertexPixels(std::vector<R>& live, std::int32_t last) {
    for (R& r : Live(live, last)) {
        MainPickerPixels<true>(r);
        for (int j = 0; j < Clamp101(r.CountOfPoints); ++j) {
            KV_PIXEL_PAIR(r.PointPickerPixels, j, r.PointPickerX[j], r.PointPickerY[j]);
            r.PointDragRefX[j] = r.PointPickerX[j];
            r.PointDragRefY[j] = r.PointPickerY[j];
        }
    }
}

// Points and texts have just a main picker, and their drag rule sets the position directly from
// the mouse, so no reference point is kept.
template <class R>
void SinglePixels(std::vector<R>& live, std::int32_t last) {
    for (R& r : Live(live, last)) {
        MainPickerPixels<false>(r);
    }
}

// --- hit test -------------------------------------------------------------------------

// A kind with a main picker and numbered pickers, countOf(r) of them, the
// numbered ones only for an object outside every group; nearPicker(r, k)
// tells whether picker k lies at the mouse.
template <class R, class CountOf, class NearPicker>
bool HitMainOrNumbered(std::vector<R>& live, std::int32_t last, std::int32_t& object, std::int32_t& centre,
                       std::int32_t& numbered, int px, int py, CountOf countOf, NearPicker nearPicker) {
    const auto records = Live(live, last);
    // The loop goes by index because the index is what gets stored. The first record that fits
    // wins, and within a record the main picker comes before the numbered ones.
    for (std::size_t i = 0; i < records.size(); ++i) {
        R& r = records[i];
        if (Near(px, py, r.MainPickerX, r.MainPickerY)) {
            // The reset comes before the assignments, so that it cannot wipe the new grab and no
            // picker grabbed earlier stays set beside it.
            ResetPickerIndices();
            object = static_cast<std::int32_t>(i);
            centre = 0;
            // Records the group's position relative to this picker, which GroupStep later uses to
            // carry the other members along. This is done for a free object as well.
            StoreGroupDragOffsets(r.MainPickerX, r.MainPickerY, r.BlockName.Value(), r.MainPointX, r.MainPointY);
            return true;
        }
        // The numbered pickers reshape a single object, and a rule such as RectangleEdge moves no
        // group along, so members of a group are passed over here.
        if (!FreeObject(r)) continue;
        for (int k = 0; k < countOf(r); ++k) {
            if (!nearPicker(r, k)) continue;
            ResetPickerIndices();
            object = static_cast<std::int32_t>(i);
            numbered = k;
            return true;
        }
    }
    return false;
}

// A kind with a main picker and `numbered` pickers in SidePickers.
template <class R>
bool HitCentred(std::vector<R>& live, std::int32_t last, int numbered, std::int32_t& object, std::int32_t& centre,
                std::int32_t& picker, int px, int py) {
    // The number of pickers is the same for every record of the kind, so the count function
    // ignores the record and returns `numbered`.
    return HitMainOrNumbered(
        live, last, object, centre, picker, px, py, [numbered](const R&) { return numbered; },
        [px, py](const R& r, int k) { return Near(px, py, r.SidePickers[2 * k], r.SidePickers[2 * k + 1]); });
}

// The kinds with one or two end pickers; `group` kinds record the group's
// offsets from picker 0 whichever end was hit.
template <class R>
bool HitEnds(std::vector<R>& live, std::int32_t last, int count, bool group, std::int32_t& object,
             std::int32_t& picker, int px, int py) {
    // There is no main picker here and no test for a free object: the ends of a block member can
    // be grabbed too, which then moves the group.
    const auto records = Live(live, last);
    for (std::size_t i = 0; i < records.size(); ++i) {
        R& r = records[i];
        for (int k = 0; k < count; ++k) {
            if (!Near(px, py, r.PickerPixels[2 * k], r.PickerPixels[2 * k + 1])) continue;
            ResetPickerIndices();
            object = static_cast<std::int32_t>(i);
            picker = k;
            // Picker 0 is the reference because GroupStepEnds also moves the group by picker 0.
            // Taking the end that was hit would shift the group by the object's length when picker
            // 1 is dragged.
            if (group)
                StoreGroupDragOffsets(r.PickerPixels[0], r.PickerPixels[1], r.BlockName.Value(), r.PickerX[0],
                                      r.PickerY[0]);
            return true;
        }
    }
    return false;
}

// Tells three grabs apart by the variable that receives the index: `whole` for the main picker,
// `start` or `end` for a point of segment j.
template <class R>
bool HitSegments(std::vector<R>& live, std::int32_t last, std::int32_t& object, std::int32_t& whole,
                 std::int32_t& start, std::int32_t& end, int px, int py) {
    const auto records = Live(live, last);
    for (std::size_t i = 0; i < records.size(); ++i) {
        R& r = records[i];
        // Clears the old grab, then stores the object and the index in the given variable; the
        // return value true lets a caller return straight from the hit.
        auto grab = [&](std::int32_t& variable, std::int32_t value) {
            ResetPickerIndices();
            object = static_cast<std::int32_t>(i);
            variable = value;
            return true;
        };
        if (Near(px, py, r.MainPickerX, r.MainPickerY)) {
            grab(whole, 0);
            StoreGroupDragOffsets(r.MainPickerX, r.MainPickerY, r.BlockName.Value(), r.MainPointX, r.MainPointY);
            return true;
        }
        if (!FreeObject(r)) continue;
        const int n = Clamp101(r.LastSegmentIndex + 1);
        // All start pickers are tried before the first end picker. Where the end of segment 0 lies
        // on the start of segment 1, the start of segment 1 is grabbed.
        for (int j = 0; j < n; ++j)
            if (Near(px, py, r.StartPickerPixels[2 * j], r.StartPickerPixels[2 * j + 1])) return grab(start, j);
        for (int j = 0; j < n; ++j)
            if (Near(px, py, r.EndPickerPixels[2 * j], r.EndPickerPixels[2 * j + 1])) return grab(end, j);
    }
    return false;
}

// For a point series the number of pickers differs from record to record, so it is read from each
// record and limited by Clamp101.
template <class R>
bool HitVertices(std::vector<R>& live, std::int32_t last, std::int32_t& object, std::int32_t& whole,
                 std::int32_t& vertex, int px, int py) {
    return HitMainOrNumbered(
        live, last, object, whole, vertex, px, py, [](const R& r) { return Clamp101(r.CountOfPoints); },
        [px, py](const R& r, int j) {
            return Near(px, py, r.PointPickerPixels[2 * j], r.PointPickerPixels[2 * j + 1]);
        });
}

// For kinds with one picker; `picker` can only become 0, which tells a grab from the -1 of the
// reset.
template <class R>
bool HitSingle(std::vector<R>& live, std::int32_t last, std::int32_t& object, std::int32_t& picker, int px,
               int py) {
    const auto records = Live(live, last);
    for (std::size_t i = 0; i < records.size(); ++i) {
        R& r = records[i];
        if (!Near(px, py, r.MainPickerX, r.MainPickerY)) continue;
        ResetPickerIndices();
        object = static_cast<std::int32_t>(i);
        picker = 0;
        StoreGroupDragOffsets(r.MainPickerX, r.MainPickerY, r.BlockName.Value(), r.MainPointX, r.MainPointY);
        return true;
    }
    return false;
}

// --- drawing --------------------------------------------------------------------------

void Pick(std::int32_t x, std::int32_t y, TColor brush, TColor colour) {
    // Does nothing while there is no object layer. The brush is set on the layer's canvas first,
    // and the second colour goes to DrawPicker.
    if (!GraphObjectLayer) return;
    GraphObjectLayer->Canvas().Brush.SetColor(brush);
    DrawPicker(QPoint(x, y), colour);
}

// Numbered pickers look the same for every kind, which sets them apart from the red and yellow
// main picker of a free object.
void PickNumbered(std::int32_t x, std::int32_t y) { Pick(x, y, clSilver, clBlack); }

// The main picker of an object at (x, y) in the colours of its block and
// snap range.
template <class R>
void PickMain(const R& r, std::int32_t x, std::int32_t y) {
    // An object that is both in a block and marked is painted twice at the same place, green
    // first, so purple is what stays on top.
    const bool block = r.BlockMember != 0, marked = r.SnapRangeMark != 0;
    if (!block && !marked) Pick(x, y, clYellow, clRed);
    if (block) Pick(x, y, clGreen, clGreen);
    if (marked) Pick(x, y, clPurple, clPurple);
}

// Whether a rotatable kind's object is turned out of its own axes: the
// rectangle keeps its own turn among its operation parameters.
template <class R>
bool Turned(const R& r) {
    // The choice is made by record type at compile time. A type without RotationAngle counts as
    // never turned, so passing turns = true for it would change nothing.
    if constexpr (std::is_same_v<R, TRechteck>) return r.OperationParams[2] != 0;
    else if constexpr (requires { r.RotationAngle; }) return r.RotationAngle != 0;
    else return false;
}

// A kind with a main picker and `numbered` pickers in SidePickers: all main
// pickers first, then the numbered ones of the free objects (not turned when
// the kind turns).
template <class R>
void DrawCentred(std::vector<R>& live, std::int32_t last, int numbered, bool turns) {
    const auto records = Live(live, last);
    // Two passes over the records: the numbered pickers come second and so lie above the main
    // pickers of all objects of this kind where they overlap.
    for (const R& r : records)
        if (!r.Hidden) PickMain(r, r.MainPickerX, r.MainPickerY);
    for (const R& r : records) {
        if (r.Hidden || !FreeObject(r)) continue;
        // The side pickers are moved along the horizontal and vertical axis through the main
        // point, which does not fit a turned shape, so none are shown for it.
        if (turns && Turned(r)) continue;
        for (int k = 0; k < numbered; ++k) PickNumbered(r.SidePickers[2 * k], r.SidePickers[2 * k + 1]);
    }
}

// The straight lines, segments and arrows: a block member or a marked object
// one picker at its first point, any other its two points.
template <class R>
void DrawLineEnds(std::vector<R>& live, std::int32_t last) {
    for (const R& r : Live(live, last)) {
        if (r.Hidden) continue;
        // Both marks use picker 0, the same one from which group offsets are measured. An object
        // with both marks ends up purple, since that is painted last.
        if (r.BlockMember) Pick(r.PickerPixels[0], r.PickerPixels[1], clGreen, clGreen);
        if (r.SnapRangeMark) Pick(r.PickerPixels[0], r.PickerPixels[1], clPurple, clPurple);
        if (FreeObject(r))
            for (int k = 0; k < 2; ++k) PickNumbered(r.PickerPixels[2 * k], r.PickerPixels[2 * k + 1]);
    }
}

// The horizontal and vertical lines and ranges: their `count` pickers for
// every visible object.
template <class R>
void DrawEnds(std::vector<R>& live, std::int32_t last, int count) {
    // Block and snap range do not change the colour here, in line with HitEnds, which is called
    // for these kinds without recording a group.
    for (const R& r : Live(live, last)) {
        if (r.Hidden) continue;
        for (int k = 0; k < count; ++k) PickNumbered(r.PickerPixels[2 * k], r.PickerPixels[2 * k + 1]);
    }
}

// The segment series: the start and end pickers of every segment of the free
// objects, then the main pickers.
template <class R>
void DrawSegments(std::vector<R>& live, std::int32_t last) {
    // Here the main pickers are painted last and lie on top, the reverse of DrawCentred. This
    // agrees with HitSegments, where a record's main picker is tried before its segment points.
    const auto records = Live(live, last);
    for (const R& r : records) {
        if (r.Hidden || !FreeObject(r)) continue;
        for (int j = 0; j < Clamp101(r.LastSegmentIndex + 1); ++j) {
            PickNumbered(r.StartPickerPixels[2 * j], r.StartPickerPixels[2 * j + 1]);
            PickNumbered(r.EndPickerPixels[2 * j], r.EndPickerPixels[2 * j + 1]);
        }
    }
    for (const R& r : records)
        if (!r.Hidden) PickMain(r, r.MainPickerX, r.MainPickerY);
}

// The point series: the picker of every point of the free objects, then the
// main pickers.
template <class R>
void DrawVertices(std::vector<R>& live, std::int32_t last) {
    // Same order as for the segments, so a main picker stays visible where it lies on a vertex.
    const auto records = Live(live, last);
    for (const R& r : records) {
        if (r.Hidden || !FreeObject(r)) continue;
        for (int j = 0; j < Clamp101(r.CountOfPoints); ++j)
            PickNumbered(r.PointPickerPixels[2 * j], r.PointPickerPixels[2 * j + 1]);
    }
    for (const R& r : records)
        if (!r.Hidden) PickMain(r, r.MainPickerX, r.MainPickerY);
}

// A grouped point or text keeps its one picker and differs only in the colour PickMain chooses.
template <class R>
void DrawSingle(std::vector<R>& live, std::int32_t last) {
    for (const R& r : Live(live, last))
        if (!r.Hidden) PickMain(r, r.MainPickerX, r.MainPickerY);
}

}  // namespace

// Paints kind by kind, so later kinds cover earlier ones. The picker counts given here have to
// agree with those in UpdatePickerPositions and HitTestObjectPickers; a larger one here would
// paint pickers whose pixels are never refreshed.
void DrawObjectPickers() {
    DrawCentred(ObjectsKRE, LastIndexKRE, 4, false);
    DrawCentred(ObjectsKKO, LastIndexKKO, 4, false);
    DrawCentred(ObjectsKRV, LastIndexKRV, 4, false);
    DrawCentred(ObjectsKDP, LastIndexKDP, 4, false);
    DrawCentred(ObjectsVIE, LastIndexVIE, 4, false);
    // From here to KRB the kinds can be turned, and their numbered pickers are left out while they
    // are.
    DrawCentred(ObjectsREC, LastIndexREC, 4, true);
    DrawCentred(ObjectsELL, LastIndexELL, 4, true);
    DrawCentred(ObjectsKRS, LastIndexKRS, 2, true);
    DrawCentred(ObjectsKRA, LastIndexKRA, 2, true);
    DrawCentred(ObjectsKRB, LastIndexKRB, 2, true);
    DrawCentred(ObjectsDRE, LastIndexDRE, 3, false);
    DrawLineEnds(ObjectsGSE, LastIndexGSE);
    DrawLineEnds(ObjectsSTR, LastIndexSTR);
    DrawLineEnds(ObjectsGPE, LastIndexGPE);
    DrawLineEnds(ObjectsGTE, LastIndexGTE);
    // These lines have a single picker, so slot 1 must not be drawn; the ranges that follow use
    // both.
    DrawEnds(ObjectsGHE, LastIndexGHE, 1);
    DrawEnds(ObjectsGVE, LastIndexGVE, 1);
    DrawEnds(ObjectsBHO, LastIndexBHO, 2);
    DrawEnds(ObjectsBVE, LastIndexBVE, 2);
    DrawLineEnds(ObjectsPFE, LastIndexPFE);
    DrawLineEnds(ObjectsPFD, LastIndexPFD);
    DrawSegments(ObjectsLFO, LastIndexLFO);
    DrawSegments(ObjectsPFO, LastIndexPFO);
    DrawVertices(ObjectsPOL, LastIndexPOL);
    DrawVertices(ObjectsPLY, LastIndexPLY);
    DrawVertices(ObjectsPUF, LastIndexPUF);
    DrawSingle(ObjectsPKT, LastIndexPKT);
    DrawSingle(ObjectsTEE, LastIndexTEE);
    DrawSingle(ObjectsTME, LastIndexTME);
}

// Column 0 is ViewXMin. With a scale of 0.02 per pixel and ViewXMin = -5, column 100 is x = -3.
double PickerWorldX(int px) { return px * ViewScaleX + ViewXMin; }
// Rows grow downwards while y grows upwards, and row 5 stands for ViewYMax. With ViewYMax = 4 and
// a scale of 0.02, row 105 is y = 2.
double PickerWorldY(int py) { return ViewYMax - (py - 5) * ViewScaleY; }
// World x = 0 falls on ViewOriginX. The quotient is formed in long double and goes through
// GuardedPixel, as a far-off point can exceed the integer range; the scale must not be zero.
std::int32_t PickerPixelX(double x) { return GuardedPixel(static_cast<long double>(x) / ViewScaleX + ViewOriginX); }
std::int32_t PickerPixelY(double y) { return GuardedPixel(ViewOriginY - static_cast<long double>(y) / ViewScaleY + 5); }

// Sets the picker indices to -1 and leaves the GrabbedObject variables alone, so an object index
// means something only while a picker index of its kind is set. A new kind has to be added here
// and in AnyObjectPickerGrabbed.
void ResetObjectPickerIndices() {
    for (std::int32_t* v :
         {&GrabbedCentreKRE, &GrabbedCentreKDP, &GrabbedCentreKKO, &GrabbedCentreKRV, &GrabbedCentreVIE,
          &GrabbedCentreREC, &GrabbedCentreKRS, &GrabbedCentreKRA, &GrabbedCentreKRB, &GrabbedCentreELL,
          &GrabbedCentreDRE, &GrabbedWholeLFO, &GrabbedWholePFO, &GrabbedWholePOL, &GrabbedWholePLY,
          &GrabbedWholePUF, &GrabbedPickerKRE, &GrabbedPickerKDP, &GrabbedPickerKKO, &GrabbedPickerKRV,
          &GrabbedPickerVIE, &GrabbedPickerREC, &GrabbedPickerKRS, &GrabbedPickerKRA, &GrabbedPickerKRB,
          &GrabbedPickerELL, &GrabbedPickerDRE, &GrabbedPickerGSE, &GrabbedPickerSTR, &GrabbedPickerGPE,
          &GrabbedPickerGTE, &GrabbedPickerGHE, &GrabbedPickerGVE, &GrabbedPickerBHO, &GrabbedPickerBVE,
          &GrabbedPickerPFE, &GrabbedPickerPFD, &GrabbedPickerLFO, &GrabbedPickerPFO, &GrabbedPickerPOL,
          &GrabbedPickerPLY, &GrabbedPickerPUF, &GrabbedPickerPKT, &GrabbedPickerTEE, &GrabbedPickerTME,
          &GrabbedPickerLFO2, &GrabbedPickerPFO2, &GrabbedPickerSpare})
        *v = -1;
}

// Any index other than -1 counts, 0 included, since 0 is the value a main picker stores.
// GrabbedPickerSpare is reset above but not asked here.
bool AnyObjectPickerGrabbed() {
    for (std::int32_t v :
         {GrabbedCentreKRE, GrabbedCentreKDP, GrabbedCentreKKO, GrabbedCentreKRV, GrabbedCentreVIE, GrabbedCentreREC,
          GrabbedCentreKRS, GrabbedCentreKRA, GrabbedCentreKRB, GrabbedCentreELL, GrabbedCentreDRE, GrabbedWholeLFO,
          GrabbedWholePFO, GrabbedWholePOL, GrabbedWholePLY, GrabbedWholePUF, GrabbedPickerKRE, GrabbedPickerKDP,
          GrabbedPickerKKO, GrabbedPickerKRV, GrabbedPickerVIE, GrabbedPickerREC, GrabbedPickerKRS, GrabbedPickerKRA,
          GrabbedPickerKRB, GrabbedPickerELL, GrabbedPickerDRE, GrabbedPickerGSE, GrabbedPickerSTR, GrabbedPickerGPE,
          GrabbedPickerGTE, GrabbedPickerGHE, GrabbedPickerGVE, GrabbedPickerBHO, GrabbedPickerBVE, GrabbedPickerPFE,
          GrabbedPickerPFD, GrabbedPickerLFO, GrabbedPickerPFO, GrabbedPickerPOL, GrabbedPickerPLY, GrabbedPickerPUF,
          GrabbedPickerPKT, GrabbedPickerTEE, GrabbedPickerTME, GrabbedPickerLFO2, GrabbedPickerPFO2})
        if (v != -1) return true;
    return false;
}

void UpdatePickerPositions() {
    // In this mode pixels and reference points stay as they were last written.
    if (AuxConstructionMode) return;
    // Four kinds share one record type. The loop tells them apart by the address of their array,
    // in order to pair each with its own last index.
    for (auto* circles : {&ObjectsKRE, &ObjectsKRV, &ObjectsKKO, &ObjectsKDP}) {
        const std::int32_t last = circles == &ObjectsKRE   ? LastIndexKRE
                                  : circles == &ObjectsKRV ? LastIndexKRV
                                  : circles == &ObjectsKKO ? LastIndexKKO
                                                           : LastIndexKDP;
        CentredPixels(*circles, last, 4);
    }
    // This kind also needs its centre, radius and three pass points as they are before a drag, so
    // they are copied once the pixels are done.
    for (TKreis& r : Live(ObjectsKDP, LastIndexKDP)) {
        r.DragRefCentreX = r.MainPointX;
        r.DragRefCentreY = r.MainPointY;
        r.DragRefRadius = r.Radius;
        for (int j = 0; j < 3; ++j) {
            r.DragRefPointX[j] = r.PassPointX[j];
            r.DragRefPointY[j] = r.PassPointY[j];
        }
    }
    CentredPixels(ObjectsVIE, LastIndexVIE, 4);
    // The rectangle's edge pickers have pixel positions only: the middles of
    // its edges, their height taken from the corners.
    for (TRechteck& r : Live(ObjectsREC, LastIndexREC)) {
        MainPickerPixels<false>(r);
        // Corners (1, 2) and (5, 6) with the main point at x = 3 give h = 2 and m = 4, so the
        // pickers sit at (5, 4), (3, 6), (1, 4) and (3, 2). RectangleEdge depends on this order:
        // right, Y2, left, Y1.
        const double h = std::abs(r.X1 - r.X2) / 2, m = (r.Y1 + r.Y2) / 2;
        KV_PIXEL_PAIR(r.SidePickers, 0, r.MainPointX + h, m);
        KV_PIXEL_PAIR(r.SidePickers, 1, r.MainPointX, r.Y2);
        KV_PIXEL_PAIR(r.SidePickers, 2, r.MainPointX - h, m);
        KV_PIXEL_PAIR(r.SidePickers, 3, r.MainPointX, r.Y1);
    }
    CentredPixels(ObjectsELL, LastIndexELL, 4);
    CentredPixels(ObjectsKRS, LastIndexKRS, 2);
    CentredPixels(ObjectsKRA, LastIndexKRA, 2);
    CentredPixels(ObjectsKRB, LastIndexKRB, 2);
    CentredPixels(ObjectsDRE, LastIndexDRE, 3);
    // TriangleCentre shifts the triangle from these copies. Centre and corners must be copied
    // together, or the shape would jump at the first move.
    for (TDreieck& r : Live(ObjectsDRE, LastIndexDRE)) {
        r.MainPointCopyX = r.MainPointX;
        r.MainPointCopyY = r.MainPointY;
        for (int k = 0; k < 3; ++k) {
            r.CornerCopyX[k] = r.SidePointsX[k];
            r.CornerCopyY[k] = r.SidePointsY[k];
        }
    }
    TwoPointPixels(ObjectsGSE, LastIndexGSE);
    TwoPointPixels(ObjectsSTR, LastIndexSTR);
    TwoPointPixels(ObjectsGPE, LastIndexGPE);
    TwoPointPixels(ObjectsGTE, LastIndexGTE);
    // A horizontal line keeps its level y in PickerX[0] and its picker's x in PickerY[0].
    for (TGerade& r : Live(ObjectsGHE, LastIndexGHE)) KV_PIXEL_PAIR(r.PickerPixels, 0, r.PickerY[0], r.PickerX[0]);
    // A vertical line keeps x and y in their usual places; just picker 0 is converted, as the kind
    // has no second one.
    for (TGerade& r : Live(ObjectsGVE, LastIndexGVE)) KV_PIXEL_PAIR(r.PickerPixels, 0, r.PickerX[0], r.PickerY[0]);
    TwoPointPixels(ObjectsBHO, LastIndexBHO);
    TwoPointPixels(ObjectsBVE, LastIndexBVE);
    TwoPointPixels(ObjectsPFE, LastIndexPFE);
    TwoPointPixels(ObjectsPFD, LastIndexPFD);
    // From here on the series also renew their reference points, which makes the present position
    // the start of the next drag.
    SegmentPixels(ObjectsLFO, LastIndexLFO);
    SegmentPixels(ObjectsPFO, LastIndexPFO);
    VertexPixels(ObjectsPOL, LastIndexPOL);
    VertexPixels(ObjectsPLY, LastIndexPLY);
    VertexPixels(ObjectsPUF, LastIndexPUF);
    SinglePixels(ObjectsPKT, LastIndexPKT);
    SinglePixels(ObjectsTEE, LastIndexTEE);
    SinglePixels(ObjectsTME, LastIndexTME);
}

bool HitTestObjectPickers(int px, int py) {
    // The chain stops at the first hit, so a single picker is grabbed at most, and the order of
    // the kinds decides between pickers that overlap. Without a hit the result is false and
    // nothing is reset here, so earlier indices remain. The 1 for GHE and GVE keeps their unused
    // second slot out of the test.
    return HitCentred(ObjectsKRE, LastIndexKRE, 4, GrabbedObjectKRE, GrabbedCentreKRE, GrabbedPickerKRE, px, py) ||
           HitCentred(ObjectsKRV, LastIndexKRV, 4, GrabbedObjectKRV, GrabbedCentreKRV, GrabbedPickerKRV, px, py) ||
           HitCentred(ObjectsKKO, LastIndexKKO, 4, GrabbedObjectKKO, GrabbedCentreKKO, GrabbedPickerKKO, px, py) ||
           HitCentred(ObjectsKDP, LastIndexKDP, 4, GrabbedObjectKDP, GrabbedCentreKDP, GrabbedPickerKDP, px, py) ||
           HitCentred(ObjectsVIE, LastIndexVIE, 4, GrabbedObjectVIE, GrabbedCentreVIE, GrabbedPickerVIE, px, py) ||
           HitCentred(ObjectsREC, LastIndexREC, 4, GrabbedObjectREC, GrabbedCentreREC, GrabbedPickerREC, px, py) ||
           HitCentred(ObjectsELL, LastIndexELL, 4, GrabbedObjectELL, GrabbedCentreELL, GrabbedPickerELL, px, py) ||
           HitCentred(ObjectsKRS, LastIndexKRS, 2, GrabbedObjectKRS, GrabbedCentreKRS, GrabbedPickerKRS, px, py) ||
           HitCentred(ObjectsKRA, LastIndexKRA, 2, GrabbedObjectKRA, GrabbedCentreKRA, GrabbedPickerKRA, px, py) ||
           HitCentred(ObjectsKRB, LastIndexKRB, 2, GrabbedObjectKRB, GrabbedCentreKRB, GrabbedPickerKRB, px, py) ||
           HitCentred(ObjectsDRE, LastIndexDRE, 3, GrabbedObjectDRE, GrabbedCentreDRE, GrabbedPickerDRE, px, py) ||
           HitEnds(ObjectsGSE, LastIndexGSE, 2, true, GrabbedObjectGSE, GrabbedPickerGSE, px, py) ||
           HitEnds(ObjectsSTR, LastIndexSTR, 2, true, GrabbedObjectSTR, GrabbedPickerSTR, px, py) ||
           HitEnds(ObjectsGPE, LastIndexGPE, 2, true, GrabbedObjectGPE, GrabbedPickerGPE, px, py) ||
           HitEnds(ObjectsGTE, LastIndexGTE, 2, true, GrabbedObjectGTE, GrabbedPickerGTE, px, py) ||
           HitEnds(ObjectsGHE, LastIndexGHE, 1, false, GrabbedObjectGHE, GrabbedPickerGHE, px, py) ||
           HitEnds(ObjectsGVE, LastIndexGVE, 1, false, GrabbedObjectGVE, GrabbedPickerGVE, px, py) ||
           HitEnds(ObjectsBHO, LastIndexBHO, 2, false, GrabbedObjectBHO, GrabbedPickerBHO, px, py) ||
           HitEnds(ObjectsBVE, LastIndexBVE, 2, false, GrabbedObjectBVE, GrabbedPickerBVE, px, py) ||
           HitEnds(ObjectsPFE, LastIndexPFE, 2, true, GrabbedObjectPFE, GrabbedPickerPFE, px, py) ||
           HitEnds(ObjectsPFD, LastIndexPFD, 2, true, GrabbedObjectPFD, GrabbedPickerPFD, px, py) ||
           HitSegments(ObjectsLFO, LastIndexLFO, GrabbedObjectLFO, GrabbedWholeLFO, GrabbedPickerLFO,
                       GrabbedPickerLFO2, px, py) ||
           HitSegments(ObjectsPFO, LastIndexPFO, GrabbedObjectPFO, GrabbedWholePFO, GrabbedPickerPFO,
                       GrabbedPickerPFO2, px, py) ||
           HitVertices(ObjectsPOL, LastIndexPOL, GrabbedObjectPOL, GrabbedWholePOL, GrabbedPickerPOL, px, py) ||
           HitVertices(ObjectsPLY, LastIndexPLY, GrabbedObjectPLY, GrabbedWholePLY, GrabbedPickerPLY, px, py) ||
           HitVertices(ObjectsPUF, LastIndexPUF, GrabbedObjectPUF, GrabbedWholePUF, GrabbedPickerPUF, px, py) ||
           HitSingle(ObjectsPKT, LastIndexPKT, GrabbedObjectPKT, GrabbedPickerPKT, px, py) ||
           HitSingle(ObjectsTEE, LastIndexTEE, GrabbedObjectTEE, GrabbedPickerTEE, px, py) ||
           HitSingle(ObjectsTME, LastIndexTME, GrabbedObjectTME, GrabbedPickerTME, px, py);
}

#undef KV_PIXEL_PAIR

}  // namespace kv
