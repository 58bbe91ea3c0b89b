// Plane polygons: quadrilaterals and triangles from the clipped corners, the
// array length for what is shown with the plane, and the perpendicular.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

// The corners (topic coordinates) of a plane x = 1 cut out of the cube -2..2.
constexpr double kX[4] = {1, 1, 1, 1};
constexpr double kY[4] = {-2, 2, 2, -2};
constexpr double kZ[4] = {-2, -2, 2, 2};

class PlanePolygonTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        SceneScaleBase = 0.5;
        SceneScale = 0.25;   // not used by the plane builders
        for (std::size_t k = 0; k < 4; ++k) {
            ClippedPlaneX[k] = ClippedSecondPlaneX[k] = kX[k];
            ClippedPlaneY[k] = ClippedSecondPlaneY[k] = kY[k];
            ClippedPlaneZ[k] = ClippedSecondPlaneZ[k] = kZ[k];
        }
    }
    void EmptySlot(std::size_t k) { ClippedPlaneX[k] = ClippedPlaneY[k] = ClippedPlaneZ[k] = 0; }

    // The engine end points of corner k: (Y, Z, -X) * 0.5 * 80.
    static void ExpectEdge(const TSegment3D& s, std::size_t from, std::size_t to) {
        EXPECT_DOUBLE_EQ(s.X1, kY[from] * 40);
        EXPECT_DOUBLE_EQ(s.Y1, kZ[from] * 40);
        EXPECT_DOUBLE_EQ(s.Z1, -kX[from] * 40);
        EXPECT_DOUBLE_EQ(s.X2, kY[to] * 40);
        EXPECT_DOUBLE_EQ(s.Y2, kZ[to] * 40);
        EXPECT_DOUBLE_EQ(s.Z2, -kX[to] * 40);
    }
};

TEST_F(PlanePolygonTest, PolygonFromTheCornerSlots) {
    struct Case {
        int emptySlot;   // -1: none
        std::uint8_t triangle;
        std::size_t edges[4][2];
        std::size_t count;
    };
    constexpr Case kCases[] = {
        {-1, 0, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 4},
        {3, 1, {{0, 1}, {1, 2}, {2, 0}}, 3},
        {1, 1, {{0, 2}, {2, 3}, {3, 0}}, 3},
        {0, 1, {{1, 2}, {2, 3}, {3, 1}}, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.emptySlot);
        SetUp();
        if (c.emptySlot >= 0) EmptySlot(static_cast<std::size_t>(c.emptySlot));
        BuildPlanePolygon({800, 600}, {});
        ASSERT_EQ(PlanePolygonSegments.size(), 5u);
        EXPECT_EQ(ArrowFirstPlane, c.triangle);
        EXPECT_EQ(ArrowPlaneSelect, 1);
        for (std::size_t e = 0; e < c.count; ++e) ExpectEdge(PlanePolygonSegments[e], c.edges[e][0], c.edges[e][1]);
        for (std::size_t e = c.count; e < 5; ++e) EXPECT_EQ(PlanePolygonSegments[e].X1, 0);
    }
}

TEST_F(PlanePolygonTest, LengthFollowsWhatIsShownWithThePlane) {
    struct Case {
        PlanePolygonOptions options;
        std::size_t length;
    };
    const Case kCases[] = {
        {{}, 5},
        {{.NormalVector = true}, 9},
        {{.NormalVector = true, .VectorSegments = 12}, 21},
        {{.NormalVector = true, .VectorSegments = 4}, 13},
        {{.AuxiliaryLine = true}, 6},
    };
    for (const Case& c : kCases) {
        BuildPlanePolygon({800, 600}, c.options);
        EXPECT_EQ(PlanePolygonSegments.size(), c.length);
    }
}

