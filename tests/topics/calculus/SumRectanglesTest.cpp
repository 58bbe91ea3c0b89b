// The rectangles of the upper and lower sums drawn on a small bitmap: which
// rectangles a subinterval gets, the sums of their heights, the skipped
// subintervals, the row offset that follows the sign of the left value, and
// the legend of the sums' graph mode.
#include <gtest/gtest.h>

#include <cmath>

#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/calculus/SumRectangles.h"

namespace kv {
namespace {

constexpr TColor kUpper = clRed, kLower = clBlue;

class SumRectanglesTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // 400 x 300 pixels for x in -10..10 and y in -7.5..7.5.
        ViewScaleX = ViewScaleY = 0.05;
        ViewOriginX = 200;
        ViewOriginY = 150;
        LinearScaling = 0;
        Clear();
    }
    void Clear() {
        bitmap_.Canvas().Brush.SetColor(clWhite);
        bitmap_.Canvas().Brush.SetStyle(BrushStyle::Solid);
        bitmap_.Canvas().FillRect(0, 0, bitmap_.Width(), bitmap_.Height());
    }
    void Draw(const char* f, double a, double b, int n, SumKind kind) {
        Clear();
        DrawSumRectangles(bitmap_.Canvas(), Sums(f, a, b, n, kind));
    }
    static SumRectangles Sums(const char* f, double a, double b, int n, SumKind kind) {
        return {true, QString::fromLatin1(f), n, a, b, kind, kUpper, kLower, false};
    }
    // The pixel of a world point with the offset of a non-negative left value.
    TColor At(double x, double y) {
        return bitmap_.Canvas().Pixel(GuardedPixel(x / ViewScaleX + ViewOriginX),
                                      GuardedPixel(ViewOriginY - y / ViewScaleY + 5));
    }
    // The lowest black row of a pixel column: the bottom edge of its rectangle.
    int BottomEdge(double x) {
        const int column = GuardedPixel(x / ViewScaleX + ViewOriginX);
        for (int y = bitmap_.Height() - 1; y >= 0; --y)
            if (bitmap_.Canvas().Pixel(column, y) == clBlack) return y;
        return -1;
    }

    Bitmap bitmap_{400, 300};
};

TEST_F(SumRectanglesTest, EachSubintervalGetsTheRectanglesOfItsEndValues) {
    struct Case {
        SumKind kind;
        double left, right;
        std::vector<std::pair<double, bool>> rectangles;   // height, second colour
    };
    const Case cases[] = {
        {SumKind::Upper, 1, 3, {{3, false}}},
        {SumKind::Upper, 3, 1, {{3, false}}},
        {SumKind::Lower, 1, 3, {{1, false}}},
        {SumKind::Lower, -1, -3, {{-3, false}}},
        {SumKind::Both, 1, 3, {{3, false}, {1, true}}},
        // Below the axis the lower value lies farther out: it comes first.
        {SumKind::Both, -1, -3, {{-3, false}, {-1, true}}},
        // Across a sign change the positive part, then the negative, both in colour 1.
        {SumKind::Both, -1, 2, {{2, false}, {-1, false}}},
        {SumKind::Both, 2, -1, {{2, false}, {-1, false}}},
        {SumKind::Both, 0, 2, {}},
        {SumKind::Both, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.left << " " << c.right);
        const SubintervalRectangles r = ChooseSubintervalRectangles(c.kind, c.left, c.right);
        ASSERT_EQ(r.Count, static_cast<int>(c.rectangles.size()));
        for (int k = 0; k < r.Count; ++k) {
            EXPECT_DOUBLE_EQ(static_cast<double>(r.Height[k]), c.rectangles[static_cast<std::size_t>(k)].first);
            EXPECT_EQ(r.SecondColour[k], c.rectangles[static_cast<std::size_t>(k)].second);
        }
    }
}

TEST_F(SumRectanglesTest, TotalsAreTheSumsOfTheHeightsOfTheDrawnSums) {
    struct Case {
        const char* f;
        double a, b;
        int n;
        SumKind kind;
        double upper, lower, width;
    };
    const Case cases[] = {
        // x^2 on [1, 3] in four steps: right ends 2.25, 4, 6.25, 9; left ends 1, 2.25, 4, 6.25.
        {"X*X", 1, 3, 4, SumKind::Both, 21.5, 13.5, 0.5},
        {"X*X", 1, 3, 4, SumKind::Upper, 21.5, 0, 0.5},
        {"X*X", 1, 3, 4, SumKind::Lower, 0, 13.5, 0.5},
        // The first subinterval starts at the zero: no rectangle, but its heights count.
        {"X*X", 0, 2, 4, SumKind::Both, 7.5, 3.5, 0.5},
        // A start above the end: the rectangles run from the start over the length.
        {"X", 2, 0, 2, SumKind::Both, 7, 5, 1},
        // A decreasing function: the left end is the larger.
        {"-X", 0, 3, 3, SumKind::Both, -3, -6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.a << ".." << c.b << " kind " << static_cast<int>(c.kind));
        Draw(c.f, c.a, c.b, c.n, c.kind);
        EXPECT_NEAR(static_cast<double>(UpperSumTotal), c.upper, 1e-9);
        EXPECT_NEAR(static_cast<double>(LowerSumTotal), c.lower, 1e-9);
        EXPECT_NEAR(static_cast<double>(SumRectangleWidth), c.width, 1e-12);
    }
}

