// What the graph window draws and writes for "Newton interpolation" besides
// its curve: the analysis marks with "Z/Max", the green data pairs with
// their numbers, and the legend with the polynomial over up to five lines.
#include <gtest/gtest.h>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarksFixture.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/NewtonInterpolationGraph.h"

namespace kv {

extern const GraphTopicRecord kNewtonTopic;

namespace {

using GraphMarksTest = test::GraphMarksTest;

TEST_F(GraphMarksTest, NewtonMarksShowTheAnalysisPointsAndTheNumberedDataPairs) {
    // Pixels of a label's text far right of its anchor: only a long label reaches there.
    const auto labelTail = [this](double x, double y) { return Count(Px(x) + 24, Py(y) + 5, Px(x) + 44, Py(y) + 16, clBlue); };
    CurveTopics topics;
    NewtonMarks& marks = topics.Topics.Put<NewtonMarks>(kNewtonTopic);
    marks.Points.Points = marks.Points.Labels = true;
    marks.Points.ZerosX = {"-5", "12000"};
    marks.Points.ZerosY = {"0", "0"};
    marks.Points.MaximaX = {"-5.00003", "3"};   // the first lies on the zero to 4 decimals
    marks.Points.MaximaY = {"0", "4"};
    marks.Points.ExtremaX = {"-5.00003", "3"};
    marks.Points.ExtremaY = {"0", "4"};
    marks.ShowPairs = marks.MarkPairs = true;
    marks.PairsX = {"-6", "6"};
    marks.PairsY = {"-6", "-5"};
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(-5, 0, clBlue), 0);
    EXPECT_GT(Ring(3, 4, clBlue), 0);
    EXPECT_GT(labelTail(-5, 0), 0);   // "Z/Max"
    EXPECT_EQ(labelTail(3, 4), 0);    // "Max"
    EXPECT_GT(Ring(-6, -6, clGreen), 0);
    EXPECT_GT(Ring(6, -5, clGreen), 0);
    EXPECT_GT(Label(-6, -6, clGreen), 0);   // "P0"
    EXPECT_GT(Label(6, -5, clGreen), 0);    // "P1"

    // Data pairs without their numbers; no analysis points without their box.
    marks.MarkPairs = false;
    marks.Points.Points = false;
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
    EXPECT_GT(Ring(-6, -6, clGreen), 0);
    EXPECT_EQ(Label(-6, -6, clGreen), 0);

    // Nothing without "Show data pairs" either.
    marks.ShowPairs = false;
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clGreen), 0);
}

TEST(NewtonLegend, TheRangeTheKeyAndThePolynomialOverItsMemoLines) {
    GraphStyles[kNewtonStyleRecord].Colors[2] = clMaroon;
    std::vector<LegendItem> items;
    AddNewtonLegend(items, {QStringLiteral("-10"), QStringLiteral("10"),
                            {"-0.05833*X^5+0.58333*X^4", "", "+1.26667*X+2"}, 2});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Line, 0);
    EXPECT_EQ(items[0].Text, QStringLiteral("Analysis range : -10 <= x <= 10"));
    EXPECT_EQ(items[0].Record, -1);
    EXPECT_EQ(items[1].Line, 1);
    EXPECT_EQ(items[1].Text, QStringLiteral("f(x) = -0.05833*X^5+0.58333*X^4"));
    EXPECT_EQ(items[1].Record, kNewtonStyleRecord);
    EXPECT_EQ(items[1].Slot, 2);
    EXPECT_EQ(items[1].TextDY, -1);
    // The empty second memo line leaves its line empty; the third is indented
    // in the key's colour.
    EXPECT_EQ(items[2].Line, 3);
    EXPECT_EQ(items[2].Text, QStringLiteral("       +1.26667*X+2"));
    EXPECT_EQ(items[2].TextDY, -1);
    ASSERT_TRUE(items[2].TextColour.has_value());
    EXPECT_EQ(*items[2].TextColour, clMaroon);
}

}  // namespace
}  // namespace kv
