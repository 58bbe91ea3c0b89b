// The road of the forms of a straight line: from the main menu to the graph
// window with its parameter form, the mouse and the slider moving the line,
// the typed points, and back. The line is probed on the figure layer against
// y = m x + b worked out from the points.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/geometry/graph-topics/LineFormPanels.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr int kModes[] = {kModeLineSlopeIntercept, kModeLinePointSlope, kModeLineTwoPoint};

class LineFormsRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        for (int mode : kModes) {
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(mode + 52)];
            saved_[mode - kModeLineSlopeIntercept] = style;
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        }
    }
    void TearDown() override {
        for (int mode : kModes)
            GraphStyles[static_cast<std::size_t>(mode + 52)] = saved_[mode - kModeLineSlopeIntercept];
        MainWindowTest::TearDown();
    }

    // Whether the figure layer has the colour within a pixel of a world point.
    static bool LayerNear(long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // The line y = m x + b runs through the three x and not a unit above them.
    static void ExpectLine(long double m, long double b, std::initializer_list<long double> xs) {
        for (long double x : xs) {
            SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x));
            EXPECT_TRUE(LayerNear(x, m * x + b, clBlack));
            EXPECT_FALSE(LayerNear(x, m * x + b + 1, clBlack));
        }
    }
    // The paint-box position of a world point, as the mouse gets it.
    static QPoint Mouse(long double x, long double y) {
        return {WorldToPlotX(x) + 45, WorldToPlotY(y)};
    }
    static QPoint PickerOf(int k) {
        return {PointPickers[k].x() + 45, PointPickers[k].y()};
    }
    static void Drag(GraphWindow& graph, QPoint from, QPoint to) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    // The whole screen, for people to look at (only when KV_SHOTS is set).
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/LineFormsRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/LineFormsRoad/") + name +
                                                              QStringLiteral(".png"));
    }
    // Whether anything is drawn in the block of the result texts.
    static bool TextsDrawn() {
        for (int y = 20; y < 40; ++y)
            for (int x = 20; x < 120; ++x)
                if (GraphObjectLayer->Canvas().Pixel(x, y) == clBlack) return true;
        return false;
    }

    TopicGraphStyle saved_[3]{};
};

