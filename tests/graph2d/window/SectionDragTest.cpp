// The two handles of the cutting line dragged with the mouse in the section
// topics: point 1 stays on the x axis within world x -3.5 .. 2, the free end
// on or above the axis and never right of point 1.
#include <gtest/gtest.h>

#include <QTest>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class SectionDrag : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        TopicFormOpen = 0;
        PickersEnabled = 0;
        GraphMarginLayout = 1;
        ConicSectionMode = 1;
        GraphStyleIndex = 25;
    }
    void TearDown() override {
        ConicSectionMode = 0;
        GraphMarginLayout = 0;
        GraphWindowTest::TearDown();
    }
    // The paint-box position of a world point as the mouse gets it.
    static QPoint Mouse(double x, double y) {
        return {GuardedPixel(x / ViewScaleX + ViewOriginX) + 45, GuardedPixel(ViewOriginY - y / ViewScaleY + 5)};
    }
    static QPoint Handle(int i) { return {LinePickers[i].x() + 45, LinePickers[i].y()}; }
    static void Drag(GraphWindow& graph, QPoint from, QPoint to) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
};

TEST_F(SectionDrag, TheHandlesStayWhereTheSectionIsDefined) {
    RunGraphWindow([](GraphWindow& graph) {
        ASSERT_EQ(LinePickerCount, 2);
        const double pixel = ViewScaleX;
        // The free end moved up and left: it follows the mouse.
        Drag(graph, Handle(2), Mouse(-4, 1.5));
        test::Snapshot(graph, QStringLiteral("free-end-moved"));
        EXPECT_EQ(GrabbedPoint, 0);
        EXPECT_NEAR(PickerX2, -4, 2 * pixel);
        EXPECT_NEAR(PickerY2, 1.5, 2 * ViewScaleY);
        EXPECT_NEAR(PickerX1, 0.5, 2 * pixel);
        // Below the axis it stays on the axis.
        Drag(graph, Handle(2), Mouse(-4, -3));
        EXPECT_NEAR(PickerY2, 0, 2 * ViewScaleY);
        // Point 1 dragged far right stops at world x 2, and off the axis it stays on it.
        Drag(graph, Handle(1), Mouse(6, 2));
        EXPECT_NEAR(PickerX1, 2, 2 * pixel);
        EXPECT_NEAR(PickerY1, 0, 2 * ViewScaleY);
        // The free end dragged right of point 1 comes back beside it.
        Drag(graph, Handle(2), Mouse(5, 0.5));
        EXPECT_LT(PickerX2, PickerX1);
        EXPECT_NEAR(PickerX1 - PickerX2, 0.02, 1e-9);
        // Point 1 dragged far left stops at world x -3.5.
        Drag(graph, Handle(1), Mouse(-6, 0));
        EXPECT_NEAR(LinePickers[1].x() * ViewScaleX + ViewXMin, -3.5, 3 * pixel);
    });
}

}  // namespace
}  // namespace kv