TEST_F(PlanePolygonTest, PerpendicularFromTheFootToTheGivenPoint) {
    // Plane x = 1 (d 1, a 1, b 0, c 0); P = (3, 1, -1): foot (1, 1, -1).
    PlaneCoordForm = {1, 1, 0, 0};
    GivenPoint3D = {3, 1, -1};
    BuildPlanePolygon({800, 600}, {.AuxiliaryLine = true, .PointX = 3, .PointY = 1, .PointZ = -1});
    const TSegment3D& s = PlanePolygonSegments[4];
    EXPECT_DOUBLE_EQ(s.X1, 40);
    EXPECT_DOUBLE_EQ(s.Y1, -40);
    EXPECT_DOUBLE_EQ(s.Z1, -40);
    EXPECT_DOUBLE_EQ(s.X2, 40);
    EXPECT_DOUBLE_EQ(s.Y2, -40);
    EXPECT_DOUBLE_EQ(s.Z2, -120);

    // A point on the plane: t = 0, a segment of length zero at the point.
    GivenPoint3D = {1, 2, 0};
    BuildPlanePolygon({800, 600}, {.AuxiliaryLine = true, .PointX = 1, .PointY = 2, .PointZ = 0});
    const TSegment3D& p = PlanePolygonSegments[4];
    EXPECT_DOUBLE_EQ(p.X1, 80);
    EXPECT_DOUBLE_EQ(p.X2, 80);
    EXPECT_DOUBLE_EQ(p.Z1, -40);
    EXPECT_DOUBLE_EQ(p.Z2, -40);

    // No plane (a = b = c = 0): still one element, of length zero.
    PlaneCoordForm = {1, 0, 0, 0};
    BuildPlanePolygon({800, 600}, {.AuxiliaryLine = true});
    EXPECT_EQ(PlanePolygonSegments.size(), 6u);
    EXPECT_EQ(PlanePolygonSegments[4].X1, PlanePolygonSegments[4].X2);
}

TEST_F(PlanePolygonTest, SecondPlaneGoesIntoTheFixedArray) {
    BuildPlanePolygon({800, 600}, {});
    BuildSecondPlanePolygon({800, 600});   // an earlier quadrilateral
    ExpectEdge(PlaneVectorSegments[3], 3, 0);
    ClippedSecondPlaneX[2] = ClippedSecondPlaneY[2] = ClippedSecondPlaneZ[2] = 0;
    BuildSecondPlanePolygon({800, 600});
    EXPECT_EQ(PlanePolygonSegments.size(), 5u);
    EXPECT_EQ(ArrowPlaneSelect, 2);
    EXPECT_EQ(ArrowSecondPlane, 1);
    EXPECT_EQ(ArrowFirstPlane, 0);
    ExpectEdge(PlaneVectorSegments[0], 0, 1);
    ExpectEdge(PlaneVectorSegments[1], 1, 3);
    ExpectEdge(PlaneVectorSegments[2], 3, 0);
    EXPECT_EQ(PlaneVectorSegments[3].X1, 0);   // nothing left of the earlier plane
    EXPECT_EQ(PlaneVectorSegments[3].Z2, 0);
    EXPECT_EQ(PlaneVectorSegments[4].X1, 0);
}

TEST_F(PlanePolygonTest, APlaneTouchingTheCubeStaysWithinItsArray) {
    EmptySlot(1);
    EmptySlot(3);
    BuildPlanePolygon({800, 600}, {.NormalVector = true});
    ASSERT_EQ(PlanePolygonSegments.size(), 9u);
    for (const TSegment3D& s : PlanePolygonSegments) EXPECT_EQ(s.X1, 0);
    EXPECT_EQ(ArrowFirstPlane, 0);
}

}  // namespace
}  // namespace kv

