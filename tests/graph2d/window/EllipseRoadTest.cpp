// The road of the topic "Ellipse": the graph window started from the menu
// with its parameter form, the ellipse, its centre and its foci probed by
// pixel as its vertices are dragged (the start ellipse, a wider one, a
// flatter one, and one pushed to a circle), the boxes of the form, and the
// form hidden, shown again and closed with Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/graph-topics/EllipseFigure.h"
#include "topics/geometry/graph-topics/EllipsePanel.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = kModeEllipse + 52;
constexpr double kPi = std::numbers::pi;

class EllipseRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        saved_ = GraphStyles[kRecord];
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        MainWindowTest::TearDown();
    }

    static TColor Layer(int column, int row) { return GraphObjectLayer->Canvas().Pixel(column, row); }
    // Whether the layer has the colour within a pixel of a world point.
    static bool Near(double x, double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // The colour a pixel right of and below a world point: inside a point
    // mark, clear of the axes and of the focus lines through it.
    static TColor InMark(double x, double y) { return Layer(WorldToPlotX(x) + 1, WorldToPlotY(y) + 1); }
    // Whether anything is drawn in a pixel box of the layer.
    static bool DrawnIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) != clWhite) return true;
        return false;
    }
    // The paint-box position of a world point, as the mouse gets it.
    static QPoint Mouse(double x, double y) { return {WorldToPlotX(x) + 45, WorldToPlotY(y)}; }
    static void Drag(GraphWindow& graph, int point, QPoint to) {
        const QPoint from(PointPickers[point].x() + 45, PointPickers[point].y());
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        ASSERT_EQ(GrabbedPoint, point);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    static void Boxes(bool fill, bool focuses, bool axes, bool points = false, bool coordinates = false) {
        gEllipsePanel->Chb_Fuellen->SetChecked(fill);
        gEllipsePanel->Chb_Brenn->SetChecked(focuses);
        gEllipsePanel->Chb_Seiten->SetChecked(axes);
        gEllipsePanel->Chb_Punkte->SetChecked(points);
        gEllipsePanel->Chb_Koord->SetChecked(coordinates);
        // A box already in its state fires no click: redraw anyway.
        gEllipsePanel->Chb_PunkteClick(gEllipsePanel->Chb_Punkte);
    }

    // The ellipse of half axes a and b with its foci on the x axis at
    // +-sqrt(|a^2 - b^2|): outline points below the x axis (clear of the
    // focus lines) and outside the axes, the centre and both foci.
    static void ExpectEllipse(double a, double b) {
        SCOPED_TRACE(testing::Message() << "a = " << a << ", b = " << b);
        // A width raised to the height leaves the half axis a negative.
        EXPECT_NEAR(std::fabs(static_cast<double>(MouseEllipseHalfAxisA())), a, 1e-9);
        EXPECT_NEAR(std::fabs(static_cast<double>(MouseEllipseHalfAxisB())), b, 1e-9);
        for (double t : {-30.0, -75.0, -150.0, 200.0}) {
            const double x = a * std::cos(t * kPi / 180), y = b * std::sin(t * kPi / 180);
            EXPECT_TRUE(Near(x, y, clBlack)) << t;
            EXPECT_FALSE(Near(0.9 * x, 0.9 * y, clBlack)) << t;
            EXPECT_FALSE(Near(1.1 * x, 1.1 * y, clBlack)) << t;
        }
        const double e = std::sqrt(std::fabs(a * a - b * b));
        EXPECT_NEAR(EllipseEccentricities[0], e, 1e-9);
        EXPECT_EQ(InMark(0, 0), clRed);
        EXPECT_EQ(InMark(e, 0), clRed);
        EXPECT_EQ(InMark(-e, 0), clRed);
        // Nothing red between the centre and the foci (or beside a circle's centre).
        const double between = e > 0.5 ? e / 2 : 0.5;
        EXPECT_NE(InMark(between, 0), clRed);
        EXPECT_NE(InMark(-between, 0), clRed);
        // The lines from the foci to D, halfway up (a circle's run up the
        // y axis, under the axis).
        if (e > 0.5) {
            EXPECT_TRUE(Near(e / 2, b / 2, clBlack));
            EXPECT_TRUE(Near(-e / 2, b / 2, clBlack));
        }
    }

    // The whole screen, graph and parameter form together, for people to
    // look at (only when KV_SHOTS is set).
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        // Give the window manager time to map and paint the windows first.
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/EllipseRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/EllipseRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    // Runs the topic's command with the graph window driven by `drive`.
    void RunTopic(const std::function<void(GraphWindow&)>& drive) {
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            drive(static_cast<GraphWindow&>(form));
            if (gGraphWindow) form.Close();
        });
        test::Trigger(*gMainWindow, "M_EllipseMaus");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }

    TopicGraphStyle saved_{};
};

