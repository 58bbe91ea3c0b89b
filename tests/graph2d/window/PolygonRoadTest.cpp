// The road of the topic "Polygon": the graph window started from the menu
// with its side panel, the regular polygon probed by pixel (around or inside
// its circle, filled, with the circle and its spokes, three to two hundred
// edges, the radius slider), the centre label, the value labels, and the
// panel hidden, shown again and closed with Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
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
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/RegularPolygonPanel.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = kModePolygons + 52;
constexpr double kPi = 3.141592653589793;

class PolygonRoad : public test::MainWindowTest {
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
    static bool Near(double x, double y, TColor colour = clBlack) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // The point at distance r from the centre in the compass direction a
    // (degrees clockwise from straight up).
    static double X(double r, double a) { return PointX[1] + r * std::sin(a * kPi / 180); }
    static double Y(double r, double a) { return PointY[1] + r * std::cos(a * kPi / 180); }
    static bool BlackIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) == clBlack) return true;
        return false;
    }

    static void Set(int edges, int radiusTimesTen, bool inside, bool circle, bool fill = false) {
        gRegularPolygonPanel->Chb_Kreise->SetChecked(circle);
        gRegularPolygonPanel->Chb_Fuellen->SetChecked(fill);
        (inside ? gRegularPolygonPanel->RadioButton2 : gRegularPolygonPanel->RadioButton1)->SetChecked(true);
        gRegularPolygonPanel->Scr_Radius->SetPosition(radiusTimesTen);
        gRegularPolygonPanel->Scr_Ecken->SetPosition(edges);
        // A position the bar already has fires no change: redraw anyway.
        gRegularPolygonPanel->Scr_EckenChange(gRegularPolygonPanel->Chb_Kreise);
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
        test::Trigger(*gMainWindow, "M_VieleckMaus");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }

    TopicGraphStyle saved_{};
};

TEST_F(PolygonRoad, ThePentagonAroundItsIncircleStartsFromTheMenu) {
    RunTopic([&](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, kModePolygons);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Polygon"));
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        EXPECT_TRUE(gRegularPolygonPanel->isVisible());
        EXPECT_EQ(gRegularPolygonPanel->Label1->Caption(), QStringLiteral("5"));
        EXPECT_EQ(gRegularPolygonPanel->Label3->Caption(), QStringLiteral("5.0"));
        ASSERT_EQ(PointCount, 1);
        EXPECT_EQ(PointX[1], 0);
        EXPECT_EQ(PointY[1], 0);
        ASSERT_GT(ViewScaleX, 0);
        test::Snapshot(graph, QStringLiteral("pentagon"));
        // The bottom side is flat and touches the incircle; a corner on top,
        // at the circumradius 5 / cos 36°.
        const double rc = 5 / std::cos(kPi / 5);
        EXPECT_TRUE(Near(0, -5));
        EXPECT_TRUE(Near(2, -5));
        EXPECT_TRUE(Near(0, rc));
        EXPECT_FALSE(Near(0, rc + 0.5));
        // The incircle where no side or spoke passes.
        EXPECT_TRUE(Near(X(5, 36), Y(5, 36)));
        EXPECT_FALSE(Near(X(4.5, 36), Y(4.5, 36)));
        // The measures at the top left.
        EXPECT_TRUE(BlackIn(20, 20, 120, 32));
        EXPECT_TRUE(BlackIn(20, 280, 120, 292));
    });
}

TEST_F(PolygonRoad, CornersAndSidesFollowTheEdgeCount) {
    RunTopic([&](GraphWindow&) {
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        for (int n : {3, 4, 6, 7, 200}) {
            SCOPED_TRACE(n);
            Set(n, 50, true, false);
            EXPECT_EQ(gRegularPolygonPanel->Label1->Caption(), QString::number(n));
            const double step = 360.0 / n, first = n % 2 == 0 ? step / 2 : 0, ri = 5 * std::cos(kPi / n);
            for (int k = 0; k < n; ++k) {
                const double corner = first + k * step, middle = corner + step / 2;
                ASSERT_TRUE(Near(X(5, corner), Y(5, corner))) << "corner " << k;
                ASSERT_TRUE(Near(X(ri, middle), Y(ri, middle))) << "side " << k;
            }
            // Inside the sides nothing is drawn: no circle, no spokes.
            for (double a : {0.0, 100.0, 200.0, 300.0}) EXPECT_FALSE(Near(X(0.85 * ri, a), Y(0.85 * ri, a))) << a;
        }
        // Three edges around the circle reach past the square's side.
        Set(3, 50, false, false);
        EXPECT_TRUE(Near(6, -5));
        Set(4, 50, false, false);
        EXPECT_TRUE(Near(4, -5));
        EXPECT_FALSE(Near(6, -5));
    });
}

TEST_F(PolygonRoad, TheCircleTheSpokesAndTheFilling) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        // The square around a circle of 5: corners at (+-5, +-5).
        const struct {
            bool inside, circle, fill;
            bool circleAt30, spokeAt45, blueInside;
        } cases[] = {
            {false, true, false, true, true, false},
            {false, false, false, false, false, false},
            {true, true, false, true, true, false},
            {true, false, true, false, false, true},
            {false, true, true, true, true, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.inside << c.circle << c.fill);
            Set(4, 50, c.inside, c.circle, c.fill);
            // The circle of radius 5 is the incircle outside and the
            // circumcircle inside; the spokes run to the corners.
            EXPECT_EQ(Near(X(5, 30), Y(5, 30)), c.circleAt30);
            const double corner = c.inside ? 5 : 5 * std::sqrt(2.0);
            EXPECT_EQ(Near(X(corner / 2, 45), Y(corner / 2, 45)), c.spokeAt45);
            EXPECT_EQ(Near(X(2, 10), Y(2, 10), clBlue), c.blueInside);
            const double side = c.inside ? 5 / std::sqrt(2.0) : 5;
            EXPECT_TRUE(Near(side, 1));
            EXPECT_TRUE(Near(-1, -side));
        }
        test::Snapshot(graph, QStringLiteral("filled-square"));
    });
}

