/*
 * Draws the coordinate axes with their arrow heads into a bitmap and reads back pixels, the
 * corners of the last head and the values the call returns through its reference parameters. The
 * fixture sets a view with round numbers, so each expected pixel can be worked out by hand. A test
 * changes a few of the shared globals, calls Draw and probes the picture. The view globals and the
 * screen override outlive a test, so SetUp and TearDown both put state back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../GraphTestState.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/AxisArrows.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Screen.h"

namespace kv {
namespace {

class AxisArrows : public test::GraphStateTest {
protected:
    // View -10..10 by -4..6 on a plot of 200 x 100, 0.1 units per pixel: the
    // world origin at plot pixel (100, 61), the y axis at x 145 of the box.
    void SetUp() override {
        GraphStateTest::SetUp();
        previous_ = SetScreenOverride(ScreenMetrics{1024, 768, 32, 96});   // no origin correction
        ViewXMin = -10;
        ViewXMax = 10;
        ViewYMin = -4;
        ViewYMax = 6;
        ViewXRange = 20;
        ViewYRange = 10;
        ViewScaleX = ViewScaleY = 0.1;
        PlotWidth = 200;
        PlotHeight = 100;
        // Derived from the view: 10 / 0.1 = 100 columns lie left of the y axis, and 6 / 0.1 + 1 =
        // 61 gives the row of the x axis. Change the range or the scale and these two must follow.
        ViewOriginX = 100;
        ViewOriginY = 61;
        GraphAxisColor = clRed;
        GraphShowAxes = GraphShowAxisLabels = 1;
        GraphXAxisText = QStringLiteral("X");
        GraphYAxisText = QStringLiteral("Y");
    }
    void TearDown() override {
        SetScreenOverride(previous_);
        GraphStateTest::TearDown();
    }
    // Painting everything white first lets one test draw twice: without it, lines of the first
    // call would still be found after the second.
    void Draw() {
        picture_.Canvas().Brush.SetColor(clWhite);
        picture_.Canvas().FillRect(0, 0, picture_.Width(), picture_.Height());
        DrawAxisArrows(picture_.Canvas(), 0, measure_.Canvas(), PlotHeight, 1, axisShift_, tickCounter_, midAxisY_);
    }
    TColor Pixel(int x, int y) { return picture_.Canvas().Pixel(x, y); }

    std::optional<ScreenMetrics> previous_;
    Bitmap picture_{260, 130};
    Bitmap measure_{10, 10};
    // Starts at 9 because the tests expect 0 or 4: either result then proves that the call wrote
    // it.
    std::uint8_t axisShift_ = 9;
    int tickCounter_ = 0;
    long double midAxisY_ = 0;
};

TEST_F(AxisArrows, BothAxesWithHeadsInTheAxisColour) {
    Draw();
    EXPECT_EQ(axisShift_, 0);
    EXPECT_EQ(tickCounter_, -1);
    EXPECT_EQ(Pixel(145, 50), clRed);    // vertical axis
    EXPECT_EQ(Pixel(100, 65), clRed);    // horizontal axis at ViewOriginY + 4
    EXPECT_EQ(Pixel(145, 12), clRed);    // inside the vertical head
    EXPECT_EQ(Pixel(100, 64), clWhite);
    // The horizontal head is the last one drawn.
    EXPECT_EQ(ArrowHeadPoints[0], QPoint(245, 65));
    // The tip is at 45 + 200 = 245, the right end of the plot; the corners lie 15 columns behind
    // it and 4 rows to either side.
    EXPECT_EQ(ArrowHeadPoints[1], QPoint(230, 61));
    EXPECT_EQ(ArrowHeadPoints[2], QPoint(230, 69));
}

TEST_F(AxisArrows, WithAParameterFormEverythingSitsFourPixelsHigher) {
    TopicFormOpen = 1;
    Draw();
    EXPECT_EQ(axisShift_, 4);
    EXPECT_EQ(Pixel(100, 61), clRed);
    EXPECT_EQ(Pixel(100, 65), clWhite);
    EXPECT_EQ(Pixel(145, 2), clRed);
    EXPECT_EQ(ArrowHeadPoints[0], QPoint(245, 61));
}

TEST_F(AxisArrows, ASymmetricRangePutsTheAxisAtHalfThePlotHeight) {
    // Off by 0.0005, so the range counts as symmetric within a tolerance. ViewOriginY alone would
    // put the axis at row 30 + 4 = 34; it is expected at 51 + 4 = 55 instead.
    ViewYMin = -5.0005;
    ViewYMax = 5;
    ViewOriginY = 30;
    Draw();
    EXPECT_DOUBLE_EQ(static_cast<double>(midAxisY_), 51);   // 5 * 10 / 0.1 / 10 + 1
    EXPECT_EQ(Pixel(60, 55), clRed);
    EXPECT_EQ(Pixel(60, 34), clWhite);
}

TEST_F(AxisArrows, NoVerticalAxisNearTheLeftEdgeAndNothingWhenSwitchedOff) {
    ViewOriginX = 30;
    Draw();
    // Column 45 + 30 = 75 is where the vertical axis would stand.
    EXPECT_EQ(Pixel(75, 50), clWhite);
    EXPECT_EQ(Pixel(100, 65), clRed);

    GraphShowAxes = 0;
    Draw();
    EXPECT_EQ(Pixel(100, 65), clWhite);
}

TEST_F(AxisArrows, OtherScreensNudgeTheOrigin) {
    SetScreenOverride(ScreenMetrics{800, 600, 32, 96});
    Draw();
    EXPECT_DOUBLE_EQ(ViewOriginY, 61.03);
    SetScreenOverride(ScreenMetrics{1152, 864, 32, 96});
    // The correction is written back into ViewOriginY, so the second call needs a fresh 61;
    // otherwise it would add its 0.06 to 61.03.
    ViewOriginY = 61;
    Draw();
    EXPECT_DOUBLE_EQ(ViewOriginY, 61.06);
}

TEST_F(AxisArrows, LinearScalingDrawsTheHorizontalAxisOneRowLower) {
    LinearScaling = 1;
    Draw();
    // Only the line moves to row 66; the tip of the head stays at row 65.
    EXPECT_EQ(Pixel(100, 66), clRed);
    EXPECT_EQ(Pixel(100, 65), clWhite);
    EXPECT_EQ(ArrowHeadPoints[0], QPoint(245, 65));
}

}  // namespace
}  // namespace kv
