// The law of large numbers, the regression points and the correlation points
// drawn from their snapshots on a small bitmap.
#include <gtest/gtest.h>

#include <cmath>

#include "graph2d/painters/PainterTestState.h"
#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "support/BaseScripts.h"
#include "support/TestHooks.h"
#include "topics/stochastics/StochasticsPoints.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class StochasticsPointsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // One unit is 10 pixels; the world origin sits at (100, 100), 4 rows lower on the canvas.
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = ViewOriginY = 100;
        GraphTopOffset = 4;
        ViewXMin = ViewYMin = -10;
        ViewXMax = ViewYMax = 10;
        bitmap_.Canvas().FillSolid(0, 0, 510, 220, clWhite);
    }
    static int Px(double x) { return static_cast<int>(std::lround(x * 10 + 100)); }
    static int Py(double y) { return static_cast<int>(std::lround(100 - y * 10)) + 4; }
    TColor At(int x, int y) {
        bitmap_.Canvas().End();
        return bitmap_.Canvas().Pixel(x, y);
    }
    int Count(int x1, int y1, int x2, int y2, TColor colour) {
        bitmap_.Canvas().End();
        int n = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y) n += bitmap_.Canvas().Pixel(x, y) == colour;
        return n;
    }
    int NonWhite(int x1, int y1, int x2, int y2) { return (x2 - x1) * (y2 - y1) - Count(x1, y1, x2, y2, clWhite); }

    Bitmap bitmap_{510, 220};
    Canvas& canvas_ = bitmap_.Canvas();
};

TEST_F(StochasticsPointsTest, RegressionPointsAreFilledDotsAtThePairs) {
    RegressionPointsFigure figure{.Shown = true,
                                  .X = {QStringLiteral("2"), QStringLiteral("-4.5")},
                                  .Y = {QStringLiteral("3"), QStringLiteral("-1")},
                                  .Fill = clLime};
    PaintRegressionPoints(canvas_, figure);
    EXPECT_EQ(At(Px(2), Py(3)), clLime);
    EXPECT_EQ(At(Px(-4.5), Py(-1)), clLime);
    // A dot of 6 pixels: nothing 5 pixels away from its centre.
    EXPECT_EQ(NonWhite(Px(2) + 5, Py(3) - 8, Px(2) + 10, Py(3) + 8), 0);
    EXPECT_EQ(NonWhite(Px(2) - 8, Py(3) + 5, Px(2) + 8, Py(3) + 10), 0);
    EXPECT_GT(Count(Px(2) - 3, Py(3) - 3, Px(2) + 4, Py(3) + 4, clLime), 9);
}

TEST_F(StochasticsPointsTest, RegressionPointsReadTheLocaleSeparator) {
    test::ScopedDecimalSeparator comma(',');
    PaintRegressionPoints(canvas_, {.Shown = true, .X = {QStringLiteral("2,5")}, .Y = {QStringLiteral("-1,5")},
                                    .Fill = clRed});
    EXPECT_EQ(At(Px(2.5), Py(-1.5)), clRed);
    // A pair text that is no number ends the drawing with a conversion error.
    EXPECT_THROW(PaintRegressionPoints(canvas_, {.Shown = true, .X = {QStringLiteral("2.5")},
                                                 .Y = {QStringLiteral("1")}, .Fill = clRed}),
                 ConvertError);
}

TEST_F(StochasticsPointsTest, CorrelationPointsSkipUndefinedPairsAndJoinTheRest) {
    CorrelationPointsFigure figure{.Open = true,
                                   .X = {QStringLiteral("-5"), QStringLiteral("0"), QStringLiteral("5"),
                                         QStringLiteral("20")},
                                   .Y = {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0"),
                                         QStringLiteral("0")},
                                   .Defined = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                               QStringLiteral("1")},
                                   .Join = false};
    PaintCorrelationPoints(canvas_, figure);
    EXPECT_EQ(At(Px(-5), Py(0)), clBlue);
    EXPECT_EQ(At(Px(5), Py(0)), clBlue);
    EXPECT_EQ(NonWhite(Px(0) - 5, Py(5) - 5, Px(0) + 6, Py(5) + 6), 0) << "an undefined pair gets no dot";
    EXPECT_EQ(NonWhite(Px(10) - 2, 0, 220, 220), 0) << "a pair outside the view gets no dot";

    bitmap_.Canvas().FillSolid(0, 0, 510, 220, clWhite);
    figure.Join = true;
    figure.JoinColour = clGreen;
    PaintCorrelationPoints(canvas_, figure);
    // The undefined pair (0, 5) is skipped, but the next pair is joined to it.
    EXPECT_EQ(At(Px(2.5), Py(2.5)), clGreen);
    EXPECT_EQ(NonWhite(Px(-2.5) - 2, Py(2.5) - 2, Px(-2.5) + 3, Py(2.5) + 3), 0) << "no line into an undefined pair";
    // The pair outside the view is joined though it has no dot.
    EXPECT_EQ(At(Px(8), Py(0)), clGreen);
}

