// The clicks of the vector addition in the plane: a left click adds an end
// point to the chain (a tenth is refused, a click that moved is a zoom
// rectangle), a right click on an end point removes it without zooming out,
// and the start point cannot be removed.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <cmath>

#include "GraphWindowFixture.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"

namespace kv {
namespace {

class VectorAdditionMouse : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        GraphMode = kModeVectorAddition;
        PickersEnabled = 1;
    }
    // The paint-box pixel of a world point.
    static QPoint Mouse(double x, double y) { return {WorldToPlotX(x) + 45, WorldToPlotY(y)}; }
    static QPoint OnPoint(int k) {
        return {PointPickers[static_cast<std::size_t>(k)].x() + 45, PointPickers[static_cast<std::size_t>(k)].y()};
    }
    static void Click(GraphWindow& graph, Qt::MouseButton button, QPoint at) {
        QTest::mousePress(graph.Pb_PaintBox1, button, Qt::NoModifier, at);
        QTest::mouseRelease(graph.Pb_PaintBox1, button, Qt::NoModifier, at);
    }
    static void ExpectPoint(int k, double x, double y) {
        EXPECT_NEAR(PointX[static_cast<std::size_t>(k)], x, ViewScaleX) << "P" << k;
        EXPECT_NEAR(PointY[static_cast<std::size_t>(k)], y, ViewScaleY) << "P" << k;
    }
    static std::array<double, 4> Range() { return {ViewXMin, ViewXMax, ViewYMin, ViewYMax}; }
};

TEST_F(VectorAdditionMouse, ClicksAddAndRemoveTheChainsEndPoints) {
    RunGraphWindow([](GraphWindow& graph) {
        ASSERT_EQ(PointCount, 3);
        const auto range = Range();
        // A left click on empty ground: a fourth point there.
        Click(graph, Qt::LeftButton, Mouse(4, -2));
        ASSERT_EQ(PointCount, 4);
        ExpectPoint(4, 4, -2);
        // Its picker 5 rows below the plot's top, as the chain's pickers are.
        EXPECT_EQ(PointPickers[4], QPoint(static_cast<int>(std::nearbyint(PointX[4] / ViewScaleX + ViewOriginX)),
                                          static_cast<int>(std::nearbyint(ViewOriginY - PointY[4] / ViewScaleY + 5))));
        // A right click on point 2 takes it out; the later points move up,
        // and the view stays as it was.
        Click(graph, Qt::RightButton, OnPoint(2));
        ASSERT_EQ(PointCount, 3);
        ExpectPoint(1, -10, -4);
        ExpectPoint(2, 7, 6);
        ExpectPoint(3, 4, -2);
        EXPECT_EQ(Range(), range);
        EXPECT_EQ(GrabbedPoint, 0);
        // The start point stays.
        Click(graph, Qt::RightButton, OnPoint(1));
        EXPECT_EQ(PointCount, 3);
        EXPECT_EQ(Range(), range);
        // A press dragged 10 pixels before its release adds nothing.
        const QPoint from = Mouse(-5, 5);
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(graph.Pb_PaintBox1, from + QPoint(10, 0));
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from + QPoint(10, 0));
        EXPECT_EQ(PointCount, 3);
        // Nine points at most.
        for (int i = 0; i < 8; ++i) Click(graph, Qt::LeftButton, Mouse(-8 + 2 * i, 8));
        EXPECT_EQ(PointCount, 9);
        ExpectPoint(9, 2, 8);
        // A right click away from every point zooms out and removes nothing.
        Click(graph, Qt::RightButton, Mouse(-3, -7));
        EXPECT_EQ(PointCount, 9);
        EXPECT_EQ(ViewXMax - ViewXMin, 2 * (range[1] - range[0]));
    });
}

}  // namespace
}  // namespace kv
