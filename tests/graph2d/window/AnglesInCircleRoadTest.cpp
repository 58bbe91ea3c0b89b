// The road of the topic "Angles in a circle": from the main menu to the graph
// window with its side panel, the four points on the circle, the coloured
// angle sectors and the tangent at A probed by pixel at three settings of
// the bars, the value labels, the bars kept in the order B < A < C < D, the
// texts switched off, and the panel hidden, shown again and closed with Esc.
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
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/geometry/graph-topics/CircleAnglesPanel.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = kModeCircleAngles + 52;
constexpr double kPi = 3.141592653589793;

struct Spot {
    double x, y;
};
Spot OnTheCircle(double r, double degrees) { return {r * std::cos(degrees * kPi / 180), r * std::sin(degrees * kPi / 180)}; }
// The point at distance d from p in the direction (degrees).
Spot Away(Spot p, double d, double degrees) {
    return {p.x + d * std::cos(degrees * kPi / 180), p.y + d * std::sin(degrees * kPi / 180)};
}
double DirectionOf(Spot from, Spot to) { return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi; }
// The direction halfway counter-clockwise from one direction to another.
double Halfway(double from, double to) {
    double sweep = std::fmod(to - from + 720, 360);
    return from + sweep / 2;
}

class AnglesInCircleRoad : public test::MainWindowTest {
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
    static bool Near(Spot p, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(WorldToPlotX(p.x) + dx, WorldToPlotY(p.y) + dy) == colour) return true;
        return false;
    }
    // The same point where the user sees it, on the graph area.
    static TColor Screen(GraphWindow& graph, Spot p) {
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        return graph.PaintBox1Canvas().Pixel(WorldToPlotX(p.x) + left, WorldToPlotY(p.y) + top);
    }
    static bool BlackIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) == clBlack) return true;
        return false;
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/AnglesInCircleRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/AnglesInCircleRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    // The figure of the positions A, B, C, D (degrees) on the circle of radius r.
    static void ExpectFigure(GraphWindow& graph, double a, double b, double c, double d, double r) {
        SCOPED_TRACE(testing::Message() << a << " " << b << " " << c << " " << d << " r " << r);
        const Spot M{0, 0}, A = OnTheCircle(r, a), B = OnTheCircle(r, b), C = OnTheCircle(r, c),
                   D = OnTheCircle(r, d);
        // The five points in yellow on the layer, and on the screen as far as
        // the test's small window shows it (x from -8 to 8).
        for (Spot p : {M, A, B, C, D}) {
            EXPECT_EQ(Layer(WorldToPlotX(p.x), WorldToPlotY(p.y)), clYellow) << p.x << " " << p.y;
            if (std::fabs(p.x) < 8) {
                EXPECT_EQ(Screen(graph, p), clYellow) << p.x << " " << p.y;
            }
        }
        // The circle between the points.
        EXPECT_TRUE(Near(OnTheCircle(r, (c + d) / 2), clBlack));
        EXPECT_TRUE(Near(OnTheCircle(r, (b + a) / 2), clBlack));
        // The sectors, inside their angles and not beyond them: at B from BA
        // to BD, at C from CD to CA, at M from MA to MD (through C), at A from
        // the tangent to AD.
        const struct {
            Spot centre;
            double from, to;
            TColor colour;
        } sectors[] = {
            {B, DirectionOf(B, A), DirectionOf(B, D), clGreen},
            {C, DirectionOf(C, D), DirectionOf(C, A), clPurple},
            {M, a, d, clRed},
            {A, a + 90, DirectionOf(A, D), clBlue},
        };
        for (const auto& s : sectors) {
            SCOPED_TRACE(s.colour);
            const double inside = Halfway(s.from, s.to);
            EXPECT_TRUE(Near(Away(s.centre, 1.2, inside), s.colour));
            EXPECT_FALSE(Near(Away(s.centre, 1.2, inside + 180), s.colour));
            EXPECT_FALSE(Near(Away(s.centre, 2.6, inside), s.colour));
        }
        // The tangent at A, perpendicular to MA, on both sides of A.
        EXPECT_TRUE(Near(Away(A, 3, a + 90), clBlack));
        EXPECT_TRUE(Near(Away(A, 3, a - 90), clBlack));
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
        test::Trigger(*gMainWindow, "M_WinkelKreisGraph");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }

    TopicGraphStyle saved_{};
};

TEST_F(AnglesInCircleRoad, TheDesignFigureStartsFromTheMenu) {
    RunTopic([&](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, kModeCircleAngles);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(TopicRedrawByMausOperation, 0);
        EXPECT_EQ(GraphShowText, 1);
        EXPECT_EQ(Panel(1), QStringLiteral(" Angles in a circle"));
        ASSERT_NE(gCircleAnglesPanel, nullptr);
        EXPECT_TRUE(gCircleAnglesPanel->isVisible());
        ASSERT_GT(ViewScaleX, 0);
        EXPECT_EQ(gCircleAnglesPanel->Label4->Caption(), QStringLiteral("210\u00B0"));
        EXPECT_EQ(gCircleAnglesPanel->Label5->Caption(), QStringLiteral("60\u00B0"));
        EXPECT_EQ(gCircleAnglesPanel->Label6->Caption(), QStringLiteral("260\u00B0"));
        EXPECT_EQ(gCircleAnglesPanel->Label7->Caption(), QStringLiteral("320\u00B0"));
        EXPECT_EQ(gCircleAnglesPanel->Label8->Caption(), QStringLiteral("5.0"));
        ExpectFigure(graph, 210, 60, 260, 320, 5);
        // The texts at the top left with their colour keys.
        EXPECT_TRUE(BlackIn(20, 20, 160, 32));
        EXPECT_TRUE(BlackIn(20, 170, 120, 182));
        EXPECT_EQ(Layer(10, 26), clGreen);
        EXPECT_EQ(Layer(10, 56), clPurple);
        EXPECT_EQ(Layer(10, 86), clRed);
        EXPECT_EQ(Layer(10, 116), clBlue);
        test::Snapshot(graph, QStringLiteral("angles-in-a-circle"));
        ScreenShot(QStringLiteral("design"));
        // Without the texts the figure stays and the texts go.
        test::Click(graph, "Btn_Text");
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_FALSE(BlackIn(20, 20, 160, 32));
        EXPECT_NE(Layer(10, 26), clGreen);
        ExpectFigure(graph, 210, 60, 260, 320, 5);
        test::Click(graph, "Btn_Text");
    });
}

