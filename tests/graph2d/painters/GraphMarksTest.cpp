#include <gtest/gtest.h>

#include <cmath>

#include "PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/painters/GraphMarks.h"
#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

// A 200 x 200 white plot box for -10 <= x, y <= 10, ten pixels a unit, the
// origin at (100, 100) and the rows of the curve canvas 4 lower.
class GraphMarksTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = ViewOriginY = 100;
        GraphTopOffset = 4;
        RadianMode = 1;
        bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
        savedStyles_ = GraphStyles;
    }
    void TearDown() override {
        GraphStyles = savedStyles_;
        MarkerX1On = MarkerX2On = MarkerRangeXOn = MarkerY1On = MarkerY2On = MarkerRangeYOn = 0;
        PainterStateTest::TearDown();
    }
    static int Px(double x) { return static_cast<int>(std::lround(x * 10 + 100)); }
    static int Py(double y) { return static_cast<int>(std::lround(100 - y * 10)) + 4; }
    TColor At(int x, int y) {
        bitmap_.Canvas().End();
        return bitmap_.Canvas().Pixel(x, y);
    }
    // Pixels of the colour in the rectangle [x1, x2) x [y1, y2).
    int Count(int x1, int y1, int x2, int y2, TColor colour) {
        bitmap_.Canvas().End();
        int n = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y) n += bitmap_.Canvas().Pixel(x, y) == colour;
        return n;
    }
    // The outline of a small circle around the point's pixel.
    int Ring(double x, double y, TColor colour) { return Count(Px(x) - 4, Py(y) - 4, Px(x) + 5, Py(y) + 5, colour); }
    // Label text below and right of the label anchor of a small circle.
    int Label(double x, double y, TColor colour) { return Count(Px(x) - 2, Py(y) + 5, Px(x) + 14, Py(y) + 16, colour); }

    Bitmap bitmap_{200, 200};
    Canvas& canvas_ = bitmap_.Canvas();
    const MarkArea area_{200, 200};
    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
};

TEST_F(GraphMarksTest, ZeroSearchPointsInTheMethodColours) {
    GraphMarkTopics topics;
    topics.Form39 = true;
    ZeroSearchMarks& zeros = topics.Zeros;
    zeros.Lists[0] = {"1", "3"};    // Newton
    zeros.Lists[1] = {"0", "2"};
    zeros.Lists[4] = {"-2"};        // regula falsi: not chosen
    zeros.Lists[5] = {"0"};
    zeros.Lists[8] = {"-5"};        // Brent
    zeros.Lists[9] = {"-3"};
    zeros.LeftMethod = 0, zeros.RightMethod = 4;
    zeros.ShowLeft = zeros.ShowRight = true;
    zeros.TextLeft = true;
    canvas_.Pen.Color = clTeal;   // the curve's pen
    DrawResultMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(1, 0, clPurple), 0);
    EXPECT_GT(Ring(3, 2, clPurple), 0);
    EXPECT_GT(Ring(-5, -3, clBlack), 0);
    EXPECT_EQ(Ring(-2, 0, clRed), 0);
    EXPECT_EQ(At(Px(1), Py(0)), clWhite);   // hollow
    // Only the left method's points are numbered.
    EXPECT_GT(Label(1, 0, clPurple), 0);
    EXPECT_EQ(Label(-5, -3, clBlack), 0);
    EXPECT_EQ(canvas_.Pen.Color, clTeal);
}

TEST_F(GraphMarksTest, OneMethodInBothBoxesNumbersOnlyTheFirstPoints) {
    GraphMarkTopics topics;
    topics.Form39 = true;
    ZeroSearchMarks& zeros = topics.Zeros;
    zeros.Lists[2] = {"-6", "-3", "0", "3", "6", "9"};   // bisection, six pairs
    zeros.Lists[3] = {"0", "0", "0", "0", "0", "0"};
    zeros.LeftMethod = zeros.RightMethod = 1;
    zeros.ShowLeft = true;
    zeros.TextRight = true;
    DrawResultMarks(canvas_, topics, area_, 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const double x = -6 + 3 * i;
        EXPECT_GT(Ring(x, 0, clBlue), 0);
        EXPECT_EQ(Label(x, 0, clBlue) > 0, i < 2);
    }
}

