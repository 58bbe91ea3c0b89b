#include <gtest/gtest.h>

#include "PainterTestState.h"
#include "graph2d/painters/CoordinateSystem.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Screen.h"

namespace kv {
namespace {

// A view of -10..10 by -5..5 on a plot of 200 x 100 pixels: ten pixels a
// unit, x ticks every 20 pixels from 45, y ticks every 10 pixels from 1.
class CoordinateSystemTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        previousScreen_ = SetScreenOverride(ScreenMetrics{1280, 1024, 32, 96});
        ViewXMin = -10, ViewXMax = 10, ViewYMin = -5, ViewYMax = 5;
        ViewXRange = 20, ViewYRange = 10;
        PlotWidth = 200, PlotHeight = 100;
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = 100, ViewOriginY = 51;
        GraphShowScale = 1;
        picture_.SetSize(300, 160);
        Clear();
    }
    void TearDown() override {
        SetScreenOverride(previousScreen_);
        PainterStateTest::TearDown();
    }
    void Clear() {
        Canvas& canvas = picture_.Canvas();
        canvas.Brush.SetColor(clWhite);
        canvas.FillRect(0, 0, picture_.Width(), picture_.Height());
    }
    int Draw() { return DrawCoordinateSystem(picture_.Canvas(), context_, -1); }
    TColor At(int x, int y) { return picture_.Canvas().Pixel(x, y); }

    Bitmap picture_;
    CoordinateSystemContext context_;
    std::optional<ScreenMetrics> previousScreen_;
};

TEST_F(CoordinateSystemTest, FrameLayoutGridAndScaleMarks) {
    GraphShowGrid = 1;
    EXPECT_EQ(Draw(), -1);   // the bottom pixel belongs to the equal-unit layout
    EXPECT_EQ(At(65, 20), clSilver);    // x grid line of tick 1
    EXPECT_EQ(At(50, 11), clSilver);    // y grid line of tick 1
    EXPECT_EQ(At(65, 45), clRed);       // scale mark on the x axis (row 51 +- 10)
    EXPECT_EQ(At(140, 11), clRed);      // scale mark on the y axis (x 145 +- 10)
    EXPECT_EQ(At(65, 3), clWhite);      // grid lines start at row 5
    EXPECT_EQ(At(55, 20), clWhite);
}

TEST_F(CoordinateSystemTest, WithoutGridTheFirstAndLastTicksFrameThePlot) {
    EXPECT_EQ(Draw(), -1);
    EXPECT_EQ(At(45, 3), clSilver);     // frame lines run from row 1
    EXPECT_EQ(At(245, 80), clSilver);
    EXPECT_EQ(At(100, 1), clSilver);
    EXPECT_EQ(At(100, 101), clSilver);
    EXPECT_EQ(At(65, 20), clWhite);     // no grid inside
    EXPECT_EQ(At(50, 11), clWhite);
}

TEST_F(CoordinateSystemTest, EqualUnitLayoutEndsAtTheLastYTick) {
    LinearScaling = 1;
    GraphShowGrid = 1;
    // 14 y steps on a 1280 x 1024 screen, 5 pixels each: the last tick lies at row 71.
    EXPECT_EQ(Draw(), 71);
    EXPECT_EQ(At(55, 30), clSilver);    // x ticks every 10 pixels, grid from row 1 to the bottom tick
    EXPECT_EQ(At(55, 75), clWhite);
    EXPECT_EQ(At(50, 71), clSilver);
    EXPECT_EQ(At(50, 76), clWhite);

    TopicLayout = 1;
    Clear();
    EXPECT_EQ(Draw(), 66);
}

TEST(EqualUnitSteps, DependOnTheScreen) {
    struct Case { int w, h, steps; };
    static constexpr Case kCases[] = {{800, 800, 12}, {1024, 768, 13},  {1152, 864, 13}, {1280, 720, 9},
                                      {1280, 768, 10}, {1280, 960, 13}, {1280, 1024, 14}, {1360, 768, 9},
                                      {1600, 900, 9},  {1600, 1024, 11}, {1600, 1200, 13}, {1920, 1080, 12}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.w * 10000 + c.h);
        EXPECT_EQ(EqualUnitYSteps(c.w, c.h), c.steps);
    }
}

TEST_F(CoordinateSystemTest, LargeNumbersDrawTheRedAxesOncePerPaint) {
    LinearScaling = 1;
    LargeNumbersMode = 1;
    SetScreenOverride(ScreenMetrics{800, 800, 32, 96});   // 12 y steps
    ViewYMin = -1, ViewYMax = 1, ViewYRange = 2, ViewScaleY = 0.02;
    context_.PaintBoxWidth = 280;
    // Ticks 0..10 run from 1.0 down to 0.0, 5 pixels apart; tick 11 (-0.1)
    // is left out and the red axes are drawn 35 pixels below the tick of 0.0.
    EXPECT_EQ(Draw(), 51);
    EXPECT_TRUE(context_.SpecialAxesDrawn);
    EXPECT_EQ(At(12, 30), clRed);
    EXPECT_EQ(At(150, 86), clRed);
    EXPECT_EQ(At(150, 90), clWhite);

    Clear();
    Draw();
    EXPECT_EQ(At(12, 30), clWhite);
}

TEST_F(CoordinateSystemTest, AZeroScaleSkipsTheBlockQuietly) {
    ViewScaleX = 0;
    GraphShowGrid = 1;
    Draw();
    EXPECT_EQ(At(50, 11), clWhite);   // the y loop shares the block of the failing x loop
    EXPECT_EQ(At(65, 20), clWhite);
}

}  // namespace
}  // namespace kv
