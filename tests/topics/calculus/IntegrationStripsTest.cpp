// The strips of the integration methods drawn on a small bitmap: rectangles
// as high as their left end, trapezoids, Simpson's parabolas with their node
// lines, the limit lines of "Analysing function", and the text block of the
// topic's graph mode.
#include <gtest/gtest.h>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "support/RecordValues.h"
#include "topics/calculus/IntegrationStrips.h"

namespace kv {
namespace {

constexpr TColor kFill = clYellow;

class IntegrationStrips : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        savedFill_ = FillColours[35];
        FillColours[35] = kFill;
        // 1 pixel = 0.01 both ways; x = 0 at column 100, y = 0 at row 250.
        ViewScaleX = ViewScaleY = 0.01;
        ViewOriginX = 100;
        ViewOriginY = 250;
        ViewXMin = -1;
        ViewYMax = ViewYTop = 2.5;
        GraphTopOffset = 0;
        GraphFunctionTerm = QStringLiteral("X^2");
        bitmap_.Canvas().Brush.SetColor(clWhite);
        bitmap_.Canvas().FillRect(0, 0, bitmap_.Width(), bitmap_.Height());
    }
    void TearDown() override {
        FillColours[35] = savedFill_;
        PainterStateTest::TearDown();
    }

    static IntegrationStripsOptions Options(IntegrationRule rule, int steps, bool checking = false) {
        IntegrationStripsOptions o;
        o.WindowOpen = o.FirstPage = true;
        o.Rule = rule;
        o.Steps = steps;
        o.Checking = checking;
        o.FromText = QStringLiteral(" 0.000");
        o.ToText = QStringLiteral(" 2.000");
        o.Formula = QStringLiteral("X^2");
        return o;
    }
    TColor At(int x, int y) { return bitmap_.Canvas().Pixel(x, y); }
    // Column and row of world (x, y).
    static int Col(double x) { return 100 + static_cast<int>(x * 100 + 0.5); }
    static int Row(double y) { return 250 - static_cast<int>(y * 100 + 0.5); }

    Bitmap bitmap_{400, 300};
    TColor savedFill_ = 0;
};

// Inside each strip just under its top edge the fill, just above it the
// background: the height of the area at abscissa x is `top`(x).
struct Probe {
    double x;
    double top;
};

TEST_F(IntegrationStrips, EachRuleFillsUpToItsOwnTop) {
    const struct {
        IntegrationRule rule;
        int steps;
        Probe probes[3];
    } cases[] = {
        // Ten rectangles over 0..2, each as high as x^2 at its left end.
        // (The last one, 3.24 high, runs out of the top of the view.)
        {IntegrationRule::Rectangles, 10, {{0.5, 0.16}, {0.7, 0.36}, {1.9, 2.4}}},
        // Trapezoids: the mean of both ends in the middle of the strip.
        {IntegrationRule::Trapezoids, 10, {{0.7, 0.5}, {1.1, 1.22}, {0.5, 0.26}}},
        // Parabolas through three nodes of x^2 are x^2 itself.
        {IntegrationRule::Simpson, 10, {{0.7, 0.49}, {1.1, 1.21}, {1.5, 2.25}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        SetUp();
        PaintIntegrationStripsUnderGraph(bitmap_.Canvas(), Options(c.rule, c.steps), 300, 1);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(p.x);
            EXPECT_EQ(At(Col(p.x), Row(p.top) + 3), kFill);
            if (p.top < 2.4) {
                EXPECT_EQ(At(Col(p.x), Row(p.top) - 3), clWhite);
            }
        }
        // Nothing lies beyond the interval.
        EXPECT_EQ(At(Col(2.1), Row(0) - 3), clWhite);
        EXPECT_EQ(At(Col(-0.1), Row(0) - 3), clWhite);
    }
}

TEST_F(IntegrationStrips, SimpsonWithAnOddCountLeavesTheLastStripEmpty) {
    PaintIntegrationStripsUnderGraph(bitmap_.Canvas(), Options(IntegrationRule::Simpson, 5), 300, 1);
    // Parabolas over 0..0.8 and 0.8..1.6; 1.6..2.0 stays empty.
    EXPECT_EQ(At(Col(1.1), Row(0) - 3), kFill);
    EXPECT_EQ(At(Col(1.8), Row(0) - 3), clWhite);
    // The node lines still reach up to x = 2.
    EXPECT_EQ(At(Col(2.0), Row(1.0)), clBlack);
    EXPECT_EQ(At(Col(1.2), Row(1.0)), clBlack);
    // The last Simpson iteration is odd: the plot step is the pass's own again.
    EXPECT_EQ(PlotStep, 1);
}

TEST_F(IntegrationStrips, AnalysingShowsOnlyTheDashedLimitLines) {
    PaintIntegrationStripsUnderGraph(bitmap_.Canvas(), Options(IntegrationRule::Rectangles, 10, true), 290, 1);
    for (int column : {Col(0), Col(2)}) {
        SCOPED_TRACE(column);
        int blue = 0, gaps = 0;
        for (int y = 5; y < 290; ++y) (At(column, y) == clBlue ? blue : gaps) += 1;
        EXPECT_GT(blue, 100);
        EXPECT_GT(gaps, 20);   // dashed
        for (int y = 0; y < 5; ++y) EXPECT_EQ(At(column, y), clWhite);
    }
    for (int x = 0; x < 400; x += 7)
        for (int y = 0; y < 300; y += 7) ASSERT_NE(At(x, y), kFill);
}

TEST_F(IntegrationStrips, TheGraphModeFigureWritesItsTextBlockWhenTextsAreShown) {
    PaintIntegrationMethodsFigure(bitmap_.Canvas(), Options(IntegrationRule::Trapezoids, 10), true);
    EXPECT_EQ(At(15, 26), kFill);                        // the swatch
    EXPECT_EQ(At(Col(0.7), Row(0.5) + 3), kFill);       // the trapezoids
    // The topic's pen is left on the canvas.
    EXPECT_EQ(test::Copied(bitmap_.Canvas().Pen.Color), test::Copied(GraphStyles[kStyleIntegrationMethods].Colors[0]));

    SetUp();
    IntegrationStripsOptions closed = Options(IntegrationRule::Trapezoids, 10);
    closed.WindowOpen = false;
    PaintIntegrationMethodsFigure(bitmap_.Canvas(), closed, true);
    EXPECT_EQ(At(15, 26), clWhite);
    EXPECT_EQ(At(Col(0.7), Row(0.5) + 3), clWhite);
}

}  // namespace
}  // namespace kv
