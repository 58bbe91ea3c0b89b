// The road of "Straight lines and vectors": from the Vector algebra menu to
// the graph window with its side panel, the position vector, the direction
// and the support point moved and the arrows probed where the user sees
// them, the text switched off, Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/formula/FormulaText.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Rounding.h"
#include "support/ModalScript.h"
#include "topics/vectors/LineVectorsPanel.h"

namespace kv {
namespace {

class LinesAndVectorsRoad : public test::MainWindowTest {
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
    // The layer pixel of a world point.
    static long double Px(long double x) { return x / ViewScaleX + ViewOriginX; }
    static long double Py(long double y) { return ViewOriginY - y / ViewScaleY + GraphTopOffset; }
    // Whether the head of the arrow from (x1, y1) to (x2, y2) is filled with
    // the colour: looked for 11 pixels back from the tip, inside the head.
    static bool HeadFilled(GraphWindow& graph, long double x1, long double y1, long double x2, long double y2,
                           TColor colour) {
        const long double dx = Px(x2) - Px(x1), dy = Py(y2) - Py(y1), length = std::hypot(dx, dy);
        return ScreenNear(graph, Px(x2) - 11 * dx / length, Py(y2) - 11 * dy / length, colour);
    }
    static bool TextWritten(GraphWindow& graph) {
        for (int x = 20; x < 80; ++x)
            for (int y = 30; y < 44; ++y)
                if (Screen(graph, x, y) == clBlack) return true;
        return false;
    }
    static QString F(long double x) { return FormatResultNumber(true, x); }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/LinesAndVectorsRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/LinesAndVectorsRoad/") + name +
                                                              QStringLiteral(".png"));
    }
};

TEST_F(LinesAndVectorsRoad, TheSlidersMoveTheVectorsAlongTheLineAndEscEndsTheTopic) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gLineVectorsPanel, nullptr);
        EXPECT_TRUE(gLineVectorsPanel->isVisible());
        EXPECT_EQ(gLineVectorsPanel->Caption(), QStringLiteral("Straight line and vectors"));
        EXPECT_EQ(test::Caption(*gLineVectorsPanel, "Label4"), QStringLiteral("Direction vector"));
        EXPECT_EQ(graph.Caption(), QStringLiteral("Straight lines and vectors"));
        EXPECT_EQ(LinesAndVectorsMode, 1);
        EXPECT_EQ(LinearScaling, 1);
        // The start: y = 0.5 x + 3, a = (3, 4.5), c = (8, 7), b = c - a = (5, 2.5).
        EXPECT_EQ(gLineVectorsPanel->Lbl_Y->Caption(), F(0.5));
        EXPECT_EQ(gLineVectorsPanel->Lbl_M->Caption(), F(3));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Ax->Caption(), F(3));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Ay->Caption(), F(4.5));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Bx->Caption(), F(5));
        EXPECT_EQ(gLineVectorsPanel->Lbl_By->Caption(), F(2.5));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Cx->Caption(), F(8));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Cy->Caption(), F(7));
        EXPECT_EQ(TextWritten(graph), GraphShowText != 0);

        // The position vector's point: on the line at (C, 0.5 C + 3).
        for (int c : {-4, 0, 2}) {
            SCOPED_TRACE(c);
            gLineVectorsPanel->Scr_Ort->SetPosition(c);
            const long double d = 0.5L * c + 3;
            EXPECT_EQ(gLineVectorsPanel->Lbl_Cx->Caption(), F(c));
            EXPECT_EQ(gLineVectorsPanel->Lbl_Cy->Caption(), F(d));
            EXPECT_EQ(gLineVectorsPanel->Lbl_Bx->Caption(), F(c - 3));
            EXPECT_EQ(gLineVectorsPanel->Lbl_By->Caption(), F(d - 4.5L));
            EXPECT_TRUE(HeadFilled(graph, 0, 0, c, d, clGreen));
            EXPECT_TRUE(HeadFilled(graph, 0, 0, 3, 4.5, clBlue));
            EXPECT_TRUE(HeadFilled(graph, 3, 4.5, c, d, clRed));
        }
        ScreenShot(QStringLiteral("position-2"));
        // The line itself, far from the arrows: (-8, -1) and (-6, 0).
        EXPECT_TRUE(ScreenNear(graph, Px(-8), Py(-1), clBlack));
        EXPECT_TRUE(ScreenNear(graph, Px(-6), Py(0), clBlack));

        // The direction's point (E, 0.5 E + 3) with E = -6: c = (-6, 0), b = (-9, -4.5).
        gLineVectorsPanel->Scr_Richtung->SetPosition(-6);
        EXPECT_EQ(gLineVectorsPanel->Lbl_Cx->Caption(), F(-6));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Cy->Caption(), F(0));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Bx->Caption(), F(-9));
        EXPECT_EQ(gLineVectorsPanel->Lbl_By->Caption(), F(-4.5));
        EXPECT_TRUE(HeadFilled(graph, 3, 4.5, -6, 0, clRed));

        // The support point at A = -2 carries the end point along: c = (A + E, (A + E) 0.5 + 3) = (-8, -1).
        gLineVectorsPanel->Scr_Stuetz->SetPosition(-2);
        EXPECT_EQ(gLineVectorsPanel->Lbl_Ax->Caption(), F(-2));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Ay->Caption(), F(2));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Cx->Caption(), F(-8));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Cy->Caption(), F(-1));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Bx->Caption(), F(-6));
        EXPECT_EQ(gLineVectorsPanel->Lbl_By->Caption(), F(-3));
        EXPECT_TRUE(HeadFilled(graph, 0, 0, -2, 2, clBlue));
        EXPECT_TRUE(HeadFilled(graph, -2, 2, -8, -1, clRed));

        // A slope of -1 and a segment of 2: y = -x + 2 through c = (C, -C + 2) with C = 2.
        gLineVectorsPanel->Scr_gerade1->SetPosition(-10);
        gLineVectorsPanel->Scr_gerade2->SetPosition(2);
        EXPECT_EQ(gLineVectorsPanel->Lbl_Y->Caption(), F(-1));
        EXPECT_EQ(gLineVectorsPanel->Lbl_M->Caption(), F(2));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Ay->Caption(), F(4));
        EXPECT_EQ(gLineVectorsPanel->Lbl_Cy->Caption(), F(0));
        EXPECT_TRUE(ScreenNear(graph, Px(-6), Py(8), clBlack));
        ScreenShot(QStringLiteral("slope-minus-1"));

        // The text button writes the equation and takes it away again; the arrows stay.
        for (int click = 0; click < 2; ++click) {
            SCOPED_TRACE(click);
            const std::uint8_t before = GraphShowText;
            QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
            EXPECT_NE(GraphShowText, before);
            EXPECT_EQ(TextWritten(graph), GraphShowText != 0);
            EXPECT_TRUE(HeadFilled(graph, 0, 0, -2, 4, clBlue));
            if (GraphShowText) ScreenShot(QStringLiteral("with-text"));
        }

        QTest::keyClick(gLineVectorsPanel, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_GeradenVektoren");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gLineVectorsPanel, nullptr);
    EXPECT_EQ(LinesAndVectorsMode, 0);
    EXPECT_EQ(Panel(1), QString());
}

}  // namespace
}  // namespace kv
