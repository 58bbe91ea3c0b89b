// What the graph window draws and writes for "Rational functions" and
// "Differentiation" besides their curves: the analysis marks and pole lines,
// and the legend lines keyed by the curves' items.
#include <gtest/gtest.h>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarksFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/RationalFunctionsGraph.h"
#include "topics/calculus/FormulaListLegends.h"

namespace kv {

extern const GraphTopicRecord kRationalFunctionsTopic;

namespace {

using GraphMarksTest = test::GraphMarksTest;

TEST_F(GraphMarksTest, RationalMarksLabelAMaximumAtAZeroAndDrawPolesOnEveryCurve) {
    // Pixels of a label's text far right of its anchor: only a long label reaches there.
    const auto labelTail = [this](double x, double y) { return Count(Px(x) + 24, Py(y) + 5, Px(x) + 44, Py(y) + 16, clBlue); };
    GraphStyles[kRationalStyleRecord].Colors[0] = clFuchsia;
    GraphStyles[kRationalStyleRecord].Colors[4] = clLime;
    CurveTopics topics;
    RationalMarks& marks = topics.Topics.Put<RationalMarks>(kRationalFunctionsTopic);
    marks.Points.Points = marks.Points.Labels = true;
    marks.Points.MaxZeroLabel = QStringLiteral("Max/Z");
    marks.Points.ZerosX = {"-5", "12000"};
    marks.Points.ZerosY = {"0", "0"};
    marks.Points.MaximaX = {"-5.00003", "3"};   // the first lies on the zero to 4 decimals
    marks.Points.MaximaY = {"0", "4"};
    marks.Points.ExtremaX = {"-5.00003", "3"};
    marks.Points.ExtremaY = {"0", "4"};
    marks.SignPoles = true;
    marks.PolesX = {"-8", "6"};
    marks.Items = {0, 4};
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Ring(-5, 0, clBlue), 0);
    EXPECT_GT(Ring(3, 4, clBlue), 0);
    EXPECT_GT(labelTail(-5, 0), 0);   // "Max/Z"
    EXPECT_EQ(labelTail(3, 4), 0);    // "Max"
    EXPECT_GT(Label(3, 4, clBlue), 0);
    // The pole lines in the pen of the curve's item, on the first curve ...
    EXPECT_GT(Count(Px(-8), 5, Px(-8) + 1, 200, clFuchsia), 100);
    EXPECT_GT(Count(Px(6), 5, Px(6) + 1, 200, clFuchsia), 100);
    // ... and again on the second, in its item's pen.
    DrawCalculationMarks(canvas_, topics, area_, 1);
    EXPECT_GT(Count(Px(-8), 5, Px(-8) + 1, 200, clLime), 100);
    // Without "Sign poles" and "Points" nothing is drawn.
    marks.SignPoles = false;
    marks.Points.Points = false;
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clFuchsia), 0);
}

QStringList Lines(const std::vector<LegendItem>& items) {
    QStringList lines;
    for (const LegendItem& item : items)
        if (!item.Text.isEmpty()) lines << QString::number(item.Line) + u' ' + item.Text;
    return lines;
}

void Items(std::initializer_list<const char*> items) {
    GraphItemList = std::make_unique<QStringList>();
    for (const char* item : items) GraphItemList->append(QString::fromLatin1(item));
}

TEST(FormulaListLegends, RationalFunctionsAndDifferentiationNameEachCurveByItsItem) {
    Items({"0", "1", "2", "3", "4", "5", "6"});
    std::vector<LegendItem> rational;
    AddRationalLegend(rational, {QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("(1.6*X^2-4) / (0.4*X^2+2)"),
                                 QStringLiteral("1.6*X^2-4"), QStringLiteral("0.4*X^2+2"), QStringLiteral("4")});
    EXPECT_EQ(Lines(rational), (QStringList{"0 Analysis range : -10 <= x <= 10",
                                            "1 f(x) = (1.6*X^2-4) / (0.4*X^2+2)",
                                            "2 1st derivative of f(x) = (1.6*X^2-4) / (0.4*X^2+2)",
                                            "3 2nd derivative of f(x) = (1.6*X^2-4) / (0.4*X^2+2)",
                                            "4 Asymptote Y = 4", "5 Pole line(s)", "6 f1(x) = 1.6*X^2-4",
                                            "7 f2(x) = 0.4*X^2+2"}));
    for (std::size_t t = 1; t < rational.size(); ++t) {
        EXPECT_EQ(rational[t].Record, kRationalStyleRecord);
        EXPECT_EQ(rational[t].Slot, static_cast<int>(t) - 1);
    }

    Items({"0", "3", "4"});
    std::vector<LegendItem> derivatives;
    AddDerivativesLegend(derivatives, {QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("X^3")});
    EXPECT_EQ(Lines(derivatives), (QStringList{"0 Analysis range : -5 <= x <= 5", "1 f(x) = X^3",
                                               "2 3rd derivative of f(x) = X^3", "3 Pole(s)"}));
    EXPECT_EQ(derivatives[2].Record, 5);
    EXPECT_EQ(derivatives[2].Slot, 3);
    GraphItemList.reset();
}

}  // namespace
}  // namespace kv
