// The road of "Circle coordinates": the graph window started from the menu,
// the circle point P probed by pixel at three positions (the start, the
// centre dragged, the angle moved), the value labels of the form, the short
// angle arc of a small circle and the centre typed in the point form.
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
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/conics/CircleCoordinatesPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 62 + 52;

struct World {
    long double x, y;
};

class CircleCoordinatesRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        savedStyles_ = GraphStyles;
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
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
    static void Drag(GraphWindow& graph, World to) {
        const QPoint from(PointPickers[1].x() + 45, PointPickers[1].y());
        const QPoint target(WorldToPlotX(to.x) + 45, WorldToPlotY(to.y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, 1);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
    }
    // P = M + r (cos phi, sin phi): marked yellow, the blue head of the
    // radius vector beside it, the legs of the coordinate triangle black.
    static void ExpectPoint(World m, long double r, long double degrees) {
        const long double phi = degrees * 3.14159265358979323846L / 180;
        const World p{m.x + r * std::cos(phi), m.y + r * std::sin(phi)};
        EXPECT_TRUE(Near(p, clYellow)) << p.x << " " << p.y;
        EXPECT_TRUE(Near(m, clYellow));
        const World back{p.x - 0.4L * std::cos(phi), p.y - 0.4L * std::sin(phi)};
        EXPECT_TRUE(Near(back, clBlue));
        EXPECT_TRUE(Near({p.x, (p.y + m.y) / 2}, clBlack));    // the y leg
        EXPECT_TRUE(Near({(p.x + m.x) * 0.5L, m.y}, clBlack)); // the x leg
        EXPECT_TRUE(Near({m.x - r, m.y}, clBlack));           // the circle
        EXPECT_TRUE(Near({m.x, m.y - r}, clBlack));
    }

    decltype(GraphStyles) savedStyles_{};
};

TEST_F(CircleCoordinatesRoad, ThePointFollowsTheCentreRadiusAndAngle) {
    RunGraphCommand("M_Kreiskoordinaten", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(GraphMode, kModeCircleCoordinates);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Circle coordinates"));
        ASSERT_NE(gCircleCoordinatesPanel, nullptr);
        EXPECT_TRUE(gCircleCoordinatesPanel->isVisible());
        EXPECT_EQ(PointCount, 1);
        EXPECT_EQ(gCircleCoordinatesPanel->Label1->Caption(), QStringLiteral("r = 6.0"));
        EXPECT_EQ(gCircleCoordinatesPanel->Label2->Caption(), QString::fromUtf8("45 °"));
        test::Snapshot(graph, QStringLiteral("circle-coordinates"));
        ExpectPoint({0, 0}, 6, 45);

        Drag(graph, {-3, 2});
        const World m{PointX[1], PointY[1]};
        EXPECT_NEAR(m.x, -3, 2 * ViewScaleX);
        EXPECT_NEAR(m.y, 2, 2 * ViewScaleY);
        ExpectPoint(m, 6, 45);

        gCircleCoordinatesPanel->Scr_Pos->SetPosition(200);
        EXPECT_EQ(gCircleCoordinatesPanel->Label2->Caption(), QString::fromUtf8("200 °"));
        test::Snapshot(graph, QStringLiteral("circle-coordinates-200"));
        ExpectPoint(m, 6, 200);
        // The angle arc of radius 1 passes above M.
        EXPECT_TRUE(Near({m.x, m.y + 1}, clBlack));

        // r = 0.8: the arc shrinks to radius 0.4.
        gCircleCoordinatesPanel->Scr_Rad_Vekt->SetPosition(8);
        EXPECT_EQ(gCircleCoordinatesPanel->Label1->Caption(), QStringLiteral("r = 0.8"));
        EXPECT_TRUE(Near({m.x, m.y + 0.4L}, clBlack));
        EXPECT_FALSE(Near({m.x, m.y + 1}, clBlack));

        // "Text " off: the text block goes, the figure stays.
        const auto textBlock = [] {
            for (int x = 20; x < 200; ++x)
                for (int y = 20; y < 215; ++y)
                    if (Layer(x, y) == clBlack) return true;
            return false;
        };
        EXPECT_TRUE(textBlock());
        QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
        EXPECT_FALSE(textBlock());
        EXPECT_TRUE(Near({m.x, m.y + 0.4L}, clBlack));

        // "&Hide" hands the form back to "Show operation form"; Esc ends the
        // topic and the window stays.
        test::Click(*gCircleCoordinatesPanel, "Btn_Hide");
        EXPECT_FALSE(gCircleCoordinatesPanel->isVisible());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gCircleCoordinatesPanel->isVisible());
        QTest::keyClick(gCircleCoordinatesPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCircleCoordinatesPanel, nullptr);
        EXPECT_EQ(GraphMode, kModeNone);
    });
    EXPECT_EQ(gCircleCoordinatesPanel, nullptr);
    EXPECT_EQ(gGraphWindow, nullptr);
}

TEST_F(CircleCoordinatesRoad, ThePointFormTypesTheCentre) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gCircleCoordinatesPanel, nullptr);
        test::Click(*gCircleCoordinatesPanel, "Btn_Punkte");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(PointY[1], -3);
        ExpectPoint({2, -3}, 6, 45);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("M:"));
        EXPECT_TRUE(points.Ed_P1Y->Enabled());
        EXPECT_FALSE(points.Ed_P2X->Visible());
        points.Ed_P1X->SetText(QStringLiteral("2"));
        points.Ed_P1Y->SetText(QStringLiteral("-3"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_Kreiskoordinaten");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