TEST_F(EllipseRoad, TheStartEllipseWithItsFociOpensFromTheMenu) {
    RunTopic([&](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, kModeEllipse);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Ellipse"));
        ASSERT_NE(gEllipsePanel, nullptr);
        EXPECT_TRUE(gEllipsePanel->isVisible());
        EXPECT_EQ(gEllipsePanel->windowTitle(), QStringLiteral("Ellipse"));
        const struct {
            CheckBox* box;
            const char* caption;
            bool checked;
        } boxes[] = {
            {gEllipsePanel->Chb_Koord, "Coordinates", false}, {gEllipsePanel->Chb_Punkte, "Points", false},
            {gEllipsePanel->Chb_Fuellen, "Fill", false},      {gEllipsePanel->Chb_Brenn, "Focuses", true},
            {gEllipsePanel->Chb_Seiten, "Axes", true},
        };
        for (const auto& b : boxes) {
            EXPECT_EQ(b.box->Caption(), QString::fromLatin1(b.caption));
            EXPECT_EQ(b.box->Checked(), b.checked) << b.caption;
        }
        ASSERT_EQ(PointCount, 4);
        EXPECT_EQ(PointX[1], -8);
        EXPECT_EQ(PointY[2], 6);
        EXPECT_EQ(PointX[3], 8);
        EXPECT_EQ(PointY[4], -6);
        ASSERT_GT(ViewScaleX, 0);
        test::Snapshot(graph, QStringLiteral("ellipse-start"));
        ExpectEllipse(8, 6);
        ScreenShot(QStringLiteral("ellipse-start"));
        // The axes in maroon between the foci and the vertices.
        EXPECT_TRUE(Near(6.6, 0, clMaroon));
        EXPECT_TRUE(Near(0, -3, clMaroon));
        // The measures at the top left.
        EXPECT_TRUE(DrawnIn(20, 20, 120, 32));
        EXPECT_TRUE(DrawnIn(20, 180, 120, 192));
        EXPECT_FALSE(DrawnIn(20, 200, 120, 212));
    });
}

TEST_F(EllipseRoad, DraggedVerticesResizeTheEllipseAndMoveItsFoci) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gEllipsePanel, nullptr);
        // B dragged to x = 10, off the axis: A follows to -10, both stay on it.
        Drag(graph, 3, Mouse(10, 1.5));
        EXPECT_NEAR(PointX[3], 10, 2 * ViewScaleX);
        EXPECT_EQ(PointY[3], 0);
        EXPECT_EQ(PointX[1], -PointX[3]);
        EXPECT_EQ(PointY[1], 0);
        EXPECT_EQ(PointPickers[3].y(), PointPickers[1].y());
        ExpectEllipse(PointX[3], 6);
        EXPECT_NEAR(EllipseEccentricities[0], 8, 0.05);

        // D dragged down to y = 4, off the axis: C follows to -4.
        Drag(graph, 2, Mouse(-1, 4));
        EXPECT_NEAR(PointY[2], 4, 2 * ViewScaleY);
        EXPECT_EQ(PointX[2], 0);
        EXPECT_NEAR(PointY[4], -PointY[2], ViewScaleY);
        EXPECT_EQ(PointX[4], 0);
        ExpectEllipse(PointX[3], PointY[2]);
        EXPECT_NEAR(EllipseEccentricities[0], std::sqrt(84.0), 0.05);
        test::Snapshot(graph, QStringLiteral("ellipse-flat"));
        ScreenShot(QStringLiteral("ellipse-flat"));

        // A dragged in to x = -3: the ellipse becomes no narrower than it is
        // high, a circle of radius 4 with both foci at the centre.
        const double b = PointY[2];
        Drag(graph, 1, Mouse(-3, 0));
        EXPECT_NEAR(PointX[1], -b, ViewScaleX);
        EXPECT_NEAR(PointX[3], b, ViewScaleX);
        ExpectEllipse(b, b);
        EXPECT_EQ(EllipseEccentricities[0], 0);

        // D pulled above the circle: the height is held to the width.
        Drag(graph, 2, Mouse(0, 7));
        EXPECT_NEAR(PointY[2], b, 2 * ViewScaleY);
        EXPECT_GT(PointY[2], 0);
        EXPECT_LT(PointY[4], 0);
        ExpectEllipse(b, b);
    });
}

