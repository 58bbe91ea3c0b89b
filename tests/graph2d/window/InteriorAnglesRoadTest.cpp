// The road of "Interior angles of a triangle with mouse": from the main menu
// to the graph window with its parameter form, the apex dragged to three
// places and the angle sectors probed by pixel there, the apex kept above the
// base, the form's label, switches and typed point, hiding and Esc.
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
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/InteriorAnglesPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = kModeTriangleAngles + 52;

class InteriorAnglesRoad : public test::MainWindowTest {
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
    static TColor Layer(long double x, long double y) { return Layer(WorldToPlotX(x), WorldToPlotY(y)); }
    static bool LayerNear(long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    static bool BlackIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) == clBlack) return true;
        return false;
    }
    // The same point where the user sees it, on the graph area.
    static TColor Screen(GraphWindow& graph, long double x, long double y) {
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        return graph.PaintBox1Canvas().Pixel(WorldToPlotX(x) + left, WorldToPlotY(y) + top);
    }
    // The paint-box position of a world point, as the mouse gets it.
    static QPoint Mouse(long double x, long double y) { return {WorldToPlotX(x) + 45, WorldToPlotY(y)}; }
    static void DragApex(GraphWindow& graph, QPoint to) {
        const QPoint apex(PointPickers[1].x() + 45, PointPickers[1].y());
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, apex);
        ASSERT_EQ(GrabbedPoint, 1);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_EQ(GrabbedPoint, 0);
    }

    // The six angle sectors of the triangle with the apex where it is, each
    // probed 1.4 world units from its vertex along the middle of its angle,
    // clear of the label of C (the sectors have radius 2); a point three
    // units out along each extension and along the parallel is black.
    static void ExpectSectors() {
        const long double R = TopicSliderValue, x = PointX[1], y = PointY[1];
        SCOPED_TRACE(testing::Message() << "apex " << PointX[1] << ", " << PointY[1] << ", R " << TopicSliderValue);
        const long double alpha = std::atan2(y, x + R), beta = std::atan2(y, R - x);
        const long double pi = 3.141592653589793L;
        const struct {
            const char* name;
            long double x, y, direction;
            TColor colour;
        } probes[] = {
            {"alpha at A", -R, 0, alpha / 2, clBlue},
            {"beta at B", R, 0, pi - beta / 2, clRed},
            {"gamma inside", x, y, pi + alpha + (pi - alpha - beta) / 2, clYellow},
            {"gamma above", x, y, alpha + (pi - alpha - beta) / 2, clYellow},
            {"alpha at C", x, y, alpha / 2, clBlue},
            {"beta at C", x, y, pi - beta / 2, clRed},
        };
        for (const auto& p : probes) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(Layer(p.x + 1.4L * std::cos(p.direction), p.y + 1.4L * std::sin(p.direction)), p.colour);
            // Outside the sector's radius the colour is gone.
            EXPECT_NE(Layer(p.x + 2.6L * std::cos(p.direction), p.y + 2.6L * std::sin(p.direction)), p.colour);
        }
        EXPECT_TRUE(LayerNear(x + 3 * std::cos(alpha), y + 3 * std::sin(alpha), clBlack));
        EXPECT_TRUE(LayerNear(x - 3 * std::cos(beta), y + 3 * std::sin(beta), clBlack));
        EXPECT_TRUE(LayerNear(x + 3, y, clBlack));
        EXPECT_TRUE(LayerNear(-R, 0, clRed));
        EXPECT_TRUE(LayerNear(R, 0, clRed));
    }

    void RunTopic(const std::function<void(GraphWindow&)>& drive) {
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            ASSERT_NE(gInteriorAnglesPanel, nullptr);
            drive(static_cast<GraphWindow&>(form));
            form.Close();
        });
        test::Trigger(*gMainWindow, "M_Innenwinkel");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }

    // The whole screen, graph and parameter form together, for people to
    // look at (only when KV_SHOTS is set).
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/InteriorAnglesRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/InteriorAnglesRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    TopicGraphStyle saved_{};
};

