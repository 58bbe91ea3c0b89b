// The road of "Straight line - Point": from the menu to the graph window with
// the hidden "Parabola - Straight line" window behind it, the line and the
// point probed by pixel at three positions (start, a dragged point, the
// slope line), the foot of the perpendicular, the coincident points that end
// the picture, "&Hide" and Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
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
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/algebra/LinePointPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr std::size_t kGraphRecord = kModeLinePoint + 52;

struct World {
    long double x, y;
};

class LinePointRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        savedStyles_ = GraphStyles;
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        TopicGraphStyle& graph = GraphStyles[kGraphRecord];
        graph.KoordZeig = graph.KoordSkal = graph.KoordBeschr = graph.RasterZeig = 0;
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
        const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(px + dx, py + dy) == colour) return true;
        return false;
    }
    static bool BlackIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) == clBlack) return true;
        return false;
    }
    // y = m x + c runs through the three x, and not a unit above them.
    static void ExpectLine(long double m, long double c, std::initializer_list<long double> xs) {
        for (long double x : xs) {
            SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x));
            EXPECT_TRUE(Near({x, m * x + c}, clBlack));
            EXPECT_FALSE(Near({x, m * x + c + 1}, clBlack));
        }
    }
    // Black pixels of the dashed perpendicular between 20 % and 80 % of the
    // way from the point to its foot.
    static int DashPixels(World q, World foot) {
        int count = 0;
        for (int i = 20; i <= 80; ++i) {
            const long double t = i / 100.0L;
            if (Near({q.x + t * (foot.x - q.x), q.y + t * (foot.y - q.y)}, clBlack)) ++count;
        }
        return count;
    }
    static void Drag(GraphWindow& graph, int k, World to) {
        const QPoint from(PointPickers[static_cast<std::size_t>(k)].x() + 45,
                          PointPickers[static_cast<std::size_t>(k)].y());
        const QPoint target(WorldToPlotX(to.x) + 45, WorldToPlotY(to.y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, k);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
    }

    // The whole screen with the parameter form, for people to look at (only
    // when KV_SHOTS is set).
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/LinePointRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/LinePointRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    decltype(GraphStyles) savedStyles_{};
};

TEST_F(LinePointRoad, TheLineThePointAndItsPerpendicularAtThreePositions) {
    RunGraphCommand("M_GeradePunkt", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(GraphMode, kModeLinePoint);
        EXPECT_EQ(GraphStyleIndex, kGraphRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Straight line - Point"));
        // The calculation window is there but not shown; both general forms.
        ASSERT_NE(gParabolaLineWindow, nullptr);
        EXPECT_FALSE(gParabolaLineWindow->isVisible());
        EXPECT_TRUE(gParabolaLineWindow->Rb_1->Checked());
        EXPECT_TRUE(gParabolaLineWindow->Rb_4->Checked());
        ASSERT_NE(gLinePointPanel, nullptr);
        EXPECT_TRUE(gLinePointPanel->isVisible());
        EXPECT_EQ(gLinePointPanel->Caption(), QStringLiteral("Straight line - Point"));
        EXPECT_TRUE(gLinePointPanel->Rb_Gerade_2P->Checked());
        EXPECT_FALSE(gLinePointPanel->Scr_Parab_Streck->Visible());
        EXPECT_FALSE(gLinePointPanel->Chb_Punkte->Checked());
        EXPECT_EQ(gLinePointPanel->Chb_Punkte->Caption(), QStringLiteral("Point"));
        EXPECT_TRUE(gLinePointPanel->Chb_Hilfslinie->Checked());
        EXPECT_EQ(PointCount, 3);
        EXPECT_TRUE(BlackIn(20, 20, 200, 34));   // the distance row
        test::Snapshot(graph, QStringLiteral("line-point-start"));

        // Start: P1 (0, 0), P2 (2, 2): y = x; Q = P3 (-4, 4), foot (0, 0).
        ExpectLine(1, 0, {-3, 1.5L, 3});
        EXPECT_TRUE(Near({-4, 4}, clRed));
        EXPECT_GT(DashPixels({-4, 4}, {0, 0}), 20);

        // Q dragged to (3, -1): foot ((3 - 1)/2, (3 - 1)/2) = (1, 1).
        Drag(graph, 3, {3, -1});
        const World q{PointX[3], PointY[3]};
        EXPECT_NEAR(q.x, 3, 2 * ViewScaleX);
        EXPECT_NEAR(q.y, -1, 2 * ViewScaleY);
        ExpectLine(1, 0, {-3, 1.5L, 3});
        EXPECT_TRUE(Near(q, clRed));
        EXPECT_FALSE(Near({-4, 4}, clRed));
        EXPECT_GT(DashPixels(q, {(q.x + q.y) / 2, (q.x + q.y) / 2}), 20);
        // Without the auxiliary line the perpendicular is gone.
        QTest::mouseClick(gLinePointPanel->Chb_Hilfslinie, Qt::LeftButton);
        EXPECT_EQ(DashPixels(q, {(q.x + q.y) / 2, (q.x + q.y) / 2}), 0);

        // The slope line through P1 with the slider's 0.1; the point is P2 (2, 2).
        QTest::mouseClick(gLinePointPanel->Rb_Geraden, Qt::LeftButton);
        ASSERT_TRUE(gLinePointPanel->Rb_Geraden->Checked());
        EXPECT_TRUE(gLinePointPanel->Scr_Parab_Streck->Visible());
        EXPECT_EQ(gLinePointPanel->Label118->Caption(), QStringLiteral("Slope"));
        EXPECT_EQ(gLinePointPanel->Label1->Caption(), QStringLiteral("0.1"));
        EXPECT_EQ(PointCount, 2);
        ExpectLine(0.1L, 0, {-5, 2, 6});
        EXPECT_TRUE(Near({2, 2}, clRed));
        gLinePointPanel->Scr_Parab_Streck->SetPosition(-150);
        EXPECT_EQ(gLinePointPanel->Label1->Caption(), QStringLiteral("-1.5"));
        ExpectLine(-1.5L, 0, {-2, 1, 2.5L});
        test::Snapshot(graph, QStringLiteral("line-point-slope"));
        ScreenShot(QStringLiteral("slope-screen"));

        // Back to two points, labels with coordinates.
        QTest::mouseClick(gLinePointPanel->Rb_Gerade_2P, Qt::LeftButton);
        EXPECT_FALSE(gLinePointPanel->Scr_Parab_Streck->Visible());
        EXPECT_FALSE(gLinePointPanel->Label1->Visible());
        QTest::mouseClick(gLinePointPanel->Chb_Punkte, Qt::LeftButton);
        const int px = WorldToPlotX(PointX[1]), py = WorldToPlotY(PointY[1]);
        EXPECT_TRUE(BlackIn(px + 15, py - 5, px + 40, py + 8));
    });
    EXPECT_EQ(gParabolaLineWindow, nullptr);   // released with the graph window
    EXPECT_EQ(gLinePointPanel, nullptr);
}

