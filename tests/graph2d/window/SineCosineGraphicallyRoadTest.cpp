// The road of "Sine - Cosine graphically": from the Geometry menu to the
// graph window with its trigonometry panel at 45 degrees, the construction's
// graphs probed on the plot box where the user sees them, the angle's slider
// moved to three positions with the read-outs and the point on the circle
// against sin and cos, Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <numbers>

#include "app/MainWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Screen.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

class SineCosineGraphicallyRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The plot box's pixel of a world point (rows 5 lower), within a pixel.
    static bool PlotNear(GraphWindow& graph, long double x, long double y, TColor colour) {
        const long double px = x / ViewScaleX + ViewOriginX, py = ViewOriginY - y / ViewScaleY + 5;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(static_cast<int>(Round(px)) + dx, static_cast<int>(Round(py)) + dy) ==
                    colour)
                    return true;
        return false;
    }
    static QStringList Readouts(GraphWindow& graph) {
        return {graph.Lbl_Grad->Caption(),   graph.Lbl_Bogen->Caption(),   graph.Lbl_Sinus->Caption(),
                graph.Lbl_Cosinus->Caption(), graph.Lbl_Tangens->Caption(), graph.Lbl_Cotangens->Caption()};
    }
    // The graphs at angles apart from the slider's: sine 3.5 + sin t and
    // cosine 1.5 + cos t over x = t - pi/2.
    static void ExpectGraphs(GraphWindow& graph) {
        for (int degree : {100, 200, 300}) {
            SCOPED_TRACE(degree);
            const long double t = degree * kPi / 180;
            EXPECT_TRUE(PlotNear(graph, t - kPi / 2, 3.5L + std::sin(t), clGreen));
            EXPECT_TRUE(PlotNear(graph, t - kPi / 2, 1.5L + std::cos(t), clBlue));
        }
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/SineCosineGraphicallyRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/SineCosineGraphicallyRoad/") +
                                                              name + QStringLiteral(".png"));
    }
};

TEST_F(SineCosineGraphicallyRoad, TheSliderMovesThePointOnTheCircleOverTheGraphsAndEscEndsTheTopic) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(SineCosineMode, 1);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Sine - Cosine"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Sine - Cosine graphically"));
        // The panel shows while the window spans the screen's width, as the
        // maximised window does on a desktop (the offscreen screen leaves it
        // narrower).
        graph.SetWidth(ScreenWidth());
        QCoreApplication::processEvents();
        EXPECT_TRUE(graph.Pan_Trigon->isVisible());
        EXPECT_EQ(graph.Scroll_1->Position(), 45);
        // sin 45° = cos 45° = sqrt(2)/2 = 0.707107, pi/4 = 0.785398
        EXPECT_EQ(Readouts(graph), (QStringList{u"45°"_qs, "0.78540", "0.70711", "0.70711", "1.00000", "1.00000"}));
        ExpectGraphs(graph);
        ScreenShot(QStringLiteral("sine-cosine-45"));

        const struct {
            int alpha;
            QStringList readouts;
        } cases[] = {
            // pi/6 = 0.523599; sin 30° = 1/2, cos 30° = sqrt(3)/2, tan 30° = 1/sqrt(3)
            {30, {u"30°"_qs, "0.52360", "0.50000", "0.86603", "0.57735", "1.73205"}},
            // 2pi/3 = 2.094395
            {120, {u"120°"_qs, "2.09440", "0.86603", "-0.50000", "-1.73205", "-0.57735"}},
            // 5pi/4 = 3.926991
            {225, {u"225°"_qs, "3.92699", "-0.70711", "-0.70711", "1.00000", "1.00000"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.alpha);
            graph.Scroll_1->SetPosition(c.alpha);
            EXPECT_EQ(Readouts(graph), c.readouts);
            // The sine segment from the point (cos a, sin a) on the circle about
            // (-3.5, 3.5) down or up to its horizontal diameter.
            const long double a = c.alpha * kPi / 180;
            EXPECT_TRUE(PlotNear(graph, -3.5L + std::cos(a), 3.5L + std::sin(a) / 2, clGreen));
            ExpectGraphs(graph);
        }
        ScreenShot(QStringLiteral("sine-cosine-225"));
        QTest::keyClick(&graph, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_SinCos");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(SineCosineMode, 0);
    EXPECT_EQ(Panel(1), QString());
}

}  // namespace
}  // namespace kv
