// The panel painter's frame in the graph window: the scale, the values, the
// border and the axes of a panel topic, and the guard that keeps the painter
// out while the vector display sets its sliders. The probes lie where the
// topic here (the straight line with its vectors at their start) draws
// nothing, so they see the frame alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindowFixture.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Screen.h"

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
    static TColor Drawn(GraphWindow& graph, long double x, long double y) {
        return graph.PaintBox1Canvas().Pixel(static_cast<int>(Round(x)) + 45,
                                             static_cast<int>(Round(y)) + graph.Pb_PaintBox1->Top() - 24);
    }
    // Whether anything but the background lies in the left margin, where only
    // the values of the y ticks are written.
    static bool MarginWritten(GraphWindow& graph) {
        for (int x = 0; x < 40; ++x)
            for (int y = PaintBoxReserve + 5; y < graph.Pb_PaintBox1->Height() - PaintBoxReserve; ++y)
                if (graph.PaintBox1Canvas().Pixel(x, y) != GraphMainColor) return true;
        return false;
    }
};

TEST_F(PanelPainter, TicksBorderAndAxesAreDrawnWithAndWithoutTheValues) {
    RunGraphWindow([](GraphWindow& graph) {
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

// The square view of the topic (x -20 .. 20, y 12 .. -28) on a listed
// screen and on one the row table does not list: the scale stops at the last
// tick row that lies on the picture, so its bottom border and the x values
// under it are seen; the x ticks stand at the pixels of their values, the
// same distance either side of the y axis; the top y value is not covered
// by the window's white corner.
TEST_F(PanelPainter, TheScaleStaysOnThePictureAndItsTicksMarkTheirValues) {
    for (const auto& screen : {ScreenMetrics{1600, 1000, 32, 96}, ScreenMetrics{1024, 768, 32, 96}}) {
        SCOPED_TRACE(testing::Message() << screen.Width << " x " << screen.Height);
        const auto previous = SetScreenOverride(screen);
        LinearScaling = 1;
        AxisResolutionMode = 3;
        RunGraphWindow([&screen](GraphWindow& graph) {
            graph.resize(screen.Width, screen.Height);   // as the maximised window
            QCoreApplication::processEvents();
            GraphMainColor = clWhite;
            GraphFontColor = clBlack;
            GraphShowValues = 1;
            graph.Scr_Faktor_SChange(&graph);
            // Rows 5 + i * step, i = 0, 1, ...: the last one inside the picture.
            const long double step = ViewYRange / ViewScaleY / 20;
            const int height = graph.Pb_PaintBox2->Height();
            int bottom = 5;
            for (int i = 1; Round(5 + i * step) < height; ++i) bottom = static_cast<int>(Round(5 + i * step));
            EXPECT_EQ(Drawn(graph, 100, bottom), RGB(128, 128, 128));
            // The value 0 of the x axis under the bottom border, centred on the y axis.
            Canvas& screenCanvas = graph.PaintBox1Canvas();
            const int labelTop = bottom + 8 + PaintBoxReserve;
            ASSERT_LT(labelTop + 10, graph.Pb_PaintBox1->Height() - PaintBoxReserve);
            int written = 0;
            for (int x = static_cast<int>(ViewOriginX) + 45 - 20; x <= static_cast<int>(ViewOriginX) + 45 + 20; ++x)
                for (int y = labelTop; y < labelTop + 12; ++y)
                    if (screenCanvas.Pixel(x, y) == clBlack) ++written;
            EXPECT_GT(written, 10);
            // Ticks of 2, 4, -2, -4: six pixels below the x axis (row ViewOriginY + 5).
            const long double unit = 1 / ViewScaleX;   // pixels per unit of x
            for (int t : {2, 4, -2, -4}) {
                SCOPED_TRACE(t);
                EXPECT_EQ(Drawn(graph, ViewOriginX + t * unit, ViewOriginY + 11), clBlack);
            }
            EXPECT_EQ(Drawn(graph, ViewOriginX + 1 * unit, ViewOriginY + 11), clWhite);
            // The top value, 12.000, shows whole at the left edge of the window.
            const QImage shot = graph.grab().toImage();
            const QPoint corner = graph.Pb_PaintBox1->mapTo(&graph, QPoint(0, PaintBoxReserve));
            int top = 0;
            for (int x = corner.x(); x < corner.x() + 25; ++x)
                for (int y = corner.y(); y < corner.y() + 20; ++y)
                    if ((shot.pixel(x, y) & 0xFFFFFF) == 0) ++top;
            EXPECT_GT(top, 5);
        });
        SetScreenOverride(previous);
    }
}

TEST_F(PanelPainter, NothingIsPaintedWhileTheVectorDisplayIsBusy) {
    RunGraphWindow([](GraphWindow& graph) {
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