TEST_F(GraphMarksTest, TangentPointAndAnalysisPosition) {
    GraphMarkTopics topics;
    topics.Form55 = true;
    topics.Tangent = {true, true, QStringLiteral(" 2 "), QStringLiteral("X^2/2")};
    DrawResultMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Count(Px(2) + 1 - 4, Py(2) - 4, Px(2) + 1 + 4, Py(2) + 4, clRed), 0);
    // The dashed line at x0 runs from row 5 down: some of its pixels are black.
    EXPECT_GT(Count(Px(2), 5, Px(2) + 1, 200, clBlack), 40);
    EXPECT_LT(Count(Px(2), 5, Px(2) + 1, 200, clBlack), 190);

    // No point where the function is undefined.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    topics.Tangent = {false, true, QStringLiteral("-1"), QStringLiteral("SQRT(X)")};
    DrawResultMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clRed), 0);
}

TEST_F(GraphMarksTest, PiecewiseRangesOnlyForFilledPiecesOnTheFirstCurve) {
    GraphMarkTopics topics;
    topics.Form117 = true;
    topics.Piecewise.Mark = true;
    topics.Piecewise.Formulas = {QStringLiteral("X"), QString(), QStringLiteral("X^2"), QString(), QString()};
    topics.Piecewise.Left = {QStringLiteral("-8"), QStringLiteral("-4"), QStringLiteral("2"), QString(), QString()};
    topics.Piecewise.Right = {QStringLiteral("-6"), QStringLiteral("-2"), QStringLiteral("5"), QString(), QString()};
    DrawResultMarks(canvas_, topics, area_, 1);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlack), 0);
    DrawResultMarks(canvas_, topics, area_, 0);
    for (const double x : {-8.0, -6.0, 2.0, 5.0}) EXPECT_GT(Count(Px(x), 5, Px(x) + 1, 200, clBlack), 40) << x;
    for (const double x : {-4.0, -2.0}) EXPECT_EQ(Count(Px(x), 5, Px(x) + 1, 200, clBlack), 0) << x;
    // A bound that is no number ends the pass.
    topics.Piecewise.Left[0] = QStringLiteral("a");
    EXPECT_THROW(DrawResultMarks(canvas_, topics, area_, 0), ConvertError);
}

TEST_F(GraphMarksTest, EquationResultsInsideTheLimitOnly) {
    GraphMarkTopics topics;
    topics.Form75 = true;
    topics.Equations = {true, true, {"2", "-3", "10000"}, {"1", "4", "0"}};
    DrawResultMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(2, 1, clRed), 0);
    EXPECT_GT(Ring(-3, 4, clRed), 0);
    EXPECT_GT(Label(2, 1, clRed), 0);
    topics.Equations.Mark = false;
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawResultMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clRed), 0);
}

// The solution circle of "Cramers Rule" takes its row five pixels below the
// view mapping, whatever the offset of the curve canvas.
TEST_F(GraphMarksTest, CramerSolutionOnlyForASingleSolutionOnShow) {
    struct Case {
        const char* name;
        bool mark, shown;
        const char* solution;
        bool drawn;
    };
    const Case cases[] = {
        {"single solution", true, true, "Exactly (2.00 ; 3.00) ", true},
        {"letters in any case", true, true, "exACTly", true},
        {"no solution", true, true, "No solution", false},
        {"infinitely many", true, true, "Infinitely many solutions", false},
        {"Mark results off", false, true, "Exactly (2.00 ; 3.00) ", false},
        {"label hidden", true, false, "Exactly (2.00 ; 3.00) ", false},
    };
    const int cx = Px(2), cy = static_cast<int>(std::lround(100 - 3 * 10.0)) + 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
        GraphMarkTopics topics;
        topics.Form94 = true;
        topics.Cramer = {c.mark, c.shown, QString::fromLatin1(c.solution), 2, 3};
        canvas_.Pen.Color = clTeal;   // the curve's pen
        DrawResultMarks(canvas_, topics, area_, 0);
        const int inBox = Count(cx - 4, cy - 5, cx + 5, cy + 4, clPurple);
        EXPECT_EQ(inBox > 0, c.drawn);
        EXPECT_EQ(Count(0, 0, 200, 200, clPurple), inBox);   // nothing elsewhere
        EXPECT_EQ(canvas_.Pen.Color, clTeal);
        if (!c.drawn) continue;
        // The box runs from cx - 3 to cx + 3 across and from cy - 4 to cy + 2 down.
        EXPECT_GT(Count(cx - 3, cy - 4, cx - 2, cy + 3, clPurple), 0);
        EXPECT_GT(Count(cx + 3, cy - 4, cx + 4, cy + 3, clPurple), 0);
        EXPECT_GT(Count(cx - 3, cy - 4, cx + 4, cy - 3, clPurple), 0);
        EXPECT_EQ(Count(cx - 4, cy - 5, cx + 5, cy - 4, clPurple), 0);
    }
}

