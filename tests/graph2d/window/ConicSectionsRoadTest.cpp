// The conic through a vertex on each axis in the graph window (panel
// gConicSectionsPanel): the ellipse with its foci on the longer axis where the closed
// form e = sqrt|a^2 - b^2| puts them, its focal lines, its texts and labels,
// and the vertices dragged along their axes.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "topics/conics/ConicSectionsPanel.h"

namespace kv {
namespace {

class ConicSectionsRoad : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        GraphMode = kModeConicSections;
        GraphStyleIndex = static_cast<std::uint8_t>(kModeConicSections + 52);
        TopicFormOpen = 1;
        PickersEnabled = 1;
        TopicRedrawByMausOperation = 1;
        GraphShowText = 1;
        LinearScaling = 1;
        AxisResolutionMode = 3;
        saved_ = GraphStyles[GraphStyleIndex];
        TopicGraphStyle& style = GraphStyles[GraphStyleIndex];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
    }
    void TearDown() override {
        GraphStyles[GraphStyleIndex] = saved_;
        TopicFormOpen = PickersEnabled = TopicRedrawByMausOperation = GraphShowText = 0;
        GraphMode = 0;
        GraphWindowTest::TearDown();
    }
    static bool Near(double x, double y, TColor colour, int within = 1) {
        for (int dx = -within; dx <= within; ++dx)
            for (int dy = -within; dy <= within; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // Drawn pixels (not white) in a box of the layer.
    static int DrawnIn(int x1, int y1, int x2, int y2) {
        int drawn = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y) drawn += GraphObjectLayer->Canvas().Pixel(x, y) != clWhite;
        return drawn;
    }
    static void Drag(GraphWindow& graph, int point, double x, double y) {
        const QPoint from(PointPickers[point].x() + 45, PointPickers[point].y());
        const QPoint to(WorldToPlotX(x) + 45, WorldToPlotY(y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        ASSERT_EQ(GrabbedPoint, point);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    static void Click(CheckBox* box) { QTest::mouseClick(box, Qt::LeftButton); }

    TopicGraphStyle saved_{};
};

TEST_F(ConicSectionsRoad, TheEllipseThroughBothVerticesWithItsFociOnTheLongerAxis) {
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gConicSectionsPanel, nullptr);
        EXPECT_TRUE(gConicSectionsPanel->isVisible());
        EXPECT_EQ(gConicSectionsPanel->windowTitle(), QStringLiteral("Conic sections"));
        EXPECT_EQ(gConicSectionsPanel->Chb_Koord->Caption(), QStringLiteral("Coordinates"));
        EXPECT_EQ(gConicSectionsPanel->Chb_BrennPkt->Caption(), QStringLiteral("Focuses"));
        ASSERT_EQ(PointCount, 2);
        const double pixel = ViewScaleX + ViewScaleY;
        // P1 (0, 5), P2 (-4, 0): the longer half axis is b, the foci at (0, +-3).
        EXPECT_TRUE(Near(0, 3, clRed));
        EXPECT_TRUE(Near(0, -3, clRed));
        EXPECT_FALSE(Near(3, 0, clRed, 2));
        EXPECT_FALSE(Near(-3, 0, clRed, 2));
        // The curve through (-4 cos t, 5 sin t).
        for (double t : {0.7, 2.0, 4.1}) EXPECT_TRUE(Near(-4 * std::cos(t), 5 * std::sin(t), clBlack)) << t;
        // The focal line from F2 (0, 3) to P2 (-4, 0), at its middle.
        EXPECT_TRUE(Near(-2, 1.5, clBlack));
        // The texts at the top left; without them the figure stays.
        EXPECT_GT(DrawnIn(20, 20, 220, 220), 0);
        GraphShowText = 0;
        graph.MausOperation(graph.Pb_PaintBox2);
        EXPECT_EQ(DrawnIn(20, 20, 220, 220), 0);
        EXPECT_TRUE(Near(0, 3, clRed));
        GraphShowText = 1;
        // The focus labels, right of and below the foci.
        const int fx = WorldToPlotX(0) + 15, fy = WorldToPlotY(3) + 10;
        const int before = DrawnIn(fx, fy, fx + 90, fy + 14);
        Click(gConicSectionsPanel->Chb_BrennPkt);
        EXPECT_GT(DrawnIn(fx, fy, fx + 90, fy + 14), before);
        // P2 dragged off the axis to (-6, 2) stays on the x axis at -6: now
        // a = 6 is the longer half axis, the foci at (+-sqrt(11), 0).
        Drag(graph, 2, -6, 2);
        EXPECT_NEAR(PointX[2], -6, pixel);
        EXPECT_NEAR(PointY[2], 0, pixel);
        const double e = std::sqrt(PointX[2] * PointX[2] - 25);
        EXPECT_TRUE(Near(e, 0, clRed));
        EXPECT_TRUE(Near(-e, 0, clRed));
        EXPECT_FALSE(Near(0, 3, clRed, 2));
        test::Snapshot(graph, QStringLiteral("conic-sections-ellipse"));
        // P1 dragged towards the origin stays on the y axis.
        Drag(graph, 1, 2, 2);
        EXPECT_NEAR(PointX[1], 0, pixel);
        EXPECT_NEAR(PointY[1], 2, pixel);
        // P1 put on the origin (as typed in "Points"): no conic, no foci.
        PointY[1] = 0;
        graph.MausOperation(graph.Pb_PaintBox2);
        EXPECT_FALSE(Near(-std::fabs(PointX[2]), 0, clRed, 2));
        test::Snapshot(graph, QStringLiteral("conic-sections-none"));
    });
    EXPECT_EQ(gConicSectionsPanel, nullptr);
}

}  // namespace
}  // namespace kv
