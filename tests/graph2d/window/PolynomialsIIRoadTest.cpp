// The road of "Polynomials II": the graph window started from the menu, the
// polynomial through the starting points probed by pixel, a point dragged
// with the mouse, two points above one another, the straight line of order 1
// chosen on the side panel, the panel's label boxes, and the texts following
// the window's text switch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/numeric/LinearSolvers.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Rounding.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/calculus/PolynomialsIIPanel.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 110;
constexpr TColor kCurve = clFuchsia;

class PolynomialsIIRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kRecord];
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[0] = kCurve;
        style.Styles[0] = 0;
        style.Bold[0] = 0;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        MainWindowTest::TearDown();
    }

    // The polynomial through the topic points in use, by Lagrange's formula.
    static long double Through(long double x) {
        long double sum = 0;
        for (int i = 1; i <= PointCount; ++i) {
            long double term = PointY[i];
            for (int j = 1; j <= PointCount; ++j)
                if (j != i) term *= (x - PointX[j]) / (PointX[i] - PointX[j]);
            sum += term;
        }
        return sum;
    }
    static TColor Layer(int column, int row) { return GraphObjectLayer->Canvas().Pixel(column, row); }
    // The sampled column nearest to x, and the row of the curve there.
    static QPoint Sample(long double x) {
        const int column = 3 * static_cast<int>(Round((x - ViewXMin) / ViewScaleX / 3));
        const long double xs = column * ViewScaleX + ViewXMin;
        return {column, static_cast<int>(Round((ViewYTop - Through(xs)) / ViewScaleY + GraphTopOffset))};
    }
    // Whether the curve passes the sample at x, within a pixel of its row.
    static bool CurveAt(long double x) {
        const QPoint p = Sample(x);
        for (int dy = -1; dy <= 1; ++dy)
            if (Layer(p.x(), p.y() + dy) == kCurve) return true;
        return false;
    }
    static int CurvePixels() {
        int count = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (Layer(x, y) == kCurve) ++count;
        return count;
    }
    static bool BlackIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) == clBlack) return true;
        return false;
    }
    // The label of point k: P1 above its point, the others beside theirs.
    static bool LabelOf(int k) {
        const int x = WorldToPlotX(PointX[k]) + 10, y = WorldToPlotY(PointY[k]) + (k == 1 ? -15 : 0);
        return BlackIn(x, y, x + 14, y + 12);
    }
    static void Redraw(GraphWindow& graph) { graph.MausOperation(graph.Pb_PaintBox2); }

    // Runs the topic's command with the graph window driven by `drive`.
    void RunTopic(const std::function<void(GraphWindow&)>& drive) {
        RunGraphCommand("M_Polynome2", [&](Form& form) { drive(static_cast<GraphWindow&>(form)); });
    }

    TopicGraphStyle saved_{};
};

TEST_F(PolynomialsIIRoad, TheCubicThroughTheStartingPointsFollowsADraggedPoint) {
    RunTopic([&](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, kModePolynomialsII);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Polynomials II"));
        EXPECT_EQ(GraphShowText, 1);
        ASSERT_EQ(PointCount, 4);
        EXPECT_EQ(PlotStep, 3);
        ASSERT_GT(ViewScaleX, 0);
        test::Snapshot(graph, QStringLiteral("starting-points"));

        // On the cubic between and beside the points; off it above and below.
        for (long double x : {-8.0L, -5.0L, -2.5L, 1.0L, 6.0L}) {
            SCOPED_TRACE(static_cast<double>(x));
            ASSERT_GT(Sample(x).y(), 0);
            ASSERT_LT(Sample(x).y(), GraphObjectLayer->Height());
            EXPECT_TRUE(CurveAt(x));
            EXPECT_NE(Layer(Sample(x).x(), Sample(x).y() - 25), kCurve);
            EXPECT_NE(Layer(Sample(x).x(), Sample(x).y() + 25), kCurve);
        }
        // "f(x) = ..." and the four coordinate rows, and the point labels.
        EXPECT_TRUE(BlackIn(20, 20, 120, 32));
        EXPECT_TRUE(BlackIn(20, 120, 120, 132));   // P4's row
        EXPECT_FALSE(BlackIn(20, 140, 120, 152));  // no fifth point
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(LabelOf(k)) << k;

        // P3 dragged from (2, 0) up to (2, 5): the curve passes the new place.
        const QPoint from(PointPickers[3].x() + 45, PointPickers[3].y());
        const QPoint to(WorldToPlotX(2) + 45, WorldToPlotY(5));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, 3);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_NEAR(PointY[3], 5, 2 * ViewScaleY);
        test::Snapshot(graph, QStringLiteral("dragged"));
        for (long double x : {-3.0L, 0.0L, 1.0L, 3.5L}) EXPECT_TRUE(CurveAt(x)) << static_cast<double>(x);
        EXPECT_TRUE(LabelOf(3));
    });
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(PolynomialsIIRoad, TwoPointsAboveOneAnotherGiveNoCurveButTheMessageAndLabels) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_GT(CurvePixels(), 0);
        EXPECT_FALSE(BlackIn(20, 40, 200, 52));   // the row of the second message is empty
        PointX[2] = PointX[1];
        Redraw(graph);
        test::Snapshot(graph, QStringLiteral("singular"));
        EXPECT_EQ(CurvePixels(), 0);
        EXPECT_EQ(LinSysSingular, 1);
        EXPECT_TRUE(BlackIn(20, 20, 200, 32));
        EXPECT_TRUE(BlackIn(20, 40, 200, 52));
        EXPECT_FALSE(BlackIn(20, 60, 200, 140));   // no coordinate rows
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(LabelOf(k)) << k;
    });
}

