// The figure of the affine-map windows in the graph window: the painter on a
// bitmap for a square and its image and for a triangle taken through two
// steps, in each drawing (outlines, filled, with contours), probed by pixel
// at points of the edges, the insides and the auxiliary lines.
#include <gtest/gtest.h>

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/geometry/AffineMapFigure.h"
#include "topics/geometry/AffineMapState.h"

namespace kv {
namespace {

// Seven pens of distinct colours (slots 0..6), thin and solid, and fills
// that no pen shares.
constexpr TColor kPens[7] = {0x000001, 0x0000C0, 0x00C000, 0xC00000, 0xC0C000, 0x00C0C0, 0xC000C0};
constexpr TColor kFills[6] = {0x60A0E0, 0xE0A060, 0xA0E060, 0x6060E0, 0xE06060, 0x60E0E0};   // entries 6..11
constexpr TColor kMaroon = 0x000080;
constexpr TColor kRed = 0x0000FF;

struct World {
    double x, y;
};

class AffineFigurePainter : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {ViewScaleX, ViewScaleY, ViewOriginX, ViewOriginY};
        savedTop_ = GraphTopOffset;
        savedLinear_ = LinearScaling;
        savedStyle_ = GraphStyles[kStyleAffineMaps];
        savedFills_ = FillColours;
        ViewScaleX = ViewScaleY = 0.05;   // 20 pixels a unit
        ViewOriginX = 100;
        ViewOriginY = 400;
        LinearScaling = 1;                // the painter then sets the top offset 5
        TopicGraphStyle& style = GraphStyles[kStyleAffineMaps];
        for (std::size_t k = 0; k < 7; ++k) {
            style.Colors[k] = kPens[k];
            style.Styles[k] = 0;
            style.Bold[k] = 0;
        }
        for (std::size_t k = 0; k < 6; ++k) FillColours[6 + k] = kFills[k];
        bitmap.SetSize(500, 500);
        Clear();
    }
    void TearDown() override {
        ViewScaleX = saved_[0];
        ViewScaleY = saved_[1];
        ViewOriginX = saved_[2];
        ViewOriginY = saved_[3];
        GraphTopOffset = savedTop_;
        LinearScaling = savedLinear_;
        GraphStyles[kStyleAffineMaps] = savedStyle_;
        FillColours = savedFills_;
    }
    void Clear() {
        bitmap.Canvas().Brush.SetColor(clWhite);
        bitmap.Canvas().Brush.SetStyle(BrushStyle::Solid);
        bitmap.Canvas().FillRect(0, 0, 500, 500);
    }
    // The square (0,0), (4,0), (4,4), (0,4) and its image under
    // x' = x + 6, y' = y / 2 + 1: (6,1), (10,1), (10,3), (6,3).
    static void SquareAndImage() {
        const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 4, 4};
        for (std::size_t k = 0; k < 4; ++k) {
            AffineFigureX[k] = x[k];
            AffineFigureY[k] = y[k];
            AffineImageX[k] = x[k] + 6;
            AffineImageY[k] = y[k] / 2 + 1;
        }
    }
    // The triangle (0,0), (4,0), (0,4), moved by (6, 0) in step 1 and then by
    // (0, 6) in step 2.
    static void TriangleInTwoSteps() {
        const double x[] = {0, 4, 0}, y[] = {0, 0, 4};
        for (std::size_t k = 0; k < 3; ++k) {
            AffineStartFigureX[k] = x[k];
            AffineStartFigureY[k] = y[k];
            AffineStepImageX[0][k] = x[k] + 6;
            AffineStepImageY[0][k] = y[k];
            AffineStepImageX[1][k] = x[k] + 6;
            AffineStepImageY[1][k] = y[k] + 6;
        }
    }
    TColor At(World p, int dx = 0, int dy = 0) const {
        return bitmap.Canvas().Pixel(WorldToPlotX(p.x) + dx, WorldToPlotY(p.y) + dy);
    }
    // Whether the colour is within one pixel of the world point.
    bool Near(World p, TColor colour) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(p, dx, dy) == colour) return true;
        return false;
    }
    int Count(TColor colour) const {
        int n = 0;
        for (int x = 0; x < 500; ++x)
            for (int y = 0; y < 500; ++y)
                if (bitmap.Canvas().Pixel(x, y) == colour) ++n;
        return n;
    }
    // Pixels of the colour in the box right of and below the world point,
    // where the point's label stands.
    int InLabelBox(World p, TColor colour) const {
        int n = 0;
        for (int dx = 0; dx < 16; ++dx)
            for (int dy = 0; dy < 16; ++dy)
                if (At(p, dx, dy) == colour) ++n;
        return n;
    }
    void Paint(const AffineFigureSettings& s) { PaintAffineMapPoints(bitmap.Canvas(), s); }

    mutable Bitmap bitmap;

