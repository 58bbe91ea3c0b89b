// The road of the line in perpendicular form, the circle in vector form and
// the vectorial relation: the graph window with its parameter form, the
// mouse and the sliders moving the figure, the typed points. The figure is
// probed on its layer against the line, circle and arrows worked out from
// the points.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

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
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"
#include "topics/vectors/VectorFormPanels.h"

namespace kv {
namespace {

// The modes whose style records the fixture blanks and later restores. A mode's record lies at
// mode + 52, the index the circle test also puts into GraphStyleIndex, and a mode's place in this
// array is its slot in saved_.
constexpr int kModes[] = {kModeLinePerpendicularForm, kModeCircleVectorForm, kModeVectorialRelation};

// Each test queues its window script first and then opens the graph window, so the probes run
// inside the script while that window is open. Expected places are given in world units and turned
// into pixels by WorldToPlotX and WorldToPlotY, so they follow the current view.
class VectorFiguresRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        for (int k = 0; k < 3; ++k) {
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(kModes[k] + 52)];
            // The copy has to be taken before the flags are cleared, or TearDown would put back
            // the blanked record.
            saved_[k] = style;
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        }
    }
    void TearDown() override {
        // GraphStyles outlives the fixture, so the blanked records would otherwise carry over into
        // later tests.
        for (int k = 0; k < 3; ++k) GraphStyles[static_cast<std::size_t>(kModes[k] + 52)] = saved_[k];
        MainWindowTest::TearDown();
    }

    // Reads one exact pixel. dx and dy are pixels, not world units, and a positive dy goes down
    // the picture. This suits filled areas such as dots, wedges and arrow heads.
    static TColor Layer(long double x, long double y, int dx = 0, int dy = 0) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy);
    }
    // Thin lines may land a pixel beside the computed place through rounding, so any hit in the 3
    // x 3 block around it counts. An EXPECT_FALSE on this therefore asks that all nine pixels are
    // free of the colour.
    static bool LayerNear(long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // Mouse events take paint-box coordinates, in which the plot begins 45 columns further right;
    // rows need no shift.
    static QPoint Mouse(long double x, long double y) {
        return {WorldToPlotX(x) + 45, WorldToPlotY(y)};
    }
    // Pickers are kept in plot pixels, so they get the same shift of 45 columns. Starting a drag
    // here grabs the point where the program itself expects it.
    static QPoint PickerOf(int k) {
        return {PointPickers[k].x() + 45, PointPickers[k].y()};
    }
    // The move must come between press and release, both to carry the grabbed point along and
    // because a release at the starting place would be a plain click.
    static void Drag(GraphWindow& graph, QPoint from, QPoint to) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        // Pictures are taken only when KV_SHOTS names a folder and there is a screen; otherwise
        // the test runs on without the wait.
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        // Runs the event loop for 300 ms so that pending paints reach the screen before it is
        // grabbed.
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/VectorFiguresRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/VectorFiguresRoad/") + name +
                                                              QStringLiteral(".png"));
    }
    // The line through P perpendicular to OP runs through the three x.
    static void ExpectNormalLine(std::initializer_list<long double> xs) {
        // Uses the point as it stands now, so after a drag the expected line includes the mouse's
        // rounding to whole pixels.
        const long double x1 = PointX[1], y1 = PointY[1];
        for (long double x : xs) {
            SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x));
            // The line is x1 x + y1 y = x1² + y1², solved for y. For P(5, 5) and x = 2 this gives
            // (50 - 10) / 5 = 8. It needs y1 other than 0, so a point on the x axis has to be
            // probed directly.
            const long double y = (x1 * x1 + y1 * y1 - x1 * x) / y1;
            EXPECT_TRUE(LayerNear(x, y, clBlack));
            // One unit higher must be free of black, so a black area or background cannot pass for
            // the line.
            EXPECT_FALSE(LayerNear(x, y + 1, clBlack));
        }
    }
    // The point at an angle (degrees) and radius about the origin.
    static bool RedAt(long double degrees, long double radius) {
        // Angles count counter-clockwise from the positive x axis, as world y grows upwards: 22.5
        // degrees at radius 1 is about (0.92, 0.38).
        const long double a = degrees * 3.14159265358979L / 180;
        return Layer(radius * std::cos(a), radius * std::sin(a)) == clRed;
    }

    TopicGraphStyle saved_[3]{};
};

