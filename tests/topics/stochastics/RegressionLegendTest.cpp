// The legend block of the regression topic.
#include <gtest/gtest.h>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "topics/stochastics/RegressionLegend.h"
#include "support/TestHooks.h"

namespace kv {

// Checks the legend of a fitted curve in two stages: first the function text alone, then the four
// items that AddRegressionLegend puts into the caller's vector. The item colours come from the
// shared GraphStyles table, so the fixture saves it, plants known colours in entry 39 and restores
// it after each test. PrintTo stands outside the unnamed namespace so that googletest can find it
// by argument-dependent lookup and the linker can match it to its definition.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

class RegressionLegendTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // Taken after the base SetUp, so the copy holds the table as the base left it; TearDown
        // undoes the steps in reverse order.
        saved_ = GraphStyles;
        // Slots 0 and 2 get different colours, so a legend that ignored the slot would fail the
        // second half of the next test.
        GraphStyles[39].Colors[0] = clNavy;
        GraphStyles[39].Colors[2] = clMaroon;
    }
    void TearDown() override {
        GraphStyles = saved_;
        PainterStateTest::TearDown();
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

TEST_F(RegressionLegendTest, FunctionTextOfEveryKind) {
    struct Case {
        int kind;
        double a, b;
        const char* text;
    };
    // Coefficients are rounded to five decimals, so -0.893617 becomes -0.89362. A b of 0 drops the
    // last term, and the exponent of kind 2 keeps its plus sign. Kinds -1 and 6 lie just outside 0
    // to 5 and give an empty text.
    const Case cases[] = {
        {0, 2, -1, "2.00000*X-1.00000"},
        {0, 2, 0, "2.00000*X"},
        {0, -0.893617, 5.764539, "-0.89362*X+5.76454"},
        {1, 2, 3, "2.00000*LN(X)+3.00000"},
        {2, 1.5, 3, "3.00000*X^(+1.50000)"},
        {2, -0.5, 2, "2.00000*X^(-0.50000)"},
        {3, 4, 1, "4.00000/X+1.00000"},
        // A*B^X: the factor A is handed over as b, the base B as a.
        {4, 2.718282, 1, "1.00000*2.71828^X"},
        {5, 2, -1, "2.00000*SIN(X)-1.00000"},
        {-1, 2, 1, ""},
        {6, 2, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(RegressionLegendFunction(c.kind, c.a, c.b), QString::fromLatin1(c.text));
    }
    // Declared after the loop because the table expects points; the comma holds until the test
    // ends.
    test::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(RegressionLegendFunction(0, 2, -1), QStringLiteral("2,00000*X-1,00000"));
}

TEST_F(RegressionLegendTest, FourLinesInThePenColourOfTheCurve) {
    // Count and Correlation arrive as finished texts, so the correlation keeps six decimals while
    // A and B are cut to five.
    RegressionLegendValues values{.Open = true,
                                  .Kind = 0,
                                  .Count = QStringLiteral("6"),
                                  .Correlation = QStringLiteral("-0.381655"),
                                  .A = -0.893617,
                                  .B = 5.764539,
                                  .Slot = 0};
    std::vector<LegendItem> items;
    AddRegressionLegend(items, values);
    const std::vector<LegendItem> expected = {
        LegendItem{.Line = 0, .Text = QStringLiteral("Linear regression"), .TextColour = clNavy},
        LegendItem{.Line = 1, .Text = QStringLiteral("Count of values : 6"), .TextColour = clNavy},
        LegendItem{.Line = 2, .Text = QStringLiteral("f(x) = -0.89362*X+5.76454"), .Record = 39, .Slot = 0},
        LegendItem{.Line = 3, .Text = QStringLiteral("Correl. coeff.: -0.381655"), .TextColour = clNavy},
    };
    EXPECT_EQ(items, expected);

    // The slot of the item list decides the colour; a kind outside the list
    // leaves the name and the function empty.
    values.Slot = 2;
    values.Kind = -1;
    items.clear();
    AddRegressionLegend(items, values);
    // Fatal on a wrong size, because the checks below index items 0 and 2.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Text, QString());
    EXPECT_EQ(items[0].TextColour, clMaroon);
    EXPECT_EQ(items[2].Text, QStringLiteral("f(x) = "));
    EXPECT_EQ(items[2].Slot, 2);

    items.clear();
    AddRegressionLegend(items, RegressionLegendValues{});
    EXPECT_TRUE(items.empty()) << "no block while the window is closed";
}

TEST_F(RegressionLegendTest, KindNames) {
    // The position in this array is the kind number, so its order and the loop bound of 6 must
    // change together with the kinds.
    const char* names[] = {"Linear regression",      "Logarithmical regression", "Geometrical regression",
                           "Reciprocal regression",  "Exponential regression",   "Trigonometrical regression"};
    for (int kind = 0; kind < 6; ++kind) {
        std::vector<LegendItem> items;
        AddRegressionLegend(items, RegressionLegendValues{.Open = true, .Kind = kind, .Count = {}, .Correlation = {}});
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items[0].Text, QString::fromLatin1(names[kind]));
    }
}

}  // namespace
}  // namespace kv
