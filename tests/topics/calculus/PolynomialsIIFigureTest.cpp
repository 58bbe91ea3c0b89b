// The figure of "Polynomials II" drawn on a small bitmap: the panel's boxes
// decide the point labels, and the curve takes pen 0 of its style record.
#include <gtest/gtest.h>

#include <QString>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/calculus/PolynomialsIIFigure.h"
#include "topics/calculus/PolynomialsIIPanel.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 110;

class PolynomialsIIFigure : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles[kRecord];
        GraphStyles[kRecord].Colors[0] = clBlue;
        GraphStyles[kRecord].Styles[0] = 0;
        GraphStyles[kRecord].Bold[0] = 0;
        // 400 x 300 pixels for x in -10..10 and y in -7.5..7.5.
        ViewXMin = -10;
        ViewXMax = 10;
        ViewYMin = -7.5;
        ViewYMax = ViewYTop = 7.5;
        ViewScaleX = ViewScaleY = 0.05;
        ViewOriginX = 200;
        ViewOriginY = 150;
        PlotWidth = 400;
        GraphTopOffset = 0;
        GraphShowText = 1;
        // The line y = x / 2 + 1 through two points.
        PointCount = 2;
        PointX[1] = -4;
        PointY[1] = -1;
        PointX[2] = 6;
        PointY[2] = 4;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        PointCount = 0;
        PainterStateTest::TearDown();
    }

    void Clear() {
        bitmap_.Canvas().Brush.SetColor(clWhite);
        bitmap_.Canvas().FillRect(0, 0, bitmap_.Width(), bitmap_.Height());
    }
    bool BlackIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (bitmap_.Canvas().Pixel(x, y) == clBlack) return true;
        return false;
    }
    // Blue pixels in the column of world x.
    int CurvePixelsAt(double x) {
        int count = 0;
        const int column = WorldToPlotX(x);
        for (int y = 0; y < bitmap_.Height(); ++y)
            if (bitmap_.Canvas().Pixel(column, y) == clBlue) ++count;
        return count;
    }

    Bitmap bitmap_{400, 300};
    TopicGraphStyle saved_{};
};

TEST_F(PolynomialsIIFigure, TheBoxesDecideWhatTheLabelsShow) {
    const struct {
        const char* what;
        PolynomialsIIOptions options;
        bool names, coordinates;
    } cases[] = {
        {"as the panel starts", CurrentPolynomialsIIOptions(), true, false},
        {"points and coordinates", {true, true}, true, true},
        {"no points", {false, false}, false, false},
        {"coordinates without points", {false, true}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        PaintPolynomialsII(bitmap_.Canvas(), c.options);
        // P2 stands beside its point, P1 15 pixels higher.
        const int x2 = WorldToPlotX(6) + 10, y2 = WorldToPlotY(4);
        EXPECT_EQ(BlackIn(x2, y2, x2 + 14, y2 + 12), c.names);
        EXPECT_EQ(BlackIn(x2 + 30, y2, x2 + 120, y2 + 12), c.coordinates);
        const int x1 = WorldToPlotX(-4) + 10, y1 = WorldToPlotY(-1) - 15;
        EXPECT_EQ(BlackIn(x1, y1, x1 + 14, y1 + 12), c.names);
        EXPECT_EQ(BlackIn(x1 + 30, y1, x1 + 120, y1 + 12), c.coordinates);
        // The equation and the two coordinate rows do not depend on the boxes.
        EXPECT_TRUE(BlackIn(20, 20, 120, 32));
        EXPECT_TRUE(BlackIn(20, 80, 120, 92));
        EXPECT_FALSE(BlackIn(20, 100, 120, 112));
    }
}

TEST_F(PolynomialsIIFigure, TheCurveTakesTheColourAndWidthOfItsPen) {
    PaintPolynomialsII(bitmap_.Canvas(), {});
    EXPECT_EQ(bitmap_.Canvas().Pixel(WorldToPlotX(-2), WorldToPlotY(0)), clBlue);
    EXPECT_EQ(CurvePixelsAt(-2), 1);   // a slope below 1 covers one pixel per column
    EXPECT_EQ(PlotStep, 3);

    GraphStyles[kRecord].Bold[0] = 1;
    Clear();
    PaintPolynomialsII(bitmap_.Canvas(), {});
    EXPECT_GE(CurvePixelsAt(-2), 2);
    // The figure ends with the black pen.
    EXPECT_EQ(bitmap_.Canvas().Pen.Color, clBlack);
    EXPECT_EQ(bitmap_.Canvas().Pen.Width, 1);
}

}  // namespace
}  // namespace kv