TEST_F(PolygonRoad, TheRadiusSliderSizesThePolygon) {
    RunTopic([&](GraphWindow&) {
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        Set(4, 50, false, false);
        gRegularPolygonPanel->Scr_Radius->SetPosition(30);
        EXPECT_EQ(gRegularPolygonPanel->Label3->Caption(), QStringLiteral("3.0"));
        EXPECT_TRUE(Near(3, 1));
        EXPECT_FALSE(Near(5, 1));
        gRegularPolygonPanel->Scr_Radius->SetPosition(5);
        EXPECT_EQ(gRegularPolygonPanel->Label3->Caption(), QStringLiteral("0.5"));
        EXPECT_TRUE(Near(0.5, 0));
        gRegularPolygonPanel->Scr_Radius->SetPosition(200);
        EXPECT_EQ(gRegularPolygonPanel->Label3->Caption(), QStringLiteral("20.0"));
        EXPECT_FALSE(Near(3, 1));
        test::ScopedDecimalSeparator comma(u',');
        gRegularPolygonPanel->Scr_Radius->SetPosition(125);
        EXPECT_EQ(gRegularPolygonPanel->Label3->Caption(), QStringLiteral("12,5"));
    });
}

TEST_F(PolygonRoad, TheDraggedCentreTakesThePolygonAlong) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        Set(4, 30, false, false);
        EXPECT_TRUE(Near(3, 1));
        const QPoint from(PointPickers[1].x() + 45, PointPickers[1].y());
        const QPoint to(WorldToPlotX(-4) + 45, WorldToPlotY(2));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, 1);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_NEAR(PointX[1], -4, 2 * ViewScaleX);
        EXPECT_NEAR(PointY[1], 2, 2 * ViewScaleY);
        // The square of side 6 now stands about the new centre.
        EXPECT_TRUE(Near(PointX[1] + 3, PointY[1] + 1));
        EXPECT_TRUE(Near(PointX[1] - 1, PointY[1] - 3));
        EXPECT_FALSE(Near(3, 1));
    });
}

TEST_F(PolygonRoad, TheCentreLabelShowsItsCoordinatesOnRequest) {
    RunTopic([&](GraphWindow&) {
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        // A square large enough to keep its sides clear of the label.
        Set(4, 100, false, false);
        const int x = WorldToPlotX(0) + 15, y = WorldToPlotY(0) - 5;
        const struct {
            bool point, coordinates, label, coordinateText;
        } cases[] = {
            {false, false, false, false},
            {true, false, true, false},
            {true, true, true, true},
            {false, true, false, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.point << c.coordinates);
            gRegularPolygonPanel->Chb_Punkte->SetChecked(c.point);
            gRegularPolygonPanel->Chb_Koord->SetChecked(c.coordinates);
            EXPECT_EQ(BlackIn(x, y, x + 10, y + 12), c.label);
            // "C (0.000 / 0.000)" reaches well to the right of the "C".
            EXPECT_EQ(BlackIn(x + 40, y, x + 80, y + 12), c.coordinateText);
        }
    });
}

TEST_F(PolygonRoad, HidingAndEscapeOfTheSidePanel) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        gRegularPolygonPanel->Scr_Ecken->SetPosition(9);
        // "&Hide", then "Show operation form": the same panel and settings.
        test::Click(*gRegularPolygonPanel, "Btn_Hide");
        EXPECT_FALSE(gRegularPolygonPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gRegularPolygonPanel->isVisible());
        EXPECT_EQ(gRegularPolygonPanel->Scr_Ecken->Position(), 9);
        EXPECT_EQ(gRegularPolygonPanel->Label1->Caption(), QStringLiteral("9"));
        // Esc ends the topic; the graph window stays.
        QTest::keyClick(gRegularPolygonPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gRegularPolygonPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
    });
}

TEST_F(PolygonRoad, AClickAfterEscapeDrawsNoFunction) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gRegularPolygonPanel, nullptr);
        // Whether the shown graph is dark within a pixel of a world point.
        const auto shownDark = [&graph](double x, double y) {
            QPoint origin;
            const QImage* shown = graph.Pb_PaintBox1->HostImage(&origin);
            const QPoint at = origin + QPoint(WorldToPlotX(x) + 45, WorldToPlotY(y));
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (qGray(shown->pixel(at + QPoint(dx, dy))) < 128) return true;
            return false;
        };
        // Points of the line y = x well outside the pentagon of radius 5.
        const double onTheDiagonal[] = {-9, -7.5, 7.5, 9};
        for (double x : onTheDiagonal) ASSERT_FALSE(shownDark(x, x)) << x;
        ASSERT_TRUE(shownDark(0, -5));   // the bottom side of the pentagon
        QTest::keyClick(gRegularPolygonPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        ASSERT_EQ(gRegularPolygonPanel, nullptr);
        ASSERT_EQ(GraphMode, 0);
        // A click on an empty place of the graph redraws it: the ended topic
        // leaves no curve behind that nobody asked for.
        const QPoint empty(WorldToPlotX(-8) + 45, WorldToPlotY(6));
        QTest::mouseClick(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, empty);
        QCoreApplication::processEvents();
        test::Snapshot(graph, QStringLiteral("polygon-after-escape"));
        for (double x : onTheDiagonal) EXPECT_FALSE(shownDark(x, x)) << x;
    });
}

}  // namespace
}  // namespace kv