TEST_F(VectorFiguresRoad, ThePerpendicularFormFollowsItsPoint) {
    // Set inside the script and checked at the end, so the test cannot pass without the window
    // having opened.
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gPerpendicularVectorPanel, nullptr);
        EXPECT_TRUE(gPerpendicularVectorPanel->isVisible());
        EXPECT_EQ(gPerpendicularVectorPanel->Chb_Koord->Caption(), QStringLiteral("Show angles"));
        EXPECT_EQ(GraphMode, kModeLinePerpendicularForm);
        EXPECT_EQ(Panel(1), QStringLiteral(" Straight line - Perpendicular form"));
        ScreenShot(QStringLiteral("perpendicular-start"));
        // Texts are switched off because their pixels could be taken for parts of the figure.
        GraphShowText = 0;
        gPerpendicularVectorPanel->Chb_Punkte->SetChecked(false);
        // P(5, 5): y = 10 - x, OP from the origin, the wedge from 0 to 45 degrees.
        ExpectNormalLine({2, 6, 8});
        // Half-way along OP.
        EXPECT_TRUE(LayerNear(2.5L, 2.5L, clBlack));
        // The middle of the wedge, at 22.5 degrees, is red; 90 degrees lies outside its angle and
        // radius 3 beyond its rim.
        EXPECT_TRUE(RedAt(22.5L, 1));
        EXPECT_FALSE(RedAt(90, 1));
        EXPECT_FALSE(RedAt(22.5L, 3));
        // The angle is held in radians: atan(1) is pi/4, about 0.7854, for 45 degrees.
        EXPECT_NEAR(static_cast<double>(SegmentAngle), std::atan(1.0), 1e-15);

        // Into the fourth quadrant: the wedge sweeps counter-clockwise past 180 degrees.
        Drag(graph, PickerOf(1), Mouse(3, -4));
        // ViewScaleX is the world width of one pixel, so the dragged point may miss its target by
        // two pixels.
        EXPECT_NEAR(PointX[1], 3, 2 * ViewScaleX);
        EXPECT_NEAR(PointY[1], -4, 2 * ViewScaleY);
        ExpectNormalLine({-2, 4, 7});
        // For P(3, -4) the direction is 360 - 53.13 = 306.87 degrees. The wedge therefore covers
        // 180 and 280 but not 330; one drawn the short way, clockwise, would fail at 180.
        EXPECT_TRUE(RedAt(180, 1));
        EXPECT_TRUE(RedAt(280, 1));
        EXPECT_FALSE(RedAt(330, 1));
        // Without the angle, no wedge.
        gPerpendicularVectorPanel->Chb_Koord->SetChecked(false);
        EXPECT_FALSE(RedAt(180, 1));

        // Up into the second quadrant.
        Drag(graph, PickerOf(1), Mouse(-4, 2));
        // For P(-4, 2) the line is y = 10 + 2x, so x = -3 is probed near y = 4.
        ExpectNormalLine({-6, -3, 1});
        GraphShowText = 1;
        gPerpendicularVectorPanel->Chb_Punkte->SetChecked(true);
        gPerpendicularVectorPanel->Chb_Koord->SetChecked(true);
        ScreenShot(QStringLiteral("perpendicular-second-quadrant"));
        form.Close();
    });
    // Runs the script queued above; the checks after it see the state left once the window has
    // closed.
    test::Trigger(*gMainWindow, "M_GeradeSenkrecht");
    // Closed forms are released by deferred deletion, so this must run before the panel pointer is
    // expected to be null.
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gPerpendicularVectorPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
}

