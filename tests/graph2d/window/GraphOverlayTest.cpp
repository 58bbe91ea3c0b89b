/*
 * Runs the graph window and draws on its canvases to check which bitmap the overlay lines reach,
 * which rows a capture copies into the picture, and how the conic section's cutting line is drawn
 * and taken away again. The modes are global switches, some set before RunGraphWindow and some
 * inside its callback. The results are read back as single pixels, whole box images or shared
 * picker points.
 */
#include <gtest/gtest.h>

#include "GraphWindowFixture.h"
#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/SectionLines.h"
#include "topics/stochastics/HypothesisTestWindow.h"

namespace kv {
namespace {

using test::GraphWindowTest;

TEST_F(GraphWindowTest, OverlayLinesGoToTheCompositeWhileAParameterFormIsOpen) {
    RunGraphWindow([](GraphWindow& graph) {
        // This switch sends MovetoLn and LinetoLn to the composite; once it is 0 again the same
        // calls draw on the box.
        TopicFormOpen = 1;
        GraphComposite->Canvas().Pen.Color = clRed;
        graph.MovetoLn(10, 10);
        graph.LinetoLn(50.4L, 10);
        EXPECT_EQ(GraphComposite->Canvas().Pixel(20, 10), clRed);
        EXPECT_NE(graph.PaintBox2Canvas().Pixel(20, 10), clRed);
        TopicFormOpen = 0;
        graph.PaintBox2Canvas().Pen.Color = clBlue;
        graph.MovetoLn(10, 12);
        graph.LinetoLn(3e12L, 12);   // guarded: runs to the edge of the box
        EXPECT_EQ(graph.PaintBox2Canvas().Pixel(20, 12), clBlue);
        // 3e12 does not fit a 32-bit int, so the pen stops at 2147483647, the largest one, still
        // in row 12.
        EXPECT_EQ(graph.PaintBox2Canvas().PenPos(), QPoint(2147483647, 12));
    });
}

TEST_F(GraphWindowTest, CaptureMovesTheBoxIntoThePictureFourRowsUp) {
    RunGraphWindow([](GraphWindow& graph) {
        graph.PaintBox1Canvas().SetPixel(10, 20, clBlue);
        CaptureGraphToBuffer();
        // Box row 20 arrives in picture row 20 - 4 = 16.
        EXPECT_EQ(GraphPicture->Canvas().Pixel(10, 16), clBlue);
    });
}

TEST_F(GraphWindowTest, TheHypothesisTestGraphIsCapturedFromRow30) {
    CreateFormIfNeeded(gHypothesisTestWindow);
    // Set before the window runs, because the callback's first lines already expect the changed
    // box top and view range.
    HypothesisTestGraph = 1;
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(graph.Pb_PaintBox1->Top(), 59);
        EXPECT_EQ(ViewYMax, 100);
        graph.PaintBox1Canvas().SetPixel(10, 35, clBlue);
        CaptureGraphToBuffer();
        // Box row 30 lands on picture row 59 - 63 = -4, so box row 35 on row 1.
        EXPECT_EQ(GraphPicture->Canvas().Pixel(10, 1), clBlue);
    });
    gHypothesisTestWindow->Free();
}

TEST_F(GraphWindowTest, DrawingTheCuttingLineTwiceRemovesIt) {
    ConicSectionMode = 1;
    RunGraphWindow([](GraphWindow& graph) {
        Canvas& box = graph.PaintBox2Canvas();
        // With a NotXor pen a second identical line restores the pixels under the first.
        box.Pen.Mode = PenMode::NotXor;
        const QImage before = box.SourcePixels(QRect(0, 0, graph.Pb_PaintBox2->width(), graph.Pb_PaintBox2->height()));
        DrawConicSectionLine();
        const QImage between = graph.PaintBox2Canvas().SourcePixels(before.rect());
        DrawConicSectionLine();
        const QImage after = graph.PaintBox2Canvas().SourcePixels(before.rect());
        EXPECT_NE(between, before);
        EXPECT_EQ(after, before);
        EXPECT_EQ(graph.PaintBox2Canvas().Pen.Mode, PenMode::NotXor);
        EXPECT_EQ(graph.PaintBox2Canvas().Pen.Color, clBlack);
    });
}

TEST_F(GraphWindowTest, ACuttingLineWithOneEndPointShrinksToThatPoint) {
    ConicSectionMode = 1;
    RunGraphWindow([](GraphWindow&) {
        // With a count of 1 the second point is stale: (90, 80) must give way to (40, 30).
        LinePickers[1] = QPoint(40, 30);
        LinePickers[2] = QPoint(90, 80);
        LinePickerCount = 1;
        DrawConicSectionLine();
        EXPECT_EQ(LinePickers[2], QPoint(40, 30));
        EXPECT_EQ(SharedIterationCount, 3);
    });
}

}  // namespace
}  // namespace kv
