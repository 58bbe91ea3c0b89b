// The images of points, segments, arrows and double arrows.
#include "objects2d/transform/PointImages.h"

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/AffineImages.h"

namespace kv {

namespace {

std::vector<TPfeil>* SegmentArray(int kind) {
    switch (kind) {
    case kKindSTR: return &ObjectsSTR;
    case kKindPFE: return &ObjectsPFE;
    case kKindPFD: return &ObjectsPFD;
    default: return nullptr;
    }
}

template <class R>
R* RecordAt(std::vector<R>* live, std::int32_t index) {
    if (!live || index < 0 || static_cast<std::size_t>(index) >= live->size()) return nullptr;
    return &(*live)[static_cast<std::size_t>(index)];
}

}  // namespace

void MapPointImage(int kind, std::int32_t index, const AffineMap& map) {
    TPunkt* r = kind == kKindPKT ? RecordAt(&ObjectsPKT, index) : nullptr;
    if (!r) return;
    MapFields(map, &r->X, &r->Y, &r->TurnedPoint1X, &r->TurnedPoint1Y);
    // The picker has no turned copy of its own.
    MapFields(map, &r->MainPointX, &r->MainPointY);
}

void RecordPointImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    if (TPunkt* r = kind == kKindPKT ? RecordAt(&ObjectsPKT, index) : nullptr) WriteAffineProvenance(*r, parent, map);
}

void MapSegmentImage(int kind, std::int32_t index, const AffineMap& map) {
    TPfeil* r = RecordAt(SegmentArray(kind), index);
    if (!r) return;
    // Start and end keep their roles, so an arrow's head stays at the image of its end.
    MapFields(map, &r->X1, &r->Y1, &r->TurnedPoint1X, &r->TurnedPoint1Y);
    MapFields(map, &r->X2, &r->Y2, &r->TurnedPoint2X, &r->TurnedPoint2Y);
    MapFields(map, &r->PickerX[0], &r->PickerY[0]);
    MapFields(map, &r->PickerX[1], &r->PickerY[1]);
}

void RecordSegmentImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    if (TPfeil* r = RecordAt(SegmentArray(kind), index)) WriteAffineProvenance(*r, parent, map);
}

}  // namespace kv