TEST_F(VectorFiguresRoad, ThePerpendicularFormOfTypedPointsOnTheAxes) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gPerpendicularVectorPanel, nullptr);
        GraphShowText = 0;
        // Opens the points dialog, which the first of the two "Form325" scripts below answers; the
        // second click gets the second script, so their order matters.
        test::Click(*gPerpendicularVectorPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // P(-3, 0): the upright line x = -3.
        for (long double y : {-5.0L, 2.0L, 6.0L}) EXPECT_TRUE(LayerNear(-3, y, clBlack)) << static_cast<double>(y);
        // With y1 = 0 the formula in ExpectNormalLine would divide by zero, hence the fixed probes
        // on x = -3 and this one beside it.
        EXPECT_FALSE(LayerNear(-2, 2, clBlack));
        test::Click(*gPerpendicularVectorPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // P at the origin: no line, no wedge.
        for (long double y : {-5.0L, 2.0L, 6.0L}) EXPECT_FALSE(LayerNear(-3, y, clBlack)) << static_cast<double>(y);
        EXPECT_FALSE(RedAt(90, 1));
        // The flag must be set before the check box changes, as that change brings the redraw
        // which reads it.
        GraphShowText = 1;
        gPerpendicularVectorPanel->Chb_Koord->SetChecked(false);   // redraws with the texts
        // Looks for at least one black pixel in columns 20 to 119 and rows 20 to 33. With no line
        // drawn, this shows that some text stands there, not what it says.
        bool written = false;
        for (int x = 20; x < 120 && !written; ++x)
            for (int y = 20; y < 34 && !written; ++y) written = GraphObjectLayer->Canvas().Pixel(x, y) == clBlack;
        EXPECT_TRUE(written);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("A:"));
        EXPECT_FALSE(points.Ed_P2X->Visible());
        points.Ed_P1X->SetText(QStringLiteral("-3"));
        points.Ed_P1Y->SetText(QStringLiteral("0"));
        test::Click(points, "BtnOK");
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        // Only x is typed: y still holds the 0 from the first dialog, which puts P at the origin.
        points.Ed_P1X->SetText(QStringLiteral("0"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_GeradeSenkrecht");
    test::ProcessDeferredDeletes();
}

TEST_F(VectorFiguresRoad, TheVectorialRelationDrawsItsArrows) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gVectorRelationPanel, nullptr);
        EXPECT_EQ(GraphMode, kModeVectorialRelation);
        EXPECT_EQ(Panel(1), QStringLiteral(" Vectorial relation"));
        ScreenShot(QStringLiteral("relation-start"));
        GraphShowText = 0;
        gVectorRelationPanel->Chb_Punkte->SetChecked(false);
        // A(-5, 0), T(0, 0), B(5, 0), O(6, 10): the shafts of A -> T, B -> T
        // and of the position vectors from O; the heads at T blue from the
        // left, green from the right.
        for (const auto& [x, y] : {std::pair{-2.5L, 0.0L}, {2.5L, 0.0L}, {0.5L, 5.0L}, {3.0L, 5.0L}, {5.5L, 5.0L}})
            EXPECT_TRUE(LayerNear(x, y, clBlack)) << static_cast<double>(x) << ", " << static_cast<double>(y);
        // (inside the heads, beside the shaft)
        EXPECT_EQ(Layer(0, 0, -10, 2), clBlue);
        EXPECT_EQ(Layer(0, 0, 10, 2), clGreen);

        // T dragged beyond B: A -> T lifted by 0.1.
        Drag(graph, PickerOf(2), Mouse(8, 0));
        EXPECT_NEAR(PointX[2], 8, 2 * ViewScaleX);
        // The shaft from (-5, 0.1) to T + (0, 0.1), at x = -2.
        EXPECT_TRUE(LayerNear(-2, 0.1L + PointY[2] * 3 / (PointX[2] + 5), clBlack));
        // Half-way between B(5, 0) and T near (8, 0). The drag may leave T slightly off the axis,
        // so half of its actual y is used.
        EXPECT_TRUE(LayerNear(6.5L, PointY[2] / 2, clBlack));   // B -> T
        // The arrow from O to T follows.
        EXPECT_TRUE(LayerNear((6 + PointX[2]) / 2, (10 + PointY[2]) / 2, clBlack));
        GraphShowText = 1;
        gVectorRelationPanel->Chb_Punkte->SetChecked(true);
        gVectorRelationPanel->Chb_Koord->SetChecked(true);
        ScreenShot(QStringLiteral("relation-lifted"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_VektorBeziehung");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gVectorRelationPanel, nullptr);
}

TEST_F(VectorFiguresRoad, TheVectorialRelationKeepsTypedPointsOnTheAxis) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gVectorRelationPanel, nullptr);
        EXPECT_EQ(gVectorRelationPanel->bsSkinSpeedButton1->Caption(), QStringLiteral("&Points"));
        test::Click(*gVectorRelationPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // Only A's x and both values of O were typed; the zeros below show that accepting the
        // dialog leaves A, T and B on the axis.
        EXPECT_EQ(PointX[1], -4);
        EXPECT_EQ(PointY[1], 0);
        EXPECT_EQ(PointY[2], 0);
        EXPECT_EQ(PointY[3], 0);
        EXPECT_EQ(PointX[4], -2);
        EXPECT_EQ(PointY[4], -6);
        // The position vector of T from O(-2, -6): its shaft's middle.
        EXPECT_TRUE(LayerNear(-1, -3, clBlack));
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P4X->Visible());
        // A, T and B may move only along the x axis, so their y fields are locked, while O can be
        // placed freely.
        for (MaskEdit* edit : {points.Ed_P1Y, points.Ed_P2Y, points.Ed_P3Y}) EXPECT_FALSE(edit->Enabled());
        EXPECT_TRUE(points.Ed_P4Y->Enabled());
        points.Ed_P1X->SetText(QStringLiteral("-4"));
        points.Ed_P4X->SetText(QStringLiteral("-2"));
        points.Ed_P4Y->SetText(QStringLiteral("-6"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_VektorBeziehung");
    test::ProcessDeferredDeletes();
}

// The circle in vector form has no menu command: its mode is set as a
// topic command would set it.
TEST_F(VectorFiguresRoad, TheCircleInVectorFormFollowsItsSliders) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gCircleVectorPanel, nullptr);
        EXPECT_TRUE(gCircleVectorPanel->isVisible());
        EXPECT_EQ(gCircleVectorPanel->Label1->Caption(), QStringLiteral("r = 6.0"));
        EXPECT_EQ(gCircleVectorPanel->Label2->Caption(), QStringLiteral("0 °"));
        ScreenShot(QStringLiteral("circle-start"));
        GraphShowText = 0;
        // Of the six probes that follow, three lie on the circle and three are middles of shafts:
        // (5, 2) from M to P, (4, 1) from the origin to P and (1, 1) from the origin to M.
        gCircleVectorPanel->Chb_Punkte->SetChecked(false);
        // M(2, 2), r = 6, P 6 right of M: the circle, the arrows, the dots.
        for (const auto& [x, y] : {std::pair{2.0L, 8.0L}, {-4.0L, 2.0L}, {2.0L, -4.0L}, {5.0L, 2.0L}, {4.0L, 1.0L},
                                   {1.0L, 1.0L}})
            EXPECT_TRUE(LayerNear(x, y, clBlack)) << static_cast<double>(x) << ", " << static_cast<double>(y);
        EXPECT_EQ(Layer(2, 2), clYellow);
        EXPECT_EQ(Layer(8, 2), clYellow);

        // The slider counts tenths, so position 25 is a radius of 2.5.
        gCircleVectorPanel->Scr_Rad_Vekt->SetPosition(25);
        EXPECT_EQ(gCircleVectorPanel->Label1->Caption(), QStringLiteral("r = 2.5"));
        gCircleVectorPanel->Scr_Pos->SetPosition(90);
        EXPECT_EQ(gCircleVectorPanel->Label2->Caption(), QStringLiteral("90 °"));
        // At 90 degrees P stands straight above M, at (2, 2 + 2.5).
        EXPECT_EQ(Layer(2, 4.5L), clYellow);
        // The old dot and, below, the old circle's leftmost point (-4, 2) must be gone, while the
        // new one, 2 - 2.5 = -0.5, is drawn.
        EXPECT_NE(Layer(8, 2), clYellow);
        EXPECT_TRUE(LayerNear(-0.5L, 2, clBlack));
        EXPECT_FALSE(LayerNear(-4, 2, clBlack));

        // M dragged to (-3, -1): P follows, 2.5 above it.
        Drag(graph, PickerOf(1), Mouse(-3, -1));
        EXPECT_NEAR(PointX[1], -3, 2 * ViewScaleX);
        // Dragging M keeps radius and angle, so P is expected from M's actual position, not from
        // the mouse target.
        EXPECT_EQ(Layer(PointX[1], PointY[1] + 2.5L), clYellow);
        EXPECT_TRUE(LayerNear(PointX[1] + 2.5L, PointY[1], clBlack));
        gCircleVectorPanel->Scr_Pos->SetPosition(225);
        // At 225 degrees cosine and sine are both -1/sqrt(2), so P lies about 1.768 left of and
        // below M.
        const long double h = 2.5L / std::sqrt(2.0L);
        EXPECT_EQ(Layer(PointX[1] - h, PointY[1] - h), clYellow);
        GraphShowText = 1;
        gCircleVectorPanel->Chb_Punkte->SetChecked(true);
        gCircleVectorPanel->Chb_Koord->SetChecked(true);
        ScreenShot(QStringLiteral("circle-dragged"));
        form.Close();
    });
    // All of this state has to stand before the window is created and shown, since the mode
    // decides which panel and figure it brings up.
    ExampleRunning = 0;
    TopicFormOpen = 1;
    PickersEnabled = 1;
    GraphMode = kModeCircleVectorForm;
    GraphStyleIndex = kModeCircleVectorForm + 52;
    TopicRedrawByMausOperation = 1;
    GraphShowText = 1;
    SetLinearScalingForGraph();
    // The list is held for as long as the modal window runs and is released only after
    // ShowFormModal returns.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gCircleVectorPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
}

}  // namespace
}  // namespace kv
