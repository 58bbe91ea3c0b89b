// The road of "Tangent - Cotangent graphically": from the Geometry menu to
// the graph window with its side panel, the angle moved to three positions
// and the figure probed where the user sees it, the unit of the texts and the
// cotangent switched, Esc, and back.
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
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "support/ModalScript.h"
#include "topics/geometry/graph-topics/TangentCotangentFigure.h"
#include "topics/geometry/graph-topics/TangentCotangentPanel.h"

namespace kv {
namespace {

class TangentCotangentRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // A pixel of the panel painter's drawing layer where the user sees it:
    // the layer lies 45 pixels in and 24 above the graph area's top.
    static TColor Screen(GraphWindow& graph, long double x, long double y) {
        return graph.PaintBox1Canvas().Pixel(static_cast<int>(Round(x)) + 45,
                                             static_cast<int>(Round(y)) + graph.Pb_PaintBox1->Top() - 24);
    }
    static bool ScreenNear(GraphWindow& graph, long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Screen(graph, x + dx, y + dy) == colour) return true;
        return false;
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/TangentCotangentRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/TangentCotangentRoad/") + name +
                                                              QStringLiteral(".png"));
    }
};

TEST_F(TangentCotangentRoad, TheAngleMovesTheTangentPointsAndEscEndsTheTopic) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gTangentCotangentPanel, nullptr);
        EXPECT_TRUE(gTangentCotangentPanel->isVisible());
        EXPECT_EQ(gTangentCotangentPanel->Caption(), QStringLiteral("Tangent - Cotangent"));
        EXPECT_EQ(graph.Caption(), QStringLiteral("Tangent - Cotangent graphically"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Tangent - Cotangent graphically"));
        EXPECT_EQ(TangentCotangentMode, 1);
        EXPECT_EQ(LinearScaling, 1);
        EXPECT_EQ(gTangentCotangentPanel->Lbl_Winkel_Tagnes->Caption(), QStringLiteral("0 °"));
        EXPECT_TRUE(gTangentCotangentPanel->Rb_Grad->Checked());
        EXPECT_TRUE(gTangentCotangentPanel->Chb_Cotan->Checked());

        // The unit circle's centre is world (-5, 0), its radius 1.5 world
        // units, the tangent line at x = -3.5; degree d lies 0.02 d further right.
        const long double sx = ViewScaleX, sy = ViewScaleY;
        const long double cy = ViewOriginY + 5.0L, tangentX = ViewOriginX - 3.5L / sx;
        // No y axis of the painter's own at the origin's column, the grey border at the top.
        EXPECT_NE(Screen(graph, ViewOriginX, 40), clBlack);
        EXPECT_EQ(Screen(graph, 100, 5), RGB(128, 128, 128));
        for (int alpha : {30, 45, 120}) {
            SCOPED_TRACE(alpha);
            gTangentCotangentPanel->Scr_Tangens->SetPosition(alpha);
            EXPECT_EQ(gTangentCotangentPanel->Lbl_Winkel_Tagnes->Caption(), IntToStr(alpha) + QStringLiteral(" °"));
            const long double radians = alpha * std::numbers::pi_v<long double> / 180;
            const long double graphX = tangentX + alpha * 0.02L / sx;
            const long double tangentRow = cy - 1.5L * std::tan(radians) / sy;
            EXPECT_EQ(TangentCurvePoints.X[alpha], Round(graphX));
            EXPECT_EQ(TangentCurvePoints.Y[alpha], Round(tangentRow));
            // The value segment at the graph point, from the axis to the tangent's height.
            EXPECT_TRUE(ScreenNear(graph, graphX, (cy + tangentRow) / 2, clBlue));
            // The ray from the centre through the circle's point to the tangent line.
            const long double r = 1.2L / sx;   // inside the circle, beyond the angle mark
            const long double sign = alpha > 90 ? -1 : 1;
            EXPECT_TRUE(ScreenNear(graph, tangentX - 1.5L / sx + sign * r * std::cos(radians),
                                   cy - sign * r * std::sin(radians), clBlue));
        }
        test::Snapshot(graph, QStringLiteral("tangent-120"));
        ScreenShot(QStringLiteral("tangent-cotangent-120"));

        // The radian texts and the cotangent switched off repaint at once.
        QTest::mouseClick(gTangentCotangentPanel->Rb_Bogen, Qt::LeftButton);
        EXPECT_TRUE(gTangentCotangentPanel->Rb_Bogen->Checked());
        QTest::mouseClick(gTangentCotangentPanel->Chb_Cotan, Qt::LeftButton);
        EXPECT_FALSE(gTangentCotangentPanel->Chb_Cotan->Checked());
        gTangentCotangentPanel->Scr_Tangens->SetPosition(90);
        EXPECT_EQ(TangentCurvePoints.Y[90], Round(100 / sy));
        ScreenShot(QStringLiteral("tangent-90-radians"));

        // Esc on the panel closes the graph window.
        QTest::keyClick(gTangentCotangentPanel, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_TanCot");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gTangentCotangentPanel, nullptr);
    EXPECT_EQ(TangentCotangentMode, 0);
    EXPECT_EQ(TopicFormOpen, 0);
    EXPECT_EQ(Panel(1), QString());
}

}  // namespace
}  // namespace kv
