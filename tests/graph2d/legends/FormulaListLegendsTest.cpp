/*
 * Checks which lines the legend collects for the topic window that is open and what painting them
 * leaves on a bitmap. The tests fill the global item list and, for some topics, the formula list
 * or the window's edits, then compare the collected items by line, text, record and slot. These
 * inputs are globals that outlive a test, so the fixture saves the styles first and frees the
 * topic windows afterwards.
 */
#include <gtest/gtest.h>

#include "../painters/PainterTestState.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/FormulaListLegends.h"
#include "graph2d/legends/LegendPainter.h"
#include "topics/calculus/Unit1.h"
#include "graph2d/window/Unit2.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/algebra/Unit94.h"
#include "topics/calculus/Unit117.h"
#include "platform/ui/MaskEdit.h"
#include "topics/calculus/Unit75.h"

namespace kv {

// gtest finds this overload through the namespace of LegendItem, so it stays outside the unnamed
// namespace below. The fifth value of an item, 105 in the expectations, is not printed: two items
// that differ there alone look the same in a failure message.
void PrintTo(const LegendItem& item, std::ostream* os) {
    *os << "line " << item.Line << " record " << item.Record << " slot " << item.Slot << " \""
        << item.Text.toStdString() << "\"";
}

namespace {

class FormulaListLegendsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // Copied before the lines below change the styles, so that TearDown can put them back.
        saved_ = GraphStyles;
        // The first index is an item's record and the second its slot: item "3" of record 0 takes
        // Colors[3] and Bold[3], item "5" of record 3 takes GraphStyles[3].Colors[5].
        GraphStyles[0].Colors[0] = clRed;
        GraphStyles[0].Colors[3] = clBlue;
        GraphStyles[0].Bold[3] = 1;
        GraphStyles[3].Colors[5] = clGreen;
    }
    void TearDown() override {
        // A test creates just the windows it needs, hence the check before each Free.
        if (Form1) Form1->Free();
        if (Form117) Form117->Free();
        if (Form94) Form94->Free();
        if (Form75) Form75->Free();
        CramerFirstNonzero = CramerSecondNonzero = 0;
        GraphStyles = saved_;
        PainterStateTest::TearDown();
    }
    // Replaces the whole list; the strings are slot numbers, not texts to show.
    static void Items(std::initializer_list<const char*> items) {
        GraphItemList = std::make_unique<QStringList>();
        for (const char* item : items) GraphItemList->append(QString::fromLatin1(item));
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

TEST_F(FormulaListLegendsTest, FunctionsIShowsEachItemWithItsEdit) {
    test::TempProgramFolder folder;
    test::MessageBoxScript boxes;   // the missing formula store is reported
    CreateFormIfNeeded(Form1);
    // The blanks around the formula must not reach the legend text.
    Form1->Ed_1->SetText(QStringLiteral("  X^2 "));
    Form1->Ed_4->SetText(QStringLiteral("SIN(X)"));
    // Slots count from 0 and the edits from 1, so item "3" reads Ed_4 and is labelled f4.
    Items({"0", "3"});
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("f1(x) = X^2"), 0, 0, 105},
                                                              {1, QStringLiteral("f4(x) = SIN(X)"), 0, 3, 105}}));

    Bitmap layer(300, 60);
    PaintLegend(layer.Canvas());
    EXPECT_EQ(layer.Canvas().Pixel(75, 18), clRed);     // key of slot 0 on line 0
    // Lines are 15 pixels apart: 18 + 15 = 33. The width comes from Bold[3].
    EXPECT_EQ(layer.Canvas().Pixel(75, 33), clBlue);    // key of slot 3 on line 1, two pixels wide
    EXPECT_EQ(layer.Canvas().Pixel(50, 18), clWhite);
    EXPECT_EQ(layer.Canvas().Pixel(96, 18), clWhite);
}

TEST_F(FormulaListLegendsTest, PiecesAreNumberedByLine) {
    CreateFormIfNeeded(Form117);
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("X"), QStringLiteral("2-X")});
    // The name and formula follow the position in the list, the slot follows the item: "5" comes
    // first and gives f1 with slot 5.
    Items({"5", "0"});
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("f1(x) = X"), 3, 5, 105},
                                                              {1, QStringLiteral("f2(x) = 2-X"), 3, 0, 105}}));
    GraphMode = 68;   // only the calculation topic writes this block
    EXPECT_TRUE(CollectLegendItems().empty());
}

