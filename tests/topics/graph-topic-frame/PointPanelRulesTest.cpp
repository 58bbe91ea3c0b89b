// The widget-free rules of the point panels: the piecewise parameter's step
// count as floating-point addition gives it, and the picker positions of the
// topic points, rounded half to even.
#include <gtest/gtest.h>

#include "../../graph2d/GraphTestState.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"

namespace kv {
namespace {

TEST(PiecewiseStepCount, CountsStepsUntilTheRunningValueReachesTheMaximum) {
    const struct {
        double step, from, to;
        std::int32_t steps;
    } cases[] = {
        {0.1, -5, 5, 101},   // after 100 additions the running value is still just below 5
        {1, -5, 5, 10},
        {0.25, 0, 1, 4},     // exact in binary: no extra step
        {3, 0, 10, 4},       // the last step passes the maximum
        {0.1, 5, -5, 0},     // initial value above the maximum
        {1, 2, 2, 0},
        {0, -5, 5, 0},       // a width of 0 would never arrive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " from " << c.from << " to " << c.to);
        EXPECT_EQ(PiecewiseStepCount(c.step, c.from, c.to), c.steps);
    }
}

class TopicPickers : public test::GraphStateTest {};

TEST_F(TopicPickers, PickersFollowTheViewAndRoundHalvesToEven) {
    ViewScaleX = 0.5;
    ViewScaleY = 0.25;
    ViewOriginX = 100.5;
    ViewOriginY = 200.5;
    // x: 1 / 0.5 + 100.5 = 102.5 -> 102; 2 / 0.5 + 100.5 = 104.5 -> 104; -0.5 -> 99.5 -> 100.
    // y: 200.5 - 1 / 0.25 + 5 = 201.5 -> 202; 200.5 - 0.5 / 0.25 + 5 = 203.5 -> 204; 200.5 + 5 = 205.5 -> 206.
    PointX[1] = 1, PointY[1] = 1;
    PointX[2] = 2, PointY[2] = 0.5;
    PointX[3] = -0.5, PointY[3] = 0;
    PointX[4] = 7, PointY[4] = 7;
    PointPickers[4] = QPoint(-1, -1);
    PointCount = 3;
    RecomputePointPickers();
    EXPECT_EQ(PointPickers[1], QPoint(102, 202));
    EXPECT_EQ(PointPickers[2], QPoint(104, 204));
    EXPECT_EQ(PointPickers[3], QPoint(100, 206));
    EXPECT_EQ(PointPickers[4], QPoint(-1, -1));   // beyond PointCount: untouched
}

}  // namespace
}  // namespace kv
