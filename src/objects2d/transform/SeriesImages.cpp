// The images of series of lines, arrows and points, polylines and polygons.
#include "objects2d/transform/SeriesImages.h"

#include <algorithm>

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/AffineImages.h"

namespace kv {

namespace {

// Every array index in this file stays below this bound, because both loops take their limit from
// InUse.
constexpr int kSeriesPlaces = 101;

// Element i of a double array of a packed record, by address.
void* At(void* array, int i) { return static_cast<char*>(array) + static_cast<std::size_t>(i) * sizeof(double); }

// A negative count gives 0, so the loops do not run, and a count of 150 gives 101.
int InUse(std::int32_t count) { return std::clamp<std::int32_t>(count, 0, kSeriesPlaces); }

// The pointer leads into the vector itself, so it must not be kept across anything that lets the
// vector grow.
template <class R>
R* RecordAt(std::vector<R>& live, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= live.size()) return nullptr;
    return &live[static_cast<std::size_t>(index)];
}

// Series of lines and of arrows: HighIndex + 1 lines from a start to an end.
template <class R>
void MapLineSeries(R& r, const AffineMap& map) {
    // LastSegmentIndex is the highest index and not a count: 4 means five lines, and -1 means
    // none.
    const int n = InUse(r.LastSegmentIndex + 1);
    for (int i = 0; i < n; ++i) {
        // The addresses of the turned point go along with those of the point; the picker calls
        // below pass no such second pair.
        MapFields(map, At(r.X1, i), At(r.Y1, i), At(r.TurnedPoint1X, i), At(r.TurnedPoint1Y, i));
        MapFields(map, At(r.X2, i), At(r.Y2, i), At(r.TurnedPoint2X, i), At(r.TurnedPoint2Y, i));
        MapFields(map, At(r.StartPickerX, i), At(r.StartPickerY, i));
        MapFields(map, At(r.EndPickerX, i), At(r.EndPickerY, i));
    }
    // The main picker belongs to the whole series, so it is mapped once, even when no line is in
    // use.
    MapFields(map, &r.MainPointX, &r.MainPointY);
}

// Series of points, polylines and polygons: CountOfPoints points.
template <class R>
void MapPointSeries(R& r, const AffineMap& map) {
    const int n = InUse(r.CountOfPoints);
    for (int i = 0; i < n; ++i) {
        MapFields(map, At(r.PointsX, i), At(r.PointsY, i), At(r.TurnedPointsX, i), At(r.TurnedPointsY, i));
        MapFields(map, At(r.PointPickerX, i), At(r.PointPickerY, i));
    }
    MapFields(map, &r.MainPointX, &r.MainPointY);
}

// The callable is compiled for each of the five record types, so its body must be valid for all of
// them. An unlisted kind or an index without a record leaves it uncalled.
template <class F>
void WithSeries(int kind, std::int32_t index, F f) {
    switch (kind) {
    case kKindLFO: if (auto* r = RecordAt(ObjectsLFO, index)) f(*r); break;
    case kKindPFO: if (auto* r = RecordAt(ObjectsPFO, index)) f(*r); break;
    case kKindPUF: if (auto* r = RecordAt(ObjectsPUF, index)) f(*r); break;
    case kKindPOL: if (auto* r = RecordAt(ObjectsPOL, index)) f(*r); break;
    case kKindPLY: if (auto* r = RecordAt(ObjectsPLY, index)) f(*r); break;
    default: break;
    }
}

}  // namespace

void MapSeriesImage(int kind, std::int32_t index, const AffineMap& map) {
    WithSeries(kind, index, [&map](auto& r) {
        // The choice falls at compile time: a record with the field LastSegmentIndex is mapped as
        // lines, any other must have CountOfPoints and the point arrays.
        if constexpr (requires { r.LastSegmentIndex; }) MapLineSeries(r, map);
        else MapPointSeries(r, map);
    });
}

void RecordSeriesImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    WithSeries(kind, index, [&](auto& r) { WriteAffineProvenance(r, parent, map); });
}

}  // namespace kv