private:
    std::array<double, 4> saved_{};
    std::uint8_t savedTop_ = 0, savedLinear_ = 0;
    TopicGraphStyle savedStyle_{};
    decltype(FillColours) savedFills_{};
};

TEST_F(AffineFigurePainter, OutlinesOfTheFigureAndItsImageWithTheirLines) {
    SquareAndImage();
    Paint({.SingleMap = true, .Points = 4, .Labels = false, .AuxiliaryLines = true});
    EXPECT_EQ(GraphTopOffset, 5);
    EXPECT_TRUE(Near({2, 0}, kPens[0]));     // the square's lower edge
    EXPECT_TRUE(Near({0, 2}, kPens[0]));     // its closing edge D-A
    EXPECT_TRUE(Near({8, 1}, kPens[2]));     // the image's lower edge
    EXPECT_TRUE(Near({6, 2}, kPens[2]));     // its closing edge D'-A'
    EXPECT_TRUE(Near({3, 0.5}, kPens[1]));   // A' to A, through (3, 0.5)
    EXPECT_TRUE(Near({7, 3.5}, kPens[1]));   // C' (10,3) to C (4,4)
    // No vertex circles and no labels: the image's corner C' has white above it.
    EXPECT_EQ(At({10, 3}, 0, -3), clWhite);
    EXPECT_EQ(Count(kRed), 0);
    EXPECT_EQ(Count(kFills[0]), 0);
    Clear();
    Paint({.SingleMap = true, .Points = 4, .Labels = true, .AuxiliaryLines = false});
    EXPECT_EQ(Count(kPens[1]), 0);
    EXPECT_EQ(At({10, 3}, 0, -3), kPens[2]);   // the hollow circle of radius 3 about C'
    EXPECT_EQ(At({4, 4}, 0, -3), kPens[0]);    // and about C
    EXPECT_GT(InLabelBox({10, 3}, kRed), 0);   // "C´" in red
    EXPECT_EQ(InLabelBox({4, 4}, kRed), 0);    // "C" in black
}

TEST_F(AffineFigurePainter, FilledFigureAndImageWithAndWithoutContours) {
    SquareAndImage();
    Paint({.SingleMap = true, .Points = 4, .Fill = true, .Contours = false, .Labels = false});
    EXPECT_EQ(At({1, 3}), kFills[0]);   // inside the square, FillColours 6
    EXPECT_EQ(At({9, 2}), kFills[1]);   // inside the image, FillColours 7
    EXPECT_TRUE(Near({3, 0.5}, kPens[1]));
    Clear();
    Paint({.SingleMap = true, .Points = 4, .Fill = true, .Contours = true, .Labels = false});
    EXPECT_EQ(At({9, 2}), kFills[1]);
    // The image's outline solid black, the figure's dashed black.
    for (const World p : {World{8, 1}, World{10, 2}, World{7, 3}}) EXPECT_TRUE(Near(p, clBlack)) << p.x << ", " << p.y;
    int inked = 0, gaps = 0;
    for (int step = 1; step < 78; ++step) {
        const bool black = Near({step * 4.0 / 78, 4}, clBlack);   // the square's upper edge
        inked += black ? 1 : 0;
        gaps += black ? 0 : 1;
    }
    EXPECT_GT(inked, 10);
    EXPECT_GT(gaps, 5);
}