TEST_F(LinePointRoad, CoincidentPointsShowOnlyTheirTexts) {
    RunGraphCommand("M_GeradePunkt", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gLinePointPanel, nullptr);
        Drag(graph, 2, {0, 0});
        ASSERT_LT(std::fabs(PointX[2] - PointX[1]), 0.001L);
        ASSERT_LT(std::fabs(PointY[2] - PointY[1]), 0.001L);
        // No line and no point, only the three rows.
        EXPECT_FALSE(Near({3, 3}, clBlack));
        EXPECT_FALSE(Near({-3, -3}, clBlack));
        EXPECT_FALSE(Near({-4, 4}, clRed));
        EXPECT_TRUE(BlackIn(20, 80, 200, 94));   // "None straight line defined"
        test::Snapshot(graph, QStringLiteral("line-point-coincident"));
    });
}

TEST_F(LinePointRoad, HidingAndEscapeOfTheParameterForm) {
    RunGraphCommand("M_GeradePunkt", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gLinePointPanel, nullptr);
        test::Click(*gLinePointPanel, "bsSkinSpeedButton2");
        EXPECT_FALSE(gLinePointPanel->isVisible());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gLinePointPanel->isVisible());
        QTest::keyClick(gLinePointPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gLinePointPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(gGraphWindow, &graph);
    });
    EXPECT_EQ(gParabolaLineWindow, nullptr);
}

TEST_F(LinePointRoad, TypedPointsByTheChosenLine) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gLinePointPanel, nullptr);
        GraphShowText = 0;
        test::Click(*gLinePointPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTopicPointsDialog, nullptr);
        // P1 (1, 3), P2 (3, 7): y = 2 x + 1; the point (-2, 5).
        ExpectLine(2, 1, {-4, 0.5L, 4});
        EXPECT_TRUE(Near({-2, 5}, clRed));
        QTest::mouseClick(gLinePointPanel->Rb_Geraden, Qt::LeftButton);
        test::Click(*gLinePointPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // Slope 0.1 through P1 (1, 3); the point is P2 (4, -2).
        ExpectLine(0.1L, 2.9L, {-5, 2, 6});
        EXPECT_TRUE(Near({4, -2}, clRed));
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P3X->Visible());
        EXPECT_FALSE(points.Ed_P4X->Visible());
        // P1 and P2 the same point: refused, nothing stored.
        points.Ed_P1X->SetText(QStringLiteral("2"));
        points.Ed_P1Y->SetText(QStringLiteral("2"));
        points.Ed_P2X->SetText(QStringLiteral("2"));
        points.Ed_P2Y->SetText(QStringLiteral("2"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointX[1], 0);
        points.Ed_P1X->SetText(QStringLiteral("1"));
        points.Ed_P1Y->SetText(QStringLiteral("3"));
        points.Ed_P2X->SetText(QStringLiteral("3"));
        points.Ed_P2Y->SetText(QStringLiteral("7"));
        points.Ed_P3X->SetText(QStringLiteral("-2"));
        points.Ed_P3Y->SetText(QStringLiteral("5"));
        test::Click(points, "BtnOK");
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P2X->Visible());
        EXPECT_FALSE(points.Ed_P3X->Visible());
        points.Ed_P2X->SetText(QStringLiteral("4"));
        points.Ed_P2Y->SetText(QStringLiteral("-2"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_GeradePunkt");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
