// The table of the kinds whose images the stretching, the similarity
// transformation and the shearings make: one row per kind, its steps in the
// kind's own file.
#include "objects2d/transform/AffineImages.h"
#include "objects2d/transform/ArcImages.h"
#include "objects2d/transform/CircleImages.h"
#include "objects2d/transform/FigureImages.h"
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
    // Circles, circle parts and ellipses.
    {"KRE", nullptr, &MapCircleImage, &RecordCircleImage},
    {"KRV", nullptr, &MapCircleImage, &RecordCircleImage},
    {"KDP", nullptr, &MapCircleImage, &RecordCircleImage},
    {"KKO", nullptr, &MapCircleImage, &RecordCircleImage},
    {"KRA", nullptr, &MapCirclePartImage, &RecordCirclePartImage},
    {"KRB", nullptr, &MapCirclePartImage, &RecordCirclePartImage},
    {"KRS", nullptr, &MapCirclePartImage, &RecordCirclePartImage},
    {"ELL", nullptr, &MapEllipseImage, &RecordEllipseImage},
    // Rectangles, triangles and regular polygons.
    {"REC", nullptr, &MapRectangleImage, &RecordRectangleImage},
    {"DRE", nullptr, &MapTriangleImage, &RecordTriangleImage},
    {"VIE", nullptr, &MapRegularPolygonImage, &RecordRegularPolygonImage},
};

}  // namespace

const AffineImageRoutine* AffineImageRoutineOf(const QString& kindCode) {
    for (const AffineImageRoutine& row : kRows)
        if (kindCode == QLatin1String(row.Kind)) return &row;
    return nullptr;
}

}  // namespace kv