TEST_F(GraphMarksTest, MarkerLinesRangesAndNamedPoints) {
    GraphMarkTopics topics;
    topics.Form1 = true;
    topics.PointP1 = true;
    MarkerX1On = 1, MarkerX1 = 3;
    MarkerRangeXOn = 1, MarkerRangeXFrom = -2, MarkerRangeXTo = -6;   // ends swapped
    MarkerY1On = 1, MarkerY1 = 5;
    PointP1X = 6, PointP1Y = -4;
    PointLabel1 = QStringLiteral("P1");
    DrawMarkerLines(canvas_, topics, area_, 0);
    EXPECT_GT(Count(Px(3), 4, Px(3) + 1, 200, clBlack), 40);
    // The hatch of the x range: green inside it, none outside.
    EXPECT_GT(Count(Px(-6) + 2, 20, Px(-2) - 2, 180, clGreen), 100);
    EXPECT_EQ(Count(Px(-1), 20, Px(0), 180, clGreen), 0);
    EXPECT_GT(Count(0, Py(5), 200, Py(5) + 1, clBlack), 80);
    EXPECT_GT(Count(Px(6) - 3, Py(-4) - 3, Px(6) + 3, Py(-4) + 4, clBlue), 0);

    // Without "Mathematical functions I" or II: no horizontal line, no point;
    // a later curve gets no vertical line.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    topics = {};
    topics.Form39 = true;
    DrawMarkerLines(canvas_, topics, area_, 1);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlack), 0);
    DrawMarkerLines(canvas_, topics, area_, 0);
    EXPECT_GT(Count(Px(3), 4, Px(3) + 1, 200, clBlack), 40);
    EXPECT_LT(Count(0, Py(5), 200, Py(5) + 1, clBlack), 5);   // only where the vertical lines cross
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
}

TEST_F(GraphMarksTest, AnalysisPointsOfTheDifferentiationWindow) {
    GraphStyles[5].Colors[4] = clFuchsia;
    GraphMarkTopics topics;
    topics.Form111 = true;
    AnalysisPoints& points = topics.Derivatives;
    points.Points = points.Labels = points.Poles = true;
    points.ZerosX = {"-4", "12000"};
    points.ZerosY = {"0", "0"};
    points.ExtremaX = {"2"};
    points.ExtremaY = {"-5"};
    points.InflectionX = {"5"};
    points.InflectionY = {"3"};
    points.PolesX = {"-7"};
    DrawAnalysisMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(-4, 0, clBlue), 0);
    EXPECT_GT(Label(-4, 0, clBlue), 0);
    EXPECT_GT(Ring(2, -5, clBlue), 0);
    EXPECT_EQ(Label(2, -5, clBlue), 0);     // extrema get no label
    EXPECT_GT(Ring(5, 3, clBlue), 0);
    EXPECT_GT(Label(5, 3, clBlue), 0);
    EXPECT_GT(Count(Px(-7), 5, Px(-7) + 1, 200, clFuchsia), 100);
    // Poles on the first curve only; nothing without the points box.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawAnalysisMarks(canvas_, topics, area_, 1);
    EXPECT_EQ(Count(0, 0, 200, 200, clFuchsia), 0);
    points.Points = false;
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawAnalysisMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
}

TEST_F(GraphMarksTest, APointCoincidesWithAZeroToTheGivenDecimals) {
    AnalysisPoints points;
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
    points.ZerosX = {"1.0001"};
    points.ZerosY = {"0"};
    EXPECT_FALSE(CoincidesWithZero(points, 1.0002L, 0, 4));
}

TEST_F(GraphMarksTest, EquationRootsOnTheAxisNumberedByTheirRow) {
    GraphMarkTopics topics;
    topics.Form107 = true;
    topics.EquationRoots = {true, false, {"-4", "1.5", "7"}, {"1", "2", "4"}};
    canvas_.Pen.Color = clTeal;   // the curve's pen
    DrawResultMarks(canvas_, topics, area_, 0);
    for (const double x : {-4.0, 1.5, 7.0}) {
        SCOPED_TRACE(x);
        EXPECT_GT(Ring(x, 0, clBlue), 0);
        EXPECT_EQ(Label(x, 0, clBlue), 0);
    }
    EXPECT_EQ(Ring(4, 0, clBlue), 0);
    EXPECT_EQ(canvas_.Pen.Color, clTeal);

    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    topics.EquationRoots.Text = true;
    DrawResultMarks(canvas_, topics, area_, 0);
    for (const double x : {-4.0, 1.5, 7.0}) EXPECT_GT(Label(x, 0, clBlue), 0) << x;

    // Without "Mark real results" nothing is drawn, with text or not.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    topics.EquationRoots.Mark = false;
    DrawResultMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
}

}  // namespace
}  // namespace kv
