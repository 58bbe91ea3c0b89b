// The panel painter's frame in the graph window: the scale, the values, the
// border and the axes of a panel topic, and the guard that keeps the painter
// out while the vector display sets its sliders. The probes lie where the
// topic here (the straight line with its vectors at their start) draws
// nothing, so they see the frame alone.
#include <gtest/gtest.h>

#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindowFixture.h"
#include "platform/base/Rounding.h"

namespace kv {
namespace {

class PanelPainter : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        LinesAndVectorsMode = 1;
        TopicFormOpen = 1;
        LinearScaling = 1;
    }
    void TearDown() override {
        LinesAndVectorsMode = 0;
        GraphWindowTest::TearDown();
    }
    // A pixel of the drawing layer where the user sees it.
    static TColor Drawn(TForm2& graph, long double x, long double y) {
        return graph.PaintBox1Canvas().Pixel(static_cast<int>(Round(x)) + 45,
                                             static_cast<int>(Round(y)) + graph.Pb_PaintBox1->Top() - 24);
    }
    // Whether anything but the background lies in the left margin, where only
    // the values of the y ticks are written.
    static bool MarginWritten(TForm2& graph) {
        for (int x = 0; x < 40; ++x)
            for (int y = PaintBoxReserve + 5; y < graph.Pb_PaintBox1->Height() - PaintBoxReserve; ++y)
                if (graph.PaintBox1Canvas().Pixel(x, y) != GraphMainColor) return true;
        return false;
    }
};

TEST_F(PanelPainter, TicksBorderAndAxesAreDrawnWithAndWithoutTheValues) {
    RunGraphWindow([](TForm2& graph) {
        GraphMainColor = clWhite;
        GraphFontColor = clBlack;
        for (std::uint8_t values : {0, 1}) {
            SCOPED_TRACE(static_cast<int>(values));
            GraphShowValues = values;
            graph.Scr_Faktor_SChange(&graph);
            EXPECT_EQ(FactorScrollBusy, 0);
            // The third y tick: 10 pixels either side of the y axis, at
            // 3/20 of the view's height below row 5.
            const long double row = 3 * ViewYRange / ViewScaleY / 20 + 5;
            EXPECT_EQ(Drawn(graph, ViewOriginX + 8, row), clBlack);
            EXPECT_EQ(Drawn(graph, ViewOriginX - 8, row), clBlack);
            // The grey border along the top and the black y axis.
            EXPECT_EQ(Drawn(graph, 100, 5), RGB(128, 128, 128));
            EXPECT_EQ(Drawn(graph, ViewOriginX, 50), clBlack);
            EXPECT_EQ(GraphShowAxes, 1);
            EXPECT_EQ(GraphShowAxisLabels, 1);
            EXPECT_EQ(MarginWritten(graph), values == 1);
        }
    });
}

TEST_F(PanelPainter, NothingIsPaintedWhileTheVectorDisplayIsBusy) {
    RunGraphWindow([](TForm2& graph) {
        GraphMainColor = clWhite;
        Canvas& screen = graph.PaintBox1Canvas();
        screen.Brush.SetColor(clRed);
        screen.FillRect(0, 0, graph.Pb_PaintBox1->Width(), graph.Pb_PaintBox1->Height());
        VectorDisplayBusy = 1;
        graph.Scr_Faktor_SChange(&graph);
        VectorDisplayBusy = 0;
        EXPECT_EQ(Drawn(graph, 100, 5), clRed);
        EXPECT_EQ(FactorScrollBusy, 0);
        graph.Scr_Faktor_SChange(&graph);
        EXPECT_EQ(Drawn(graph, 100, 5), RGB(128, 128, 128));
    });
}

}  // namespace
}  // namespace kv