TEST_F(EllipseRoad, AVertexStaysOnItsHalfAxis) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gEllipsePanel, nullptr);
        // D pushed below the x axis stays just above it, C just below.
        Drag(graph, 2, Mouse(3, -2));
        EXPECT_EQ(PointX[2], 0);
        EXPECT_GT(PointY[2], 0);
        EXPECT_LT(PointY[2], 2 * ViewScaleY);
        EXPECT_LT(PointY[4], 0);
        // B pushed left of the y axis: the width is held to the height.
        Drag(graph, 3, Mouse(-5, 0));
        EXPECT_GT(PointX[3], 0);
        EXPECT_LT(PointX[1], 0);
        EXPECT_GE(PointX[3] + ViewScaleX, PointY[2]);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(k % 2 == 1 ? PointY[k] : PointX[k], 0) << k;
        }
    });
}

TEST_F(EllipseRoad, TheBoxesSwitchFillingFociAxesAndLabels) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gEllipsePanel, nullptr);
        const double e = std::sqrt(28.0);
        const struct {
            bool fill, focuses, axes;
            TColor inside, onAxis;
            bool foci;
        } cases[] = {
            {false, true, true, clWhite, clMaroon, true},
            {true, true, true, clBlue, clBlack, true},
            {true, false, false, clBlue, clBlue, false},
            {false, false, false, clWhite, clWhite, false},
            {false, true, false, clWhite, clWhite, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.fill << c.focuses << c.axes);
            Boxes(c.fill, c.focuses, c.axes);
            EXPECT_EQ(Layer(WorldToPlotX(-3), WorldToPlotY(-2)), c.inside);
            EXPECT_EQ(Layer(WorldToPlotX(6.6), WorldToPlotY(0)), c.onAxis);
            EXPECT_EQ(Layer(WorldToPlotX(0), WorldToPlotY(-3)), c.onAxis);
            EXPECT_EQ(InMark(e, 0) == clRed, c.foci);
            EXPECT_EQ(Near(e / 2, 3, clBlack), c.foci);
            // The outline is black in every case.
            EXPECT_TRUE(Near(0, -6, clBlack));
            EXPECT_EQ(InMark(0, 0), clRed);
        }
        test::Snapshot(graph, QStringLiteral("ellipse-filled"));
        Boxes(true, true, true, true, true);
        ScreenShot(QStringLiteral("ellipse-filled-labelled"));

        // Labels, with the axes off so that only the texts lie beside M and F2.
        const int mx = WorldToPlotX(0) + 10, my = WorldToPlotY(0) - 5;
        const int fx = WorldToPlotX(e) + 10;
        const struct {
            bool points, coordinates, focuses;
            bool m, mCoordinates, f2;
        } labels[] = {
            {false, false, false, false, false, false},
            {true, false, false, true, false, false},
            {true, true, false, true, true, false},
            {false, true, false, false, false, false},
            {false, false, true, false, false, true},
        };
        for (const auto& l : labels) {
            SCOPED_TRACE(testing::Message() << l.points << l.coordinates << l.focuses);
            Boxes(false, l.focuses, false, l.points, l.coordinates);
            EXPECT_EQ(DrawnIn(mx, my, mx + 8, my + 12), l.m);
            // "M (0 / 0)" reaches well to the right of the "M".
            EXPECT_EQ(DrawnIn(mx + 20, my, mx + 34, my + 12), l.mCoordinates);
            EXPECT_EQ(DrawnIn(fx, my, fx + 14, my + 12), l.f2);
        }
    });
}

TEST_F(EllipseRoad, HidingAndEscapeOfTheParameterForm) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gEllipsePanel, nullptr);
        gEllipsePanel->Chb_Fuellen->SetChecked(true);
        EXPECT_EQ(Layer(WorldToPlotX(-3), WorldToPlotY(-2)), clBlue);
        // "&Hide", then "Show operation form": the same form and settings.
        test::Click(*gEllipsePanel, "Btn_Hide");
        EXPECT_FALSE(gEllipsePanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gEllipsePanel->isVisible());
        EXPECT_TRUE(gEllipsePanel->Chb_Fuellen->Checked());
        // Esc ends the topic; the graph window stays.
        QTest::keyClick(gEllipsePanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gEllipsePanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        // The next redraw draws no ellipse.
        graph.MausOperation(graph.Pb_PaintBox2);
        EXPECT_FALSE(Near(0, -6, clBlack));
        EXPECT_NE(Layer(WorldToPlotX(-3), WorldToPlotY(-2)), clBlue);
    });
}

}  // namespace
}  // namespace kv
