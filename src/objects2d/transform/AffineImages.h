// The images of the plane construction's objects under the stretching, the
// similarity transformation and the shearings, kind by kind.
//
// Each object kind brings its image steps as one row of the table in
// AffineImageTable.cpp, found by its three-letter kind code:
//   - CopyExtra (may be null): what the kind's new image takes from its
//     source beyond the shared copy rules of AppendImageObject, which have
//     already filled style, Hidden and the defining values;
//   - Map: maps the defining points, pickers and derived values of record
//     `index` by the map (the image, or the object itself in place);
//   - Record (may be null, or null for some maps: then it does nothing):
//     writes the provenance into record `index`.
// A kind without a row cannot be mapped yet: the dialogs refuse it with a
// message before anything changes. A new kind adds its routines in a file of
// its own and one row to the table; the dialogs and the run stay as they are.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>

#include "objects2d/transform/AffineMaps.h"
#include "objects2d/transform/ImageObjects.h"

namespace kv {

struct AffineImageRoutine {
    const char* Kind;   // "PKT", "STR", ...
    void (*CopyExtra)(int kind, std::int32_t source, std::int32_t image);
    void (*Map)(int kind, std::int32_t index, const AffineMap& map);
    void (*Record)(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map);
};

// The kind's row, or null when the kind has none yet.
const AffineImageRoutine* AffineImageRoutineOf(const QString& kindCode);

// The kind codes of the selection (first three characters of each entry)
// that have no row, each once, in selection order.
QStringList UnmappableKinds(const QStringList& selectionKinds);

// Maps one pair of double fields of a packed record, given by their
// addresses, and leaves the turned point of a similarity in the pair
// turnedX / turnedY when given.
void MapFields(const AffineMap& map, void* xField, void* yField, void* turnedX = nullptr, void* turnedY = nullptr);

// The provenance every image records: operation number and code, auxiliary
// lines on, not an original, the parent, and the map's own parameters,
// centre, mark and label; the fields of other operations keep their values.
// The five map parameters (stretching factor, similarity factor, similarity
// angle, x shearing and y shearing factor) lie in OperationParams[first] ..
// [first + 4]: most record types start them at 3, the round and cornered
// figures at 2.
template <class R>
void WriteAffineProvenance(R& r, std::int32_t parent, const AffineMap& map, int first = 3) {
    r.TransformKind = OperationNumberOf(map);
    r.HasAuxLines = 1;
    r.ParentIndex = parent;
    r.IsOriginObject = 0;
    switch (map.Operation) {
    case AffineOperation::Stretching:
        r.StretchingPointX = map.Px;
        r.StretchingPointY = map.Py;
        r.OperationParams[first] = map.K;
        r.MarkStretchingPoint = map.MarkCentre ? 1 : 0;
        r.StretchingPointText = LabelField(map.Text);
        break;
    case AffineOperation::Similarity:
        r.SimilarityPointX = map.Px;
        r.SimilarityPointY = map.Py;
        r.OperationParams[first + 1] = map.K;
        r.OperationParams[first + 2] = map.Alpha;
        r.MarkSimilarityPoint = map.MarkCentre ? 1 : 0;
        r.SimilarityPointText = LabelField(map.Text);
        break;
    case AffineOperation::ShearingX: r.OperationParams[first + 3] = map.M; break;
    case AffineOperation::ShearingY: r.OperationParams[first + 4] = map.M; break;
    }
    r.OperationCode.Set(OperationCodeOf(map));
}

// Runs the kind's steps on record `index` once the run has made the image
// (keep: the image of record `source`) or taken the object itself: CopyExtra
// for an image, then Map and Record with the parent `source`. Does nothing
// for a kind without a row.
void MapObjectImage(int kind, std::int32_t source, std::int32_t index, bool image, const AffineMap& map);

}  // namespace kv
