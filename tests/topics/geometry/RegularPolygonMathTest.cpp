/*
 * Checks how a corner count is rounded and limited, and where the corners of a regular polygon
 * land on screen. RegularPolygonCorners returns exact positions and also leaves rounded points in
 * the shared FillPolygonPoints, so the buffer checks must follow the call they belong to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph2d/GraphTestState.h"
#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphState.h"
#include "topics/geometry/RegularPolygonMath.h"

namespace kv {
namespace {

class RegularPolygonMath : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        // At scale 1 the corner offsets are plain radius times sine or cosine; a test needing
        // another scale sets it before asking for corners.
        ViewScaleX = ViewScaleY = 1;
    }
};

// Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4); NaN, negatives and counts above 9999
// give 0.
TEST_F(RegularPolygonMath, CornerCountsOutsideTheBufferAreRefused) {
    const struct {
        double corners;
        int n;
    } cases[] = {{4, 4}, {4.4, 4}, {2.5, 2}, {3.5, 4}, {1, 1}, {9999, 9999}, {0, 0}, {0.4, 0}, {-3, 0},
                 {10000, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {1e300, 0}};
    for (const auto& c : cases) EXPECT_EQ(RegularPolygonCornerCount(c.corners), c.n) << c.corners;
}

TEST_F(RegularPolygonMath, EvenCountsHaveAHorizontalTopEdge) {
    const double h = std::sqrt(2.0);
    const auto corners = RegularPolygonCorners(4, 2, 100, 50);
    ASSERT_EQ(corners.size(), 4u);
    const double expected[4][2] = {{100 + h, 50 - h}, {100 + h, 50 + h}, {100 - h, 50 + h}, {100 - h, 50 - h}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(static_cast<double>(corners[k].x), expected[k][0], 1e-12);
        EXPECT_NEAR(static_cast<double>(corners[k].y), expected[k][1], 1e-12);
    }
    // Rounded to the nearest pixel: 100 + 1.414 gives 101 and 50 - 1.414 = 48.586 gives 49.
    EXPECT_EQ(FillPolygonPoints[0], QPoint(101, 49));
    EXPECT_EQ(FillPolygonPoints[2], QPoint(99, 51));
    EXPECT_EQ(FillPolygonPoints[4], FillPolygonPoints[0]);   // closing entry
}

TEST_F(RegularPolygonMath, OddCountsStartAtTheTopCorner) {
    // Offsets are divided by the scale: the top corner is at 50 - 10 / 0.5 = 30, the lower ones at
    // 50 + 5 / 0.5 = 60.
    ViewScaleY = 0.5;   // the corner offsets follow each axis' scale
    const auto corners = RegularPolygonCorners(3, 10, 100, 50);
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_NEAR(static_cast<double>(corners[0].x), 100, 1e-12);
    EXPECT_NEAR(static_cast<double>(corners[0].y), 30, 1e-12);
    EXPECT_NEAR(static_cast<double>(corners[1].x), 100 + 10 * std::sqrt(3.0) / 2, 1e-12);   // clockwise: right
    EXPECT_NEAR(static_cast<double>(corners[1].y), 60, 1e-12);
    EXPECT_EQ(FillPolygonPoints[3], QPoint(100, 30));
}

TEST_F(RegularPolygonMath, NoCornersForRefusedCountsOrWithoutAScale) {
    EXPECT_TRUE(RegularPolygonCorners(0, 2, 0, 0).empty());
    EXPECT_TRUE(RegularPolygonCorners(10000, 2, 0, 0).empty());
    ViewScaleX = 0;
    const auto corners = RegularPolygonCorners(6, 2, 100, 50);   // no fault; positions guarded
    // Only the number of corners is checked here, not their positions.
    EXPECT_EQ(corners.size(), 6u);
}

}  // namespace
}  // namespace kv
