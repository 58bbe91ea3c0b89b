/*
 * Draws the marks of calculus topics onto a 200 by 200 bitmap and counts coloured pixels to check
 * their place, colour and labels. Each drawing test puts one record into a CurveTopics under its
 * topic, fills its flags and text lists, and hands it to DrawCalculationMarks with a curve index,
 * 0 being the first curve. Put returns a reference into the set, so a later change to the record
 * shows in the next draw. Pixels stay on the bitmap between draws, so a check that something is
 * absent needs a wiped or still empty bitmap. The last test calls CoincidesWithZero directly,
 * without drawing.
 */
#include <gtest/gtest.h>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarksFixture.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/Error.h"
#include "topics/calculus/CalculusGraphMarks.h"

namespace kv {

// The records whose marks the cases draw.
extern const GraphTopicRecord kZerosTopic, kTangentNormalTopic, kPiecewiseTopic, kIntersectionTopic, kDerivativesTopic;

namespace {

using GraphMarksTest = test::GraphMarksTest;

TEST_F(GraphMarksTest, ZeroSearchPointsInTheMethodColours) {
    CurveTopics topics;
    ZeroSearchMarks& zeros = topics.Topics.Put<ZeroSearchMarks>(kZerosTopic);
    // Method m keeps its x values in Lists[2m] and its y values in Lists[2m + 1], paired by index:
    // method 0 gives (1, 0) and (3, 2), method 4 gives (-5, -3) from lists 8 and 9.
    zeros.Lists[0] = {"1", "3"};    // Newton
    zeros.Lists[1] = {"0", "2"};
    zeros.Lists[4] = {"-2"};        // regula falsi: not chosen
    zeros.Lists[5] = {"0"};
    zeros.Lists[8] = {"-5"};        // Brent
    zeros.Lists[9] = {"-3"};
    zeros.LeftMethod = 0, zeros.RightMethod = 4;
    zeros.ShowLeft = zeros.ShowRight = true;
    zeros.TextLeft = true;
    // Teal is none of the mark colours checked here, so a painter that left its own colour in the
    // shared pen would show up in the last check.
    canvas_.Pen.Color = clTeal;   // the curve's pen
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(1, 0, clPurple), 0);
    EXPECT_GT(Ring(3, 2, clPurple), 0);
    EXPECT_GT(Ring(-5, -3, clBlack), 0);
    // The lists of method 2 are filled, but neither box selects it, so its point (-2, 0) must not
    // appear.
    EXPECT_EQ(Ring(-2, 0, clRed), 0);
    EXPECT_EQ(At(Px(1), Py(0)), clWhite);   // hollow
    // Only the left method's points are numbered.
    EXPECT_GT(Label(1, 0, clPurple), 0);
    EXPECT_EQ(Label(-5, -3, clBlack), 0);
    EXPECT_EQ(canvas_.Pen.Color, clTeal);
}

TEST_F(GraphMarksTest, OneMethodInBothBoxesNumbersOnlyTheFirstPoints) {
    CurveTopics topics;
    ZeroSearchMarks& zeros = topics.Topics.Put<ZeroSearchMarks>(kZerosTopic);
    zeros.Lists[2] = {"-6", "-3", "0", "3", "6", "9"};   // bisection, six pairs
    zeros.Lists[3] = {"0", "0", "0", "0", "0", "0"};
    // Both boxes select method 1, so the points come from lists 2 and 3. ShowLeft asks for the
    // rings and TextRight for the numbers, and the two flags act on the same points.
    zeros.LeftMethod = zeros.RightMethod = 1;
    zeros.ShowLeft = true;
    zeros.TextRight = true;
    DrawCalculationMarks(canvas_, topics, area_, 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const double x = -6 + 3 * i;
        EXPECT_GT(Ring(x, 0, clBlue), 0);
        // Equality of the two conditions checks both directions: a number at x = -6 and x = -3,
        // and none at 0, 3, 6 and 9.
        EXPECT_EQ(Label(x, 0, clBlue) > 0, i < 2);
    }
}

TEST_F(GraphMarksTest, TangentPointAndAnalysisPosition) {
    CurveTopics topics;
    TangentMarks& tangent = topics.Topics.Put<TangentMarks>(kTangentNormalTopic);
    // The position is text and may carry blanks: " 2 " is read as x0 = 2, and X^2/2 gives y = 2
    // there.
    tangent = {true, true, QStringLiteral(" 2 "), QStringLiteral("X^2/2")};
    DrawCalculationMarks(canvas_, topics, area_, 0);
    // The box is centred one pixel to the right of x0, and reaches 4 pixels to either side.
    EXPECT_GT(Count(Px(2) + 1 - 4, Py(2) - 4, Px(2) + 1 + 4, Py(2) + 4, clRed), 0);
    // The dashed line at x0 runs from row 5 down: some of its pixels are black.
    EXPECT_GT(Count(Px(2), 5, Px(2) + 1, 200, clBlack), 40);
    // A solid line would colour nearly all of the roughly 195 rows, so the upper bound tells
    // dashes from a solid line.
    EXPECT_LT(Count(Px(2), 5, Px(2) + 1, 200, clBlack), 190);

    // No point where the function is undefined.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    tangent = {false, true, QStringLiteral("-1"), QStringLiteral("SQRT(X)")};
    // SQRT(X) has no real value at -1, so the draw must leave out the point without throwing.
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clRed), 0);
}

