// The line of the line scenes with its vector display and its two defining
// points: element positions, the drop lines, the arrowheads sized from the
// longest vector, against hand-computed positions.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/builders/LineScene.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr double kWorld = 80;

// A topic point as the engine stores it after the scale 1: (y, z, -x) * 80.
void ExpectFirstEnd(const TSegment3D& s, double x, double y, double z) {
    EXPECT_NEAR(s.X1, y * kWorld, 1e-9);
    EXPECT_NEAR(s.Y1, z * kWorld, 1e-9);
    EXPECT_NEAR(s.Z1, -x * kWorld, 1e-9);
}
void ExpectSecondEnd(const TSegment3D& s, double x, double y, double z) {
    EXPECT_NEAR(s.X2, y * kWorld, 1e-9);
    EXPECT_NEAR(s.Y2, z * kWorld, 1e-9);
    EXPECT_NEAR(s.Z2, -x * kWorld, 1e-9);
}

class LineSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        SceneScaleBase = SceneScale = 1;
    }
    void TearDown() override {
        StraightLineSegments.clear();
        SceneLine = {};
    }
};

// Wings of the head at element `tip` - 1 and `tip` (first ends): at the base's
// height, at the base's distance from the tip in the x-y plane.
void ExpectHead(const TSegment3D& w1, const TSegment3D& w2, const std::array<double, 3>& foot,
                const std::array<double, 3>& tip, double maxLength) {
    const double L = std::hypot(tip[0] - foot[0], tip[1] - foot[1], tip[2] - foot[2]);
    const double back = 0.1 * maxLength / L;   // share of the vector between base and tip
    const double baseZ = tip[2] - back * (tip[2] - foot[2]);
    const double d = back * std::hypot(tip[0] - foot[0], tip[1] - foot[1]);
    for (const TSegment3D* w : {&w1, &w2}) {
        EXPECT_NEAR(w->Y1 / kWorld, baseZ, 1e-9);                          // topic z
        const double wx = -w->Z1 / kWorld, wy = w->X1 / kWorld;
        EXPECT_NEAR(std::hypot(wx - tip[0], wy - tip[1]), d, 1e-9);
        ExpectSecondEnd(*w, tip[0], tip[1], tip[2]);
    }
}

TEST_F(LineSceneTest, TwoPointVectorsFromTheOriginAndBetweenThePoints) {
    SceneLine = {1, 2, 3, 4, 6, 3};
    BuildStraightLine({800, 600}, SceneLinePiece{-2, -2, 3, 7, 10, 3}, LineVectorDisplay::TwoPoints);
    ASSERT_EQ(StraightLineSegments.size(), 20u);
    EXPECT_DOUBLE_EQ(SceneMaxLength, std::sqrt(61.0));   // |P2| beats |P1| = sqrt 14 and |P1P2| = 5
    const auto& a = StraightLineSegments;
    ExpectFirstEnd(a[0], -2, -2, 3);
    ExpectSecondEnd(a[0], 7, 10, 3);
    // the drop lines of P1 and of P2
    ExpectFirstEnd(a[1], 1, 2, 3), ExpectSecondEnd(a[1], 1, 2, 0);
    ExpectFirstEnd(a[2], 1, 2, 0), ExpectSecondEnd(a[2], 1, 0, 0);
    ExpectFirstEnd(a[3], 1, 2, 0), ExpectSecondEnd(a[3], 0, 2, 0);
    ExpectFirstEnd(a[4], 4, 6, 3), ExpectSecondEnd(a[4], 4, 6, 0);
    // the shafts O-P1, P1-P2, O-P2 and their heads
    ExpectFirstEnd(a[7], 0, 0, 0), ExpectSecondEnd(a[7], 1, 2, 3);
    ExpectHead(a[8], a[9], {0, 0, 0}, {1, 2, 3}, std::sqrt(61.0));
    ExpectFirstEnd(a[11], 1, 2, 3), ExpectSecondEnd(a[11], 4, 6, 3);
    ExpectHead(a[12], a[13], {1, 2, 3}, {4, 6, 3}, std::sqrt(61.0));
    ExpectFirstEnd(a[15], 0, 0, 0), ExpectSecondEnd(a[15], 4, 6, 3);
    ExpectHead(a[16], a[17], {0, 0, 0}, {4, 6, 3}, std::sqrt(61.0));
    // each head closes with the segment from wing to wing
    EXPECT_DOUBLE_EQ(a[10].X1, a[9].X1);
    EXPECT_DOUBLE_EQ(a[10].X2, a[8].X1);
    const TSegment3D& spare = a[19];
    EXPECT_EQ(spare.X1, 0);
    EXPECT_EQ(spare.Y2, 0);
}

TEST_F(LineSceneTest, PointDirectionVectorsEndHalfWayAlongTheDirection) {
    SceneLine = {1, 1, 1, 3, 1, 5};   // r1 = (1, 1, 1), a = (2, 0, 4): M = (2, 1, 3)
    BuildStraightLine({800, 600}, SceneLinePiece{0, 1, -1, 4, 1, 7}, LineVectorDisplay::PointDirection);
    ASSERT_EQ(StraightLineSegments.size(), 20u);
    const auto& a = StraightLineSegments;
    ExpectFirstEnd(a[4], 2, 1, 3), ExpectSecondEnd(a[4], 2, 1, 0);
    ExpectFirstEnd(a[11], 1, 1, 1), ExpectSecondEnd(a[11], 2, 1, 3);
    const double maxLength = std::sqrt(35.0);   // |P2|
    EXPECT_DOUBLE_EQ(SceneMaxLength, maxLength);
    ExpectHead(a[12], a[13], {1, 1, 1}, {2, 1, 3}, maxLength);
    for (std::size_t k = 15; k < 20; ++k) {
        EXPECT_EQ(a[k].X1, 0) << k;
        EXPECT_EQ(a[k].X2, 0) << k;
    }
}

TEST_F(LineSceneTest, AnArrowAlongTheZAxisHasItsWingsOnTheShaft) {
    SceneLine = {0, 0, 5, 1, 0, 5};
    BuildStraightLine({800, 600}, SceneLinePiece{-3, 0, 5, 3, 0, 5}, LineVectorDisplay::TwoPoints);
    const auto& a = StraightLineSegments;
    for (const TSegment3D* w : {&a[8], &a[9]}) {
        EXPECT_NEAR(w->X1, 0, 1e-6);
        EXPECT_NEAR(w->Z1, 0, 1e-6);
    }
}

TEST_F(LineSceneTest, WithoutVectorsTheLineAloneAndThePoints) {
    SceneLine = {1, -2, 3, 0.5, 4, -1};
    BuildStraightLine({800, 600}, SceneLinePiece{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(StraightLineSegments.size(), 2u);
    BuildLinePoints({800, 600});
    ExpectFirstEnd(LinePointSegments[0], 1, -2, 3);
    ExpectSecondEnd(LinePointSegments[0], 1, -2, 3);
    ExpectFirstEnd(LinePointSegments[1], 0.5, 4, -1);
    ExpectSecondEnd(LinePointSegments[1], 0.5, 4, -1);
    EXPECT_EQ(LinePointSegments[2].X1, 0);
}

}  // namespace
}  // namespace kv
