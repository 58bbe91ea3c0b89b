// The whole road of "Mathematical functions I": from the main menu to the
// form, formulas typed and checked, the graph window inspected, both closed.
#include <gtest/gtest.h>

#include <QDir>

#include "MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/TextFiles.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

class FunctionsIRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(folder.Path() + QStringLiteral("/Formulas"));
        WriteTextLines(folder.Path() + QStringLiteral("/Formulas/fornorm.fxx"), {QStringLiteral("X^2-1")});
        // The topic's style record as a user may have set it: axes, grid and
        // scale marks; curve colours of its own; a green axis.
        saved_ = GraphStyles[0];
        TopicGraphStyle& r = GraphStyles[0];
        r.KoordZeig = r.KoordSkal = r.RasterZeig = 1;
        r.KoordCol = clGreen;
        r.Colors[0] = clRed;
        r.Colors[1] = clBlue;
    }
    void TearDown() override {
        GraphStyles[0] = saved_;
        MainWindowTest::TearDown();
    }
    // Whether the colour lies within a pixel of the world point on the plot.
    static bool Near(GraphWindow& graph, long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    TopicGraphStyle saved_{};
};

TEST_F(FunctionsIRoad, FromTheMenuToTheGraphAndBack) {
    bool graphShown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form1"), [](Form& form) {
        auto& topic = static_cast<FunctionsIWindow&>(form);
        EXPECT_EQ(topic.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X^2-1")});
        // A bad formula is named by its field and keeps the texts as typed.
        test::SetText(topic, "Ed_1", QStringLiteral("X/2"));
        test::SetText(topic, "Ed_2", QStringLiteral("SIN(X"));
        test::Click(topic, "Btn_Graph");
        EXPECT_EQ(topic.Ed_2->Text(), QStringLiteral("SIN(X"));
        EXPECT_NE(gFunctionsIWindow, nullptr);
        test::SetText(topic, "Ed_2", QStringLiteral("1/X"));
        test::Click(topic, "Btn_Graph");
        test::Click(topic, "Btn_Abbruch");
    });
    modal.Expect(QStringLiteral("Form2"), [&graphShown](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        graphShown = true;
        ASSERT_GT(ViewScaleX, 0);
        EXPECT_TRUE(Near(graph, 2, 1, clRed));          // f1 = X/2
        EXPECT_TRUE(Near(graph, 0.5L, 2, clBlue));      // f2 = 1/X
        EXPECT_TRUE(Near(graph, -0.5L, -2, clBlue));
        // The pole stays open: nothing blue on the y axis near the origin.
        for (int y = WorldToPlotY(1.5L); y <= WorldToPlotY(-1.5L); ++y)
            EXPECT_NE(graph.PaintBox2Canvas().Pixel(WorldToPlotX(0), y), clBlue) << y;
        const long double tick = ViewXRange / 10;
        EXPECT_EQ(graph.PaintBox2Canvas().Pixel(WorldToPlotX(ViewXMin + 2.5L * tick), WorldToPlotY(0)), clGreen);
        const std::vector<LegendItem> legend = CollectLegendItems();
        ASSERT_EQ(legend.size(), 2u);
        EXPECT_EQ(legend[0].Text, QStringLiteral("f1(x) = X/2"));
        EXPECT_EQ(legend[1].Text, QStringLiteral("f2(x) = 1/X"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_MathFunk1");
    EXPECT_TRUE(graphShown);
    EXPECT_EQ(modal.Shown(), (std::vector<QString>{QStringLiteral("Form1"), QStringLiteral("Form2")}));
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gFunctionsIWindow, nullptr);
    EXPECT_EQ(gGraphWindow, nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);                 // the bad formula, and nothing else
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 74);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\r2nd function is defined incorrectly  !"));
    EXPECT_EQ(GraphMode, 0);
}

}  // namespace
}  // namespace kv
