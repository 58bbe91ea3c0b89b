/*
 * Checks the legend of the functions window twice over: as the list CollectLegendItems returns,
 * and as the pixels PaintLegend draws on a small bitmap. Both depend on global state:
 * GraphItemList with function numbers as text, counted from 0, GraphStyles, and the edits of
 * gFunctionsIWindow. The fixture therefore overwrites three style entries before a test and puts
 * the whole array back afterwards.
 */
#include <gtest/gtest.h>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "topics/calculus/FunctionsILegend.h"
#include "graph2d/legends/LegendPainter.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "platform/ui/MaskEdit.h"

namespace kv {

// Declared in kv itself, not in the unnamed namespace, so that googletest finds it by
// argument-dependent lookup when it prints a legend item of a failed comparison.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

class FunctionsILegendTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles;
        GraphStyles[0].Colors[0] = clRed;
        GraphStyles[0].Colors[3] = clBlue;
        GraphStyles[0].Bold[3] = 1;
    }
    void TearDown() override {
        if (gFunctionsIWindow) gFunctionsIWindow->Free();
        GraphStyles = saved_;
        PainterStateTest::TearDown();
    }
    static void Items(std::initializer_list<const char*> items) {
        GraphItemList = std::make_unique<QStringList>();
        for (const char* item : items) GraphItemList->append(QString::fromLatin1(item));
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

TEST_F(FunctionsILegendTest, FunctionsIShowsEachItemWithItsEdit) {
    test::TempProgramFolder folder;
    test::MessageBoxScript boxes;   // the missing formula store is reported
    CreateFormIfNeeded(gFunctionsIWindow);
    gFunctionsIWindow->Ed_1->SetText(QStringLiteral("  X^2 "));
    gFunctionsIWindow->Ed_4->SetText(QStringLiteral("SIN(X)"));
    Items({"0", "3"});
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{{0, QStringLiteral("f1(x) = X^2"), 0, 0, 105},
                                                              {1, QStringLiteral("f4(x) = SIN(X)"), 0, 3, 105}}));

    Bitmap layer(300, 60);
    PaintLegend(layer.Canvas());
    EXPECT_EQ(layer.Canvas().Pixel(75, 18), clRed);     // key of slot 0 on line 0
    EXPECT_EQ(layer.Canvas().Pixel(75, 33), clBlue);    // key of slot 3 on line 1, two pixels wide
    EXPECT_EQ(layer.Canvas().Pixel(50, 18), clWhite);
    EXPECT_EQ(layer.Canvas().Pixel(96, 18), clWhite);
}

TEST_F(FunctionsILegendTest, NothingWithoutATopicWindow) {
    Items({"0"});
    EXPECT_TRUE(CollectLegendItems().empty());
    Bitmap layer(200, 40);
    PaintLegend(layer.Canvas());
    EXPECT_EQ(layer.Canvas().Pixel(75, 18), clWhite);
}

}  // namespace
}  // namespace kv
