// The tangent and secant figure on a small bitmap: the slopes, angles and
// equations it writes, the secant and its triangle in green, the tangent's
// values for the other painters, Q on P, and a point where f is undefined.
#include <gtest/gtest.h>

#include <QString>

#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/calculus/TangentSecantFigure.h"
#include "topics/calculus/TangentTopicState.h"

namespace kv {
namespace {

using Texts = std::vector<TangentSecantText>;

class TangentSecantFigure : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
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
        RadianMode = 1;
        TangentValues = {9, 9, 9, 9, 9, 9};
        bitmap_.Canvas().Brush.SetColor(clWhite);
        bitmap_.Canvas().FillRect(0, 0, bitmap_.Width(), bitmap_.Height());
    }
    static TangentSecantOptions Square(long double p, long double q, bool tangent) {
        TangentSecantOptions o;
        o.Function = QStringLiteral(" X*X ");
        o.P = p;
        o.Q = q;
        o.Tangent = tangent;
        return o;
    }
    TColor At(long double x, long double y, int dy = 0) {
        return bitmap_.Canvas().Pixel(WorldToPlotX(x), static_cast<int>(WorldToPlotY(y)) + dy);
    }
    // Whether the line y = m x + b is drawn in `colour` near world x.
    bool LineAt(long double x, long double m, long double b, TColor colour) {
        for (int dy = -1; dy <= 1; ++dy)
            if (At(x, m * x + b, dy) == colour) return true;
        return false;
    }

    Bitmap bitmap_{400, 300};
};

TEST_F(TangentSecantFigure, SecantThroughPAndQWithItsEquation) {
    const Texts texts = PaintTangentSecant(bitmap_.Canvas(), Square(1, 2, false));
    const Texts expected{
        {20, QStringLiteral("f(x) = X*X")},
        {50, QStringLiteral("Point P (1.000 / 1.000)")},
        {70, QStringLiteral("Point Q (2.000 / 4.000)")},
        {90, QStringLiteral("Slope of secant ms = 3.000")},
        {110, QStringLiteral("Angle of secant = 71.565 \u00B0")},
        {130, QStringLiteral("Secant : Y = 3*X-2"), clGreen},
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X*X"));
    for (long double x : {-1.5L, 0.5L, 3.0L}) EXPECT_TRUE(LineAt(x, 3, -2, clGreen)) << double(x);
    // Without its box the triangle stays empty and no tangent is drawn.
    EXPECT_EQ(At(1.8L, 1.5L), clWhite);
    EXPECT_FALSE(LineAt(-2, 2, -1, clBlue));
    EXPECT_EQ(TangentValues[2], 9);
}

TEST_F(TangentSecantFigure, TheTangentAtPAndItsTriangle) {
    TangentSecantOptions o = Square(1, 2, true);
    o.TangentTriangle = o.SecantTriangle = true;
    const Texts texts = PaintTangentSecant(bitmap_.Canvas(), o);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[6], (TangentSecantText{150, QStringLiteral("Slope of tangent mt = 2.000")}));
    EXPECT_EQ(texts[7], (TangentSecantText{170, QStringLiteral("Angle of tangent = 63.435 \u00B0")}));
    EXPECT_EQ(texts[8], (TangentSecantText{190, QStringLiteral("Tangent : Y = 2*X-1"), clBlue}));
    EXPECT_NEAR(static_cast<double>(TangentValues[0]), 2, 1e-3);
    EXPECT_NEAR(static_cast<double>(TangentValues[2]), 2, 1e-3);
    EXPECT_NEAR(static_cast<double>(TangentValues[3]), -1, 1e-3);
    EXPECT_EQ(TangentValues[1], 9);   // the analysis position stays
    EXPECT_EQ(TangentValues[4], 0);
    EXPECT_EQ(TangentValues[5], 0);
    EXPECT_TRUE(LineAt(-2, 2, -1, clBlue));
    EXPECT_TRUE(LineAt(4, 2, -1, clBlue));
    // The secant triangle under P Q in green, the tangent's one unit wide in blue.
    EXPECT_EQ(At(1.8L, 3.0L), clGreen);
    EXPECT_EQ(At(1.9L, 2.2L), clBlue);
}