TEST_F(PolynomialsIIRoad, OrderOneOnThePanelGivesTheStraightLineThroughTwoPoints) {
    RunTopic([&](GraphWindow&) {
        ASSERT_NE(gPolynomialsIIPanel, nullptr);
        gPolynomialsIIPanel->Spin_Grad->SetValue(1);
        EXPECT_EQ(PointCount, 2);
        EXPECT_EQ(LinSysSolution[1], (PointY[2] - PointY[1]) / (PointX[2] - PointX[1]));
        EXPECT_EQ(LinSysSolution[3], 0);   // cleared before the solve
        for (long double x : {-9.0L, -5.0L, -1.0L, 6.0L}) EXPECT_TRUE(CurveAt(x)) << static_cast<double>(x);
        EXPECT_FALSE(BlackIn(20, 100, 120, 112));   // only two coordinate rows
        EXPECT_FALSE(LabelOf(3));
    });
}

// "Points" on the side panel labels the points, "Coordinates" adds their
// coordinates to the labels; without "Points" there are no labels at all.
TEST_F(PolynomialsIIRoad, ThePanelsBoxesLabelThePoints) {
    RunTopic([&](GraphWindow&) {
        ASSERT_NE(gPolynomialsIIPanel, nullptr);
        const auto labelWidth = [](int k) {
            const int x = WorldToPlotX(PointX[k]) + 10, y = WorldToPlotY(PointY[k]) + (k == 1 ? -15 : 0);
            int right = 0;
            for (int col = x; col < x + 160; ++col)
                if (BlackIn(col, y, col + 1, y + 12)) right = col - x + 1;
            return right;
        };
        const int plain = labelWidth(2);
        EXPECT_GT(plain, 0);
        QTest::mouseClick(gPolynomialsIIPanel->Chb_Koord, Qt::LeftButton);
        EXPECT_GT(labelWidth(2), plain + 20);   // "P2 (x / y)"
        QTest::mouseClick(gPolynomialsIIPanel->Chb_Punkte, Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(LabelOf(k)) << k;
        EXPECT_GT(CurvePixels(), 0);
        QTest::mouseClick(gPolynomialsIIPanel->Chb_Punkte, Qt::LeftButton);
        QTest::mouseClick(gPolynomialsIIPanel->Chb_Koord, Qt::LeftButton);
        EXPECT_EQ(labelWidth(2), plain);
    });
}

TEST_F(PolynomialsIIRoad, TheTextSwitchHidesTheTextsAndKeepsTheCurve) {
    RunTopic([&](GraphWindow& graph) {
        QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_GT(CurvePixels(), 0);
        test::Snapshot(graph, QStringLiteral("no-text"));
        EXPECT_FALSE(BlackIn(20, 20, 300, 140));
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(LabelOf(k)) << k;
        QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
        EXPECT_TRUE(BlackIn(20, 20, 120, 32));
        EXPECT_TRUE(LabelOf(1));
    });
}

}  // namespace
}  // namespace kv
