// The figure of the interactive integration probed on a small layer: the
// area under one function and between two functions is painted inside the
// integration range only, the range lines stand at the bounds, an empty
// range paints nothing, and "Only integration section" draws the curve
// inside the range alone.
#include <gtest/gtest.h>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/calculus/IntegralFigure.h"

namespace kv {
namespace {

constexpr TColor kArea = 0x60E0A0;
constexpr TColor kCurve = 0xFF0000;   // blue

class IntegralPicture : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles[41];
        GraphStyles[41].Colors[0] = GraphStyles[41].Colors[1] = kCurve;
        GraphStyles[41].Bold[0] = GraphStyles[41].Bold[1] = 0;
        layer_.SetSize(400, 300);
        layer_.Canvas().Brush.SetColor(clWhite);
        layer_.Canvas().FillRect(0, 0, 400, 300);
        // 20 pixels a unit; x from -10, the origin at column 200 and row 155.
        ViewScaleX = ViewScaleY = 0.05;
        ViewXMin = -10;
        ViewYTop = 7.5;
        ViewOriginX = 200;
        ViewOriginY = 150;
        GraphTopOffset = 5;
        PlotWidth = 395;
        PlotBottomPixel = 290;
        IntegralGraph = 1;
        IntegralAreaMode = 1;
        GraphShowText = 0;
    }
    void TearDown() override {
        GraphStyles[41] = saved_;
        IntegralGraph = IntegralAreaMode = 0;
        PainterStateTest::TearDown();
    }
    IntegralFigureInput Input(const char* first, const char* second, double from, double to) {
        IntegralFigureInput in;
        in.twoFunctions = second != nullptr;
        in.first = QString::fromLatin1(first);
        in.second = in.twoFunctions ? QString::fromLatin1(second) : in.first;
        in.from = from;
        in.to = to;
        in.step = 1;
        in.area = kArea;
        in.markRange = false;
        in.paintHeight = 300;
        return in;
    }
    // The pixel of world (x, y) in the figure's rows ((ViewYTop - y) / scale + 5).
    TColor At(double x, double y) {
        return layer_.Canvas().Pixel(static_cast<int>(x * 20 + 200), static_cast<int>((7.5 - y) * 20 + 5));
    }
    Bitmap layer_;
    TopicGraphStyle saved_{};
};

TEST_F(IntegralPicture, TheAreaUnderOneFunctionLiesInsideTheRange) {
    PaintIntegralFigure(layer_.Canvas(), Input("2", nullptr, -1, 2));
    EXPECT_EQ(At(0.5, 1), kArea);
    EXPECT_EQ(At(-0.5, 0.3), kArea);
    EXPECT_EQ(At(3, 1), clWhite);
    EXPECT_EQ(At(-2, 1), clWhite);
    EXPECT_EQ(At(5, 2), kCurve);   // the curve outside the range
    EXPECT_EQ(At(0.5, 3), clWhite);
}

TEST_F(IntegralPicture, TheAreaBetweenTwoFunctions) {
    PaintIntegralFigure(layer_.Canvas(), Input("3", "1", -1, 2));
    EXPECT_EQ(At(0.5, 2), kArea);
    EXPECT_EQ(At(0.5, 0.5), clWhite);   // below f2: not part of the area
    EXPECT_EQ(At(0.5, 3.5), clWhite);
    EXPECT_EQ(At(3, 2), clWhite);
}

TEST_F(IntegralPicture, AnEmptyRangePaintsNoAreaButTheCurve) {
    PaintIntegralFigure(layer_.Canvas(), Input("2", nullptr, 2, -1));
    EXPECT_EQ(At(0.5, 1), clWhite);
    EXPECT_EQ(At(0.5, 2), kCurve);
}

TEST_F(IntegralPicture, TheRangeLinesAndTheCurveOnlyInsideTheRange) {
    IntegralFigureInput in = Input("2", nullptr, -1, 2);
    in.markRange = true;
    in.onlyRange = true;
    PaintIntegralFigure(layer_.Canvas(), in);
    EXPECT_EQ(layer_.Canvas().Pixel(180, 60), clBlack);   // x = -1
    EXPECT_EQ(layer_.Canvas().Pixel(240, 60), clBlack);   // x = 2
    EXPECT_EQ(At(5, 2), clWhite);
    EXPECT_EQ(At(0.5, 1), kArea);
}

}  // namespace
}  // namespace kv
