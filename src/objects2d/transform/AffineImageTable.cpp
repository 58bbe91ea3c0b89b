// The table of the kinds whose images the stretching, the similarity
// transformation and the shearings make: one row per kind, its steps in the
// kind's own file.
#include "objects2d/transform/AffineImages.h"
#include "objects2d/transform/PointImages.h"

#include <iterator>

namespace kv {

namespace {

const AffineImageRoutine kRows[] = {
    {"PKT", nullptr, &MapPointImage, &RecordPointImage},
    {"STR", nullptr, &MapSegmentImage, &RecordSegmentImage},
    {"PFE", nullptr, &MapSegmentImage, &RecordSegmentImage},
    {"PFD", nullptr, &MapSegmentImage, &RecordSegmentImage},
};

}  // namespace

const AffineImageRoutine* AffineImageRoutineOf(const QString& kindCode) {
    for (const AffineImageRoutine& row : kRows)
        if (kindCode == QLatin1String(row.Kind)) return &row;
    return nullptr;
}

}  // namespace kv