TEST_F(AnglesInCircleRoad, TheBarsMoveThePointsAndKeepTheirOrder) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gCircleAnglesPanel, nullptr);
        CircleAnglesPanel& f = *gCircleAnglesPanel;
        // After the first redraw each bar stops one degree short of its neighbours.
        EXPECT_EQ(f.Scr_B->Max(), 209);
        EXPECT_EQ(f.Scr_A->Min(), 61);
        EXPECT_EQ(f.Scr_A->Max(), 259);
        EXPECT_EQ(f.Scr_C->Min(), 211);
        EXPECT_EQ(f.Scr_C->Max(), 319);
        EXPECT_EQ(f.Scr_d->Min(), 261);
        EXPECT_EQ(f.Scr_B->Min(), 0);
        EXPECT_EQ(f.Scr_d->Max(), 360);
        // Pushed beyond its neighbour, a bar stops one short of it, and the
        // neighbour's limit follows.
        f.Scr_B->SetPosition(250);
        EXPECT_EQ(f.Scr_B->Position(), 209);
        EXPECT_EQ(f.Scr_A->Min(), 210);
        f.Scr_d->SetPosition(100);
        EXPECT_EQ(f.Scr_d->Position(), 261);
        EXPECT_EQ(f.Scr_C->Max(), 260);

        // A second setting on a circle of radius 8.
        f.Scr_Rad_Winkelkreis->SetPosition(80);
        f.Scr_B->SetPosition(30);
        f.Scr_d->SetPosition(330);
        f.Scr_A->SetPosition(150);
        EXPECT_EQ(f.Scr_B->Max(), 149);
        EXPECT_EQ(f.Scr_C->Min(), 151);
        f.Scr_C->SetPosition(240);
        EXPECT_EQ(f.Label4->Caption(), QStringLiteral("150\u00B0"));
        EXPECT_EQ(f.Label5->Caption(), QStringLiteral("30\u00B0"));
        EXPECT_EQ(f.Label6->Caption(), QStringLiteral("240\u00B0"));
        EXPECT_EQ(f.Label7->Caption(), QStringLiteral("330\u00B0"));
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("8.0"));
        EXPECT_EQ(f.Scr_A->Min(), 31);
        EXPECT_EQ(f.Scr_A->Max(), 239);
        EXPECT_EQ(f.Scr_C->Max(), 329);
        EXPECT_EQ(f.Scr_d->Min(), 241);
        ExpectFigure(graph, 150, 30, 240, 330, 8);

        // A third: an arc AD of more than half the circle, whose red sector
        // runs from A through C to D.
        f.Scr_Rad_Winkelkreis->SetPosition(105);
        f.Scr_B->SetPosition(20);
        f.Scr_A->SetPosition(100);
        f.Scr_C->SetPosition(180);
        f.Scr_d->SetPosition(355);
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("10.5"));
        ExpectFigure(graph, 100, 20, 180, 355, 10.5);
        // The red sector beyond a half turn: towards C, straight left of M.
        EXPECT_TRUE(Near({-1.2, 0.1}, clRed));
        ScreenShot(QStringLiteral("wide-arc"));

        // B at 0 and D at 360 degrees, one point: the green sector runs from
        // BA to the tangent at B below it.
        f.Scr_Rad_Winkelkreis->SetPosition(50);
        f.Scr_B->SetPosition(0);
        f.Scr_d->SetPosition(360);
        ExpectFigure(graph, 100, 0, 180, 360, 5);
        EXPECT_FALSE(Near({5.3, 1.2}, clGreen));
        // A straight left of M: the tangent at A is upright.
        f.Scr_C->SetPosition(200);
        f.Scr_A->SetPosition(180);
        EXPECT_EQ(Layer(WorldToPlotX(-5), WorldToPlotY(0)), clYellow);
        EXPECT_TRUE(Near({-5, 8}, clBlack));
        EXPECT_TRUE(Near({-5, -8}, clBlack));
        EXPECT_FALSE(Near({-6, 8}, clBlack));
    });
}

TEST_F(AnglesInCircleRoad, HidingAndEscapeOfTheSidePanel) {
    RunTopic([&](GraphWindow& graph) {
        ASSERT_NE(gCircleAnglesPanel, nullptr);
        gCircleAnglesPanel->Scr_A->SetPosition(200);
        test::Click(*gCircleAnglesPanel, "Btn_Hide");
        EXPECT_FALSE(gCircleAnglesPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gCircleAnglesPanel->isVisible());
        EXPECT_EQ(gCircleAnglesPanel->Scr_A->Position(), 200);
        // Esc ends the topic; the graph window stays without the figure.
        QTest::keyClick(gCircleAnglesPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCircleAnglesPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
    });
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gCircleAnglesPanel, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

}  // namespace
}  // namespace kv
