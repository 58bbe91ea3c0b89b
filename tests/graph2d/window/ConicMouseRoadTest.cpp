// The road of the conic sections dragged with the mouse: the graph window
// started from the menu with its panel and its computing window behind it,
// the foci and the points at the analysed abscissa drawn where the closed
// forms put them, the panel's ready-made figures, and the centre dragged
// with both vertices at their distances.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/conics/ConicSectionsPanel.h"
#include "topics/conics/MidpointConicPanel.h"
#include "topics/conics/AxisParallelConicPanel.h"

namespace kv {
namespace {

struct World {
    long double x, y;
};

class ConicMouseRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        savedStyles_ = GraphStyles;
        MainWindowTest::SetUp();
        Start(false);
        for (std::size_t record : {87, 112, 113}) {
            TopicGraphStyle& style = GraphStyles[record];
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        }
    }
    void TearDown() override {
        GraphMode = kModeNone;
        PickersEnabled = 0;
        PointCount = 0;
        TopicFormOpen = 0;
        MainWindowTest::TearDown();
        GraphStyles = savedStyles_;
    }

    static TColor Layer(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y); }
    static bool Near(World p, TColor colour) {
        const QPoint at(WorldToPlotX(p.x), WorldToPlotY(p.y));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(at.x() + dx, at.y() + dy) == colour) return true;
        return false;
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void Drag(GraphWindow& graph, int k, World to) {
        const QPoint from(PointPickers[static_cast<std::size_t>(k)].x() + 45,
                          PointPickers[static_cast<std::size_t>(k)].y());
        const QPoint target(WorldToPlotX(to.x) + 45, WorldToPlotY(to.y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, k);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
    }
    static void ExpectPoint(int k, World p, long double within) {
        EXPECT_NEAR(PointX[static_cast<std::size_t>(k)], p.x, within) << "P" << k;
        EXPECT_NEAR(PointY[static_cast<std::size_t>(k)], p.y, within) << "P" << k;
    }

    decltype(GraphStyles) savedStyles_{};
};

