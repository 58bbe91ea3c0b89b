/*
 * Fills PolyhedronSegments from a constant vertex table, then sizes it in two steps, first by the
 * stretch bar and then by WorldFactor. A listing flag turns off both steps for its window, so that
 * the points keep their table values.
 */
#include "view3d/solids/PolyhedronVertices.h"

#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/ArchimedeanTables.h"
#include "view3d/solids/JohnsonCatalanTables.h"

namespace kv {

namespace {

// A special table: each vertex as end point 1, the origin as end point 2.
void AppendSpecialTable(std::span<const ArchimedeanVertex> table) {
    if (table.empty()) return;
    PolyhedronSegments.resize(table.size() + 1);
    for (const ArchimedeanVertex& v : table) AppendSegment(PolyhedronSegments, v.X, v.Y, v.Z, 0, 0, 0);
}

}  // namespace

void BuildPolyhedronVertices(const ScenePicture& PaintBox, const PolyhedronWindows& Windows) {
    BeginSceneBuild();
    // The bound matters because this branch has no test for an empty table: a larger index would
    // shrink the array to the spare alone.
    if (Windows.ArchimedeanOpen && SolidIndex < kArchimedeanSolidCount) {
        const auto table = ArchimedeanVertices(SolidIndex);
        PolyhedronSegments.resize(table.size() + 1);
        for (const ArchimedeanVertex& v : table) AppendSegment(PolyhedronSegments, v.X, v.Y, v.Z, v.X, v.Y, v.Z);
    }
    if (Windows.SpecialOpen) {
        if (Windows.JohnsonActive) AppendSpecialTable(JohnsonVertices(SolidIndex));
        // -1 is sorted out before the cast, which would turn it into the largest size_t.
        if (Windows.FurtherActive && Windows.FurtherIndex >= 0)
            AppendSpecialTable(FurtherPolyhedronVertices(static_cast<std::size_t>(Windows.FurtherIndex)));
    }
    // every element, the spare included, takes the size factor
    if (Windows.ArchimedeanOpen && PolyhedronListing == 0) {
        for (TSegment3D& s : PolyhedronSegments) {
            // The cast makes the product floating point before the division by 100, so nothing is
            // truncated: position 160 gives 160 / 100 * 1.5 = 2.4, and a coordinate of 0.5 becomes
            // 1.2.
            for (double* c : {&s.X1, &s.Y1, &s.Z1, &s.X2, &s.Y2, &s.Z2})
                *c = static_cast<double>(static_cast<long double>(*c) * Windows.StretchPosition / 100 * 1.5L);
        }
    }
    if (Windows.SpecialOpen && SpecialPolyhedronListing == 0) {
        for (TSegment3D& s : PolyhedronSegments) {
            for (double* c : {&s.X1, &s.Y1, &s.Z1, &s.X2, &s.Y2, &s.Z2})
                *c = static_cast<double>(static_cast<long double>(*c) * Windows.StretchPosition / 100);
        }
    }
    BuildRotationTables();
    if (Windows.ArchimedeanOpen && PolyhedronListing == 0) ScaleSegments(PolyhedronSegments, WorldFactor);
    if (Windows.SpecialOpen && SpecialPolyhedronListing == 0) ScaleSegments(PolyhedronSegments, WorldFactor);
    // the rotation tables are built above; the rest of the finish without scaling
    FinishSceneBuild(PaintBox, {});
}

}  // namespace kv
