// The stack of cylinders of the rotation paraboloid: the array's layout and
// points against the quarter-ellipse profile, and its two volumes against
// the closed form of the sum of the cylinders (and the integral it tends to).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "view3d/builders/RotationParaboloid.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWorld = 80;   // every build scales its array by the world factor

// Sum over j = 0 .. N-1 of pi h^2 (1 - (j / N)^2) * 4 / (N w), with the sum of
// squares (N - 1) N (2N - 1) / 6 written out.
double CylinderSum(double h, double w, int N) {
    return kPi * h * h * 4 / w * (1 - (N - 1.0) * (2.0 * N - 1) / (6.0 * N * N));
}

class RotationParaboloidBuild : public ::testing::Test {
protected:
    void SetUp() override { SceneScale = 2.0; }
    void Build(int height, int width, int cylinders) {
        BuildRotationParaboloid(ScenePicture{800, 600, nullptr}, {height, width, cylinders});
    }
};

TEST_F(RotationParaboloidBuild, StartValues) {
    Build(0, 150, 6);   // w = 1, h = 0.75
    ASSERT_EQ(ParaboloidSegments.size(), 290u);
    EXPECT_EQ(ParaboloidCylinderCount, 5);
    EXPECT_NEAR(ParaboloidCylinderHeight, 4.0 / 6, 1e-12);
    EXPECT_NEAR(ParaboloidVolumeSum, 5.268712679, 1e-8);
    EXPECT_NEAR(ParaboloidVolumeSum, CylinderSum(0.75, 1, 6), 1e-12);
    EXPECT_NEAR(ParaboloidSolidVolume, CylinderSum(0.75, 1, 5000), 1e-9);
    // The volume of half an ellipsoid of radius h, height 2 / w, its height scaled by 2: 8 pi h^2 / (3 w).
    EXPECT_NEAR(ParaboloidSolidVolume, 8 * kPi * 0.75 * 0.75 / 3, 1e-3);

    // Ring 1, chord 1 starts at the angle -pi on the floor of the cube, radius 1.5.
    const TSegment3D& chord = ParaboloidSegments[0];
    EXPECT_NEAR(chord.X1 / kWorld, -1.5, 1e-12);
    EXPECT_NEAR(chord.Y1 / kWorld, -2, 1e-12);
    EXPECT_NEAR(chord.Z1 / kWorld, 0, 1e-12);
    EXPECT_NEAR(chord.X2 / kWorld, 1.5 * std::cos(-kPi + kPi / 12), 1e-12);
    EXPECT_NEAR(chord.Z2 / kWorld, 1.5 * std::sin(-kPi + kPi / 12), 1e-12);
    // Its spoke runs to the base centre.
    const TSegment3D& spoke = ParaboloidSegments[1];
    EXPECT_NEAR(spoke.X1 / kWorld, -1.5, 1e-12);
    EXPECT_NEAR(spoke.X2, 0, 1e-12);
    EXPECT_NEAR(spoke.Y2 / kWorld, -2, 1e-12);
    EXPECT_NEAR(spoke.Z2, 0, 1e-12);

    // The top point at the level of ring 6: (5 * 2 / 6 - 1) * 2.
    const TSegment3D& top = ParaboloidSegments[288];
    EXPECT_NEAR(top.Y1 / kWorld, 4.0 / 3, 1e-12);
    EXPECT_EQ(top.Y1, top.Y2);
    EXPECT_EQ(top.X1, 0);
    EXPECT_EQ(top.X2, 0);
    // The spare element stays zero.
    EXPECT_EQ(ParaboloidSegments[289].Y1, 0);
}