TEST_F(LineFormsRoad, TheInterceptFormKeepsItsPointsOnTheAxes) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gInterceptFormPanel, nullptr);
        EXPECT_TRUE(gInterceptFormPanel->isVisible());
        EXPECT_EQ(gInterceptFormPanel->Caption(), QStringLiteral("Slope intersection form "));
        EXPECT_EQ(GraphMode, kModeLineSlopeIntercept);
        EXPECT_EQ(Panel(1), QStringLiteral(" Straight line - Slope intersection form "));
        ASSERT_GT(ViewScaleX, 0);
        EXPECT_TRUE(TextsDrawn());
        ScreenShot(QStringLiteral("intercept-start"));
        GraphShowText = 0;
        gInterceptFormPanel->Chb_Punkte->SetChecked(false);   // redraws without texts and labels
        EXPECT_FALSE(TextsDrawn());
        // A(-2, 0), B(0, 5): y = 2.5 x + 5; the arrow of a under the x axis.
        ExpectLine(2.5L, 5, {-3, -1, 1});
        EXPECT_TRUE(LayerNear(-1, -2, clBlack));
        EXPECT_TRUE(LayerNear(2, 2.5L, clBlack));   // the arrow of b beside the y axis

        // A dragged up and to the left stays on the x axis.
        Drag(graph, PickerOf(1), Mouse(-4, 3));
        EXPECT_EQ(PointY[1], 0);
        EXPECT_NEAR(PointX[1], -4, 2 * ViewScaleX);
        EXPECT_EQ(PointPickers[1].y(), WorldToPlotY(0) + 5 - GraphTopOffset);
        long double xA = PointX[1];
        ExpectLine(-5 / xA, 5, {xA / 2, 1.5L * xA, 1});
        // B dragged to the right stays on the y axis.
        Drag(graph, PickerOf(2), Mouse(3, -3));
        EXPECT_EQ(PointX[2], 0);
        EXPECT_NEAR(PointY[2], -3, 2 * ViewScaleY);
        const long double yB = PointY[2];
        ExpectLine(-yB / xA, yB, {-6, -2, 3});
        GraphShowText = 1;
        gInterceptFormPanel->Chb_Koord->SetChecked(true);
        ScreenShot(QStringLiteral("intercept-dragged"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_GeradeSteigung");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gInterceptFormPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(LineFormsRoad, TheInterceptFormTakesTypedIntercepts) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gInterceptFormPanel, nullptr);
        GraphShowText = 0;
        test::Click(*gInterceptFormPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTopicPointsDialog, nullptr);
        // a = 0, b = 2: the line is the y axis itself.
        EXPECT_EQ(PointX[1], 0);
        EXPECT_EQ(PointY[2], 2);
        for (long double y : {-5.0L, 1.0L, 6.0L}) EXPECT_TRUE(LayerNear(0, y, clBlack)) << static_cast<double>(y);
        EXPECT_FALSE(LayerNear(1, 1, clBlack));
        test::Click(*gInterceptFormPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // a = 3, b = -6: y = 2 x - 6.
        ExpectLine(2, -6, {1, 3.5L, 5});
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("A:"));
        EXPECT_EQ(points.Lbl_B->Caption(), QStringLiteral("B:"));
        EXPECT_FALSE(points.Ed_P3X->Visible());
        EXPECT_FALSE(points.Ed_P1Y->Enabled());
        EXPECT_FALSE(points.Ed_P2X->Enabled());
        EXPECT_TRUE(points.Ed_P1X->Enabled());
        // Both at the origin: refused, nothing stored.
        points.Ed_P1X->SetText(QStringLiteral("0"));
        points.Ed_P2Y->SetText(QStringLiteral("0"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointX[1], -2);
        points.Ed_P2Y->SetText(QStringLiteral("2"));
        test::Click(points, "BtnOK");
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        points.Ed_P1X->SetText(QStringLiteral("3"));
        points.Ed_P2Y->SetText(QStringLiteral("-6"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_GeradeSteigung");
    test::ProcessDeferredDeletes();
}

TEST_F(LineFormsRoad, ThePointSlopeFormFollowsItsSlider) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gPointSlopeFormPanel, nullptr);
        EXPECT_EQ(GraphMode, kModeLinePointSlope);
        EXPECT_EQ(Panel(1), QStringLiteral(" Straight line - Point slope form"));
        EXPECT_EQ(gPointSlopeFormPanel->Label1->Caption(), QStringLiteral("1.00"));
        ScreenShot(QStringLiteral("point-slope-start"));
        GraphShowText = 0;
        gPointSlopeFormPanel->Chb_Punkte->SetChecked(false);
        // A(4, 4) with m = 1: y = x, the slope triangle right of A and the
        // green line down from A.
        ExpectLine(1, 0, {-3, 1, 7});
        EXPECT_TRUE(LayerNear(4.5L, 4, clBlack));
        EXPECT_TRUE(LayerNear(5, 4.5L, clBlack));
        EXPECT_TRUE(LayerNear(4, 2, clGreen));

        gPointSlopeFormPanel->Scr_Steigung->SetPosition(250);   // m = 2.5: y = 2.5 x - 6
        EXPECT_EQ(gPointSlopeFormPanel->Label1->Caption(), QStringLiteral("2.50"));
        ExpectLine(2.5L, -6, {0, 2, 3});
        EXPECT_TRUE(LayerNear(5, 5, clBlack));   // the rise of the slope triangle
        gPointSlopeFormPanel->Scr_Steigung->SetPosition(-150);   // m = -1.5: y = -1.5 x + 10
        EXPECT_EQ(gPointSlopeFormPanel->Label1->Caption(), QStringLiteral("-1.50"));
        ExpectLine(-1.5L, 10, {2, 6, 8});

        // A dragged to (-2, 1): the line keeps its slope through the new A.
        Drag(graph, {PointPickers[1].x() + 45, PointPickers[1].y()}, Mouse(-2, 1));
        EXPECT_NEAR(PointX[1], -2, 2 * ViewScaleX);
        EXPECT_NEAR(PointY[1], 1, 2 * ViewScaleY);
        ExpectLine(-1.5L, PointY[1] + 1.5L * PointX[1], {-5, 0, 3});
        EXPECT_TRUE(LayerNear(PointX[1], PointY[1] / 2, clGreen));
        GraphShowText = 1;
        gPointSlopeFormPanel->Chb_Punkte->SetChecked(true);
        ScreenShot(QStringLiteral("point-slope-dragged"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_GeradePunktSteigung");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gPointSlopeFormPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
}

TEST_F(LineFormsRoad, TheTwoPointFormThroughTheDraggedPoints) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gTwoPointFormPanel, nullptr);
        EXPECT_EQ(GraphMode, kModeLineTwoPoint);
        EXPECT_EQ(Panel(1), QStringLiteral(" Straight line - Two-Point-Form"));
        ScreenShot(QStringLiteral("two-point-start"));
        GraphShowText = 0;
        gTwoPointFormPanel->Chb_Punkte->SetChecked(false);
        // A(-4, 4), B(5, 6): y = 2/9 x + 44/9, green lines down from both.
        ExpectLine(2.0L / 9, 44.0L / 9, {-7, 0, 3});
        EXPECT_TRUE(LayerNear(-4, 2, clGreen));
        EXPECT_TRUE(LayerNear(5, 3, clGreen));

        Drag(graph, {PointPickers[2].x() + 45, PointPickers[2].y()}, Mouse(5, -2));
        const long double xA = PointX[1], yA = PointY[1], xB = PointX[2], yB = PointY[2];
        EXPECT_NEAR(static_cast<double>(yB), -2, 2 * ViewScaleY);
        const long double m = (yB - yA) / (xB - xA);
        ExpectLine(m, yA - m * xA, {-6, 0, 2});
        EXPECT_TRUE(LayerNear(5, -1, clGreen));

        // B right under A (both put down on the same pixel column): the line
        // stands upright through A.
        Drag(graph, {PointPickers[1].x() + 45, PointPickers[1].y()}, Mouse(-4, 4));
        Drag(graph, {PointPickers[2].x() + 45, PointPickers[2].y()}, Mouse(-4, -3));
        EXPECT_EQ(PointX[1], PointX[2]);
        // Between the feet of A and B the green lines lie over it.
        for (long double y : {-6.0L, 5.0L, 6.0L}) EXPECT_TRUE(LayerNear(PointX[1], y, clBlack)) << static_cast<double>(y);
        EXPECT_TRUE(LayerNear(PointX[1], 0, clGreen));
        EXPECT_FALSE(LayerNear(0, 4, clBlack));
        // B onto A: no line at all.
        Drag(graph, {PointPickers[2].x() + 45, PointPickers[2].y()}, {PointPickers[1].x() + 45, PointPickers[1].y()});
        for (long double y : {-6.0L, 0.0L, 6.0L}) EXPECT_FALSE(LayerNear(-4, y, clBlack)) << static_cast<double>(y);
        GraphShowText = 1;
        gTwoPointFormPanel->Chb_Punkte->SetChecked(true);
        EXPECT_TRUE(TextsDrawn());
        ScreenShot(QStringLiteral("two-point-coincident"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_GeradeZweiPunkt");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gTwoPointFormPanel, nullptr);
}

TEST_F(LineFormsRoad, TheTwoPointFormRefusesTheSamePointTwice) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gTwoPointFormPanel, nullptr);
        GraphShowText = 0;
        test::Click(*gTwoPointFormPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // A(1, -1), B(3, 5): y = 3 x - 4.
        ExpectLine(3, -4, {0, 1.5L, 2.5L});
        // "&Hide" and Esc as in every parameter form.
        test::Click(*gTwoPointFormPanel, "bsSkinSpeedButton2");
        EXPECT_FALSE(gTwoPointFormPanel->isVisible());
        test::Click(form, "Btn_Operationsformular");
        EXPECT_TRUE(gTwoPointFormPanel->isVisible());
        QTest::keyClick(gTwoPointFormPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTwoPointFormPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_FALSE(points.Ed_P3X->Visible());
        EXPECT_TRUE(points.Ed_P1Y->Enabled());
        for (MaskEdit* edit : {points.Ed_P1X, points.Ed_P2X}) edit->SetText(QStringLiteral("1"));
        for (MaskEdit* edit : {points.Ed_P1Y, points.Ed_P2Y}) edit->SetText(QStringLiteral("-1"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointX[1], -4);
        points.Ed_P2X->SetText(QStringLiteral("3"));
        points.Ed_P2Y->SetText(QStringLiteral("5"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_GeradeZweiPunkt");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
