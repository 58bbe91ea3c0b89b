// Sphere meshes and sphere points: counts of the latitude circles, the
// element order, the centre in engine axes and the four points.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaState.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

class SphereScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        SceneScale = 1;
        EmptySolidSceneArrays();
    }
    const ScenePicture picture{601, 400, nullptr};
};

TEST_F(SphereScenesTest, LatitudeCirclesFollowTheRepeatedAddition) {
    const struct {
        double radius;
        int segments;   // 24 per latitude circle, then 18 meridians of 24
    } cases[] = {{1, 24 * 21 + 432}, {5, 24 * 20 + 432}, {10, 24 * 20 + 432}, {0, 432}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        RadianMode = 0;
        EXPECT_EQ(BuildSphereMesh(picture, {0, 0, 0, c.radius}), c.segments);
        EXPECT_EQ(RadianMode, 1);
        ASSERT_EQ(SphereMeshSegments.size(), kSphereMeshLength);
        // every mesh point lies on the sphere (times WorldFactor 80)
        for (int i = 0; i < c.segments; ++i) {
            const TSegment3D& s = SphereMeshSegments[static_cast<std::size_t>(i)];
            ASSERT_NEAR(std::hypot(s.X1, s.Y1, s.Z1), 80 * c.radius, 1e-9 * (1 + c.radius)) << i;
        }
        // the unused tail is zero
        const TSegment3D& tail = SphereMeshSegments[static_cast<std::size_t>(c.segments)];
        EXPECT_EQ(tail.X1, 0);
        EXPECT_EQ(tail.Y2, 0);
    }
}

TEST_F(SphereScenesTest, CircleOrderAndCentreInEngineAxes) {
    // centre (1, 2, 3), r = 5: the mesh centre is (2, 3, -1) in engine axes
    BuildSphereMesh(picture, {-1, 2, 3, 5});
    // circle 0 is the bottom point; circle 10 the equator at engine height 3
    const TSegment3D& bottom = SphereMeshSegments[0];
    EXPECT_NEAR(bottom.Y1, (3 - 5) * 80.0, 1e-9);
    EXPECT_NEAR(bottom.X1, 2 * 80.0, 1e-6);
    const TSegment3D& equator = SphereMeshSegments[24 * 10];   // phi = -pi
    EXPECT_NEAR(equator.Y1, 3 * 80.0, 1e-9);
    EXPECT_NEAR(equator.X1, (2 - 5) * 80.0, 1e-9);
    EXPECT_NEAR(equator.Z1, -1 * 80.0, 1e-9);
    // the first meridian (alpha 0) starts at phi = -pi: (B, C, A - r)
    const TSegment3D& meridian = SphereMeshSegments[24 * 20];
    EXPECT_NEAR(meridian.X1, 2 * 80.0, 1e-9);
    EXPECT_NEAR(meridian.Y1, 3 * 80.0, 1e-9);
    EXPECT_NEAR(meridian.Z1, (-1 - 5) * 80.0, 1e-9);
    // consecutive chords join
    EXPECT_DOUBLE_EQ(SphereMeshSegments[24 * 10].X2, SphereMeshSegments[24 * 10 + 1].X1);
    EXPECT_EQ(ScreenCentreX, 300);
}

TEST_F(SphereScenesTest, SecondSphereGoesToItsOwnArray) {
    SphereSphereSecond = {0, 0, 0, 2};
    BuildSphereMesh(picture, {0, 0, 0, 1});
    BuildSecondSphereMesh(picture);
    EXPECT_NEAR(std::hypot(SphereMeshSegments[30].X1, SphereMeshSegments[30].Y1, SphereMeshSegments[30].Z1), 80, 1e-9);
    EXPECT_NEAR(std::hypot(SecondSphereMeshSegments[30].X1, SecondSphereMeshSegments[30].Y1,
                           SecondSphereMeshSegments[30].Z1),
                160, 1e-9);
}

TEST_F(SphereScenesTest, FourPointsAsDegenerateSegments) {
    SceneScale = 0.5;
    SphereFourPoints = {{{1, 1, 4, 9}, {0, 1, 1, 9}, {1, 0, 0, 9}, {2, 1, 2, 9}}};
    BuildSpherePoints(picture, true);
    ASSERT_EQ(SpherePointSegments.size(), kSpherePointLength);
    const TSegment3D& a = SpherePointSegments[0];   // (y, z, -x) * 0.5 * 80
    EXPECT_DOUBLE_EQ(a.X1, 40);
    EXPECT_DOUBLE_EQ(a.Y1, 160);
    EXPECT_DOUBLE_EQ(a.Z1, -40);
    EXPECT_EQ(a.X1, a.X2);
    EXPECT_EQ(a.Z1, a.Z2);
    EXPECT_DOUBLE_EQ(SpherePointSegments[3].Z1, -80);
    // not appended: the old points are only scaled again
    BuildSpherePoints(picture, false);
    EXPECT_DOUBLE_EQ(SpherePointSegments[0].X1, 40 * 80);
}

}  // namespace
}  // namespace kv
