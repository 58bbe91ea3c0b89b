/*
 * Draws a vector sum from the coordinate texts in three lists. Each of the three builders parses
 * the lists afresh, resizes its own array and appends in topic coordinates, which a helper
 * reorders and scales. The arrays are independent, so the builders can run in any order, but
 * SceneScale must be set first, and SceneMaxLength too for the chain.
 */
#include "view3d/builders/VectorAddition.h"

#include <array>
#include <cmath>

#include "platform/base/NumberText.h"
#include "view3d/builders/LineScene.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

using Point3 = std::array<double, 3>;

// The entries back as numbers, with the conversion the window wrote them with.
std::vector<Point3> Entries() {
    // The X list alone sets the number of entries. A text that is absent or does not parse becomes
    // 0, so the indexes stay aligned.
    const qsizetype n = VectorComponentsX.size();
    std::vector<Point3> points(static_cast<std::size_t>(n));
    auto number = [](const QStringList& list, qsizetype k) {
        long double v = 0;
        return k < list.size() && TryStrToFloat(list[k], v) ? static_cast<double>(v) : 0.0;
    };
    for (qsizetype k = 0; k < n; ++k)
        points[static_cast<std::size_t>(k)] = {number(VectorComponentsX, k), number(VectorComponentsY, k),
                                               number(VectorComponentsZ, k)};
    return points;
}

void AppendTopicSegment(SegmentSpan a, const Point3& p, const Point3& q) {
    const double s = SceneScale;
    AppendSegment(a, p[1] * s, p[2] * s, -p[0] * s, q[1] * s, q[2] * s, -q[0] * s);
}

double Distance(const Point3& a, const Point3& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

void BuildVectorChain(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    const std::vector<Point3> e = Entries();
    const std::size_t n = e.size();
    // Four elements for each of the n + 1 vectors, plus the spare. Without entries just the blank
    // spare remains.
    VectorChainSegments.assign(4 * (n + 1) + 1, TSegment3D{});
    SegmentSpan a(VectorChainSegments);
    if (n > 0) {
        for (std::size_t j = 0; j <= n; ++j) {
            const Point3 origin{0, 0, 0};
            // Three entries give origin to e[0], e[0] to e[1], e[1] to e[2], and the resultant
            // e[0] to e[2]. With a single entry the resultant runs from e[0] to itself and has
            // length 0.
            const Point3 P = j == 0 ? origin : j < n ? e[j - 1] : e[0];
            const Point3 C = j == 0 ? e[0] : j < n ? e[j] : e[n - 1];
            // Measured before scaling, so SceneMaxLength has to be in topic units as well. A
            // length of 5 with a longest vector of 10 gives k = 1 - 1.5 / 5 = 0.7.
            const double length = Distance(P, C);
            // The head's base 0.15 of the longest vector before the tip; a
            // vector of length 0 keeps its head at its foot.
            const double k = j == 0 || length == 0 ? 0 : 1 - (1 - 0.85) * SceneMaxLength / length;
            AppendTopicSegment(a, P, C);
            AppendArrowHead(a, P[1], P[2], -P[0], C[1], C[2], -C[0], SceneScale, k);
        }
    }
    FinishSceneBuild(PaintBox, {a});
}

void BuildVectorHelperLines(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    const std::vector<Point3> e = Entries();
    VectorHelperSegments.assign(12 * e.size(), TSegment3D{});
    SegmentSpan a(VectorHelperSegments);
    // Starts at 1 because a box needs a predecessor. Entries (0, 0, 0) and (2, 3, 4) give the
    // first edge (2, 3, 4) to (2, 0, 4). Where both entries share a coordinate the box flattens
    // and some edges shrink to points.
    for (std::size_t i = 1; i < e.size(); ++i) {
        const Point3& c = e[i];
        const Point3& p = e[i - 1];
        const double cX = c[0], cY = c[1], cZ = c[2], pX = p[0], pY = p[1], pZ = p[2];
        const std::array<std::array<Point3, 2>, 12> edges{{
            {{{cX, cY, cZ}, {cX, pY, cZ}}}, {{{cX, cY, cZ}, {pX, cY, cZ}}}, {{{cX, cY, cZ}, {cX, cY, pZ}}},
            {{{cX, pY, cZ}, {pX, pY, cZ}}}, {{{pX, pY, cZ}, {pX, cY, cZ}}}, {{{cX, pY, cZ}, {cX, pY, pZ}}},
            {{{cX, cY, pZ}, {cX, pY, pZ}}}, {{{pX, pY, cZ}, {pX, pY, pZ}}}, {{{pX, cY, cZ}, {pX, cY, pZ}}},
            {{{pX, pY, pZ}, {pX, cY, pZ}}}, {{{pX, cY, pZ}, {cX, cY, pZ}}}, {{{pX, pY, pZ}, {cX, pY, pZ}}},
        }};
        for (const auto& edge : edges) AppendTopicSegment(a, edge[0], edge[1]);
    }
    FinishSceneBuild(PaintBox, {a});
}

void BuildVectorPointPath(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    const std::vector<Point3> e = Entries();
    VectorPathSegments.assign(101, TSegment3D{});
    SegmentSpan a(VectorPathSegments);
    // The cap of 100 keeps the last of the 101 elements spare. Entries beyond it are not drawn,
    // and the last one kept ends the path as a point.
    const std::size_t n = std::min<std::size_t>(e.size(), 100);
    for (std::size_t i = 0; i < n; ++i) AppendTopicSegment(a, e[i], i + 1 < n ? e[i + 1] : e[i]);
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
