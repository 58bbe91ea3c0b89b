// The cut of planes and lines with the view cube, the plane scenes of the
// one-plane windows and the intersection of two planes, against values
// worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/GeometryRoutines.h"
#include "core/numeric/VectorProduct.h"
#include "topics/space-parts/LineClip.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/PlaneGeometry.h"
#include "topics/planes/PlanePair.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

using P3 = std::array<double, 3>;

struct CutCase {
    const char* name;
    P3 n, P;
    double A;
    std::array<P3, 4> corners;
};

TEST(PlaneCut, CornersInDrawingOrder) {
    const CutCase cases[] = {
        {"x = 0", {1, 0, 0}, {0, 0, 0}, 2, {{{0, 2, 2}, {0, 2, -2}, {0, -2, -2}, {0, -2, 2}}}},
        {"y = 3", {0, 1, 0}, {0, 3, 0}, 5, {{{5, 3, 5}, {-5, 3, 5}, {-5, 3, -5}, {5, 3, -5}}}},
        {"hexagon", {1, 1, 1}, {0, 0, 0}, 2, {{{0, 2, -2}, {-2, 0, 2}, {0, -2, 2}, {2, -2, 0}}}},
        // three corners; the origin as fourth slot gives 240 degrees, so slots 0 and 1 exchange
        {"triangle", {1, 1, 1}, {2, 2, 0}, 2, {{{2, 0, 2}, {0, 2, 2}, {2, 2, 0}, {0, 0, 0}}}},
        {"two cube corners", {1, -1, 0}, {0, 0, 0}, 2, {{{2, 2, 2}, {2, 2, -2}, {-2, -2, -2}, {-2, -2, 2}}}},
        {"misses the cube", {0, 0, 1}, {0, 0, 5}, 2, {}},
        {"zero cube", {1, 1, 1}, {0, 0, 0}, 0, {}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaneCorners got = CutPlaneWithCube(c.n, c.P, c.A);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(got.X[k], c.corners[k][0]) << k;
            EXPECT_DOUBLE_EQ(got.Y[k], c.corners[k][1]) << k;
            EXPECT_DOUBLE_EQ(got.Z[k], c.corners[k][2]) << k;
        }
    }
}