TEST_F(FormulaListLegendsTest, CramerLinesThatExist) {
    CreateFormIfNeeded(Form94);
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("2*X+1"), QStringLiteral("-X+4")});
    Items({"0", "1"});
    EXPECT_TRUE(CramerLegendWithoutLines());
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QString(), 31, 0, 105}, {1, QString(), 31, 1, 105}}));
    // With just the second line present, both items show it, and it is numbered g1.
    CramerSecondNonzero = 1;
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("g1 = f(x) = -X+4"), 31, 0, 105},
                                                              {1, QStringLiteral("g1 = f(x) = -X+4"), 31, 1, 105}}));
    // The second flag is still 1, so both lines exist and the second becomes g2.
    CramerFirstNonzero = 1;
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("g1 = f(x) = 2*X+1"), 31, 0, 105},
                                                              {1, QStringLiteral("g2 = f(x) = -X+4"), 31, 1, 105}}));
    EXPECT_FALSE(CramerLegendWithoutLines());
}

TEST_F(FormulaListLegendsTest, EquationsShowTheRangeAndEachCurveOfTheEquation) {
    CreateFormIfNeeded(Form75);
    Form75->Ed_Gl_Links->SetText(QStringLiteral(" X^2 "));
    // The brackets in the expected difference keep the minus sign applied to the whole right side.
    Form75->Ed_Gl_Rechts->SetText(QStringLiteral("COS(X)"));
    Form75->Ed_Von->SetText(QStringLiteral("-2.5"));
    Form75->Ed_Bis->SetText(QStringLiteral("3"));
    AlignMaskEditNumbers({Form75->Ed_Von, Form75->Ed_Bis});   // "-2.500", "3.000" as the window shows them
    Items({"0", "1", "2"});
    // The range on line 0 in black, the curves below it in their slots of record 30.
    EXPECT_EQ(CollectLegendItems(),
              (std::vector<LegendItem>{{0, QStringLiteral("Analysis range : -2.5 <= x <= 3")},
                                       {1, QStringLiteral("f(x) = X^2-(COS(X))"), 30, 0, 105},
                                       {2, QStringLiteral("f(x) = X^2"), 30, 1, 105},
                                       {3, QStringLiteral("f(x) = COS(X)"), 30, 2, 105}}));
    Items({"2"});
    EXPECT_EQ(CollectLegendItems(),
              (std::vector<LegendItem>{{0, QStringLiteral("Analysis range : -2.5 <= x <= 3")},
                                       {1, QStringLiteral("f(x) = COS(X)"), 30, 2, 105}}));
}

// Painting the legend of "Cramers Rule" with neither line renames the graph
// window; with a line it leaves the caption alone.
TEST_F(FormulaListLegendsTest, CramerWithoutLinesRenamesTheGraphWindow) {
    test::TempProgramFolder folder;
    CreateFormIfNeeded(Form94);
    CreateFormIfNeeded(Form2);
    Items({"0"});
    Bitmap layer(200, 40);
    const std::pair<std::uint8_t, const char*> cases[] = {{0, "KALVORIA - Graph"}, {1, "Graph"}};
    for (const auto& [first, caption] : cases) {
        SCOPED_TRACE(caption);
        CramerFirstNonzero = first;
        // Set again on each pass, since the first one leaves the window renamed.
        Form2->SetCaption(QStringLiteral("Graph"));
        PaintLegend(layer.Canvas());
        EXPECT_EQ(Form2->Caption(), QString::fromLatin1(caption));
    }
    // TearDown does not free this window.
    Form2->Free();
}

TEST_F(FormulaListLegendsTest, NothingWithoutATopicWindow) {
    // The list is not empty, so it is the absent window that leaves the legend without lines.
    Items({"0"});
    EXPECT_TRUE(CollectLegendItems().empty());
    Bitmap layer(200, 40);
    PaintLegend(layer.Canvas());
    EXPECT_EQ(layer.Canvas().Pixel(75, 18), clWhite);
}

}  // namespace
}  // namespace kv
