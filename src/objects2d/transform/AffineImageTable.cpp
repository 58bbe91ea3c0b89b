// The table of the kinds whose images the stretching, the similarity
// transformation and the shearings make: one row per kind, its steps in the
// kind's own file.
#include "objects2d/transform/AffineImages.h"
#include "objects2d/transform/PointImages.h"
#include "objects2d/transform/LineImages.h"
#include "objects2d/transform/SeriesImages.h"

#include <iterator>

namespace kv {

namespace {

const AffineImageRoutine kRows[] = {
    {"PKT", nullptr, &MapPointImage, &RecordPointImage},
    {"STR", nullptr, &MapSegmentImage, &RecordSegmentImage},
    {"PFE", nullptr, &MapSegmentImage, &RecordSegmentImage},
    {"PFD", nullptr, &MapSegmentImage, &RecordSegmentImage},
    // Lines, ranges and texts; only the line through points records its provenance.
    {"GPE", &CopyLineImageExtra, &MapLineImage, nullptr},
    {"GSE", &CopyLineImageExtra, &MapLineImage, &RecordLineImage},
    {"GTE", &CopyLineImageExtra, &MapLineImage, nullptr},
    {"GHE", &CopyLineImageExtra, &MapLineImage, nullptr},
    {"GVE", &CopyLineImageExtra, &MapLineImage, nullptr},
    {"BHO", &CopyRangeImageExtra, &MapRangeImage, nullptr},
    {"BVE", &CopyRangeImageExtra, &MapRangeImage, nullptr},
    {"TEE", &CopyTextImageExtra, nullptr, nullptr},
    {"TME", &CopyTextImageExtra, nullptr, nullptr},
    // Series of lines, arrows and points, polylines and polygons.
    {"LFO", nullptr, &MapSeriesImage, &RecordSeriesImage},
    {"PFO", nullptr, &MapSeriesImage, &RecordSeriesImage},
    {"PUF", nullptr, &MapSeriesImage, &RecordSeriesImage},
    {"POL", nullptr, &MapSeriesImage, &RecordSeriesImage},
    {"PLY", nullptr, &MapSeriesImage, &RecordSeriesImage},
};

}  // namespace

const AffineImageRoutine* AffineImageRoutineOf(const QString& kindCode) {
    for (const AffineImageRoutine& row : kRows)
        if (kindCode == QLatin1String(row.Kind)) return &row;
    return nullptr;
}

}  // namespace kv
