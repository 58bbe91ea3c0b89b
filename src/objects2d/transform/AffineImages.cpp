// The frame of the kinds' image steps under the four affine maps.
#include "objects2d/transform/AffineImages.h"

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/PackedFields.h"

namespace kv {

using namespace packed_fields;

// Entries that share their first three characters count as one kind, so a selection with two such
// entries and no row for them yields a single item. An empty list means every selected kind can be
// mapped.
QStringList UnmappableKinds(const QStringList& selectionKinds) {
    QStringList missing;
    for (const QString& entry : selectionKinds) {
        const QString code = entry.left(3);
        if (!AffineImageRoutineOf(code) && !missing.contains(code)) missing.append(code);
    }
    return missing;
}

void MapFields(const AffineMap& map, void* xField, void* yField, void* turnedX, void* turnedY) {
    double x = Load(xField), y = Load(yField), tx = 0, ty = 0;
    MapPoint(map, x, y, &tx, &ty);
    Store(xField, x);
    Store(yField, y);
    // MapPoint sets tx and ty only for a similarity. Without this test the other maps would write
    // the initial zeros over the turned point a record already holds.
    if (map.Operation == AffineOperation::Similarity) {
        if (turnedX) Store(turnedX, tx);
        if (turnedY) Store(turnedY, ty);
    }
}

void MapObjectImage(int kind, std::int32_t source, std::int32_t index, bool image, const AffineMap& map) {
    if (kind < 0 || kind >= kObjectKindCount) return;
    const AffineImageRoutine* row = AffineImageRoutineOf(QString::fromLatin1(kObjectKinds[kind].Code));
    if (!row) return;
    const bool exists = WithObjectKind(kind, [index](auto store) {
        return index >= 0 && static_cast<std::size_t>(index) < store.Live.size();
    });
    if (!exists) return;
    // What CopyExtra brings from the source must be in place before Map runs, so that it is mapped
    // too.
    if (image && row->CopyExtra) row->CopyExtra(kind, source, index);
    if (row->Map) row->Map(kind, index, map);
    if (row->Record) row->Record(kind, index, source, map);
}

}  // namespace kv
