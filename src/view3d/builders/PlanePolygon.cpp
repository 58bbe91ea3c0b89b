#include "view3d/builders/PlanePolygon.h"

#include <algorithm>

#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

struct Corners {
    const std::array<double, 4>& x;
    const std::array<double, 4>& y;
    const std::array<double, 4>& z;
    bool Empty(std::size_t k) const { return x[k] == 0 && y[k] == 0 && z[k] == 0; }
};

// Appends the topic segment (x1, y1, z1)-(x2, y2, z2) in engine axes.
void AppendTopicSegment(SegmentSpan a, double x1, double y1, double z1, double x2, double y2, double z2) {
    const double s = SceneScaleBase;
    AppendSegment(a, y1 * s, z1 * s, -x1 * s, y2 * s, z2 * s, -x2 * s);
}

void AppendEdge(SegmentSpan a, const Corners& c, std::size_t from, std::size_t to) {
    AppendTopicSegment(a, c.x[from], c.y[from], c.z[from], c.x[to], c.y[to], c.z[to]);
}

// The polygon through the corners: four edges, or three when one slot is
// empty. Returns the triangle flag. A plane that only touches the cube (two
// or more empty slots) gets no edges; its four places stay zero so that what
// follows keeps its positions.
std::uint8_t AppendPolygon(SegmentSpan a, const Corners& c) {
    int empty = 0;
    std::size_t emptySlot = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (c.Empty(k)) {
            ++empty;
            emptySlot = k;
        }
    }
    if (empty == 0) {
        AppendEdge(a, c, 0, 1);
        AppendEdge(a, c, 1, 2);
        AppendEdge(a, c, 2, 3);
        AppendEdge(a, c, 3, 0);
        return 0;
    }
    if (empty > 1) {
        SegmentCount += 4;
        return 0;
    }
    std::size_t k[3];
    std::size_t m = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i != emptySlot) k[m++] = i;
    }
    AppendEdge(a, c, k[0], k[1]);
    AppendEdge(a, c, k[1], k[2]);
    AppendEdge(a, c, k[2], k[0]);
    return 1;
}

}  // namespace

void BuildPlanePolygon(const ScenePicture& PaintBox, const PlanePolygonOptions& Options) {
    BeginSceneBuild();
    ArrowFirstPlane = 0;
    ArrowPlaneSelect = 1;
    std::size_t length = 5;
    if (Options.NormalVector) length += 4;
    length += static_cast<std::size_t>(std::max(Options.VectorSegments, 0));
    if (Options.AuxiliaryLine) length += 1;
    PlanePolygonSegments.assign(length, TSegment3D{});
    SegmentSpan a(PlanePolygonSegments);

    ArrowFirstPlane = AppendPolygon(a, {ClippedPlaneX, ClippedPlaneY, ClippedPlaneZ});
    // The normal-vector arrow and the plane's vectors keep their places
    // after the polygon.
    if (Options.NormalVector) SegmentCount += 4;
    SegmentCount += std::max(Options.VectorSegments, 0);

    if (Options.AuxiliaryLine) {
        const double d = PlaneCoordForm[0], pa = PlaneCoordForm[1], pb = PlaneCoordForm[2], pc = PlaneCoordForm[3];
        const double q = pa * pa + pb * pb + pc * pc;
        if (q != 0) {
            const double t = (d - pa * Options.PointX - pb * Options.PointY - pc * Options.PointZ) / q;
            AppendTopicSegment(a, Options.PointX + t * pa, Options.PointY + t * pb, Options.PointZ + t * pc,
                               GivenPoint3D[0], GivenPoint3D[1], GivenPoint3D[2]);
        } else {
            AppendSegment(a, 0, 0, 0, 0, 0, 0);
        }
    }
    FinishSceneBuild(PaintBox, {a});
}

void BuildSecondPlanePolygon(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    ArrowSecondPlane = 0;
    ArrowPlaneSelect = 2;
    // A triangle writes three of the four places; the fourth must not keep
    // an edge of an earlier plane, which the renderer would draw.
    PlaneVectorSegments.fill(TSegment3D{});
    SegmentSpan a(PlaneVectorSegments);
    ArrowSecondPlane = AppendPolygon(a, {ClippedSecondPlaneX, ClippedSecondPlaneY, ClippedSecondPlaneZ});
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