// The tangent of sin x at P = 1 has the slope cos 1 = 0.5403023 and the
// intercept sin 1 - cos 1 = 0.3011687, at the angle arctan(cos 1) = 28.3825°.
TEST_F(TangentSecantFigure, TheTangentHasTheSlopeOfTheDerivative) {
    TangentSecantOptions o = Square(1, 2, true);
    o.Function = QStringLiteral("SIN(X)");
    const Texts texts = PaintTangentSecant(bitmap_.Canvas(), o);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[6], (TangentSecantText{150, QStringLiteral("Slope of tangent mt = 0.540")}));
    EXPECT_EQ(texts[7], (TangentSecantText{170, QStringLiteral("Angle of tangent = 28.382 \u00B0")}));
    EXPECT_EQ(texts[8], (TangentSecantText{190, QStringLiteral("Tangent : Y = 0.5403*X+0.30117"), clBlue}));
}

TEST_F(TangentSecantFigure, WithoutASecantSlopeTheTangentStandsForIt) {
    const struct {
        const char* what;
        long double p, q;
        bool tangent;
        Texts fromRow90;   // the texts from row 90 on
    } cases[] = {
        {"Q on P, no tangent", 1, 1, false, {}},
        {"Q on P with tangent", 1, 1, true,
         {{150, QStringLiteral("Slope of tangent mt = 2.000")},
          {170, QStringLiteral("Angle of tangent = 63.435 \u00B0")},
          {190, QStringLiteral("Tangent : Y = 2*X-1"), clBlue},
          {130, QStringLiteral("Secant : Y = 2*X-1"), clGreen},
          {90, QStringLiteral("Slope of secant ms = 2.000")},
          {110, QStringLiteral("Angle of secant = 63.435 \u00B0")}}},
        // A symmetric secant is horizontal: y = 1.
        {"symmetric, no tangent", -1, 1, false, {{130, QStringLiteral("Secant : Y = 0*X+1"), clGreen}}},
        {"symmetric with tangent", -1, 1, true,
         {{130, QStringLiteral("Secant : Y = 0*X+1"), clGreen},
          {150, QStringLiteral("Slope of tangent mt = -2.000")},
          {170, QStringLiteral("Angle of tangent = -63.435 \u00B0")},
          {190, QStringLiteral("Tangent : Y = -2*X-1"), clBlue},
          {90, QStringLiteral("Slope of secant ms = -2.000")},
          {110, QStringLiteral("Angle of secant = -63.435 \u00B0")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Texts texts = PaintTangentSecant(bitmap_.Canvas(), Square(c.p, c.q, c.tangent));
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(Texts(texts.begin() + 3, texts.end()), c.fromRow90);
    }
}

TEST_F(TangentSecantFigure, AnUndefinedPointWritesItsFailureOnly) {
    const struct {
        long double p, q;
        Texts failures;
    } cases[] = {
        {-1, 2, {{90, QStringLiteral("x = -1  y = not defined")}}},
        {2, -3, {{110, QStringLiteral("x = -3  y = not defined")}}},
        {-1, -3, {{90, QStringLiteral("x = -1  y = not defined")}, {110, QStringLiteral("x = -3  y = not defined")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(double(c.p));
        SetUp();
        TangentSecantOptions o;
        o.Function = QStringLiteral("SQRT(X)");
        o.P = c.p;
        o.Q = c.q;
        o.Tangent = o.SecantTriangle = o.AuxiliaryLines = true;
        const Texts texts = PaintTangentSecant(bitmap_.Canvas(), o);
        ASSERT_EQ(texts.size(), 3u + c.failures.size());
        EXPECT_EQ(Texts(texts.begin() + 3, texts.end()), c.failures);
        // No line, mark, triangle or auxiliary line: only the black texts.
        int coloured = 0;
        for (int x = 0; x < bitmap_.Width(); ++x)
            for (int y = 0; y < bitmap_.Height(); ++y) {
                const TColor pixel = bitmap_.Canvas().Pixel(x, y);
                if (pixel != clWhite && pixel != clBlack) ++coloured;
            }
        EXPECT_EQ(coloured, 0);
        EXPECT_EQ(TangentValues[2], 9);
    }
}

TEST_F(TangentSecantFigure, AuxiliaryLinesRunToBothAxes) {
    TangentSecantOptions o = Square(2, -1, false);
    o.AuxiliaryLines = true;
    GraphShowText = 0;
    EXPECT_TRUE(PaintTangentSecant(bitmap_.Canvas(), o).empty());
    // From P (2, 4) to the y axis and down to the x axis; from Q (-1, 1) likewise.
    EXPECT_EQ(At(1, 4), clGray);
    EXPECT_EQ(At(2, 2), clGray);
    EXPECT_EQ(At(-0.5L, 1), clGray);
    EXPECT_EQ(At(-1, 0.5L), clGray);
}

}  // namespace
}  // namespace kv
