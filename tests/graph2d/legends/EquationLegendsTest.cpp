// The legend block of the equations of 2nd to 4th degree.
#include <gtest/gtest.h>

#include "../painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/EquationLegends.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/window/GraphState.h"
#include "platform/gfx/Bitmap.h"

namespace kv {

// GoogleTest finds this printer by argument-dependent lookup, so it is declared in the namespace
// of LegendItem and not in the unnamed one; a failed comparison then shows readable items.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

class EquationLegendsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles;
        GraphStyles[29].Colors[0] = clRed;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    }
    void TearDown() override {
        GraphStyles = saved_;
        // The list is a global owner: emptied here, it does not pass this test's entry on to the
        // next one.
        GraphItemList.reset();
        PainterStateTest::TearDown();
    }
    static std::vector<LegendItem> Items(const EquationLegendValues& values) {
        std::vector<LegendItem> items;
        AddEquationLegend(items, values);
        return items;
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

TEST_F(EquationLegendsTest, PolynomialKeyedAndRootsWhenShown) {
    EquationLegendValues v{true, QStringLiteral("1*X^3-4*X"), true, {"0", "2.56155281280883", "-2"}, {"1", "2", "4"}};
    const LegendItem head{0, QStringLiteral("f(x) = 1*X^3-4*X"), 29, 0, 105};
    // Roots in fixed notation with four significant digits and four decimals.
    EXPECT_EQ(Items(v), (std::vector<LegendItem>{head,
                                                 {1, QStringLiteral("Zero X1 (0.0000 / 0)")},
                                                 {2, QStringLiteral("Zero X2 (2.5620 / 0)")},
                                                 {3, QStringLiteral("Zero X4 (-2.0000 / 0)")}}));
    v.ShowValues = false;
    EXPECT_EQ(Items(v), std::vector<LegendItem>{head});
    // "Show values" without a real root writes line 0 only.
    v.ShowValues = true;
    // Roots and rows belong together by position, so both are emptied.
    v.Roots.clear();
    v.Rows.clear();
    EXPECT_EQ(Items(v), std::vector<LegendItem>{head});
    // All coefficients 0: the line holds "f(x) = " alone.
    v.Polynomial.clear();
    EXPECT_EQ(Items(v), (std::vector<LegendItem>{{0, QStringLiteral("f(x) = "), 29, 0, 105}}));
    EXPECT_TRUE(Items(EquationLegendValues{}).empty());
}

TEST_F(EquationLegendsTest, KeyInThePenOfTheCurveAndBlackValues) {
    Bitmap layer(300, 60);
    layer.Canvas().FillSolid(0, 0, 300, 60, clWhite);
    DrawLegendItems(layer.Canvas(), Items({true, QStringLiteral("1*X^2-1"), true, {"1"}, {"1"}}));
    layer.Canvas().End();
    EXPECT_EQ(layer.Canvas().Pixel(75, 18), clRed);   // key of line 0
    int red = 0, black = 0;
    for (int x = 105; x < 300; ++x) {
        for (int y = 12; y < 27; ++y) red += layer.Canvas().Pixel(x, y) == clRed;
        for (int y = 27; y < 42; ++y) black += layer.Canvas().Pixel(x, y) == clBlack;
    }
    // A lower bound instead of an exact count, because the number of fully coloured pixels depends
    // on the font and its smoothing.
    EXPECT_GT(red, 20);
    EXPECT_GT(black, 20);
}

}  // namespace
}  // namespace kv