TEST_F(GraphMarksTest, PiecewiseRangesOnlyForFilledPiecesOnTheFirstCurve) {
    CurveTopics topics;
    PiecewiseMarks& piecewise = topics.Topics.Put<PiecewiseMarks>(kPiecewiseTopic);
    piecewise.Mark = true;
    // Slots 0 and 2 hold a formula. Slot 1 has none but does have the bounds -4 and -2, which must
    // therefore stay undrawn.
    piecewise.Formulas = {QStringLiteral("X"), QString(), QStringLiteral("X^2"), QString(), QString()};
    piecewise.Left = {QStringLiteral("-8"), QStringLiteral("-4"), QStringLiteral("2"), QString(), QString()};
    piecewise.Right = {QStringLiteral("-6"), QStringLiteral("-2"), QStringLiteral("5"), QString(), QString()};
    // The second curve comes first, while the bitmap is still empty; after the draw for curve 0
    // the count of black pixels could no longer be zero.
    DrawCalculationMarks(canvas_, topics, area_, 1);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlack), 0);
    DrawCalculationMarks(canvas_, topics, area_, 0);
    for (const double x : {-8.0, -6.0, 2.0, 5.0}) EXPECT_GT(Count(Px(x), 5, Px(x) + 1, 200, clBlack), 40) << x;
    for (const double x : {-4.0, -2.0}) EXPECT_EQ(Count(Px(x), 5, Px(x) + 1, 200, clBlack), 0) << x;
    // A bound that is no number ends the pass.
    piecewise.Left[0] = QStringLiteral("a");
    // Slot 0 has a formula, so its bound is converted, and the error reaches the caller of
    // DrawCalculationMarks.
    EXPECT_THROW(DrawCalculationMarks(canvas_, topics, area_, 0), ConvertError);
}

TEST_F(GraphMarksTest, EquationResultsInsideTheLimitOnly) {
    CurveTopics topics;
    EquationMarks& equations = topics.Topics.Put<EquationMarks>(kIntersectionTopic);
    // The two lists pair by index into (2, 1), (-3, 4) and (10000, 0).
    equations = {true, true, {"2", "-3", "10000"}, {"1", "4", "0"}};
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(2, 1, clRed), 0);
    EXPECT_GT(Ring(-3, 4, clRed), 0);
    EXPECT_GT(Label(2, 1, clRed), 0);
    // Clearing Mark removes rings and labels together, though the second flag stays set.
    equations.Mark = false;
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clRed), 0);
}

TEST_F(GraphMarksTest, AnalysisPointsOfTheDifferentiationWindow) {
    // The pole line takes its colour from this global style entry. Fuchsia differs from the blue
    // of the points, so the two can be counted apart.
    GraphStyles[5].Colors[4] = clFuchsia;
    CurveTopics topics;
    AnalysisPoints& points = topics.Topics.Put<AnalysisPoints>(kDerivativesTopic);
    points.Points = points.Labels = points.Poles = true;
    points.ZerosX = {"-4", "12000"};
    points.ZerosY = {"0", "0"};
    points.ExtremaX = {"2"};
    points.ExtremaY = {"-5"};
    points.InflectionX = {"5"};
    points.InflectionY = {"3"};
    points.PolesX = {"-7"};
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(-4, 0, clBlue), 0);
    EXPECT_GT(Label(-4, 0, clBlue), 0);
    EXPECT_GT(Ring(2, -5, clBlue), 0);
    EXPECT_EQ(Label(2, -5, clBlue), 0);     // extrema get no label
    EXPECT_GT(Ring(5, 3, clBlue), 0);
    EXPECT_GT(Label(5, 3, clBlue), 0);
    EXPECT_GT(Count(Px(-7), 5, Px(-7) + 1, 200, clFuchsia), 100);
    // Poles on the first curve only; nothing without the points box.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawCalculationMarks(canvas_, topics, area_, 1);
    EXPECT_EQ(Count(0, 0, 200, 200, clFuchsia), 0);
    // Labels and Poles remain true here: without Points they bring back no blue pixel.
    points.Points = false;
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
}

TEST_F(GraphMarksTest, APointCoincidesWithAZeroToTheGivenDecimals) {
    AnalysisPoints points;
    // At four decimals 1.00004 reads 1.0000, as does 1.00001, while 1.0001 differs although it is
    // only 0.00006 away. With three decimals even 1.0004 agrees. The y value must agree in the
    // same way.
    points.ZerosX = {"1.00004", "3"};
    points.ZerosY = {"0", "0"};
    struct Case {
        long double x, y;
        int digits;
        bool coincides;
    };
    static constexpr Case kCases[] = {
        {1.00001L, 0, 4, true},
        {1.0001L, 0, 4, false},
        {1.0004L, 0, 3, true},
        {3, 0.00004L, 4, true},
        {3, 0.0001L, 4, false},
        {2, 0, 4, false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(CoincidesWithZero(points, c.x, c.y, c.digits), c.coincides) << static_cast<double>(c.x);
    // Here the zero itself has a digit in the fourth decimal; a neighbour one unit away in that
    // place is still a different point.
    points.ZerosX = {"1.0001"};
    points.ZerosY = {"0"};
    EXPECT_FALSE(CoincidesWithZero(points, 1.0002L, 0, 4));
}

}  // namespace
}  // namespace kv
