/*
 * Checks how world and pixel coordinates are kept within integer limits before drawing, and how a
 * straight line is cut to the visible view. Guarded positions are read from the pen position and
 * from the computed ellipse box. The cut line is tested first as a plan of world points, then as
 * pixels on a bitmap. The fixture derives scale and origin from the view and the plot size through
 * the shared globals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../GraphTestState.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

class Primitives : public test::GraphStateTest {
protected:
    // View -10..10 by -5..5 on a 200 x 100 plot: 0.1 units per pixel, the
    // origin at plot pixel (100, 51), 4 added to every row.
    void SetUp() override {
        GraphStateTest::SetUp();
        // The range and the plot size are set before the scales computed from them, 20 / 200 and
        // 10 / 100, both 0.1. The origin comes last: 10 / 0.1 = 100 and 5 / 0.1 + 1 = 51.
        SetViewRange(-10, 10, -5, 5);
        ViewYTop = ViewYMax;
        PlotWidth = 200;
        PlotHeight = 100;
        ComputeViewScales();
        ComputePlotOrigin(false);
    }
};

TEST_F(Primitives, MovesAndLinesGoToGuardedPositions) {
    Bitmap picture(10, 10);
    Canvas& canvas = picture.Canvas();
    // Both limits have the same magnitude: the lower one is -2147483647, not the smallest 32-bit
    // integer.
    ClampedMoveTo(canvas, 3e12L, -3e12L);
    EXPECT_EQ(canvas.PenPos(), QPoint(2147483647, -2147483647));
    // A value that is no number goes to the upper limit. Halves round to the even neighbour: 2.5
    // gives 2, while 7.5 below gives 8.
    ClampedMoveTo(canvas, kNaN, 2.5L);
    EXPECT_EQ(canvas.PenPos(), QPoint(2147483647, 2));
    ClampedMoveTo(canvas, 1, 5);
    ClampedLineTo(canvas, 7.5L, 5.5L);   // to (8, 6): the line ends its run there
    EXPECT_EQ(canvas.PenPos(), QPoint(8, 6));
    EXPECT_EQ(picture.Canvas().Pixel(1, 5), clBlack);
}

TEST_F(Primitives, EllipseBoxIsGuardedToTheShortRange) {
    EXPECT_EQ(GuardedEllipseBox(-40000, 10.5L, 40000, 11.5L), (std::array<int, 4>{-32767, 10, 32767, 12}));
    // Here a value that is no number goes to the lower limit, unlike in ClampedMoveTo. Halves
    // round to even again: 10.5 gives 10, 11.5 gives 12 and 3.5 gives 4.
    EXPECT_EQ(GuardedEllipseBox(kNaN, 1e300L, -1e300L, 3.5L), (std::array<int, 4>{-32767, 32767, -32767, 4}));
    // Drawn: the top row 10 shows the outline (a half rounded up would start at 11).
    Bitmap picture(60, 20);
    EllipseZeichnen(picture.Canvas(), -40000, 10.5L, 40000, 11.5L);
    EXPECT_EQ(picture.Canvas().Pixel(30, 10), clBlack);
    EXPECT_EQ(picture.Canvas().Pixel(30, 13), clWhite);
}

struct End {
    double x, y;
};

TEST_F(Primitives, ClippedLineRunsFromItsPointToTheBorders) {
    // With slope 1 the line meets the top, y = 5, at x = 5. With slope 0.1 it would get there only
    // at x = 50, so it ends at the side, at (10, 1). The ends are compared by index, so their
    // order counts: where there are two, the upper one comes first.
    const struct {
        const char* name;
        double slope, intercept, px, py;
        End start;
        std::vector<End> ends;
    } cases[] = {
        {"rising through top and bottom", 1, 0, 0, 0, {0, 0}, {{5, 5}, {-5, -5}}},
        {"falling through top and bottom", -1, 0, 0, 0, {0, 0}, {{-5, 5}, {5, -5}}},
        {"flat rising: through the sides", 0.1, 0, 0, 0, {0, 0}, {{10, 1}, {-10, -1}}},
        {"flat falling: through the sides", -0.1, 0, 0, 0, {0, 0}, {{-10, 1}, {10, -1}}},
        {"through a corner: one segment", 0.5, 0, 0, 0, {0, 0}, {{10, 5}, {-10, -5}}},
        {"horizontal: right edge to left edge at PY", 0, 3, 1, 2, {10, 2}, {{-10, 2}}},
        {"outside the view", 1, 100, 0, 100, {0, 100}, {{-10, 90}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClippedLinePlan plan = PlanClippedLine(c.slope, c.intercept, c.px, c.py);
        EXPECT_DOUBLE_EQ(static_cast<double>(plan.start.x), c.start.x);
        EXPECT_DOUBLE_EQ(static_cast<double>(plan.start.y), c.start.y);
        // Must stop the test on a mismatch, since the loop below indexes the plan by the expected
        // count.
        ASSERT_EQ(plan.ends.size(), c.ends.size());
        for (std::size_t i = 0; i < c.ends.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(plan.ends[i].x), c.ends[i].x, 1e-12);
            EXPECT_NEAR(static_cast<double>(plan.ends[i].y), c.ends[i].y, 1e-12);
        }
    }
}

TEST_F(Primitives, ClippedLineDrawsInPlotPixels) {
    Bitmap picture(210, 110);
    DrawClippedLine(picture.Canvas(), clRed, 0, 1, 1, 0, 0, 0);
    // The world points (0, 0) and (2, 2) lie at plot pixels (100, 55) and (120, 35).
    EXPECT_EQ(picture.Canvas().Pixel(100, 55), clRed);
    EXPECT_EQ(picture.Canvas().Pixel(120, 35), clRed);
    // The mirror image of (120, 35) about the origin's column: it would be red if the slope had
    // the wrong sign.
    EXPECT_EQ(picture.Canvas().Pixel(80, 35), clWhite);
    EXPECT_EQ(picture.Canvas().Pen.Color, clRed);
}

TEST_F(Primitives, ClippedLineWithoutAScaleDrawsNothingButSetsThePen) {
    Bitmap picture(210, 110);
    ViewScaleX = 0;
    DrawClippedLine(picture.Canvas(), clBlue, 2, 2, 1, 0, 0, 0);
    EXPECT_EQ(picture.Canvas().Pen.Color, clBlue);
    EXPECT_EQ(picture.Canvas().Pen.Style, PenStyle::Dot);
    EXPECT_EQ(picture.Canvas().Pen.Width, 2);
    EXPECT_EQ(picture.Canvas().Pixel(100, 55), clWhite);

    // The scale is valid again, so the slope is the only reason left for an empty picture.
    ViewScaleX = 0.1;   // a slope that is no number draws nothing either
    DrawClippedLine(picture.Canvas(), clBlue, 0, 1, kNaN, 0, 0, 0);
    EXPECT_EQ(picture.Canvas().Pixel(100, 55), clWhite);
}

}  // namespace
}  // namespace kv
