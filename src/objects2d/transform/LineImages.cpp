// The images of straight lines, ranges and texts.
#include "objects2d/transform/LineImages.h"

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/AffineImages.h"

namespace kv {

namespace {

// For a kind that is no straight line the result is null. RecordAt accepts that, so callers need
// to test only the record pointer.
std::vector<TGerade>* LineArray(int kind) {
    switch (kind) {
    case kKindGPE: return &ObjectsGPE;
    case kKindGSE: return &ObjectsGSE;
    case kKindGTE: return &ObjectsGTE;
    case kKindGHE: return &ObjectsGHE;
    case kKindGVE: return &ObjectsGVE;
    default: return nullptr;
    }
}

std::vector<TBereich>* RangeArray(int kind) {
    switch (kind) {
    case kKindBHO: return &ObjectsBHO;
    case kKindBVE: return &ObjectsBVE;
    default: return nullptr;
    }
}

template <class R>
R* RecordAt(std::vector<R>* live, std::int32_t index) {
    // The sign is tested before the cast, since -1 would otherwise become a huge unsigned number.
    // The limit is the array's size, not the kind's LastIndex. The pointer holds only until the
    // array grows.
    if (!live || index < 0 || static_cast<std::size_t>(index) >= live->size()) return nullptr;
    return &(*live)[static_cast<std::size_t>(index)];
}

// The slope form of a GTE from its two points; a vertical line has no
// slope and is kept as slope 0 with the intercept 1E10.
void SlopeFromPoints(TGerade& r) {
    const long double dx = static_cast<long double>(r.X2) - r.X1;
    const long double dy = static_cast<long double>(r.Y2) - r.Y1;
    if (dx == 0) {
        r.Slope = 0;
        r.Intercept = 1E10;
        return;
    }
    // The points (1, 3) and (3, 7) give slope 4 / 2 = 2 and intercept 3 - 2 * 1 = 1. The intercept
    // uses the unrounded slope.
    const long double slope = dy / dx;
    r.Slope = static_cast<double>(slope);
    r.Intercept = static_cast<double>(static_cast<long double>(r.Y1) - slope * r.X1);
}

}  // namespace

double AxisParallelImage(const AffineMap& map, bool horizontal, double value) {
    // One number does not make a point, so the missing coordinate is taken from the map's fixed
    // point. For a stretching about (2, 1) the line y = 5 is mapped through (2, 5), for a shearing
    // through (0, 5), and only the y of the image is kept.
    const bool centred = map.Operation == AffineOperation::Stretching || map.Operation == AffineOperation::Similarity;
    const double cx = centred ? map.Px : 0, cy = centred ? map.Py : 0;
    double x = horizontal ? cx : value;
    double y = horizontal ? value : cy;
    MapPoint(map, x, y);
    return horizontal ? y : x;
}

// Both records must exist, so this runs after the image has been appended; otherwise nothing is
// copied.
void CopyLineImageExtra(int kind, std::int32_t source, std::int32_t image) {
    std::vector<TGerade>* live = LineArray(kind);
    const TGerade* from = RecordAt(live, source);
    TGerade* to = RecordAt(live, image);
    if (!from || !to) return;
    to->PickerX[0] = from->PickerX[0];
    to->PickerY[0] = from->PickerY[0];
    if (kind == kKindGHE || kind == kKindGVE) return;   // one picker only
    to->PickerX[1] = from->PickerX[1];
    to->PickerY[1] = from->PickerY[1];
}

void MapLineImage(int kind, std::int32_t index, const AffineMap& map) {
    TGerade* r = RecordAt(LineArray(kind), index);
    if (!r) return;
    if (kind == kKindGHE || kind == kKindGVE) {
        // The line's constant is kept in X1 for both kinds.
        r->X1 = AxisParallelImage(map, kind == kKindGHE, r->X1);
        // The constant and its picker are kept equal. The points, the second picker and the slope
        // play no part for these two kinds, hence the early return.
        r->PickerX[0] = r->X1;
        return;
    }
    // Only this kind passes the turned fields to MapFields; the other kinds hand over null
    // pointers.
    const bool turned = kind == kKindGSE;
    MapFields(map, &r->X1, &r->Y1, turned ? &r->TurnedPoint1X : nullptr, turned ? &r->TurnedPoint1Y : nullptr);
    MapFields(map, &r->X2, &r->Y2, turned ? &r->TurnedPoint2X : nullptr, turned ? &r->TurnedPoint2Y : nullptr);
    // The pickers have no turned copy of their own.
    MapFields(map, &r->PickerX[0], &r->PickerY[0]);
    MapFields(map, &r->PickerX[1], &r->PickerY[1]);
    // The slope form is derived from the points, so it has to wait until both are mapped. Taken
    // earlier, it would describe the old line.
    if (kind == kKindGTE) SlopeFromPoints(*r);
}

void RecordLineImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    if (kind != kKindGSE) return;
    if (TGerade* r = RecordAt(LineArray(kind), index)) WriteAffineProvenance(*r, parent, map);
}

void CopyRangeImageExtra(int kind, std::int32_t source, std::int32_t image) {
    std::vector<TBereich>* live = RangeArray(kind);
    const TBereich* from = RecordAt(live, source);
    TBereich* to = RecordAt(live, image);
    if (!from || !to) return;
    for (int i = 0; i < 2; ++i) {
        to->PickerX[i] = from->PickerX[i];
        to->PickerY[i] = from->PickerY[i];
    }
}

void MapRangeImage(int kind, std::int32_t index, const AffineMap& map) {
    TBereich* r = RecordAt(RangeArray(kind), index);
    if (!r) return;
    if (kind == kKindBHO) {
        // The bounds of the other axis have no meaning and are cleared.
        r->X1 = r->X2 = r->PickerX[0] = r->PickerX[1] = 0;
        // The bound and its picker get the same new value in one step, so they cannot drift apart.
        // The two bounds are mapped independently of each other.
        r->Y1 = r->PickerY[0] = AxisParallelImage(map, true, r->Y1);
        r->Y2 = r->PickerY[1] = AxisParallelImage(map, true, r->Y2);
    } else {
        // Only the vertical range reaches this branch, as RangeArray has already given null for
        // every kind but the two.
        r->Y1 = r->Y2 = r->PickerY[0] = r->PickerY[1] = 0;
        r->X1 = r->PickerX[0] = AxisParallelImage(map, false, r->X1);
        r->X2 = r->PickerX[1] = AxisParallelImage(map, false, r->X2);
    }
}

void CopyTextImageExtra(int kind, std::int32_t source, std::int32_t image) {
    // The lambda is generic because the two text kinds are kept in arrays of different record
    // types. For any other kind the function does nothing.
    auto copy = [source, image](auto& live) {
        const auto* from = RecordAt(&live, source);
        auto* to = RecordAt(&live, image);
        if (!from || !to) return;
        to->MainPointX = from->MainPointX;
        to->MainPointY = from->MainPointY;
    };
    if (kind == kKindTEE) copy(ObjectsTEE);
    else if (kind == kKindTME) copy(ObjectsTME);
}

}  // namespace kv