TEST_F(SumRectanglesTest, BothSumsPutTheNearerRectangleOverTheFartherOne) {
    Draw("X*X", 0, 2, 4, SumKind::Both);
    // [0.5, 1]: the upper rectangle reaches 1, the lower one 0.25 over it.
    EXPECT_EQ(At(0.75, 0.1), kLower);
    EXPECT_EQ(At(0.75, 0.6), kUpper);
    EXPECT_EQ(At(0.75, 1.2), clWhite);
    // [1.5, 2]: upper to 4, lower to 2.25.
    EXPECT_EQ(At(1.75, 2), kLower);
    EXPECT_EQ(At(1.75, 3), kUpper);
    // [0, 0.5] has the zero at its left end: nothing drawn.
    EXPECT_EQ(At(0.25, 0.05), clWhite);
    // Beyond the range nothing either.
    EXPECT_EQ(At(2.25, 0.1), clWhite);
    EXPECT_EQ(At(-0.25, 0.1), clWhite);

    // Below the axis: the lower rectangle is the farther one.
    Draw("-X*X-1", 1, 2, 1, SumKind::Both);
    EXPECT_EQ(At(1.5, -1.5), kLower);
    EXPECT_EQ(At(1.5, -4), kUpper);
}

TEST_F(SumRectanglesTest, ASubintervalWhoseLeftValueFailsIsSkipped) {
    // LN fails at -1 and at 0: only [1, 2] is drawn.
    Draw("LN(X)", -1, 2, 3, SumKind::Upper);
    EXPECT_NEAR(static_cast<double>(UpperSumTotal), std::log(2.0), 1e-9);
    EXPECT_EQ(At(1.5, 0.3), kUpper);
    EXPECT_EQ(BottomEdge(-0.5), -1);
    EXPECT_EQ(BottomEdge(0.5), -1);
    EXPECT_EQ(EvaluationError, 0);
}

TEST_F(SumRectanglesTest, TheOffsetFollowsTheSignOfTheLeftValue) {
    // f(a - h) = -1 < 0: the first rectangle sits one pixel higher than the second.
    Draw("X", 0, 2, 2, SumKind::Upper);
    EXPECT_EQ(BottomEdge(0.5) + 1, BottomEdge(1.5));
    EXPECT_EQ(GraphTopOffset, 5);   // as the last subinterval left it
    LinearScaling = 1;
    Draw("X-5", 0, 2, 2, SumKind::Upper);
    EXPECT_EQ(GraphTopOffset, 5);   // negative values in linear scaling
    Draw("X", 0, 2, 2, SumKind::Upper);
    EXPECT_EQ(GraphTopOffset, 6);
}

TEST_F(SumRectanglesTest, NoCountOrHiddenSumsDrawNothing) {
    for (int n : {0, -3}) {
        DrawSumRectangles(bitmap_.Canvas(), Sums("X", 0, 2, n, SumKind::Upper));
        EXPECT_EQ(UpperSumTotal, 0);
    }
    SumRectangles hidden = Sums("X", 0, 2, 2, SumKind::Upper);
    hidden.Shown = false;
    DrawSumRectangles(bitmap_.Canvas(), hidden);
    EXPECT_EQ(At(1.5, 0.5), clWhite);
}

TEST_F(SumRectanglesTest, TheLegendNamesTheSumsWithTheirColours) {
    SumsFigureOptions options;
    options.Rectangles = Sums("X", 0, 2, 2, SumKind::Both);
    options.Formula = QStringLiteral("X");
    options.UpperColour = kUpper;
    options.LowerColour = kLower;
    options.ShowText = true;
    PaintSumsFigure(bitmap_.Canvas(), options);
    EXPECT_EQ(bitmap_.Canvas().Pixel(15, 26), kUpper);
    EXPECT_EQ(bitmap_.Canvas().Pixel(15, 46), kLower);
    options.Rectangles.Kind = SumKind::Lower;
    options.ShowText = false;
    Clear();
    PaintSumsFigure(bitmap_.Canvas(), options);
    EXPECT_NE(bitmap_.Canvas().Pixel(15, 26), kLower);
    options.ShowText = true;
    PaintSumsFigure(bitmap_.Canvas(), options);
    EXPECT_EQ(bitmap_.Canvas().Pixel(15, 26), kLower);
    EXPECT_NE(bitmap_.Canvas().Pixel(15, 46), kLower);
}

}  // namespace
}  // namespace kv
