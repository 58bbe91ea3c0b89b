// The bar graph of a discrete distribution and the two graphs of the
// hypothesis test, painted from their snapshot on a bitmap and probed pixel
// by pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaState.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/stochastics/DistributionBars.h"

namespace kv {
namespace {

constexpr TColor kFill = 0x60A0E0;
constexpr TColor kOutside = 0x2020C0;
constexpr TColor kContour = 0x00A000;
constexpr int kAxisPixel = 400;   // round(ViewOriginY) + GraphTopOffset

class DistributionPainter : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetPainterState();   // what earlier tests left, the Esc key too
        ViewScaleX = 0.05;    // 20 pixels a unit
        ViewScaleY = 0.005;   // 200 pixels a unit
        ViewOriginX = 100;
        ViewOriginY = 396;
        GraphTopOffset = 4;
        ViewXMin = -5;
        ViewYTop = 1.98;
        PlotWidth = 500;
        for (Bitmap* b : {&curves, &heading}) {
            b->SetSize(600, 500);
            b->Canvas().Brush.SetColor(clWhite);
            b->Canvas().FillRect(0, 0, 600, 500);
        }
        graph.Kind = DistributionGraphKind::Bars;
        graph.Bars = true;
        graph.Fill = kFill;
        graph.OutsideFill = kOutside;
        graph.ContourColour = kContour;
    }
    void TearDown() override { test::ResetPainterState(); }

    static int Px(double x) { return static_cast<int>(std::lround(x * 20 + 100)); }
    // The height in pixels of the run of fill colour above the bar's bottom
    // outline (the row above the axis row) in column x.
    int BarHeight(double x, TColor colour = kFill) {
        int h = 0;
        for (int y = kAxisPixel - 2; y > 0 && curves.Canvas().Pixel(Px(x), y) == colour; --y) ++h;
        return h;
    }
    // Whether any pixel that is neither white nor a fill colour lies in the box.
    bool Inked(int x1, int y1, int x2, int y2) {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) {
                const TColor c = curves.Canvas().Pixel(x, y);
                if (c != clWhite && c != kFill && c != kOutside) return true;
            }
        return false;
    }
    void Paint() { PaintDistributionGraph(curves.Canvas(), heading.Canvas(), graph); }

    Bitmap curves, heading;
    DistributionGraph graph;
};

TEST_F(DistributionPainter, BarHeightsFollowTheValues) {
    graph.Values = {QStringLiteral("0.1"), QStringLiteral("0.35"), QStringLiteral("0.8"), QStringLiteral("0")};
    Paint();
    // 200 pixels a unit; the outline rows at the top and bottom are black.
    const double heights[] = {0.1, 0.35, 0.8};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(BarHeight(k), heights[k] * 200 - 2, 1) << "bar " << k;
    EXPECT_EQ(BarHeight(3), 0);
    // Every bar is one unit wide and centred on its value.
    EXPECT_EQ(curves.Canvas().Pixel(Px(1.4), kAxisPixel - 20), kFill);
    EXPECT_EQ(curves.Canvas().Pixel(Px(1.6), kAxisPixel - 20), kFill);   // bar 2 is higher
    EXPECT_EQ(curves.Canvas().Pixel(Px(-0.4), kAxisPixel - 10), kFill);
    EXPECT_EQ(curves.Canvas().Pixel(Px(-0.6), kAxisPixel - 10), clWhite);
}

TEST_F(DistributionPainter, BarZeroStartsAtTheShift) {
    graph.Values = {QStringLiteral("0.5"), QStringLiteral("0.5")};
    graph.Shift = -1.5;
    Paint();
    EXPECT_EQ(curves.Canvas().Pixel(Px(-1.4), kAxisPixel - 10), kFill);
    EXPECT_EQ(curves.Canvas().Pixel(Px(-1.6), kAxisPixel - 10), clWhite);
}

TEST_F(DistributionPainter, TextLabelsValuesButNotZeroTails) {
    test::ScopedDecimalSeparator point(u'.');
    graph.Text = true;
    graph.Values = {QStringLiteral("0.4"), QStringLiteral("0.00001"), QStringLiteral("0.6")};
    Paint();
    // The label stands 15 pixels above the top of its bar; a value that reads
    // 0.0000 gets none, but every value gets its tick and number under the axis.
    EXPECT_TRUE(Inked(Px(0) - 20, kAxisPixel - 80 - 16, Px(0) + 20, kAxisPixel - 80 - 2));
    EXPECT_FALSE(Inked(Px(1) - 8, kAxisPixel - 30, Px(1) + 8, kAxisPixel - 3));
    EXPECT_TRUE(Inked(Px(2) - 20, kAxisPixel - 120 - 16, Px(2) + 20, kAxisPixel - 120 - 2));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(curves.Canvas().Pixel(Px(k), kAxisPixel + 5), clBlack) << "tick " << k;
        EXPECT_TRUE(Inked(Px(k), kAxisPixel + 15, Px(k) + 10, kAxisPixel + 30)) << "number " << k;
    }
}

