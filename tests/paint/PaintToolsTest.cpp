// The figures of the drawing tools on a small picture: end pixels and caps,
// the eraser and right-button colours, rubber bands that leave no trace, and
// the spray bursts.
#include <gtest/gtest.h>

#include <set>

#include "paint/PaintTools.h"
#include "PaintFixture.h"

namespace kv::test {

using namespace kv::paint;
namespace {

using PaintTools = PaintPictureTest;

void Figure(TPaintTool tool, QPoint from, QPoint to, bool rightButton = false) {
    CurrentTool = tool;
    PreparePictureCanvas(rightButton);
    StartX = from.x();
    StartY = from.y();
    EndX = to.x();
    EndY = to.y();
    Picture->Canvas().Pen.Mode = PenMode::Copy;   // as at mouse up
    DrawShape();
}

TEST_F(PaintTools, AClickDrawsADotWithFreehandAndLine) {
    for (TPaintTool tool : {TPaintTool::Freehand, TPaintTool::Line}) {
        SCOPED_TRACE(static_cast<int>(tool));
        SetUp();
        Figure(tool, {10, 10}, {10, 10});
        EXPECT_EQ(At(10, 10), clBlack);
        EXPECT_EQ(At(11, 10), clWhite);
        EXPECT_EQ(At(10, 11), clWhite);
    }
}

TEST_F(PaintTools, ALineIncludesItsEndPixel) {
    Figure(TPaintTool::Line, {2, 3}, {12, 3});
    for (int x = 2; x <= 12; ++x) EXPECT_EQ(At(x, 3), clBlack) << x;
    EXPECT_EQ(At(13, 3), clWhite);
}

TEST_F(PaintTools, AWidePenEndsInARoundCap) {
    DrawPen.Width = 9;   // cap half-width 4
    Figure(TPaintTool::Freehand, {20, 15}, {20, 15});
    EXPECT_EQ(At(20, 15), clBlack);
    EXPECT_EQ(At(16, 15), clBlack);
    EXPECT_EQ(At(20, 11), clBlack);
    EXPECT_EQ(At(16, 11), clWhite);   // the square's corner stays outside the circle
}

TEST_F(PaintTools, TheEraserIsAtLeastEightWideWithSquareEndsInTheBackgroundColour) {
    Picture->Canvas().Brush.SetColor(clBlack);
    Picture->Canvas().FillRect(0, 0, 40, 30);
    DrawBrush.Color = clRed;
    DrawPen.Width = 1;
    Figure(TPaintTool::Eraser, {20, 15}, {20, 15});
    // The cap runs from (16, 11) to (24, 19), right and bottom edges excluded.
    EXPECT_EQ(At(16, 11), clRed);
    EXPECT_EQ(At(23, 18), clRed);
    EXPECT_EQ(At(24, 15), clBlack);
    EXPECT_EQ(At(15, 15), clBlack);
    EXPECT_EQ(Picture->Canvas().Pen.Width, 8);
    EXPECT_EQ(DrawPen.Width, 1);   // the shared pen is left alone
}

TEST_F(PaintTools, TheRightButtonDrawsFreehandInTheBackgroundColour) {
    DrawBrush.Color = clLime;
    DrawPen.Color = clBlue;
    Figure(TPaintTool::Freehand, {3, 3}, {8, 3}, true);
    EXPECT_EQ(At(5, 3), clLime);
    Figure(TPaintTool::Freehand, {3, 6}, {8, 6}, false);
    EXPECT_EQ(At(5, 6), clBlue);
}

TEST_F(PaintTools, RubberBandsDrawnTwiceLeaveThePictureAsItWas) {
    PaintMarks();
    const QImage before = Snapshot();
    for (TPaintTool tool : {TPaintTool::Line, TPaintTool::Circle, TPaintTool::Rectangle, TPaintTool::RoundRect,
                            TPaintTool::Select}) {
        for (int width : {1, 5}) {
            SCOPED_TRACE(testing::Message() << "tool " << static_cast<int>(tool) << " width " << width);
            DrawPen.Width = width;
            CurrentTool = tool;
            PreparePictureCanvas(false);
            StartX = 4;
            StartY = 4;
            EndX = 27;
            EndY = 19;
            DrawShape();
            EXPECT_NE(Snapshot(), before);
            DrawShape();
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

TEST_F(PaintTools, FiguresOfZeroSizeDrawNothing) {
    const QImage before = Snapshot();
    for (TPaintTool tool : {TPaintTool::Circle, TPaintTool::Rectangle, TPaintTool::RoundRect}) {
        SCOPED_TRACE(static_cast<int>(tool));
        Figure(tool, {10, 10}, {10, 10});
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(PaintTools, ShapesAreOutlinesInThePenColour) {
    DrawPen.Color = clNavy;
    Figure(TPaintTool::Rectangle, {2, 2}, {12, 8});
    EXPECT_EQ(At(2, 2), clNavy);
    EXPECT_EQ(At(11, 7), clNavy);
    EXPECT_EQ(At(12, 8), clWhite);   // right and bottom edges excluded
    EXPECT_EQ(At(6, 5), clWhite);    // a clear brush: not filled
    // A rounded rectangle 40 x 20 has corner ellipses 10 x 5: its corner stays
    // white, the straight edges are drawn.
    SetUp();
    Figure(TPaintTool::RoundRect, {0, 5}, {40, 25});
    EXPECT_EQ(At(0, 5), clWhite);
    EXPECT_EQ(At(20, 5), clBlack);
    EXPECT_EQ(At(0, 15), clBlack);
    EXPECT_EQ(At(20, 15), clWhite);
}

TEST_F(PaintTools, TheSelectToolFramesWithADottedBlackPen) {
    DrawPen = CanvasPen{clRed, PenStyle::Solid, 7, PenMode::Copy};
    CurrentTool = TPaintTool::Select;
    PreparePictureCanvas(false);
    const Canvas& c = Picture->Canvas();
    EXPECT_EQ(c.Pen.Style, PenStyle::Dot);
    EXPECT_EQ(c.Pen.Color, clBlack);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Pen.Mode, PenMode::NotXor);
    EXPECT_EQ(c.Brush.Style(), BrushStyle::Clear);
}

TEST(PaintSpray, DrawsTenDotsPerPenWidthAroundThePoint) {
    // r1 then r2 for each dot: the first pair gives the y offset, then the x offset.
    std::vector<int> values{0, 19, 7, 3};
    std::size_t next = 0;
    std::vector<int> ranges;
    const auto scripted = [&](int range) {
        ranges.push_back(range);
        return values[next++ % values.size()];
    };
    const std::vector<QPoint> dots = SprayDots(100, 50, 2, scripted);
    ASSERT_EQ(dots.size(), 20u);
    EXPECT_EQ(dots[0], QPoint(100 + 19 - 10, 50 + 0 - 10));
    EXPECT_EQ(dots[1], QPoint(100 + 3 - 10, 50 + 7 - 10));
    EXPECT_EQ(std::set<int>(ranges.begin(), ranges.end()), std::set<int>{20});
}

TEST_F(PaintTools, ASprayBurstStaysInsideItsSquare) {
    DrawPen.Width = 3;
    DrawPen.Color = clRed;
    Figure(TPaintTool::Spray, {20, 15}, {20, 15});
    int red = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (At(x, y) != clRed) continue;
            ++red;
            EXPECT_TRUE(x >= 5 && x < 35 && y >= 0 && y < 30) << x << "," << y;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_LE(red, 30);
}

}  // namespace
}  // namespace kv::test