// Series 1 blue, series 2 red, each a disc of 5 pixels outlined in black;
// a pair on the edge of the view is drawn, one beyond it is not.
TEST_F(StochasticsPointsTest, MeasurementSeriesAreBlueAndRedDiscsInsideTheView) {
    MeasurementSeriesFigure figure{.Open = true,
                                   .X1 = {QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("10.5")},
                                   .Y1 = {QStringLiteral("3"), QStringLiteral("-10"), QStringLiteral("0")},
                                   .X2 = {QStringLiteral("-4")},
                                   .Y2 = {QStringLiteral("-1")}};
    PaintMeasurementSeries(canvas_, figure);
    EXPECT_EQ(At(Px(2), Py(3)), clBlue);
    EXPECT_EQ(At(Px(-4), Py(-1)), clRed);
    EXPECT_EQ(At(Px(10), Py(-10)), clBlue) << "on the edges of the view";
    // The disc spans the columns cx - 3 .. cx + 1 of cx = X + 1 and the rows
    // cy - 2 .. cy + 2: black outline, blue inside, nothing beyond.
    EXPECT_EQ(Count(Px(2) - 4, Py(3) - 4, Px(2) + 5, Py(3) + 5, clBlack) + Count(Px(2) - 4, Py(3) - 4, Px(2) + 5,
                                                                                Py(3) + 5, clBlue),
              NonWhite(Px(2) - 4, Py(3) - 4, Px(2) + 5, Py(3) + 5));
    EXPECT_GT(Count(Px(2) - 4, Py(3) - 4, Px(2) + 5, Py(3) + 5, clBlack), 4);
    EXPECT_EQ(NonWhite(Px(2) + 3, Py(3) - 6, Px(2) + 8, Py(3) + 6), 0);
    EXPECT_EQ(NonWhite(Px(2) - 6, Py(3) + 4, Px(2) + 6, Py(3) + 8), 0);
    EXPECT_EQ(NonWhite(Px(10) + 3, 0, 510, 220), 0) << "a pair beyond the view is left out";
    // A text that is no number ends the drawing there.
    figure.X2 = {QStringLiteral("x")};
    EXPECT_THROW(PaintMeasurementSeries(canvas_, figure), ConvertError);
}

TEST(LargeNumbersColours, RepeatAfterFifteenOutcomes) {
    const TColor expected[] = {clBlack, clNavy, clGreen, clTeal,  clMaroon, clPurple, clOlive,  clSilver,
                               clGray,  clBlue, clLime,  clAqua,  clRed,    clFuchsia, clYellow};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(OutcomeColour(i), expected[i]);
        EXPECT_EQ(OutcomeColour(i + 15), expected[i]);
    }
}

class LargeNumbersTest : public StochasticsPointsTest {
protected:
    void SetUp() override {
        StochasticsPointsTest::SetUp();
        // Frequency 1 at row 4, frequency 0 at row 204; one column a step.
        PlotWidth = 500;
        ViewYTop = 1;
        ViewScaleY = 0.005;
    }
    static int Row(double h) { return static_cast<int>(std::lround((1 - h) / 0.005)) + 4; }
    test::FixedDice dice_{12345};
};

TEST_F(LargeNumbersTest, FrequenciesStartAtOneTrialAndSettleNearTheProbability) {
    const QString probability = PaintLargeNumbers(canvas_, {.Shown = true, .Outcomes = 6, .TrialsPerStep = 1}, {});
    EXPECT_EQ(probability.toStdString(), "0.16667");
    // Step 1 throws once: one outcome at frequency 1, the other five at 0.
    EXPECT_NE(At(0, Row(1)), clWhite);
    EXPECT_NE(At(0, Row(0)), clWhite);
    // After about 500 trials every frequency lies within 0.06 of 1/6 (more
    // than three standard deviations).
    const int column = 499;
    EXPECT_EQ(NonWhite(column, 0, column + 1, Row(1.0 / 6 + 0.06)), 0);
    EXPECT_EQ(NonWhite(column, Row(1.0 / 6 - 0.06), column + 1, 220), 0);
    EXPECT_GT(NonWhite(column, Row(1.0 / 6 + 0.06), column + 1, Row(1.0 / 6 - 0.06)), 0);
}

TEST_F(LargeNumbersTest, TheStopRequestEndsTheRunAtTheNextStep) {
    int asked = 0;
    PaintLargeNumbers(canvas_, {.Shown = true, .Outcomes = 2, .TrialsPerStep = 3}, [&] { return ++asked > 20; });
    EXPECT_EQ(asked, 21);
    // 20 steps reach column 19.
    EXPECT_GT(NonWhite(18, 0, 19, 220), 0);
    EXPECT_EQ(NonWhite(20, 0, 510, 220), 0);
}

}  // namespace
}  // namespace kv
