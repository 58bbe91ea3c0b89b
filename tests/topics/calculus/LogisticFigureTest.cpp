// The logistic equation figures: the cobweb's segments and the iterates
// against the iteration worked out independently (python3, double), the
// text rows, and the cobweb and the sequence probed on a small layer.
#include <gtest/gtest.h>

#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/calculus/LogisticFigure.h"
#include "topics/calculus/LogisticMath.h"

namespace kv {
namespace {

TEST(LogisticMath, OneStepIsTheSingleLineAlongTheDiagonal) {
    const std::vector<WorldSegment> s = LogisticCobweb(3.2L, 1);
    ASSERT_EQ(s.size(), 1u);
    // x1 = 3.2 * 0.001 * 0.999 = 0.0031968.
    EXPECT_EQ(s[0].x1, 0);
    EXPECT_EQ(s[0].y1, 0);
    EXPECT_NEAR(static_cast<double>(s[0].x2), 0.0031968, 1e-15);
    EXPECT_NEAR(static_cast<double>(s[0].y2), 4 * 0.0031968, 1e-15);
}

TEST(LogisticMath, TheCobwebAlternatesBetweenCurveAndDiagonal) {
    // x1, x2, x3 for p = 3.2 from 0.001 (python3).
    const double x[] = {0.0031968, 0.010197057503232, 0.0322978480688249};
    const std::vector<WorldSegment> s = LogisticCobweb(3.2L, 3);
    // Each step but the last first moves from the curve to the diagonal,
    // then the line from the previous point follows.
    ASSERT_EQ(s.size(), 5u);
    auto near = [](long double a, double b) { EXPECT_NEAR(static_cast<double>(a), b, 1e-12); };
    // Step 1: vertical at x1 from 4 x2 (the curve) to 4 x1, then the line from the origin.
    near(s[0].x1, x[0]), near(s[0].y1, 4 * x[1]), near(s[0].x2, x[0]), near(s[0].y2, 4 * x[0]);
    near(s[1].x1, 0), near(s[1].y1, 0), near(s[1].x2, x[0]), near(s[1].y2, 4 * x[0]);
    // Step 2: vertical at x2, then horizontal at height 4 x2 from x1.
    near(s[2].x1, x[1]), near(s[2].y1, 4 * x[2]), near(s[2].x2, x[1]), near(s[2].y2, 4 * x[1]);
    near(s[3].x1, x[0]), near(s[3].y1, 4 * x[1]), near(s[3].x2, x[1]), near(s[3].y2, 4 * x[1]);
    // Step 3, the last: no vertical move.
    near(s[4].x1, x[1]), near(s[4].y1, 4 * x[2]), near(s[4].x2, x[2]), near(s[4].y2, 4 * x[2]);
}

TEST(LogisticMath, TheIteratesFollowTheMapFromTheInitialValue) {
    const struct {
        long double p, x0;
        int n;
        double expected;   // python3
    } cases[] = {
        {3.1L, 0.05L, 1, 0.14725}, {3.1L, 0.05L, 2, 0.38925905625}, {3.1L, 0.05L, 199, 0.7645665199585943},
        {4.0L, 0.3L, 1, 0.84},     {4.0L, 0.3L, 10, 0.043421853445318986}, {1.0L, 0.5L, 199, 0.004852157392474249},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto table = LogisticIterates(c.p, c.x0);
        EXPECT_EQ(table[0], 0);
        EXPECT_NEAR(static_cast<double>(table[static_cast<std::size_t>(c.n)]), c.expected, 1e-9);
    }
    // At p = 4 every iterate stays in [0, 1].
    for (long double v : LogisticIterates(4.0L, 0.05L)) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
}

TEST(LogisticMath, TheTextRows) {
    const std::vector<FigureText> one = LogisticCobwebTexts(20, 3.2L);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].text, QStringLiteral("Logistic equation x(n+1) = p*x(n)*(1-x(n))"));
    EXPECT_EQ(one[1].text, QStringLiteral("Iteration steps n = 20"));
    EXPECT_EQ(one[2].text, QStringLiteral("p = 3.200"));
    EXPECT_EQ(one[2].y, 60);
    const std::vector<FigureText> two = LogisticSequenceTexts(3.1L, 0.05L);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].text, QStringLiteral("Curve of the logistic equation x(n+1) = p*x(n)*(1-x(n))"));
    EXPECT_EQ(two[1].text, QStringLiteral("Parameter p = 3.10"));
    EXPECT_EQ(two[2].text, QStringLiteral("Initial value xo = 0.05"));
}

class LogisticPicture : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        layer_.SetSize(400, 300);
        layer_.Canvas().Brush.SetColor(clWhite);
        layer_.Canvas().FillRect(0, 0, 400, 300);
        GraphShowText = 0;
    }
    // One world unit: 200 pixels wide, 50 high; the origin at (50, 250).
    void View(double xmin, double ytop) {
        ViewScaleX = 1 / 200.0;
        ViewScaleY = 1 / 50.0;
        ViewXMin = xmin;
        ViewYTop = ytop;
        ViewOriginX = -xmin / ViewScaleX;
        ViewOriginY = ytop / ViewScaleY;
        GraphTopOffset = 0;
        PlotWidth = 400;
    }
    TColor At(long double x, long double y) {
        return layer_.Canvas().Pixel(GuardedPixel(x / ViewScaleX + ViewOriginX), GuardedPixel(ViewOriginY - y / ViewScaleY));
    }
    Bitmap layer_;
};

TEST_F(LogisticPicture, TheCobwebIsBlueOverTheBlackCurveWithRedEnds) {
    View(-0.25, 5);
    PointCount = 1;
    PointX[1] = 0.5;
    PointY[1] = 2.8;
    PaintLogisticCobweb(layer_.Canvas(), {2.8L, 60, false});
    // The longest horizontal move of the cobweb (python3): at height
    // 4 x = 2.60978 from x = 0.36968 to 0.65245.
    EXPECT_EQ(At(0.45L, 2.6097805571925234L), clBlue);
    // The curve's top 4p/4 = p at x = 0.5 is black; the red marks at A and B.
    EXPECT_EQ(At(0.5L, 2.8L), clBlack);
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(1, 0), clRed);
}

TEST_F(LogisticPicture, TheSequenceStartsAtTheInitialValue) {
    View(-0.25, 1.5);
    ViewScaleX = 1;   // one pixel per step n
    ViewOriginX = 50;
    PaintLogisticSequence(layer_.Canvas(), {100, 50});   // p = 1, x0 = 0.5: x1 = 0.25
    EXPECT_EQ(At(0, 0.5L), clBlack);
    EXPECT_EQ(At(1, 0.25L), clBlack);
    EXPECT_EQ(At(150, 1.2L), clWhite);
}

}  // namespace
}  // namespace kv
