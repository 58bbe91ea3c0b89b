// The builders of the vector addition and of the space figures against
// hand-computed coordinates: the chain's shafts and heads (every head's
// base 0.15 of the longest vector before its tip, its wings 15 degrees off
// the shaft), the boxes between the entries, the path, and the edges of the
// segment, triangle, pyramid, cube and right parallelepiped.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "view3d/builders/LineScene.h"
#include "view3d/builders/SpaceFigures.h"
#include "view3d/builders/VectorAddition.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {
namespace {

using P3 = std::array<double, 3>;
constexpr double kWorld = 80;   // every builder scales its array by WorldFactor 80

// A topic point (x, y, z) in the engine: (y, z, -x) times the scale and 80.
P3 Engine(const P3& p, double scale) { return {p[1] * scale * kWorld, p[2] * scale * kWorld, -p[0] * scale * kWorld}; }
P3 First(const TSegment3D& s) { return {s.X1, s.Y1, s.Z1}; }
P3 Second(const TSegment3D& s) { return {s.X2, s.Y2, s.Z2}; }
double Dist(const P3& a, const P3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

void ExpectNear(const P3& a, const P3& b, double tol = 1e-9) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(k)], tol) << k;
}

void SetEntries(const std::vector<P3>& entries) {
    VectorComponentsX.clear();
    VectorComponentsY.clear();
    VectorComponentsZ.clear();
    for (const P3& e : entries) {
        VectorComponentsX << QString::number(e[0]);
        VectorComponentsY << QString::number(e[1]);
        VectorComponentsZ << QString::number(e[2]);
    }
}

class SceneBuilders : public ::testing::Test {
protected:
    void SetUp() override { RotationStep3D = 1; }
    void TearDown() override { SetEntries({}); }
    ScenePicture picture{600, 400, nullptr};
};