TEST_F(DistributionPainter, ContourAloneJoinsTheTops) {
    graph.Bars = false;
    graph.Contour = true;
    graph.Values = {QStringLiteral("0.2"), QStringLiteral("0.6"), QStringLiteral("0.2")};
    Paint();
    EXPECT_EQ(BarHeight(1), 0);
    // Half way between the tops of 0 and 1 the contour pen passes.
    EXPECT_EQ(curves.Canvas().Pixel(Px(0.5), kAxisPixel - 80), kContour);
    // A circle filled with the fill colour marks every top (the contour
    // passes through its centre).
    for (int k = 0; k < 3; ++k) {
        const int top = kAxisPixel - (k == 1 ? 120 : 40);
        int filled = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) filled += curves.Canvas().Pixel(Px(k) + dx, top + dy) == kFill;
        EXPECT_GE(filled, 6) << "mark " << k;
    }
}

TEST_F(DistributionPainter, AValueThatIsNoNumberEndsTheGraph) {
    graph.Values = {QStringLiteral("0.5"), QStringLiteral("x"), QStringLiteral("0.5")};
    Paint();
    EXPECT_GT(BarHeight(0), 90);
    EXPECT_EQ(BarHeight(2), 0);
}

TEST_F(DistributionPainter, HypothesisBarsOutsideTheAcceptanceRangeTakeTheSecondColour) {
    graph.Hypothesis = true;
    graph.Side = HypothesisSide::Both;
    graph.RangeLow = 2;
    graph.RangeHigh = 8;
    graph.Values.clear();
    for (int k = 0; k <= 10; ++k) graph.Values << QStringLiteral("0.3");
    Paint();
    for (int k = 0; k <= 10; ++k) {
        const bool outside = k < 2 || k > 8;
        EXPECT_GT(BarHeight(k, outside ? kOutside : kFill), 50) << k;
    }
    // One-sided tests colour one side only.
    graph.Side = HypothesisSide::Left;
    Paint();
    EXPECT_GT(BarHeight(1, kOutside), 50);
    EXPECT_GT(BarHeight(10, kFill), 50);
    graph.Side = HypothesisSide::Right;
    Paint();
    EXPECT_GT(BarHeight(1, kFill), 50);
    EXPECT_GT(BarHeight(9, kOutside), 50);
}

TEST_F(DistributionPainter, SecondKindErrorIsTheMassOfTheAcceptanceRange) {
    graph.SampleSize = 10;
    graph.From = 2;
    graph.To = 8;
    struct {
        HypothesisSide side;
        double x;
        double percent;
    } cases[] = {
        {HypothesisSide::Both, 0.5, 100.0 * (1024 - 1 - 10 - 10 - 1) / 1024},   // k = 2 .. 8
        {HypothesisSide::Left, 0.5, 100.0 * (1024 - 1 - 10) / 1024},          // k >= 2
        {HypothesisSide::Right, 0.5, 100.0 * (1024 - 1 - 10) / 1024},         // k <= 8
        {HypothesisSide::Both, 0, 0},
        {HypothesisSide::Left, 1, 100},
        {HypothesisSide::Right, 1, 0},
        {HypothesisSide::Both, 0.1, 100 * (1 - std::pow(0.9, 10) - 10 * 0.1 * std::pow(0.9, 9) - 10 * std::pow(0.1, 9) * 0.9 - std::pow(0.1, 10))},
    };
    for (const auto& c : cases) {
        graph.Side = c.side;
        EXPECT_NEAR(static_cast<double>(SecondKindError(graph, c.x)), c.percent, 1e-9) << c.x;
    }
}

TEST_F(DistributionPainter, OperatingCharacteristicFillsTheAreaBelowTheCurve) {
    graph.Kind = DistributionGraphKind::OperatingCharacteristic;
    graph.SampleSize = 10;
    graph.Side = HypothesisSide::Both;
    graph.From = 2;
    graph.To = 8;
    graph.P0 = 0.5;
    // x from 0 to 1 over 500 columns; y from -100 to 100 over 400 rows.
    ViewXMin = 0;
    ViewScaleX = 0.002;
    ViewOriginX = 0;
    ViewScaleY = 0.5;
    ViewYTop = 100;
    ViewOriginY = 196;
    Paint();
    const auto row = [](double beta) { return static_cast<int>(std::lround((100 - beta) / 0.5 + 4)); };
    // In the middle the curve is high and the column below it is filled;
    // near x = 0 it is at the axis.
    const double mid = static_cast<double>(SecondKindError(graph, 0.3));
    int filled = 0;
    for (int y = row(mid) + 3; y < 200; ++y) filled += curves.Canvas().Pixel(150, y) != clWhite;
    EXPECT_GT(filled, (200 - row(mid) - 3) * 9 / 10);
    EXPECT_EQ(curves.Canvas().Pixel(2, 150), clWhite);
    // The heading stands on the other canvas.
    bool red = false;
    for (int x = 18; x < 200 && !red; ++x)
        for (int y = 0; y < 20 && !red; ++y) red = heading.Canvas().Pixel(x, y) == clRed;
    EXPECT_TRUE(red);
}

TEST_F(DistributionPainter, HypothesisWithTheDensityChosenDrawsNothing) {
    graph.Kind = DistributionGraphKind::Nothing;
    graph.Values = {QStringLiteral("0.5")};
    Paint();
    EXPECT_FALSE(Inked(0, 0, 599, 499));
    EXPECT_EQ(BarHeight(0), 0);
}

}  // namespace
}  // namespace kv