TEST_F(AffineFigurePainter, CompositionStepsInTheirOwnPens) {
    TriangleInTwoSteps();
    Paint({.SingleMap = false, .Points = 3, .Steps = 2, .Labels = false, .AuxiliaryLines = true});
    EXPECT_TRUE(Near({2, 2}, kPens[3]));     // the start figure's edge B-C
    EXPECT_TRUE(Near({8, 2}, kPens[5]));     // after step 1: slot 5
    EXPECT_TRUE(Near({8, 6}, kPens[6]));     // after step 2: slot 6
    EXPECT_TRUE(Near({3, 4}, kPens[4]));     // C1 (6,4) back to C (0,4)
    EXPECT_TRUE(Near({10, 3}, kPens[4]));    // B2 (10,6) back to B1 (10,0)
    Clear();
    // The step shown is 1: nothing of step 2.
    Paint({.SingleMap = false, .Points = 3, .Steps = 1, .Labels = false, .AuxiliaryLines = true});
    EXPECT_TRUE(Near({8, 2}, kPens[5]));
    EXPECT_EQ(Count(kPens[6]), 0);
    EXPECT_FALSE(Near({10, 3}, kPens[4]));
    Clear();
    // No step: nothing at all.
    Paint({.SingleMap = false, .Points = 3, .Steps = 0});
    EXPECT_EQ(Count(clWhite), 500 * 500);
}

TEST_F(AffineFigurePainter, FilledCompositionStepsAndTheirLabels) {
    TriangleInTwoSteps();
    Paint({.SingleMap = false, .Points = 3, .Steps = 2, .Fill = true, .Contours = false, .Labels = true,
           .AuxiliaryLines = false});
    EXPECT_EQ(At({1, 1}), kFills[2]);   // start figure, FillColours 8
    EXPECT_EQ(At({7, 1}), kFills[3]);   // step 1, FillColours 9
    EXPECT_EQ(At({7, 7}), kFills[4]);   // step 2, FillColours 10
    EXPECT_TRUE(Near({8, 2}, kMaroon));   // step 1's outline
    EXPECT_TRUE(Near({8, 6}, clBlack));   // step 2's outline
    EXPECT_EQ(Count(kPens[4]), 0);
    // "B1" and "B2" in red at the images, "B" in black at the start figure.
    EXPECT_GT(InLabelBox({10, 0}, kRed), 0);
    EXPECT_GT(InLabelBox({10, 6}, kRed), 0);
    EXPECT_EQ(InLabelBox({4, 0}, kRed), 0);
}

TEST_F(AffineFigurePainter, OnePointDrawsItsCircleAndLabelsAndNoEdge) {
    AffineFigureX[0] = 2;
    AffineFigureY[0] = 2;
    AffineImageX[0] = 8;
    AffineImageY[0] = 2;
    Paint({.SingleMap = true, .Points = 1, .Labels = true, .AuxiliaryLines = false});
    EXPECT_EQ(At({8, 2}, 0, -3), kPens[2]);
    EXPECT_EQ(At({2, 2}, 0, -3), kPens[0]);
    EXPECT_GT(InLabelBox({8, 2}, kRed), 0);
    EXPECT_FALSE(Near({5, 2}, kPens[0]));
    EXPECT_FALSE(Near({5, 2}, kPens[2]));
}

TEST(AffinePointNames, PrimedAndIndexedLetters) {
    EXPECT_EQ(ImagePointLetter(1), QString::fromUtf8("A\xC2\xB4"));
    EXPECT_EQ(ImagePointLetter(12), QString::fromUtf8("L\xC2\xB4"));
    EXPECT_EQ(IndexedPointName(3, 1), QStringLiteral("C1"));
    EXPECT_EQ(IndexedPointName(12, 10), QStringLiteral("L10"));
}

}  // namespace
}  // namespace kv
