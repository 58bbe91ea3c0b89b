/*
 * Checks zooming, scrolling and the conditions that forbid them. The operations work on the global
 * view range; zooming also refreshes the scales, while scrolling leaves them alone. Each test sets
 * a range on a 600 x 400 plot, runs the operation and compares the range, and the outcome values
 * tell the caller which zoom direction remains available.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../GraphTestState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ZoomView.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {
namespace {

struct Range {
    double xMin, xMax, yMin, yMax;
};

class ZoomView : public test::GraphStateTest {
protected:
    // Range and plot size must both be in place before the scales are computed. An axis without
    // width keeps its former scale.
    void Start(const Range& r) {
        SetViewRange(r.xMin, r.xMax, r.yMin, r.yMax);
        PlotWidth = 600;
        PlotHeight = 400;
        ComputeViewScales();
    }
    static void ExpectRange(const Range& r) {
        EXPECT_DOUBLE_EQ(ViewXMin, r.xMin);
        EXPECT_DOUBLE_EQ(ViewXMax, r.xMax);
        EXPECT_DOUBLE_EQ(ViewYMin, r.yMin);
        EXPECT_DOUBLE_EQ(ViewYMax, r.yMax);
    }
};

// Halving applies to the bounds, not to the distance from the centre, so 10..30 becomes 5..15 and
// its middle moves from 20 to 10. Bounds are then clamped to one million: -4e6 halves to -2e6 and
// ends at -1e6. Zooming out is reported as disabled when both axes were clamped; one clamped axis
// is not enough.
TEST_F(ZoomView, ZoomInHalvesTowardsTheOriginAndClamps) {
    const struct {
        const char* name;
        Range before, after;
        bool changed, zoomOutEnabled;
    } cases[] = {
        {"symmetric", {-30, 30, -5, 5}, {-15, 15, -2.5, 2.5}, true, true},
        {"off centre", {10, 30, 0, 5}, {5, 15, 0, 2.5}, true, true},
        {"both axes at the limits", {-4e6, 4e6, -3e6, 3e6}, {-1e6, 1e6, -1e6, 1e6}, true, false},
        {"only x at the limits", {-4e6, 4e6, -4, 4}, {-1e6, 1e6, -2, 2}, true, true},
        // 1.5e6..2e6 would be clamped to 1.5e6..1e6: the axis keeps its range.
        {"clamped to nothing", {3e6, 4e6, 3e6, 4e6}, {3e6, 4e6, 3e6, 4e6}, false, true},
        {"already at the limit", {-1e6, 1e6, -1e6, 1e6}, {-5e5, 5e5, -5e5, 5e5}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.before);
        const ZoomInOutcome outcome = ZoomInView();
        ExpectRange(c.after);
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(outcome.zoomOutEnabled, c.zoomOutEnabled);
        // Rows are counted down from ViewYTop, so it has to follow the new upper bound or the
        // curves would be drawn shifted.
        EXPECT_EQ(ViewYTop, ViewYMax);
        EXPECT_DOUBLE_EQ(ViewScaleX, (ViewXMax - ViewXMin) / 600);
        EXPECT_DOUBLE_EQ(ViewScaleY, (ViewYMax - ViewYMin) / 400);
    }
}

// Each axis decides for itself whether it may double. A span of 0.003 on 600 pixels is too narrow,
// so x stays while y still grows, and zooming in is reported as disabled. At 1e300 the axis also
// stays, but without that report.
TEST_F(ZoomView, ZoomOutDoublesAwayFromTheOriginWithinLimits) {
    const struct {
        const char* name;
        Range before, after;
        bool zoomInDisabled;
    } cases[] = {
        {"symmetric", {-15, 15, -2.5, 2.5}, {-30, 30, -5, 5}, false},
        {"off centre", {5, 15, 0, 2.5}, {10, 30, 0, 5}, false},
        {"x too narrow", {0, 0.003, -1, 1}, {0, 0.003, -2, 2}, true},
        {"y too narrow", {-1, 1, 0, 0.003}, {-2, 2, 0, 0.003}, true},
        {"zero range", {2, 2, 3, 3}, {2, 2, 3, 3}, true},
        {"at the end of the number range", {-1e300, 1e300, -1, 1}, {-1e300, 1e300, -2, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.before);
        const ZoomOutOutcome outcome = ZoomOutView();
        ExpectRange(c.after);
        EXPECT_EQ(outcome.zoomInDisabled, c.zoomInDisabled);
        EXPECT_EQ(ViewYTop, ViewYMax);
        // For the zero range no new scale can be computed, so the usable ones carried over from
        // the row before must survive.
        EXPECT_TRUE(UsableScale(ViewScaleX));
        EXPECT_TRUE(UsableScale(ViewScaleY));
    }
}

TEST_F(ZoomView, RepeatedZoomOutStaysFinite) {
    Start({-30, 30, -5, 5});
    // Plain doubling would pass the largest double, about 2^1024, roughly halfway through, so the
    // loop proves that the limit holds on repetition.
    for (int i = 0; i < 2000; ++i) ZoomOutView();
    EXPECT_TRUE(std::isfinite(ViewXMin) && std::isfinite(ViewXMax));
    EXPECT_TRUE(std::isfinite(ViewYMin) && std::isfinite(ViewYMax));
    EXPECT_LT(ViewXMin, ViewXMax);
    EXPECT_TRUE(UsableScale(ViewScaleX) && UsableScale(ViewScaleY));
}

// Either axis alone can trigger the reset: the second range is 0.1 / 400 units per pixel in y,
// while its x scale is unremarkable.
TEST_F(ZoomView, TooSmallAScaleCallsForAReset) {
    Start({-0.1, 0.1, -1, 1});   // 0.2 / 600 units per pixel in x
    EXPECT_TRUE(ScaleTooSmallForZoom());
    Start({-1, 1, -0.05, 0.05});
    EXPECT_TRUE(ScaleTooSmallForZoom());
    Start({-30, 30, -5, 5});
    EXPECT_FALSE(ScaleTooSmallForZoom());
}

// The step is an eighth of the visible span: 60 / 8 = 7.5 in x and 10 / 8 = 1.25 in y. Direction 0
// returns false and moves nothing. The spans do not change, so the scales must stay bit for bit
// the same.
TEST_F(ZoomView, ScrollingMovesByAnEighthAndKeepsTheScales) {
    Start({-30, 30, -5, 5});
    const double scaleX = ViewScaleX, scaleY = ViewScaleY;
    EXPECT_TRUE(ScrollViewHorizontal(1));
    ExpectRange({-22.5, 37.5, -5, 5});
    EXPECT_TRUE(ScrollViewHorizontal(-1));
    ExpectRange({-30, 30, -5, 5});
    EXPECT_TRUE(ScrollViewVertical(-1));   // the view moves up
    ExpectRange({-30, 30, -3.75, 6.25});
    EXPECT_EQ(ViewYTop, 6.25);
    EXPECT_TRUE(ScrollViewVertical(1));
    ExpectRange({-30, 30, -5, 5});
    EXPECT_FALSE(ScrollViewHorizontal(0));
    EXPECT_FALSE(ScrollViewVertical(0));
    ExpectRange({-30, 30, -5, 5});
    EXPECT_EQ(ViewScaleX, scaleX);
    EXPECT_EQ(ViewScaleY, scaleY);
}

TEST_F(ZoomView, TopicsWithFixedViewsDoNotScroll) {
    EXPECT_FALSE(ScrollingBlocked());
    for (auto* flag : {&SineCosineMode, &LargeNumbersMode, &HypothesisTestGraph, &TangentCotangentMode}) {
        // Clears the flag set in the previous round, so each one has to block scrolling by itself.
        test::ResetGraphState();
        *flag = 1;
        EXPECT_TRUE(ScrollingBlocked());
    }
    for (int mode : {37, 52, 53, 54, 63, 64}) {
        test::ResetGraphState();
        GraphMode = static_cast<std::uint8_t>(mode);
        EXPECT_TRUE(ScrollingBlocked()) << mode;
    }
    // Replaces the last blocking mode, 64, without a reset, which shows that the block came from
    // the mode number alone.
    GraphMode = 55;
    EXPECT_FALSE(ScrollingBlocked());
}

}  // namespace
}  // namespace kv