// Ring k >= 2 at level y_k = (k - 1) * 2 / (n w) with radius h sqrt(1 - ((k - 1) / n)^2):
// its walls run down to the level of ring k - 1 at the same radius.
TEST_F(RotationParaboloidBuild, RingsFollowTheProfile) {
    Build(0, 150, 6);
    const double h = 0.75, s = 2;
    for (int k = 2; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const double r = h * std::sqrt(1 - std::pow((k - 1) / 6.0, 2));
        const double level = ((k - 1) * 2 / 6.0 - 1) * s;
        const double below = ((k - 2) * 2 / 6.0 - 1) * s;
        for (int l = 1; l <= 24; l += 6) {
            const double phi = -kPi + (l - 1) * kPi / 12;
            const TSegment3D& wall = ParaboloidSegments[static_cast<std::size_t>(48 * (k - 1) + 2 * (l - 1))];
            const TSegment3D& chord = ParaboloidSegments[static_cast<std::size_t>(48 * (k - 1) + 2 * (l - 1) + 1)];
            EXPECT_NEAR(wall.X1 / kWorld, r * std::cos(phi) * s, 1e-12);
            EXPECT_NEAR(wall.Z1 / kWorld, r * std::sin(phi) * s, 1e-12);
            EXPECT_NEAR(wall.Y1 / kWorld, level, 1e-12);
            EXPECT_NEAR(wall.Y2 / kWorld, below, 1e-12);
            EXPECT_NEAR(wall.X2, wall.X1, 1e-12);
            EXPECT_NEAR(chord.Y1 / kWorld, level, 1e-12);
            EXPECT_NEAR(chord.Y2 / kWorld, level, 1e-12);
            EXPECT_NEAR(std::hypot(chord.X2, chord.Z2) / kWorld, r * s, 1e-12);
        }
    }
}

TEST_F(RotationParaboloidBuild, BarsAndEdges) {
    const struct {
        int height, width, cylinders;
        double w, h;
        std::size_t length;
    } cases[] = {
        {25, 150, 6, 1, 0.75, 290},    // 25 and below give w = 1
        {100, 200, 2, 4, 1, 98},       // w = 4: a quarter of the cube's height
        {200, 100, 101, 8, 0.5, 4850}, // 4848 segments, the top point and the spare
        {0, 100, 150, 1, 0.5, 4850},   // a position above the bar's range counts as 101
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cylinders);
        Build(c.height, c.width, c.cylinders);
        const int n = c.length == 4850 ? 101 : c.cylinders;
        EXPECT_EQ(ParaboloidSegments.size(), c.length);
        EXPECT_NEAR(ParaboloidCylinderHeight, 4 / (n * c.w), 1e-12);
        EXPECT_NEAR(ParaboloidVolumeSum, CylinderSum(c.h, c.w, n), 1e-9);
        EXPECT_NEAR(ParaboloidSolidVolume, CylinderSum(c.h, c.w, 5000), 1e-9);
        EXPECT_NEAR(ParaboloidSegments[0].X1 / kWorld, -c.h * 2, 1e-12);
    }
    // Width 0: every radius 0, both volumes 0.
    Build(0, 0, 6);
    EXPECT_EQ(ParaboloidVolumeSum, 0);
    EXPECT_EQ(ParaboloidSolidVolume, 0);
    for (const TSegment3D& s : ParaboloidSegments) {
        EXPECT_EQ(s.X1, 0);
        EXPECT_EQ(s.Z2, 0);
    }
}

// The sum of the cylinders lies above the volume of the solid for every
// count of the bar and comes closer as the count grows.
TEST_F(RotationParaboloidBuild, TheSumApproachesTheVolumeFromAbove) {
    double previousGap = 1e300;
    for (int n = 2; n <= 101; ++n) {
        Build(0, 150, n);
        const double gap = ParaboloidVolumeSum - ParaboloidSolidVolume;
        EXPECT_GT(gap, 0) << n;
        EXPECT_LT(gap, previousGap) << n;
        previousGap = gap;
        for (const TSegment3D& s : ParaboloidSegments) ASSERT_TRUE(std::isfinite(s.X1) && std::isfinite(s.Y2)) << n;
    }
}

}  // namespace
}  // namespace kv
