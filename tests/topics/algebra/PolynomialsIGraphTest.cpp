#include <gtest/gtest.h>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarksFixture.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/Error.h"

#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialsIGraph.h"

namespace kv {
namespace {

class PolynomialsIGraph : public ::testing::Test {
protected:
    void TearDown() override { PolyCoefficients = {}; }
};

TEST_F(PolynomialsIGraph, PolynomialsIWithItsDerivatives) {
    PolyCoefficients = {3, -2, 0, 0, 0, 0};   // 3x - 2 at degree 1
    bool defined = false;
    EXPECT_EQ(PolynomialsIValue(1, 0, 2, defined), 4);
    EXPECT_EQ(PolynomialsIValue(1, 1, 2, defined), 3);
    EXPECT_EQ(PolynomialsIValue(1, 2, 2, defined), 0);
    EXPECT_TRUE(defined);
    PolyCoefficients = {1, 0, 0, 0, 0, -1};   // x^5 - 1
    EXPECT_EQ(PolynomialsIValue(5, 0, 2, defined), 31);
    EXPECT_EQ(PolynomialsIValue(5, 1, 2, defined), 80);
    EXPECT_EQ(PolynomialsIValue(5, 2, 2, defined), 160);
    PolynomialsIValue(6, 0, 2, defined);
    EXPECT_FALSE(defined);
}

}  // namespace
}  // namespace kv

// The marks before each curve: the dashed range limits, the hatched range,
// the condition points numbered over the conditions that are drawn, and the
// analysis points.
namespace kv {

extern const GraphTopicRecord kPolynomialsITopic;

namespace {

using PolynomialsIMarksTest = test::GraphMarksTest;

TEST_F(PolynomialsIMarksTest, DrawTheRangeTheConditionPointsAndTheAnalysisPoints) {
    GraphStyles[kPolynomialsIStyleRecord].Colors[0] = clFuchsia;   // f(x) conditions
    GraphStyles[kPolynomialsIStyleRecord].Colors[1] = clLime;      // f'(x) conditions
    CurveTopics topics;
    PolynomialsIMarks& marks = topics.Topics.Put<PolynomialsIMarks>(kPolynomialsITopic);
    marks.MarkRange = true;
    marks.From = QStringLiteral("-5");
    marks.To = QStringLiteral("5");
    marks.Conditions = true;
    // Degree 2: conditions 1 to 3; the second fixes a coefficient and is not drawn.
    marks.Degree = 2;
    marks.Kinds = {0, 3, 1, 0, 0, 0};
    marks.X = {-3, 0, 4, 7, 7, 7};
    marks.Y = {2, 9, -6, 7, 7, 7};
    DrawCalculationMarks(canvas_, topics, area_, 0);
    // The dashed limits run down from the top offset at x = -5 and x = 5.
    EXPECT_GT(Count(Px(-5), 4, Px(-5) + 1, 200, clBlack), 40);
    EXPECT_GT(Count(Px(5), 4, Px(5) + 1, 200, clBlack), 40);
    EXPECT_LT(Count(Px(-5), 4, Px(-5) + 1, 200, clBlack), 190);   // dashed, not solid
    // The filled points of condition 1 and 3 in their kinds' colours ...
    EXPECT_GT(Count(Px(-3) - 2, Py(2) - 2, Px(-3) + 3, Py(2) + 3, clFuchsia), 4);
    EXPECT_GT(Count(Px(4) - 2, Py(-6) - 2, Px(4) + 3, Py(-6) + 3, clLime), 4);
    // ... with their labels beside them; the coefficient and the conditions beyond the degree get none.
    EXPECT_GT(Count(Px(-3) + 2, Py(2), Px(-3) + 60, Py(2) + 14, clFuchsia), 10);
    EXPECT_EQ(Count(Px(0) - 3, Py(9) - 3, Px(0) + 40, Py(9) + 14, clBlack), 0);
    EXPECT_EQ(Count(Px(7) - 3, Py(7) - 3, Px(7) + 30, Py(7) + 14, clFuchsia), 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);   // no analysis points without "Mark points"

    // "Mark points" draws the found points with their labels; "Brush
    // analysis range" hatches the range in green.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    marks = PolynomialsIMarks{};
    marks.BrushRange = true;
    marks.From = QStringLiteral("-2");
    marks.To = QStringLiteral("2");
    marks.Points.Points = marks.Points.Labels = true;
    marks.Points.ZerosX = {"-1", "1"};
    marks.Points.ZerosY = {"0", "0"};
    marks.Points.MinimaX = marks.Points.ExtremaX = {"0"};
    marks.Points.MinimaY = marks.Points.ExtremaY = {"-1"};
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(-1, 0, clBlue), 0);
    EXPECT_GT(Ring(0, -1, clBlue), 0);
    EXPECT_GT(Label(0, -1, clBlue), 0);
    EXPECT_GT(Count(Px(-2), 10, Px(2), 190, clGreen), 100);
    EXPECT_EQ(Count(Px(3), 10, 200, 190, clGreen), 0);

    // A range that is no number ends the pass.
    marks.From = QStringLiteral("x");
    EXPECT_THROW(DrawCalculationMarks(canvas_, topics, area_, 0), ConvertError);
}

}  // namespace
}  // namespace kv