// Vectors (3, 0, 0) and (0, 4, 0) from the origin: the resultant (3, 4, 0) is
// the longest, 5, so every head's base lies 0.75 before its tip.
TEST_F(SceneBuilders, ChainHeadsLieTheSameLengthBeforeEveryTip) {
    SceneScale = 1;
    SceneMaxLength = 5;
    SetEntries({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    BuildVectorChain(picture);
    ASSERT_EQ(VectorChainSegments.size(), 17u);
    // vector 0: points at the origin
    for (int k = 0; k < 4; ++k) {
        ExpectNear(First(VectorChainSegments[static_cast<std::size_t>(k)]), {0, 0, 0}, 1e-6);
        ExpectNear(Second(VectorChainSegments[static_cast<std::size_t>(k)]), {0, 0, 0}, 1e-6);
    }
    const struct {
        P3 foot, tip;
    } vectors[] = {{{0, 0, 0}, {3, 0, 0}}, {{3, 0, 0}, {3, 4, 0}}, {{0, 0, 0}, {3, 4, 0}}};
    const double wing = 0.75 * kWorld;
    for (std::size_t j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const P3 foot = Engine(vectors[j - 1].foot, 1), tip = Engine(vectors[j - 1].tip, 1);
        const TSegment3D* v = &VectorChainSegments[4 * j];
        ExpectNear(First(v[0]), foot);
        ExpectNear(Second(v[0]), tip);
        // both wings run to the tip, 0.75 long, 15 degrees off the shaft; the base joins them
        for (int w = 1; w <= 2; ++w) {
            ExpectNear(Second(v[w]), tip);
            const P3 a = First(v[w]);
            EXPECT_NEAR(Dist(a, tip), wing, 1e-9);
            const double cosine = ((a[0] - tip[0]) * (foot[0] - tip[0]) + (a[1] - tip[1]) * (foot[1] - tip[1]) +
                                   (a[2] - tip[2]) * (foot[2] - tip[2])) /
                                  (Dist(a, tip) * Dist(foot, tip));
            EXPECT_NEAR(cosine, std::cos(15 * std::numbers::pi / 180), 1e-6);
        }
        ExpectNear(First(v[3]), First(v[2]));
        ExpectNear(Second(v[3]), First(v[1]));
    }
    // the spare element stays zero
    ExpectNear(First(VectorChainSegments[16]), {0, 0, 0});
}

TEST_F(SceneBuilders, ChainEdgeCasesStayFinite) {
    SceneScale = 0.5;
    // along the z axis: the head collapses onto the shaft's tip
    SceneMaxLength = 2;
    SetEntries({{0, 0, 0}, {0, 0, 2}});
    BuildVectorChain(picture);
    ASSERT_EQ(VectorChainSegments.size(), 13u);
    // on the shaft at the height of the base, 0.15 * 2 below the tip
    const P3 base = Engine({0, 0, 1.7}, 0.5);
    for (std::size_t k = 5; k <= 7; ++k) ExpectNear(First(VectorChainSegments[k]), base, 1e-6);
    // vectors adding up to the null vector: the resultant's head stays at its foot
    SceneMaxLength = 1;
    SetEntries({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
    BuildVectorChain(picture);
    for (const TSegment3D& s : VectorChainSegments)
        for (double v : {s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SceneBuilders, HelperBoxesAreTheTwelveEdgesBetweenTwoEntriesAndThePathJoinsThem) {
    SceneScale = 1;
    SetEntries({{0, 0, 0}, {1, 2, 3}, {1, 2, 3}});
    BuildVectorHelperLines(picture);
    ASSERT_EQ(VectorHelperSegments.size(), 36u);
    // box 1: the twelve edges of [0,1] x [0,2] x [0,3] (topic), each once, the first from (1, 2, 3)
    std::set<std::pair<std::array<long, 3>, std::array<long, 3>>> seen, expected;
    auto key = [](const P3& p) { return std::array<long, 3>{std::lround(p[0]), std::lround(p[1]), std::lround(p[2])}; };
    const double xs[] = {0, 1}, ys[] = {0, 2}, zs[] = {0, 3};
    for (double x : xs)
        for (double y : ys)
            for (double z : zs) {
                const P3 c = Engine({x, y, z}, 1);
                for (const P3& d : {P3{1 - x, y, z}, P3{x, 2 - y, z}, P3{x, y, 3 - z}}) {
                    const P3 e = Engine(d, 1);
                    expected.insert(std::minmax(key(c), key(e)));
                }
            }
    for (std::size_t k = 0; k < 12; ++k)
        seen.insert(std::minmax(key(First(VectorHelperSegments[k])), key(Second(VectorHelperSegments[k]))));
    EXPECT_EQ(seen, expected);
    ExpectNear(First(VectorHelperSegments[0]), Engine({1, 2, 3}, 1));
    // box 2 between equal entries: every edge a point; the last 12 elements zero
    for (std::size_t k = 12; k < 24; ++k) ExpectNear(First(VectorHelperSegments[k]), Second(VectorHelperSegments[k]));
    for (std::size_t k = 24; k < 36; ++k) ExpectNear(Second(VectorHelperSegments[k]), {0, 0, 0});

    SetEntries({{1, 1, 1}, {2, 1, 1}, {2, 3, 1}});
    BuildVectorPointPath(picture);
    ASSERT_EQ(VectorPathSegments.size(), 101u);
    ExpectNear(First(VectorPathSegments[0]), Engine({1, 1, 1}, 1));
    ExpectNear(Second(VectorPathSegments[0]), Engine({2, 1, 1}, 1));
    ExpectNear(Second(VectorPathSegments[1]), Engine({2, 3, 1}, 1));
    ExpectNear(First(VectorPathSegments[2]), Engine({2, 3, 1}, 1));
    ExpectNear(Second(VectorPathSegments[2]), Engine({2, 3, 1}, 1));
    ExpectNear(Second(VectorPathSegments[3]), {0, 0, 0});
}

TEST_F(SceneBuilders, SpaceFiguresByTheirCorners) {
    // the cube with edge 2 about the origin, extent 2: scale 1, corners at (+-1, +-1, +-1)
    AxisLabelRangeCopy = 2;
    BuildSpaceFigure(picture, {.Kind = kSceneCube, .A = {2, 0, 0}, .B = {0, 0, 0}});
    EXPECT_DOUBLE_EQ(SceneScale, 1);
    const SegmentArray& cube = SpaceFigureSegments.Box;
    ASSERT_EQ(cube.size(), 18u);
    ExpectNear(First(cube[0]), {0, 0, 0});
    ExpectNear(Second(cube[0]), {0, 0, 0});
    for (std::size_t k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        for (const P3& p : {First(cube[k]), Second(cube[k])})
            for (double v : p) EXPECT_NEAR(std::fabs(v), kWorld, 1e-9);
        // 1..12 the edges (length 2), 13..16 the space diagonals (2 sqrt 3)
        EXPECT_NEAR(Dist(First(cube[k]), Second(cube[k])), (k <= 12 ? 2 : 2 * std::sqrt(3.0)) * kWorld, 1e-9);
    }
    // elements 1..4 the face at engine z +
    for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(cube[k].Z1, kWorld, 1e-9);

    // the parallelepiped 4 x 2 x 6 about (1, 0, 0), extent 3: element 1 from
    // engine (-1, 3, -3) to (1, 3, -3) times 2/3, on the face topic x = 3
    AxisLabelRangeCopy = 3;
    BuildSpaceFigure(picture, {.Kind = kSceneParallelepiped, .A = {4, 2, 6}, .B = {1, 0, 0}});
    const double s = 2.0 / 3 * kWorld;
    ExpectNear(First(SpaceFigureSegments.Box[1]), {-1 * s, 3 * s, -3 * s});
    ExpectNear(Second(SpaceFigureSegments.Box[1]), {1 * s, 3 * s, -3 * s});
    ExpectNear(First(SpaceFigureSegments.Box[0]), {0, 0, -1 * s});

    // an extent of 0 gives the scale 2; the triangle's spare element stays zero
    AxisLabelRangeCopy = 0;
    BuildSpaceFigure(picture, {.Kind = kSceneTriangle, .A = {1, 0, 0}, .B = {0, 2, 0}, .C = {0, 0, 3}});
    EXPECT_DOUBLE_EQ(SceneScale, 2);
    const SegmentArray& t = SpaceFigureSegments.Triangle;
    ASSERT_EQ(t.size(), 4u);
    ExpectNear(First(t[0]), Engine({1, 0, 0}, 2));
    ExpectNear(Second(t[1]), Engine({0, 0, 3}, 2));
    ExpectNear(Second(t[2]), Engine({1, 0, 0}, 2));
    ExpectNear(Second(t[3]), {0, 0, 0});

    AxisLabelRangeCopy = 2;
    BuildSpaceFigure(picture, {.Kind = kSceneFigureLine, .A = {1, 1, 1}, .B = {-2, 0, 1}});
    ASSERT_EQ(SpaceFigureSegments.Line.size(), 2u);
    ExpectNear(Second(SpaceFigureSegments.Line[0]), Engine({-2, 0, 1}, 1));

    BuildPyramid(picture, {.Kind = kScenePyramid, .A = {0, 0, 0}, .B = {2, 0, 0}, .C = {0, 2, 0}, .D = {0, 0, 2}});
    ASSERT_EQ(PyramidSegments.size(), 7u);
    const P3 D = Engine({0, 0, 2}, 1);
    for (std::size_t k = 3; k < 6; ++k) ExpectNear(First(PyramidSegments[k]), D);
    ExpectNear(Second(PyramidSegments[5]), Engine({0, 2, 0}, 1));
}

}  // namespace
}  // namespace kv