TEST(PlaneCut, ScaleFromTheExtentUnlessTheSpherePlaneKeepsIt) {
    SceneExtent = 4;
    ClipPlaneToViewCube({1, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(AxisExtent, 4);
    EXPECT_EQ(SceneScaleBase, 0.5);
    EXPECT_EQ(SceneScale, 0.5);
    EXPECT_EQ(ClippedPlaneY[0], 4);
    SceneExtent = 0;
    ClipPlaneToViewCube({1, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(SceneScaleBase, 2);
    EXPECT_EQ(ClippedPlaneX[0], 0);
    EXPECT_EQ(ClippedPlaneY[0], 0);

    AxisExtent = 2;
    SceneExtent = 10;
    SpherePlaneKeepsScale = [] { return true; };
    ClipPlaneToViewCube({1, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(AxisExtent, 2);
    EXPECT_EQ(ClippedPlaneY[0], 2);
    // the second plane always sets the scale
    ClipSecondPlaneToViewCube({0, 0}, {0, 0}, {1, 1});
    SpherePlaneKeepsScale = nullptr;
    EXPECT_EQ(AxisExtent, 10);
    EXPECT_EQ(ClippedSecondPlaneZ[0], 1);
    EXPECT_EQ(std::abs(ClippedSecondPlaneX[0]), 10);
}

TEST(LineCut, EntryAndExitPoints) {
    const struct {
        const char* name;
        std::uint8_t mode;
        double extent;
        P3 a, b;
        std::array<double, 6> expected;   // x0, y0, z0, x1, y1, z1
    } cases[] = {
        {"along x", 0, 5, {0, 0, 0}, {1, 0, 0}, {5, 0, 0, -5, 0, 0}},
        {"diagonal", 0, 5, {0, 0, 0}, {1, 1, 1}, {5, 5, 5, -5, -5, -5}},
        {"along an edge, two points", 1, 5, {5, 5, 0}, {5, 5, 1}, {5, 5, 5, 5, 5, -5}},
        {"inside the tolerance", 0, 5, {0, 5.005, 0}, {1, 0, 0}, {5, 5.005, 0, -5, 5.005, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneExtent = c.extent;
        const double xs[] = {c.a[0], c.b[0]}, ys[] = {c.a[1], c.b[1]}, zs[] = {c.a[2], c.b[2]};
        ClipLineToViewCube(c.mode, c.mode, 1, xs, ys, zs);
        const ClippedLine& line = c.mode == 1 ? ClippedLine4 : ClippedLine6;
        const ClippedLine& twin = c.mode == 1 ? ClippedLine3 : ClippedLine1;
        const std::array<double, 6> got{line.X[0], line.Y[0], line.Z[0], line.X[1], line.Y[1], line.Z[1]};
        for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(got[k], c.expected[k]) << k;
        EXPECT_EQ(twin.X, line.X);
        EXPECT_EQ(twin.Z, line.Z);
    }
    EXPECT_EQ(SceneScaleBase, 0.4);
}

TEST(LineCut, LinesOutsideTheCubeOrWithoutDirectionKeepTheOldPoints) {
    SceneExtent = 5;
    ClippedLine6 = {{1, 2}, {3, 4}, {5, 6}};
    const double xs[] = {0, 1}, ys[] = {5.02, 0}, zs[] = {0, 0};
    ClipLineToViewCube(0, 0, 1, xs, ys, zs);   // misses the cube by more than the tolerance
    EXPECT_EQ(ClippedLine6.X[0], 1);
    const double same[] = {1, 1};
    ClipLineToViewCube(1, 1, 1, same, same, same);   // P1 = P2: no direction
    ClipLineToViewCube(0, 1, 1, xs, ys, zs);         // mode and flag differ: the scale only
    EXPECT_EQ(ClippedLine6.Z[1], 6);
    SceneExtent = 0;
    ClipLineToViewCube(0, 0, 0, {}, {}, {});
    EXPECT_EQ(AxisExtent, 0);
    EXPECT_EQ(SceneScale, 2);
}

// The clipped line each scene shows: the point-direction lines the sixth,
// the two-point lines and the sphere's line the fourth, two planes the sixth
// while they meet, a line with a plane the first or third by its line's form.
TEST(LineCut, TheLineOfEachSceneKind) {
    struct Case {
        TSceneKind kind;
        std::uint8_t planesIntersect;
        const ClippedLine* line;
    };
    const Case kCases[] = {
        {5, 0, &ClippedLine6},    {6, 0, &ClippedLine6},    {9, 0, &ClippedLine4},   {10, 0, &ClippedLine4},
        {104, 0, &ClippedLine4},  {29, 1, &ClippedLine6},   {34, 1, &ClippedLine6},  {29, 0, nullptr},
        {34, 0, nullptr},         {161, 0, &ClippedLine1},  {192, 0, &ClippedLine1}, {231, 0, &ClippedLine1},
        {272, 0, &ClippedLine1},  {151, 0, &ClippedLine3},  {202, 0, &ClippedLine3}, {241, 0, &ClippedLine3},
        {282, 0, &ClippedLine3},  {153, 0, nullptr},        {163, 0, nullptr},       {13, 0, nullptr},
        {35, 1, nullptr},         {101, 0, nullptr},        {305, 0, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        PlanesIntersect = c.planesIntersect;
        EXPECT_EQ(ClippedLineOfKind(c.kind), c.line);
    }
    PlanesIntersect = 0;
}

TEST(OnePlaneScenes, NormalPointAndExtentByInputForm) {
    const OnePlaneScene coordinate = CoordinatePlaneScene(0, 1, 0, 3);
    EXPECT_EQ(coordinate.Normal, (P3{0, -1, 0}));
    EXPECT_EQ(coordinate.Point, (P3{0, 3, 0}));
    EXPECT_EQ(RoundedSceneExtent(coordinate.Extent), 6);
    const OnePlaneScene normal = NormalPlaneScene({12, -1, 4}, {2, -1, 12});
    EXPECT_EQ(RoundedSceneExtent(normal.Extent), 18);
    const OnePlaneScene pd = PointDirectionPlaneScene({1, 2, 2}, {1, 1, 3}, {2, 1, 2});
    EXPECT_EQ(pd.Normal, (P3{-1, 4, -1}));
    EXPECT_EQ(RoundedSceneExtent(pd.Extent), 7);
    const OnePlaneScene three = ThreePointPlaneScene({1, 2, -2}, {-2, -5, 2}, {4, -4, 0});
    EXPECT_EQ(three.Normal, (P3{10, 18, 39}));
    EXPECT_EQ(RoundedSceneExtent(three.Extent), 13);
    // a normal whose components sum to 0 is formed again with x1 + 1e-7
    const OnePlaneScene nudged = ThreePointPlaneScene({0, 0, 0}, {0, 0, 1}, {1, 1, 0});
    EXPECT_DOUBLE_EQ(nudged.Normal[0], -1);
    EXPECT_DOUBLE_EQ(nudged.Normal[1], 1 - 1e-7);
    EXPECT_DOUBLE_EQ(nudged.Normal[2], -1e-7);
    EXPECT_EQ(RoundedSceneExtent(2.5), 4);
    EXPECT_EQ(RoundedSceneExtent(0), 2);
}

TEST(OnePlaneScenes, CollinearPointsHaveNoPlane) {
    EXPECT_EQ(Vektorprodukt({1, 1, 1, 2, 2, 2}), 0);
    EXPECT_NE(Vektorprodukt({1, 1, 1, 2, 2, 2.001}), 0);
    EXPECT_FALSE(VectorsNotParallel({1, 2, 3, 2, 4, 6}));
    EXPECT_TRUE(VectorsNotParallel({1, 2, 3, 2, 4, 7}));
}

struct PairCase {
    const char* name;
    NormalFormPlane p1, p2;
    double angle;
    P3 direction, point;
    int caseNumber;
};

TEST(PlanePair, AngleDirectionAndPoint) {
    const PairCase cases[] = {
        {"example 1 (AC, ABC)", {-4, 0, 1, -2, 0, -2}, {2, -4, 1, 1, 2, 3}, 111.745, {4, 6, 16}, {0, 2.25, 6}, 6},
        {"example 2 (normals at 150 degrees)", {-4, 0, -4, -2, 0, -2}, {2, 1, 1, -1, -1, 3}, 150.0, {4, -4, -4},
         {0, 4, -4}, 6},
        {"perpendicular (A, B)", {1, 0, 0, 3, 0, 0}, {0, 1, 0, 0, -2, 0}, 90.0, {0, 0, 1}, {3, -2, 0}, 23},
        {"general (BC, AC)", {0, 2, -1, 1, 1, 1}, {3, 0, 5, 2, 0, 0}, 112.550, {10, -3, -6}, {2, 0.5, 0}, 15},
        {"both general (ABC, ABC)", {1, 1, 1, 1, 2, 3}, {1, -1, -1, 0, 0, 0}, 109.471, {0, 2, -2}, {3, 3, 0}, 0},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommonPointX = CommonPointY = CommonPointZ = 99;
        const PlanePairOutcome out = ComputePlanePair(c.p1, c.p2);
        ASSERT_FALSE(out.ZeroNormal);
        ASSERT_FALSE(out.DivisionFailed);
        EXPECT_EQ(PlaneResultNumber(out.IntersectionAngle), QString::number(c.angle, 'f', 3));
        EXPECT_FALSE(out.Parallel);
        EXPECT_EQ(out.LineDirectionX, c.direction[0]);
        EXPECT_EQ(out.LineDirectionY, c.direction[1]);
        EXPECT_EQ(out.LineDirectionZ, c.direction[2]);
        EXPECT_DOUBLE_EQ(CommonPointX, c.point[0]);
        EXPECT_DOUBLE_EQ(CommonPointY, c.point[1]);
        EXPECT_DOUBLE_EQ(CommonPointZ, c.point[2]);
        EXPECT_EQ(out.CaseNumber, c.caseNumber);
    }
}

TEST(PlanePair, ParallelIdenticalAndUndefined) {
    // Identical planes of kind AB: parallel, and the case that would divide by zero is not run.
    CommonPointX = CommonPointY = CommonPointZ = 7;
    PlanePairOutcome out = ComputePlanePair({1, 2, 0, 1, 1, 0}, {2, 4, 0, 1, 1, 0});
    EXPECT_TRUE(out.Parallel);
    EXPECT_FALSE(out.DivisionFailed);
    EXPECT_EQ(CommonPointX, 7);
    // Parallel planes x = 0 and x = 1 with opposite normals.
    out = ComputePlanePair({1, 0, 0, 0, 0, 0}, {-3, 0, 0, 1, 0, 0});
    EXPECT_TRUE(out.Parallel);
    EXPECT_EQ(out.IntersectionAngle, 180);
    // Nearly parallel planes keep their small angle and meet: the angle comes
    // from |n1 x n2| and n1 . n2, not from a clamped arc cosine.
    out = ComputePlanePair({1, 0, 0, 0, 0, 0}, {1000, 0.4, 0, 0, 0, 0});
    EXPECT_FALSE(out.Parallel);
    EXPECT_EQ(PlaneResultNumber(out.IntersectionAngle), QStringLiteral("0.023"));
    out = ComputePlanePair({1, 0, 0, 0, 0, 0}, {1000, 0.5, 0, 0, 0, 0});
    EXPECT_FALSE(out.Parallel);
    EXPECT_EQ(PlaneResultNumber(out.IntersectionAngle), QStringLiteral("0.029"));
    // Below the tolerance of the straight-line windows (sine 1e-9) the planes are parallel.
    out = ComputePlanePair({1, 0, 0, 0, 0, 0}, {1, 1e-10, 0, 0, 0, 0});
    EXPECT_TRUE(out.Parallel);
    out = ComputePlanePair({1, 0, 0, 0, 0, 0}, {1, 1e-8, 0, 0, 0, 0});
    EXPECT_FALSE(out.Parallel);
    // A zero normal is refused before anything is computed.
    out = ComputePlanePair({0, 0, 0, 1, 1, 1}, {1, 0, 0, 0, 0, 0});
    EXPECT_TRUE(out.ZeroNormal);
    EXPECT_EQ(out.IntersectionAngle, 0);
}

TEST(PlanePair, ResultTextsAreClearedForParallelPlanes) {
    CommonPointX = 0, CommonPointY = 2.25, CommonPointZ = 6;
    PlanePairOutcome out;
    out.IntersectionAngle = 111.74541;
    out.LineDirectionX = 4, out.LineDirectionY = 6, out.LineDirectionZ = 16;
    SetPlaneResultTexts(out, false);
    EXPECT_EQ(PlanesLinePointYText, QStringLiteral("2.250"));
    EXPECT_EQ(PlanesLineDirectionZText, QStringLiteral("16.000"));
    EXPECT_EQ(PlanesAngleText, QStringLiteral("111.745 \u00B0"));
    SetPlaneResultTexts(out, true);
    EXPECT_TRUE(PlanesAngleText.isEmpty());
    EXPECT_TRUE(PlanesLinePointXText.isEmpty());
}

}  // namespace
}  // namespace kv
