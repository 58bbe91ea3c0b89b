/*
 * Pins the arithmetic that turns screen size, bar heights and reserves into bar, plot and panel
 * sizes. Much of the input and output passes through shared graph state rather than through
 * arguments: a test assigns the flags, reserves and paint box size, calls a layout function, then
 * reads the plot size or view scale back. Those assignments last until they are changed, so the
 * order of statements within a test matters.
 */
#include <gtest/gtest.h>

#include "../GraphTestState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/LayoutMath.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {
namespace {

class LayoutMath : public test::GraphStateTest {};

// Width alone does not settle the count: 1152 x 864 gives 13, but 1152 x 900 gives 12.
TEST_F(LayoutMath, ScreenCount) {
    const struct {
        int w, h, n;
    } cases[] = {{1024, 768, 13}, {1024, 600, 13}, {1152, 864, 13}, {1152, 900, 12}, {1280, 720, 9},
                 {1280, 768, 10}, {1280, 960, 13}, {1280, 1024, 14}, {1360, 768, 9}, {1600, 900, 9},
                 {1600, 1024, 11}, {1600, 1200, 13}, {800, 600, 12}, {1920, 1080, 12}};
    for (const auto& c : cases) EXPECT_EQ(ScreenCountN(c.w, c.h), c.n) << c.w << "x" << c.h;
}

TEST_F(LayoutMath, VerticalBarHeight) {
    // Client 700 high, tool bar 30, horizontal bar 17, coordinate panel 20: 633 less the reserve.
    EXPECT_EQ(VerticalBarHeight(700, 30, 17, 20, 1280, 1024), 613);
    PaintBoxReserve = 80;
    EXPECT_EQ(VerticalBarHeight(700, 30, 17, 20, 1280, 1024), 553);
    // With this flag set the bar ignores the reserve of 80 and loses only 20: 633 - 20 = 613.
    HypothesisTestGraph = 1;
    EXPECT_EQ(VerticalBarHeight(700, 30, 17, 20, 1280, 1024), 613);
    HypothesisTestGraph = 0;
    TopicLayout = 1;
    // The 100 comes on top of the 553 that the reserve of 80 leaves; 1280 x 1024 below gets no
    // addition.
    EXPECT_EQ(VerticalBarHeight(700, 30, 17, 20, 1280, 960), 653);    // 100 more
    EXPECT_EQ(VerticalBarHeight(700, 30, 17, 20, 1360, 768), 613);    // 60 more
    EXPECT_EQ(VerticalBarHeight(700, 30, 17, 20, 1280, 1024), 553);
}

TEST_F(LayoutMath, PlotSizeOfALayoutPass) {
    const struct {
        const char* name;
        std::uint8_t topic, linear;
        int screenW, screenH, reserve;
        int width, height;
    } cases[] = {
        // A client area of 1000 x 700 gives a paint box of 983 x 641.
        {"plain", 0, 0, 1280, 1024, 20, 916, 581},
        {"linear", 0, 1, 1280, 1024, 20, 896, 896},
        {"topic layout on 800", 1, 0, 800, 600, 20, 780, 580},
        {"topic layout on 800, linear", 1, 1, 800, 600, 20, 760, 760},
        {"topic layout on 1024, linear", 1, 1, 1024, 768, 40, 920, 920},
        {"topic layout on 1280", 1, 0, 1280, 1024, 120, 916, 481},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the assignments so that no case inherits the flags or plot size of the one
        // before it.
        test::ResetGraphState();
        TopicLayout = c.topic;
        LinearScaling = c.linear;
        PaintBoxReserve = c.reserve;
        PaintBoxWidth = 983;
        PaintBoxHeight = 641;
        LayoutPlotSize(c.screenW, c.screenH);
        // The linear pass follows the general one; in the plain layout it turns 916 x 581 into a
        // square of 896.
        if (LinearScaling) LayoutLinearPlotSize(c.screenW, c.screenH);
        EXPECT_EQ(PlotWidth, c.width);
        EXPECT_EQ(PlotHeight, c.height);
    }
}

TEST_F(LayoutMath, PlotSizeOfTheResetCommand) {
    PaintBoxWidth = 983;
    PaintBoxHeight = 641;
    ResetPlotSize(1280, 1024);
    EXPECT_EQ(PlotWidth, 916);
    EXPECT_EQ(PlotHeight, 581);

    TopicLayout = 1;   // the reserve comes off the screen rule's height a second time
    ResetPlotSize(800, 600);
    EXPECT_EQ(PlotWidth, 780);
    // 600 - 20 - 20 = 560, where a single layout pass gives 580.
    EXPECT_EQ(PlotHeight, 560);

    TopicLayout = 0;
    LinearScaling = 1;
    SavedViewXMin = -20;
    SavedViewXMax = 20;
    SavedViewYMin = -28;
    SavedViewYMax = 12;
    // Moves the view off the saved range, so the checks below pass only if the reset brings that
    // range back.
    SetViewRange(0, 1, 0, 1);
    ResetPlotSize(1280, 1024);
    EXPECT_EQ(PlotWidth, 896);
    EXPECT_EQ(PlotHeight, 896);
    EXPECT_EQ(ViewXMin, -20);
    EXPECT_EQ(ViewYMin, -28);
    EXPECT_EQ(ViewYMax, 12);
}

TEST_F(LayoutMath, ProvisionalScaleNeedsAPlotWidth) {
    SetViewRange(-7, 7, -9.8, 4.2);
    PlotWidth = 700;
    ProvisionalScaleY();
    EXPECT_DOUBLE_EQ(ViewYRange, 14);
    // The y range is divided by the plot's width, not its height: 14 / 700 = 0.02.
    EXPECT_DOUBLE_EQ(ViewScaleY, 0.02);
    // A width of zero or less leaves the previous scale standing.
    PlotWidth = 0;
    ProvisionalScaleY();
    EXPECT_DOUBLE_EQ(ViewScaleY, 0.02);
    PlotWidth = -5;
    ProvisionalScaleY();
    EXPECT_DOUBLE_EQ(ViewScaleY, 0.02);
}

TEST_F(LayoutMath, TrigonometryPanel) {
    PaintBoxReserve2 = 20;
    PlotWidth = 1155;   // 14 * 1155 / 20 + 1 = 809.5: rounds to 810
    PanelGeometry g = SectionPanelGeometry(1263, 1280, 1024);
    EXPECT_EQ(g.left, 65);
    EXPECT_EQ(g.width, 1263 - 66 - 20);
    EXPECT_EQ(g.height, 40);
    // 810 - 3; the factor 14 is the count that ScreenCount expects for 1280 x 1024, as 13 is for
    // 1024 x 768.
    EXPECT_EQ(g.top, 807);

    PlotWidth = 1015;   // 13 * 1015 / 20 + 1 = 660.75
    g = SectionPanelGeometry(1007, 1024, 768);
    EXPECT_EQ(g.width, 1007 - 80 - 20);
    EXPECT_EQ(g.top, 658);
    g = SectionPanelGeometry(1007, 1152, 864);
    EXPECT_EQ(g.width, 1007 - 86 - 20);

    g = SineCosinePanelGeometry(1007, 1024, 768);
    EXPECT_EQ(g.width, 1007 - 96 - 20);
    EXPECT_EQ(g.height, 80);
    // 15 above the rounded 661 here, but only 3 above it on 1600 x 1200.
    EXPECT_EQ(g.top, 661 - 15);
    g = SineCosinePanelGeometry(1007, 1600, 1200);
    EXPECT_EQ(g.width, 1007 - 66 - 20);
    EXPECT_EQ(g.top, 658);
}

}  // namespace
}  // namespace kv