TEST_F(InteriorAnglesRoad, TheApexDraggedToThreePlacesCarriesTheAnglesToTheParallel) {
    RunTopic([this](GraphWindow& graph) {
        EXPECT_TRUE(gInteriorAnglesPanel->isVisible());
        EXPECT_EQ(gInteriorAnglesPanel->Caption(), QStringLiteral("Interior angles of a triangle"));
        EXPECT_EQ(GraphMode, kModeTriangleAngles);
        EXPECT_EQ(Panel(1), QStringLiteral(" Interior angles of a triangle"));
        // Half the base from the scroll bar at its design position 60.
        EXPECT_EQ(gInteriorAnglesPanel->Scr_Radius->Position(), 60);
        EXPECT_EQ(gInteriorAnglesPanel->Label2->Caption(), QStringLiteral("AB = 12.0"));
        EXPECT_EQ(TopicSliderValue, 6);
        // The apex starts at (0, 8).
        EXPECT_EQ(PointX[1], 0);
        EXPECT_EQ(PointY[1], 8);
        ExpectSectors();
        EXPECT_EQ(Screen(graph, -6, 0), clRed);
        EXPECT_EQ(Screen(graph, std::cos(std::atan2(8.0L, 6.0L) / 2), std::sin(std::atan2(8.0L, 6.0L) / 2) + 8),
                  clBlue);
        // The texts stand in their column, the angles are left in degrees.
        EXPECT_TRUE(BlackIn(20, 20, 200, 34));
        EXPECT_NEAR(static_cast<double>(SegmentAngle), std::atan2(8.0, 6.0) * 180 / 3.141592653589793, 1e-9);
        ScreenShot(QStringLiteral("interior-angles-start"));

        // Right of B, then beyond A: the angle at A turns obtuse.
        const struct {
            long double x, y;
        } places[] = {{3, 5}, {-8, 3}};
        for (const auto& to : places) {
            SCOPED_TRACE(static_cast<double>(to.x));
            DragApex(graph, Mouse(to.x, to.y));
            EXPECT_NEAR(PointX[1], static_cast<double>(to.x), ViewScaleX);
            EXPECT_NEAR(PointY[1], static_cast<double>(to.y), ViewScaleY);
            ExpectSectors();
        }
        ScreenShot(QStringLiteral("interior-angles-beyond-a"));

        // The slider changes the base: B moves in to 4.5.
        gInteriorAnglesPanel->Scr_Radius->SetPosition(45);
        EXPECT_EQ(gInteriorAnglesPanel->Label2->Caption(), QStringLiteral("AB = 9.0"));
        EXPECT_EQ(TopicSliderValue, 4.5);
        ExpectSectors();

        // Dragged below the base, the apex is raised to a fortieth of the
        // view's width, and its picker with it.
        const QPoint apex(PointPickers[1].x() + 45, PointPickers[1].y());
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, apex);
        QTest::mouseMove(graph.Pb_PaintBox1, Mouse(1, -3));
        const double raised = (ViewXMax - ViewXMin) / 40;
        EXPECT_EQ(PointY[1], raised);
        EXPECT_EQ(PointPickers[1].y(), WorldToPlotY(raised));
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, Mouse(1, -3));
        EXPECT_NEAR(PointY[1], raised, ViewScaleY);
        EXPECT_GT(PointY[1], 0);

        // Without the result texts the sectors stay and the angles are left
        // in radians.
        DragApex(graph, Mouse(-1, 6));
        GraphShowText = 0;
        graph.MausOperation(&graph);
        EXPECT_FALSE(BlackIn(20, 20, 200, 34));
        EXPECT_NEAR(static_cast<double>(SegmentAngle), std::atan2(PointY[1], PointX[1] + 4.5), 1e-9);
        ExpectSectors();
    });
}