// The normal arrow and the arrows of "All vectors" after the polygon.
namespace kv {
namespace {

TEST_F(PlanePolygonTest, NormalArrowStandsOnTheMiddleOfTheSection) {
    // corners 0 and 2 are (1, -2, -2) and (1, 2, 2): M = (1, 0, 0)
    struct Case {
        std::array<double, 3> n;
        double range;
        std::array<double, 3> tip;        // M + n * (range / 2) / max |n_k|
        std::array<double, 3> barbPlus;   // the +5 degree barb point, topic coordinates
    };
    const double c5 = std::cos(5 * std::numbers::pi / 180), s5 = std::sin(5 * std::numbers::pi / 180);
    const Case kCases[] = {
        // along z: the head collapses onto the shaft at 95 % of its height
        {{0, 0, 3}, 5, {1, 0, 2.5}, {1, 0, 2.375}},
        // along +x: the barbs 5 degrees about M, at Q = (2.9, 0, 0), 1.9 from M
        {{1, 0, 0}, 4, {3, 0, 0}, {1 + 1.9 * c5, -1.9 * s5, 0}},
        // a long normal is scaled to its largest component: (2, -4, 4) -> (0.5, -1, 1)
        {{2, -4, 4}, 2, {1.5, -1, 1}, {0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.range);
        SetUp();
        AxisLabelRange = c.range;
        BuildPlanePolygon({800, 600}, {.NormalVector = true, .Normal = c.n});
        ASSERT_EQ(PlanePolygonSegments.size(), 9u);
        const TSegment3D& shaft = PlanePolygonSegments[4];   // SceneScaleBase 0.5 times 80
        EXPECT_DOUBLE_EQ(shaft.X1, 0);
        EXPECT_DOUBLE_EQ(shaft.Z1, -40);
        EXPECT_NEAR(shaft.X2, c.tip[1] * 40, 1e-9);
        EXPECT_NEAR(shaft.Y2, c.tip[2] * 40, 1e-9);
        EXPECT_NEAR(shaft.Z2, -c.tip[0] * 40, 1e-9);
        const TSegment3D& barb = PlanePolygonSegments[5];    // the head with SceneScale 0.25 times 80
        EXPECT_NEAR(barb.X2, c.tip[1] * 20, 1e-9);
        EXPECT_NEAR(barb.Z2, -c.tip[0] * 20, 1e-9);
        if (c.range == 2) continue;
        // the sign of the angle depends on the clamped arc cosine's rounding: both barbs lie
        // 5 degrees to either side, so compare without the sign of the y offset
        EXPECT_NEAR(std::fabs(barb.X1), std::fabs(c.barbPlus[1]) * 20, 1e-4);
        EXPECT_NEAR(barb.Y1, c.barbPlus[2] * 20, 1e-6);
        EXPECT_NEAR(barb.Z1, -c.barbPlus[0] * 20, 1e-4);
        // the closing line joins the two barb points
        EXPECT_NEAR(PlanePolygonSegments[7].X1, -PlanePolygonSegments[7].X2, 1e-4);
    }
}

TEST_F(PlanePolygonTest, AllVectorsOfTheThreePointForm) {
    AxisLabelRange = 4;
    // A = (1, 0, 0), B = (1, 2, 0), C = (1, 0, 3): arrows of length 1, 2, 3
    BuildPlanePolygon({800, 600}, {.NormalVector = true, .Normal = {1, 0, 0}, .Vectors = PlaneVectorsOf::ThreePoints,
                                   .A = {1, 0, 0}, .B = {1, 2, 0}, .C = {1, 0, 3}});
    ASSERT_EQ(PlanePolygonSegments.size(), 21u);
    EXPECT_DOUBLE_EQ(SceneMaxLength, 3);
    auto expectShaft = [](const TSegment3D& s, std::array<double, 3> a, std::array<double, 3> b) {
        EXPECT_NEAR(s.X1, a[1] * 20, 1e-9);
        EXPECT_NEAR(s.Y1, a[2] * 20, 1e-9);
        EXPECT_NEAR(s.Z1, -a[0] * 20, 1e-9);
        EXPECT_NEAR(s.X2, b[1] * 20, 1e-9);
        EXPECT_NEAR(s.Y2, b[2] * 20, 1e-9);
        EXPECT_NEAR(s.Z2, -b[0] * 20, 1e-9);
    };
    expectShaft(PlanePolygonSegments[8], {0, 0, 0}, {1, 0, 0});
    expectShaft(PlanePolygonSegments[12], {1, 0, 0}, {1, 2, 0});
    expectShaft(PlanePolygonSegments[16], {1, 0, 0}, {1, 0, 3});
    // the head of A to B starts a tenth of the longest arrow, 0.3, before its
    // tip (f = 1 - 0.3 / 2): its wings end at the tip, at the height 0
    EXPECT_NEAR(PlanePolygonSegments[13].X2, 2 * 20, 1e-9);
    EXPECT_NEAR(std::hypot(PlanePolygonSegments[13].X1 - 40, PlanePolygonSegments[13].Z1 + 20), 0.3 * 20, 1e-6);
}

TEST_F(PlanePolygonTest, AllVectorsOfTheNormalFormIsOneArrowToTheMiddle) {
    AxisLabelRange = 4;
    BuildPlanePolygon({800, 600}, {.NormalVector = true, .Normal = {1, 0, 0}, .Vectors = PlaneVectorsOf::Normal});
    ASSERT_EQ(PlanePolygonSegments.size(), 13u);
    const TSegment3D& s = PlanePolygonSegments[8];
    EXPECT_DOUBLE_EQ(s.X1, 0);
    EXPECT_DOUBLE_EQ(s.Z2, -20);   // M = (1, 0, 0)
    // its head starts at 90 % of its length: 0.1 before the tip
    EXPECT_NEAR(std::hypot(PlanePolygonSegments[9].X1, PlanePolygonSegments[9].Z1 + 20), 0.1 * 20, 1e-6);
}

}  // namespace
}  // namespace kv
