// The legend of the function list is drawn anew at every paint: a line left
// out is gone from the graph area and from the composite picture, and a new
// line takes its place unmixed, however little of the text layer the redraw
// clears and combines.
#include <gtest/gtest.h>

#include <utility>

#include "GraphWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "support/TestHooks.h"
#include "topics/calculus/FunctionsIWindow.h"

namespace kv {
namespace {

class GraphLegendRedraw : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        saved_ = GraphStyles;
        GraphStyles[0].Colors[0] = clRed;
        GraphStyles[0].Colors[3] = clBlue;
        GraphStyles[0].Colors[5] = clLime;
        // Two level lines low in the plot, well away from the legend.
        CreateFormIfNeeded(gFunctionsIWindow);
        gFunctionsIWindow->Ed_1->SetText(QStringLiteral("-4"));
        gFunctionsIWindow->Ed_4->SetText(QStringLiteral("-4.5"));
        gFunctionsIWindow->Ed_6->SetText(QStringLiteral("-4.2"));
        GraphFormulaList = std::make_unique<QStringList>(QStringList{"-4", "-4.5"});
        GraphItemList = std::make_unique<QStringList>(QStringList{"0", "3"});
        GraphFormulaListMode = 1;
        GraphShowText = 1;
        PickersEnabled = GraphMarginLayout = 1;
    }
    void TearDown() override {
        if (gFunctionsIWindow) gFunctionsIWindow->Free();
        PickersEnabled = GraphMarginLayout = 0;
        GraphShowText = 0;
        GraphFormulaListMode = 0;
        GraphFormulaList.reset();
        GraphItemList.reset();
        GraphStyles = saved_;
        GraphWindowTest::TearDown();
    }
    // Pixels of the colour in the rectangle of the canvas.
    static int Count(Canvas& canvas, const QRect& area, TColor colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) count += canvas.Pixel(x, y) == colour;
        return count;
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

void ShowItems(QStringList formulas, QStringList items) {
    GraphFormulaList = std::make_unique<QStringList>(std::move(formulas));
    GraphItemList = std::make_unique<QStringList>(std::move(items));
}

TEST_F(GraphLegendRedraw, ALineLeftOutIsGoneAtTheNextPaint) {
    // Where the legend's first and second line lie on the graph area, and
    // in the composite picture, which holds the plot box from its corner.
    const QRect first(0, 10, 200, 12), second(0, 25, 200, 12), legend(0, 0, 300, 160);
    const QPoint plotBox(45, -4);
    // The legend of the last paint below, painted in a window of its own.
    QImage fresh;
    ShowItems({"-4", "-4.2"}, {"0", "5"});
    RunGraphWindow([&](GraphWindow& graph) {
        graph.PaintGraph(graph.Pb_PaintBox1);
        fresh = graph.PaintBox1Canvas().SourcePixels(legend);
    });

    ShowItems({"-4", "-4.5"}, {"0", "3"});
    RunGraphWindow([&](GraphWindow& graph) {
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_GT(Count(graph.PaintBox1Canvas(), first, clRed), 0);
        EXPECT_GT(Count(graph.PaintBox1Canvas(), second, clBlue), 0);
        ASSERT_NE(Composite(), nullptr);
        EXPECT_GT(Count(Composite()->Canvas(), second.translated(-plotBox), clBlue), 0);

        ShowItems({"-4"}, {"0"});
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_GT(Count(graph.PaintBox1Canvas(), first, clRed), 0);
        EXPECT_EQ(Count(graph.PaintBox1Canvas(), second, clBlue), 0);
        EXPECT_EQ(Count(Composite()->Canvas(), second.translated(-plotBox), clBlue), 0);
        test::Snapshot(graph, "legend-line-left-out");

        // Another function on the second line: the legend is the one a
        // window painting it first shows, with nothing left of the others.
        ShowItems({"-4", "-4.2"}, {"0", "5"});
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_GT(Count(graph.PaintBox1Canvas(), second, clLime), 0);
        EXPECT_EQ(graph.PaintBox1Canvas().SourcePixels(legend), fresh);
    });
}

// A redraw without a new paint (a scroll bar moved) composes the graph again
// from the curve layer: the legend of the paint is not part of it, so a line
// left out since is gone there too.
TEST_F(GraphLegendRedraw, ALineLeftOutIsGoneAtTheNextRedraw) {
    const QRect first(0, 10, 200, 12), second(0, 25, 200, 12);
    RunGraphWindow([&](GraphWindow& graph) {
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_GT(Count(graph.PaintBox1Canvas(), second, clBlue), 0);

        ShowItems({"-4"}, {"0"});
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        EXPECT_GT(Count(graph.PaintBox1Canvas(), first, clRed), 0);
        EXPECT_EQ(Count(graph.PaintBox1Canvas(), second, clBlue), 0);
        ASSERT_NE(CurveLayer(), nullptr);
        EXPECT_EQ(Count(CurveLayer()->Canvas(), second.translated(0, -4), clBlue), 0);
    });
}

}  // namespace
}  // namespace kv