TEST_F(InteriorAnglesRoad, TheSwitchesOfTheFormLabelThePoints) {
    RunTopic([this](GraphWindow&) {
        EXPECT_TRUE(gInteriorAnglesPanel->Chb_Punkte->Checked());
        EXPECT_FALSE(gInteriorAnglesPanel->Chb_Koord->Checked());
        EXPECT_EQ(gInteriorAnglesPanel->Chb_Seiten, nullptr);
        const int ax = WorldToPlotX(-6), ay = WorldToPlotY(0);
        const int cx = WorldToPlotX(0), cy = WorldToPlotY(8);
        // "A" up left of A, "C" right of and below C: the letter alone.
        EXPECT_TRUE(BlackIn(ax - 15, ay - 15, ax - 4, ay - 1));
        EXPECT_TRUE(BlackIn(cx + 20, cy + 5, cx + 32, cy + 20));
        EXPECT_FALSE(BlackIn(cx + 45, cy + 5, cx + 150, cy + 20));
        // With the coordinates C's label runs on.
        gInteriorAnglesPanel->Chb_Koord->SetChecked(true);
        EXPECT_TRUE(BlackIn(cx + 45, cy + 5, cx + 150, cy + 20));
        EXPECT_EQ(gInteriorAnglesPanel->Label2->Caption(), QStringLiteral("AB = 12.0"));
        ScreenShot(QStringLiteral("interior-angles-coordinates"));
        // Without marks no label at all.
        gInteriorAnglesPanel->Chb_Punkte->SetChecked(false);
        EXPECT_FALSE(BlackIn(ax - 15, ay - 15, ax - 4, ay - 1));
        EXPECT_FALSE(BlackIn(cx + 20, cy + 5, cx + 150, cy + 20));
        ExpectSectors();
    });
}

TEST_F(InteriorAnglesRoad, ThePointFormTakesAnApexAboveTheBaseAndRefusesOneBelow) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gInteriorAnglesPanel, nullptr);
        test::Click(*gInteriorAnglesPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTopicPointsDialog, nullptr);
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(PointY[1], 4);
        EXPECT_EQ(PointPickers[1], QPoint(WorldToPlotX(2), WorldToPlotY(4)));
        ExpectSectors();
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("C:"));
        EXPECT_TRUE(points.Ed_P1X->Enabled());
        EXPECT_TRUE(points.Ed_P1Y->Enabled());
        EXPECT_FALSE(points.Ed_P2X->Visible());
        // An apex less than 1 above the base is refused, and the refusal says why.
        std::size_t told = boxes.Shown().size();
        for (const char* refused : {"0.5", "-3", "0"}) {
            SCOPED_TRACE(refused);
            points.Ed_P1X->SetText(QStringLiteral("2"));
            points.Ed_P1Y->SetText(QString::fromLatin1(refused));
            test::Click(points, "BtnOK");
            EXPECT_EQ(points.ModalResult(), mrNone);
            EXPECT_EQ(PointX[1], 0);
            EXPECT_EQ(PointY[1], 8);
            ASSERT_EQ(boxes.Shown().size(), ++told);
            EXPECT_EQ(boxes.Shown().back().Text,
                      QStringLiteral("The point C must lie at least 1 above the base AB: y >= 1"));
        }
        // A text that is no number is told and changes nothing.
        points.Ed_P1Y->SetText(QStringLiteral("-"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointY[1], 8);
        EXPECT_EQ(boxes.Shown().size(), told + 1);
        points.Ed_P1Y->SetText(QStringLiteral("4"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_Innenwinkel");
    test::ProcessDeferredDeletes();
}

TEST_F(InteriorAnglesRoad, HidingAndEscapeOfTheParameterForm) {
    RunTopic([this](GraphWindow& graph) {
        gInteriorAnglesPanel->Scr_Radius->SetPosition(120);
        test::Click(*gInteriorAnglesPanel, "bsSkinSpeedButton2");
        EXPECT_FALSE(gInteriorAnglesPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gInteriorAnglesPanel->isVisible());
        EXPECT_EQ(gInteriorAnglesPanel->Scr_Radius->Position(), 120);
        EXPECT_EQ(gInteriorAnglesPanel->Label2->Caption(), QStringLiteral("AB = 24.0"));
        // Esc ends the topic; the graph window stays.
        QTest::keyClick(gInteriorAnglesPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gInteriorAnglesPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
    });
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

}  // namespace
}  // namespace kv
