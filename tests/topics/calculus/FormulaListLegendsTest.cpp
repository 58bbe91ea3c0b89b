/*
 * Checks the legend lines that CollectLegendItems builds from global state: the calculus window
 * that exists, the text in its edits, GraphFormulaList, GraphItemList and GraphMode. Each test
 * creates one window, fills the globals it needs and compares the whole vector, so order, wording
 * and the style numbers all count. Windows and lists outlive a test body, which is why the fixture
 * frees the windows afterwards.
 */
#include <gtest/gtest.h>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "platform/ui/MaskEdit.h"
#include "topics/calculus/FormulaListLegends.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {

// Must stay in the namespace of LegendItem: googletest finds it by argument lookup and uses it to
// print a differing item.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

class FormulaListLegendsTest : public test::PainterStateTest {
protected:
    void TearDown() override {
        // The window pointers are global, so a window left over here would still exist when the
        // next test collects its legend.
        if (gPiecewiseFunctionsWindow) gPiecewiseFunctionsWindow->Free();
        if (gEquationsWindow) gEquationsWindow->Free();
        PainterStateTest::TearDown();
    }
    static void Items(std::initializer_list<const char*> items) {
        GraphItemList = std::make_unique<QStringList>();
        for (const char* item : items) GraphItemList->append(QString::fromLatin1(item));
    }
};

TEST_F(FormulaListLegendsTest, PiecesAreNumberedByLine) {
    CreateFormIfNeeded(gPiecewiseFunctionsWindow);
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("X"), QStringLiteral("2-X")});
    Items({"5", "0"});
    // The number in the name is the list position plus one, while "5" and "0" from the item list
    // become the slots.
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("f1(x) = X"), 3, 5, 105},
                                                              {1, QStringLiteral("f2(x) = 2-X"), 3, 0, 105}}));
    GraphMode = 68;   // only the calculation topic writes this block
    EXPECT_TRUE(CollectLegendItems().empty());
}

TEST_F(FormulaListLegendsTest, EquationsShowTheRangeAndEachCurveOfTheEquation) {
    CreateFormIfNeeded(gEquationsWindow);
    gEquationsWindow->Ed_Gl_Links->SetText(QStringLiteral(" X^2 "));
    gEquationsWindow->Ed_Gl_Rechts->SetText(QStringLiteral("COS(X)"));
    gEquationsWindow->Ed_Von->SetText(QStringLiteral("-2.5"));
    gEquationsWindow->Ed_Bis->SetText(QStringLiteral("3"));
    AlignMaskEditNumbers({gEquationsWindow->Ed_Von, gEquationsWindow->Ed_Bis});   // "-2.500", "3.000" as the window shows them
    // Item 0 selects the difference of both sides, 1 the left side, 2 the right.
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

}  // namespace
}  // namespace kv
