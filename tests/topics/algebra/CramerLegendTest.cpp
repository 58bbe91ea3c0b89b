/*
 * Feeds the legend of the two Cramer lines by hand through the globals it reads: the item list,
 * the formula list and one nonzero flag per line. One test compares the collected legend items,
 * the other paints a legend and watches the graph window's caption. As these globals outlive a
 * test, the fixture's teardown frees the topic window and clears both flags.
 */
#include <gtest/gtest.h>

#include "../../graph2d/painters/PainterTestState.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/CramerLegend.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {

// Declared in kv rather than in the unnamed namespace, since GoogleTest finds PrintTo by
// argument-dependent lookup.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

class CramerLegendTest : public test::PainterStateTest {
protected:
    void TearDown() override {
        if (gCramersRuleWindow) gCramersRuleWindow->Free();
        CramerFirstNonzero = CramerSecondNonzero = 0;
        PainterStateTest::TearDown();
    }
    static void Items(std::initializer_list<const char*> items) {
        GraphItemList = std::make_unique<QStringList>();
        for (const char* item : items) GraphItemList->append(QString::fromLatin1(item));
    }
};

TEST_F(CramerLegendTest, CramerLinesThatExist) {
    CreateFormIfNeeded(gCramersRuleWindow);
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("2*X+1"), QStringLiteral("-X+4")});
    Items({"0", "1"});
    EXPECT_TRUE(CramerLegendWithoutLines());
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QString(), 31, 0, 105}, {1, QString(), 31, 1, 105}}));
    // With the second line alone, its formula is named g1 instead of g2, and both items carry that
    // text.
    CramerSecondNonzero = 1;
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("g1 = f(x) = -X+4"), 31, 0, 105},
                                                              {1, QStringLiteral("g1 = f(x) = -X+4"), 31, 1, 105}}));
    CramerFirstNonzero = 1;
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("g1 = f(x) = 2*X+1"), 31, 0, 105},
                                                              {1, QStringLiteral("g2 = f(x) = -X+4"), 31, 1, 105}}));
    EXPECT_FALSE(CramerLegendWithoutLines());
}

// Painting the legend of "Cramer's Rule" with neither line renames the graph
// window; with a line it leaves the caption alone.
TEST_F(CramerLegendTest, CramerWithoutLinesRenamesTheGraphWindow) {
    test::TempProgramFolder folder;
    CreateFormIfNeeded(gCramersRuleWindow);
    CreateFormIfNeeded(gGraphWindow);
    Items({"0"});
    Bitmap layer(200, 40);
    const std::pair<std::uint8_t, const char*> cases[] = {{0, "KALVORIA - Graph"}, {1, "Graph"}};
    for (const auto& [first, caption] : cases) {
        SCOPED_TRACE(caption);
        CramerFirstNonzero = first;
        // Reset in each round; otherwise the second case would start with the caption the first
        // one set.
        gGraphWindow->SetCaption(QStringLiteral("Graph"));
        PaintLegend(layer.Canvas());
        EXPECT_EQ(gGraphWindow->Caption(), QString::fromLatin1(caption));
    }
    // CramerLegendTest::TearDown names only the Cramer window, so the graph window is freed here.
    gGraphWindow->Free();
}

}  // namespace
}  // namespace kv
