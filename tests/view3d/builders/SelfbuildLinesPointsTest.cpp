// Self-built lines and points: one element per entry and the spare, the
// points as zero-length segments, the scale from the topic's range.
#include <gtest/gtest.h>

#include "view3d/builders/SelfbuildLinesPoints.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr double kWorld = 80;

class SelfbuildLinesPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        AxisLabelRangeCopy = -2;   // the magnitude is taken
        SceneScale = 1;            // 2 / extent, as the topic sets it
    }
    void TearDown() override { SelfbuildSegments.clear(); }
};

TEST_F(SelfbuildLinesPointsTest, AnEmptyListHasOnlyTheSpare) {
    BuildSelfbuildLinesPoints({800, 600}, {}, true);
    EXPECT_EQ(SelfbuildSegments.size(), 1u);
    EXPECT_DOUBLE_EQ(AxisExtent, -2);
    EXPECT_DOUBLE_EQ(SceneExtent, 2);
    EXPECT_DOUBLE_EQ(AxisLabelRange, 2);
}

TEST_F(SelfbuildLinesPointsTest, LinesAndPointsInEngineAxes) {
    const std::vector<SelfbuildEntry3D> entries = {{1, 2, -1, 0, 0, 1}, {-1, 0, 0.5, 2, 2, 2}, {0, -2, 0, 1, 1, 1}};
    BuildSelfbuildLinesPoints({800, 600}, entries, true);
    ASSERT_EQ(SelfbuildSegments.size(), 4u);
    // (x, y, z) goes in as (y, z, -x) times the scale and the world factor
    const TSegment3D& a = SelfbuildSegments[0];
    EXPECT_DOUBLE_EQ(a.X1, 2 * kWorld);
    EXPECT_DOUBLE_EQ(a.Y1, -1 * kWorld);
    EXPECT_DOUBLE_EQ(a.Z1, -1 * kWorld);
    EXPECT_DOUBLE_EQ(a.X2, 0);
    EXPECT_DOUBLE_EQ(a.Y2, 1 * kWorld);
    EXPECT_DOUBLE_EQ(a.Z2, 0);

    BuildSelfbuildLinesPoints({800, 600}, entries, false);
    ASSERT_EQ(SelfbuildSegments.size(), 4u);
    const double expected[3][3] = {{2, -1, -1}, {0, 0.5, 1}, {-2, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TSegment3D& s = SelfbuildSegments[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(s.X1, expected[i][0] * kWorld);
        EXPECT_DOUBLE_EQ(s.Y1, expected[i][1] * kWorld);
        EXPECT_DOUBLE_EQ(s.Z1, expected[i][2] * kWorld);
        EXPECT_DOUBLE_EQ(s.X2, s.X1);
        EXPECT_DOUBLE_EQ(s.Y2, s.Y1);
        EXPECT_DOUBLE_EQ(s.Z2, s.Z1);
    }
    const TSegment3D& spare = SelfbuildSegments[3];
    EXPECT_EQ(spare.X1, 0);
    EXPECT_EQ(spare.Z2, 0);
}

}  // namespace
}  // namespace kv
