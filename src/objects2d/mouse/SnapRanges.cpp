/*
 * On release of a mouse button, ends object picker drags and updates the object snap marks. A left
 * release first runs through the grab variables of the kinds, turns the dragged picker's pixels
 * back into world coordinates and sets the variable to -1. The snap bookkeeping follows for every
 * button, steered by the shared flags ObjectTrapMarking, SingleObjectTrap and ObjectTrapRangeSet.
 * It has to come second, because the marking tests the world points that the write-back may just
 * have changed.
 */
#include "objects2d/mouse/SnapRanges.h"

#include <algorithm>
#include <span>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"

namespace kv {

namespace {

// Redraws through the form, then captures the graph to the buffer; the capture comes second so
// that it follows the new drawing.
void Repaint(GraphWindow& form) {
    form.MausOperation(form.Pb_PaintBox2);
    CaptureGraphToBuffer();
}

// Picker k of a pixel pair array back to its world point, in place in the
// packed record.
#define KV_WRITE_BACK(pairs, k, x, y)              \
    do {                                           \
        (x) = PickerWorldX((pairs)[2 * (k)]);      \
        (y) = PickerWorldY((pairs)[2 * (k) + 1]);  \
    } while (0)

// The stored point takes the pixel's resolution: with ViewScaleX 0.02 and ViewXMin -5, pixel 300
// gives x = 300 * 0.02 - 5 = 1.
void WriteBackMain(auto& r) {
    r.MainPointX = PickerWorldX(r.MainPickerX);
    r.MainPointY = PickerWorldY(r.MainPickerY);
}

// Null for -1 or an index past the end, so callers test the result before use. The pointer goes
// into the vector and holds only while that is not resized.
template <class R>
R* At(std::vector<R>& live, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < live.size() ? &live[index] : nullptr;
}

// Ends every grabbed picker drag; true when one was grabbed.
bool FinishPickerDrags(GraphWindow& form) {
    bool finished = false;
    // The write-back runs before the repaint, so the drawing can use the new world point, and the
    // variable is reset last. If the write-back finds no record or an index out of range it stores
    // nothing, but the drag still ends and counts as finished.
    auto finish = [&](std::int32_t& variable, auto&& writeBack) {
        if (variable == -1) return;
        writeBack(variable);
        Repaint(form);
        variable = -1;
        ZoomRectState = 0;
        finished = true;
    };
    auto none = [](std::int32_t) {};
    // The two flags choose which world points are stored; with a flag false the drag still ends
    // with a repaint and a reset. The centre's value serves only as a grabbed sign, while the
    // picker's value is the index k of the side point, 0 to 3.
    auto centred = [&](auto& live, std::int32_t object, std::int32_t& centre, std::int32_t& picker, bool centreBack,
                       bool pickerBack) {
        finish(centre, [&](std::int32_t) {
            if (auto* r = At(live, object); r && centreBack) WriteBackMain(*r);
        });
        finish(picker, [&](std::int32_t k) {
            if (auto* r = At(live, object); r && pickerBack && k >= 0 && k < 4)
                KV_WRITE_BACK(r->SidePickers, k, r->SidePointsX[k], r->SidePointsY[k]);
        });
    };
    centred(ObjectsKRE, GrabbedObjectKRE, GrabbedCentreKRE, GrabbedPickerKRE, true, true);
    centred(ObjectsKDP, GrabbedObjectKDP, GrabbedCentreKDP, GrabbedPickerKDP, true, true);
    centred(ObjectsKKO, GrabbedObjectKKO, GrabbedCentreKKO, GrabbedPickerKKO, true, true);
    centred(ObjectsKRV, GrabbedObjectKRV, GrabbedCentreKRV, GrabbedPickerKRV, true, true);
    centred(ObjectsVIE, GrabbedObjectVIE, GrabbedCentreVIE, GrabbedPickerVIE, true, true);
    // For these two kinds only the main point is stored here; a dragged side picker just ends its
    // grab.
    centred(ObjectsREC, GrabbedObjectREC, GrabbedCentreREC, GrabbedPickerREC, true, false);
    centred(ObjectsELL, GrabbedObjectELL, GrabbedCentreELL, GrabbedPickerELL, true, false);
    // The three circle part kinds store neither point here, only the grab state is cleared.
    centred(ObjectsKRS, GrabbedObjectKRS, GrabbedCentreKRS, GrabbedPickerKRS, false, false);
    centred(ObjectsKRA, GrabbedObjectKRA, GrabbedCentreKRA, GrabbedPickerKRA, false, false);
    centred(ObjectsKRB, GrabbedObjectKRB, GrabbedCentreKRB, GrabbedPickerKRB, false, false);
    centred(ObjectsDRE, GrabbedObjectDRE, GrabbedCentreDRE, GrabbedPickerDRE, true, true);
    // Swapped concerns the world fields alone: the pixel pair stays x then y, but its world x goes
    // to PickerY[k] and its world y to PickerX[k].
    auto ends = [&](auto& live, std::int32_t object, std::int32_t& picker, bool swapped) {
        finish(picker, [&](std::int32_t k) {
            auto* r = At(live, object);
            if (!r || k < 0 || k > 1) return;
            if (swapped) KV_WRITE_BACK(r->PickerPixels, k, r->PickerY[k], r->PickerX[k]);
            else KV_WRITE_BACK(r->PickerPixels, k, r->PickerX[k], r->PickerY[k]);
        });
    };
    ends(ObjectsGSE, GrabbedObjectGSE, GrabbedPickerGSE, false);
    ends(ObjectsSTR, GrabbedObjectSTR, GrabbedPickerSTR, false);
    ends(ObjectsGPE, GrabbedObjectGPE, GrabbedPickerGPE, false);
    ends(ObjectsGTE, GrabbedObjectGTE, GrabbedPickerGTE, false);
    // GHE keeps its coordinates exchanged; MarkObjectsInSnapRange reads them the same way round,
    // so both places must change together.
    ends(ObjectsGHE, GrabbedObjectGHE, GrabbedPickerGHE, true);
    ends(ObjectsGVE, GrabbedObjectGVE, GrabbedPickerGVE, false);
    ends(ObjectsBHO, GrabbedObjectBHO, GrabbedPickerBHO, false);
    ends(ObjectsBVE, GrabbedObjectBVE, GrabbedPickerBVE, false);
    ends(ObjectsPFE, GrabbedObjectPFE, GrabbedPickerPFE, false);
    ends(ObjectsPFD, GrabbedObjectPFD, GrabbedPickerPFD, false);
    // Only a start picker is written back, with k below 101 as the array limit; end and whole
    // grabs are just released.
    auto segments = [&](auto& live, std::int32_t object, std::int32_t& start, std::int32_t& end,
                        std::int32_t& whole) {
        finish(start, [&](std::int32_t k) {
            if (auto* r = At(live, object); r && k >= 0 && k < 101)
                KV_WRITE_BACK(r->StartPickerPixels, k, r->StartPickerX[k], r->StartPickerY[k]);
        });
        finish(end, none);
        finish(whole, none);
    };
    segments(ObjectsLFO, GrabbedObjectLFO, GrabbedPickerLFO, GrabbedPickerLFO2, GrabbedWholeLFO);
    segments(ObjectsPFO, GrabbedObjectPFO, GrabbedPickerPFO, GrabbedPickerPFO2, GrabbedWholePFO);
    auto vertices = [&](auto& live, std::int32_t object, std::int32_t& vertex, std::int32_t& whole) {
        finish(vertex, [&](std::int32_t k) {
            if (auto* r = At(live, object); r && k >= 0 && k < 101)
                KV_WRITE_BACK(r->PointPickerPixels, k, r->PointPickerX[k], r->PointPickerY[k]);
        });
        finish(whole, none);
    };
    vertices(ObjectsPOL, GrabbedObjectPOL, GrabbedPickerPOL, GrabbedWholePOL);
    vertices(ObjectsPLY, GrabbedObjectPLY, GrabbedPickerPLY, GrabbedWholePLY);
    vertices(ObjectsPUF, GrabbedObjectPUF, GrabbedPickerPUF, GrabbedWholePUF);
    // The picker number is ignored, since these kinds have one picker and it belongs to the main
    // point.
    auto single = [&](auto& live, std::int32_t object, std::int32_t& picker) {
        finish(picker, [&](std::int32_t) {
            if (auto* r = At(live, object)) WriteBackMain(*r);
        });
    };
    single(ObjectsPKT, GrabbedObjectPKT, GrabbedPickerPKT);
    single(ObjectsTEE, GrabbedObjectTEE, GrabbedPickerTEE);
    single(ObjectsTME, GrabbedObjectTME, GrabbedPickerTME);
    return finished;
}

void SetSnapCaptions(GraphWindow& form, const QString& caption) {
    form.M_Objektfangbereich->SetCaption(caption);
    // The popup entry is looked up by object name and skipped when the form has none.
    if (auto* popup = form.findChild<MenuItem*>(QStringLiteral("P_Objektfangbereich"))) popup->SetCaption(caption);
    form.Btn_Fang->SetHint(caption);
}

// Single snap and a marked range exclude each other: the single-snap items
// are off while a range is in force.
void EnableSingleSnap(GraphWindow& form, bool enabled) {
    form.M_Objektfang2->SetEnabled(enabled);
    if (auto* popup = form.findChild<MenuItem*>(QStringLiteral("P_Objektfang2"))) popup->SetEnabled(enabled);
}

// The snap range after the release: marked from the last rectangle, kept,
// re-marked for single snap, or dismantled.
void SnapRangeBookkeeping(GraphWindow& form) {
    // A release without pending marking. Single snap is asked first, so while it is on an existing
    // range is not dismantled; marks from the new rectangle add to the earlier ones.
    if (!ObjectTrapMarking) {
        SetSnapCaptions(form, QStringLiteral("Object snap - Mark range"));
        if (SingleObjectTrap) {
            MarkObjectsInSnapRange();
            Repaint(form);
        } else if (ObjectTrapRangeSet) {
            // Example: a release with ObjectTrapMarking 1 leaves ObjectTrapRangeSet 1 and
            // ObjectTrapMarking 0. If the flags stay so and single snap is off, the next release
            // comes here and clears the marks.
            ClearSnapRangeMarks();
            Repaint(form);
            SingleObjectTrap = 0;
            ObjectTrapRangeSet = 0;
            EnableSingleSnap(form, true);
        }
        return;
    }
    SetSnapCaptions(form, QStringLiteral("Object snap - Dismantle range"));
    EnableSingleSnap(form, false);
    MarkObjectsInSnapRange();
    Repaint(form);
    ObjectTrapRangeSet = 1;
    // Marking is used up by one release; left at 1, each later release would mark again and never
    // reach the dismantling.
    ObjectTrapMarking = 0;
}

// The records in use: last 4 with 10 stored gives 5, with 3 stored gives 3, and last -1 gives
// none. The maximum with 0 comes before the cast, as a negative number would become a huge size.
template <class R>
std::span<R> Live(std::vector<R>& live, std::int32_t last) {
    const auto n = std::min<std::size_t>(live.size(), static_cast<std::size_t>(std::max<std::int32_t>(last + 1, 0)));
    return std::span<R>(live.data(), n);
}

}  // namespace

bool FinishObjectMouseOperation(GraphWindow& form, MouseButton Button) {
    bool result = false;
    // The result reports only a finished picker drag; a change of the snap range does not show in
    // it.
    if (Button == MouseButton::Left) result = FinishPickerDrags(form);
    SnapRangeBookkeeping(form);
    return result;
}

void MarkObjectsInSnapRange() {
    const double left = PaintBoxToWorldX(MouseRectStartX), right = PaintBoxToWorldX(MouseRectEndX);
    const double top = PaintBoxToWorldY(MouseRectStartY), bottom = PaintBoxToWorldY(MouseRectEndY);
    // World y grows upwards while pixel y grows downwards, so the rectangle's start gives the top.
    // Drawn the other way, left would exceed right and no point could match.
    auto inside = [&](double x, double y) { return left <= x && x <= right && bottom <= y && y <= top; };
    ForEachObjectKind([&](auto store) {
        for (auto& r : Live(store.Live, store.LastIndex)) {
            bool hit = false;
            // The fields a record has choose the branch at compile time and the first match wins,
            // so a new record type with several of these fields is tested by the earliest one.
            if constexpr (requires { r.SidePointsX; }) {
                // A rectangle is tested at its corners only.
                hit = store.Kind != kKindREC && inside(r.MainPointX, r.MainPointY);
                // The bound comes from the array's own size, so kinds with different numbers of
                // side points share this loop.
                for (std::size_t k = 0; k < (sizeof(r.SidePointsX) / sizeof(r.SidePointsX[0])); ++k)
                    hit = hit || inside(r.SidePointsX[k], r.SidePointsY[k]);
            } else if constexpr (requires { r.PickerPixels; }) {
                // GHE and GVE are tested at their first picker only, GHE with exchanged
                // coordinates; the other kinds match with either of two pickers.
                if (store.Kind == kKindGHE) hit = inside(r.PickerY[0], r.PickerX[0]);
                else if (store.Kind == kKindGVE) hit = inside(r.PickerX[0], r.PickerY[0]);
                else hit = inside(r.PickerX[0], r.PickerY[0]) || inside(r.PickerX[1], r.PickerY[1]);
            } else if constexpr (requires { r.PointPickerX; }) {
                // The clamp keeps the loop inside the arrays: a count of 250 tests 101 points, a
                // count of 0 tests none and leaves the object unmarked.
                for (int k = 0; k < std::clamp<std::int32_t>(std::int32_t{r.CountOfPoints}, 0, 101); ++k)
                    hit = hit || inside(r.PointPickerX[k], r.PointPickerY[k]);
            } else if constexpr (requires { r.StartPickerX; }) {
                // This field is a last index, not a count: 2 means three segments, -1 none. One
                // end inside is enough.
                for (int k = 0; k < std::clamp<std::int32_t>(r.LastSegmentIndex + 1, 0, 101); ++k)
                    hit = hit || inside(r.StartPickerX[k], r.StartPickerY[k]) || inside(r.EndPickerX[k], r.EndPickerY[k]);
            } else {
                hit = inside(r.MainPointX, r.MainPointY);
            }
            // A miss leaves the mark alone, which is why marks pile up until ClearSnapRangeMarks.
            if (hit) r.SnapRangeMark = 1;
        }
    });
}

void ClearSnapRangeMarks() {
    ForEachObjectKind([](auto store) {
        for (auto& r : Live(store.Live, store.LastIndex)) r.SnapRangeMark = 0;
    });
}

#undef KV_WRITE_BACK

}  // namespace kv
