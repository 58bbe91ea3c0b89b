/*
 * Turns corner points or edge lengths into wire segments in engine axes. Both builders reset the
 * segment counter, derive the scale from the axis range, size and clear the target array, append
 * in a fixed order and run the common last steps. The scale has to come before the appends,
 * because they multiply by SceneScale as they write.
 */
#include "view3d/builders/SpaceFigures.h"

#include <cmath>

#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

using Point3 = std::array<double, 3>;

// Maps the axis range onto the frame's half width of 2: a range of 5 gives 0.4, so a coordinate of
// 5 lands at 2. The zero case avoids a division by zero.
void ScaleStep() {
    AxisExtent = AxisLabelRangeCopy;
    SceneExtent = std::fabs(AxisLabelRangeCopy);
    SceneScale = SceneExtent == 0 ? 2.0 : 2 / SceneExtent;
}

void AppendTopicSegment(SegmentSpan a, const Point3& p, const Point3& q) {
    const double s = SceneScale;
    AppendSegment(a, p[1] * s, p[2] * s, -p[0] * s, q[1] * s, q[2] * s, -q[0] * s);
}

// The box about the engine centre c with the engine half sizes h: its
// centre, then the edges by the sign triples of its corners.
void AppendBox(SegmentSpan a, const Point3& c, const Point3& h) {
    struct Edge { Point3 from, to; };
    static constexpr Edge kEdges[] = {
        {{-1, 1, 1}, {1, 1, 1}},    {{-1, 1, 1}, {-1, -1, 1}},  {{-1, -1, 1}, {1, -1, 1}},  {{1, -1, 1}, {1, 1, 1}},
        {{-1, 1, -1}, {1, 1, -1}},  {{-1, 1, -1}, {-1, -1, -1}}, {{-1, -1, -1}, {1, -1, -1}}, {{1, -1, -1}, {1, 1, -1}},
        {{-1, 1, -1}, {-1, 1, 1}},  {{-1, -1, -1}, {-1, -1, 1}}, {{1, -1, -1}, {1, -1, 1}},  {{1, 1, -1}, {1, 1, 1}},
        {{-1, -1, -1}, {1, 1, 1}},  {{-1, 1, 1}, {1, -1, -1}},  {{1, 1, -1}, {-1, -1, 1}},  {{1, -1, 1}, {-1, 1, -1}},
    };
    const double s = SceneScale;
    AppendSegment(a, c[0] * s, c[1] * s, c[2] * s, c[0] * s, c[1] * s, c[2] * s);
    // Each sign picks one side of the centre: centre 1, half size 0.5 and sign -1 put the corner
    // at 0.5 before scaling.
    auto corner = [&](const Point3& sign, int k) { return (c[static_cast<std::size_t>(k)] + sign[static_cast<std::size_t>(k)] * h[static_cast<std::size_t>(k)]) * s; };
    for (const Edge& e : kEdges)
        AppendSegment(a, corner(e.from, 0), corner(e.from, 1), corner(e.from, 2), corner(e.to, 0), corner(e.to, 1),
                      corner(e.to, 2));
}

}  // namespace

// Cube and parallelepiped share Box, so building one replaces the other. A kind not tested here
// gets Box too.
SegmentArray& SpaceFigureArrayOf(TSceneKind kind) {
    if (kind == kSceneFigureLine) return SpaceFigureSegments.Line;
    if (kind == kSceneTriangle) return SpaceFigureSegments.Triangle;
    if (kind == kScenePyramid) return PyramidSegments;
    return SpaceFigureSegments.Box;
}

void BuildSpaceFigure(const ScenePicture& PaintBox, const SpaceFigureInput& Figure) {
    BeginSceneBuild();
    ScaleStep();
    const Point3 &A = Figure.A, &B = Figure.B, &C = Figure.C;
    SegmentArray& array = SpaceFigureArrayOf(Figure.Kind);
    if (Figure.Kind == kSceneFigureLine) {
        array.assign(2, TSegment3D{});
        AppendTopicSegment(array, A, B);
    } else if (Figure.Kind == kSceneTriangle) {
        array.assign(4, TSegment3D{});
        AppendTopicSegment(array, A, B);
        AppendTopicSegment(array, B, C);
        AppendTopicSegment(array, C, A);
    } else {
        // One centre point, 16 lines and the spare element. Every kind except line and triangle
        // lands in this branch, so a pyramid has to go to BuildPyramid.
        array.assign(18, TSegment3D{});
        // Engine half sizes: the cube's edge a in every axis; the
        // parallelepiped's edges along topic y, z and x (the last negated).
        const Point3 h = Figure.Kind == kSceneCube ? Point3{A[0] / 2, A[0] / 2, A[0] / 2}
                                                   : Point3{A[1] / 2, A[2] / 2, -A[0] / 2};
        // For the parallelepiped the negated half size makes sign +1 on engine z the larger topic
        // x: centre x 1 and edge 4 give -1 - 2 = -3, which is topic x = 3.
        AppendBox(array, {B[1], B[2], -B[0]}, h);
    }
    FinishSceneBuild(PaintBox, {array});
}

void BuildPyramid(const ScenePicture& PaintBox, const SpaceFigureInput& Figure) {
    BeginSceneBuild();
    ScaleStep();
    const Point3 &A = Figure.A, &B = Figure.B, &C = Figure.C, &D = Figure.D;
    PyramidSegments.assign(7, TSegment3D{});
    // Taken after assign, which may move the storage and would leave an earlier span dangling.
    SegmentSpan a(PyramidSegments);
    AppendTopicSegment(a, A, B);
    AppendTopicSegment(a, B, C);
    AppendTopicSegment(a, C, A);
    AppendTopicSegment(a, D, A);
    AppendTopicSegment(a, D, B);
    AppendTopicSegment(a, D, C);
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