TEST_F(ConicMouseRoad, TheConicThroughAVertexOnEachAxisOpensFromTheMenu) {
    auto* item = gMainWindow->findChild<MenuItem*>(QStringLiteral("M_KSMaus"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Enabled());
    EXPECT_EQ(item->Caption(), QStringLiteral("Conic sections in midpoint position (with mouse)"));
    RunGraphCommand("M_KSMaus", [&](Form&) {
        EXPECT_EQ(GraphMode, kModeConicSections);
        EXPECT_EQ(GraphStyleIndex, kModeConicSections + 52);
        EXPECT_EQ(gMainWindow->StatusBar1->Panels(1).Text(), QStringLiteral(" Conic sections"));
        ASSERT_NE(gConicSectionsPanel, nullptr);
        EXPECT_TRUE(gConicSectionsPanel->isVisible());
        // The start vertices (0, 5) and (-4, 0): an ellipse with its foci on
        // the y axis at sqrt(25 - 16) = 3, the curve through (4 cos t, 5 sin t).
        EXPECT_TRUE(Near({0, 3}, clRed));
        EXPECT_TRUE(Near({0, -3}, clRed));
        for (long double t : {0.7L, 2.0L, 4.1L}) EXPECT_TRUE(Near({4 * std::cos(t), 5 * std::sin(t)}, clBlack)) << t;
    });
    EXPECT_EQ(gConicSectionsPanel, nullptr);
    EXPECT_EQ(gMainWindow->StatusBar1->Panels(1).Text(), QString());
}

TEST_F(ConicMouseRoad, TheAxisParallelConicFollowsItsPanelAndItsDraggedCentre) {
    RunGraphCommand("M_KSAchseMaus", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(GraphMode, kModeConicAxisParallel);
        EXPECT_EQ(GraphStyleIndex, 113);
        EXPECT_EQ(ConicSectionVariant, 2);
        ASSERT_NE(gAxisParallelConicWindow, nullptr);
        EXPECT_FALSE(gAxisParallelConicWindow->isVisible());
        EXPECT_EQ(gAxisParallelConicWindow->PageControl1->ActivePage(), gAxisParallelConicWindow->TabSheet4);
        ASSERT_NE(gAxisParallelConicPanel, nullptr);
        EXPECT_TRUE(gAxisParallelConicPanel->isVisible());
        EXPECT_EQ(PointCount, 4);

        // The start ellipse about (0, 0) with a = 4, b = 5: the foci on the y
        // axis at sqrt(25 - 16) = 3.
        Click(gAxisParallelConicPanel->Chb_Brennpunkte);
        EXPECT_TRUE(Near({0, 3}, clBlue));
        EXPECT_TRUE(Near({0, -3}, clBlue));
        EXPECT_FALSE(Near({-3, 0}, clBlue));   // the subtangent runs on the axis right of x 2

        // The hyperbola about (-2, 2), a = 4, b = 3: foci at (-2 +- 5, 2);
        // at x = 7 the points 2 +- 3*sqrt((9/4)^2 - 1) = 2 +- 3*sqrt(65)/4.
        Click(gAxisParallelConicPanel->Rb_Hyperbel);
        EXPECT_EQ(gAxisParallelConicWindow->PageControl1->ActivePage(), gAxisParallelConicWindow->TabSheet3);
        EXPECT_TRUE(gAxisParallelConicPanel->Chb_Asymptoten->isVisible());
        EXPECT_EQ(PointCount, 4);
        ExpectPoint(1, {-2, 5}, 0);
        ExpectPoint(4, {7, 2}, 0);
        EXPECT_TRUE(Near({3, 2}, clBlue));
        EXPECT_TRUE(Near({-7, 2}, clBlue));
        const long double rise = 3 * std::sqrt(65.0L) / 4;
        EXPECT_TRUE(Near({7, 2 + rise}, clRed));
        EXPECT_TRUE(Near({7, 2 - rise}, clRed));
        ASSERT_TRUE(AxisConicPointListX);
        ASSERT_EQ(AxisConicPointListX->size(), 2);
        test::Snapshot(graph, QStringLiteral("conic-axis-parallel-hyperbola"));

        // The centre dragged to (1, -1): the vertex above it at the same
        // height 3, the one beside it 4 to its left (within a pixel).
        Drag(graph, 3, {1, -1});
        const long double pixel = ViewScaleX + ViewScaleY;
        ExpectPoint(3, {1, -1}, pixel);
        ExpectPoint(1, {PointX[3], PointY[3] + 3}, pixel);
        ExpectPoint(2, {PointX[3] - 4, PointY[3]}, pixel);
        EXPECT_EQ(PointPickers[1].x(), PointPickers[3].x());
        EXPECT_EQ(PointPickers[2].y(), PointPickers[3].y());

        // The parabola: three points, the window on its parametric parabola.
        Click(gAxisParallelConicPanel->Rb_Parabel);
        EXPECT_EQ(PointCount, 3);
        EXPECT_TRUE(gAxisParallelConicWindow->Rb_Parab1->Checked());
        EXPECT_EQ(ConicPanelParabola, 1);
        // Vertex (0, 1), p = -3: the focus 0.75 left of it.
        EXPECT_TRUE(Near({-0.75, 1}, clBlue));
        Drag(graph, 2, {1, 3});
        EXPECT_NEAR(PointY[1], PointY[2], pixel);
    });
    EXPECT_EQ(gAxisParallelConicWindow, nullptr);
    EXPECT_EQ(gAxisParallelConicPanel, nullptr);
}

TEST_F(ConicMouseRoad, TheMidpointConicKeepsItsVerticesOnTheAxes) {
    RunGraphCommand("M_KSMittelMaus", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(GraphMode, kModeConicMidpoint);
        EXPECT_EQ(ConicSectionVariant, 1);
        ASSERT_NE(gMidpointConicWindow, nullptr);
        EXPECT_FALSE(gMidpointConicWindow->isVisible());
        ASSERT_NE(gMidpointConicPanel, nullptr);
        EXPECT_EQ(PointCount, 3);
        // a = 4, b = 5: the foci at (0, +-3).
        Click(gMidpointConicPanel->Chb_Brennpunkte);
        EXPECT_TRUE(Near({0, 3}, clBlue));
        // P2 dragged off the axis stays on it, P1 on the y axis.
        Drag(graph, 2, {-6, 2});
        ExpectPoint(2, {-6, 0}, ViewScaleX + ViewScaleY);
        Drag(graph, 1, {2, 4});
        ExpectPoint(1, {0, 4}, ViewScaleX + ViewScaleY);
        // Now a = 6, b = 4: the foci at (+-sqrt(20), 0).
        EXPECT_TRUE(Near({std::sqrt(20.0L), 0}, clBlue));
        Click(gMidpointConicPanel->Rb_Parabel);
        EXPECT_EQ(PointCount, 2);
        ExpectPoint(1, {-2, 0}, 0);
    });
    EXPECT_EQ(gMidpointConicWindow, nullptr);
    EXPECT_EQ(gMidpointConicPanel, nullptr);
}

}  // namespace
}  // namespace kv
