// The road of "Vectorial linear combination": from the Vector algebra menu to
// the graph window with its side panel, the factors moved to three positions
// and the sum probed where the user sees it, a typed vector, an edit left
// without a number, Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Rounding.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/vectors/LinearCombinationFigure.h"
#include "topics/vectors/LinearCombinationPanel.h"

namespace kv {
namespace {

class LinearCombinationRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The pixel of a world point on the panel painter's drawing layer.
    static long double PixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
    static long double PixelY(long double y) { return ViewOriginY - y / ViewScaleY + 5; }
    // A pixel of the drawing layer where the user sees it: the layer lies 45
    // pixels in and 24 above the graph area's top.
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
    // A pixel of the plot box, where the function painter draws.
    static bool PlotNear(GraphWindow& graph, long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(static_cast<int>(Round(x)) + dx, static_cast<int>(Round(y)) + dy) ==
                    colour)
                    return true;
        return false;
    }
    // The filled head of the arrow from the origin to world (x, y): a point
    // 7 pixels back from the tip lies inside it.
    static bool HeadAt(GraphWindow& graph, long double x, long double y, TColor colour) {
        const long double tx = PixelX(x), ty = PixelY(y), ox = PixelX(0), oy = PixelY(0);
        const long double len = std::hypot(ox - tx, oy - ty);
        return ScreenNear(graph, tx + 7 * (ox - tx) / len, ty + 7 * (oy - ty) / len, colour);
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/LinearCombinationRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/LinearCombinationRoad/") + name +
                                                              QStringLiteral(".png"));
    }
};

TEST_F(LinearCombinationRoad, TheFactorsMoveTheSumAndEscEndsTheTopic) {
    test::ScopedDecimalSeparator point(u'.');
    QStringList messages;
    const MessageBoxHandler previous = SetMessageBoxHandler([&messages](const MessageBoxRequest& request) {
        messages << request.Text;
        return mrOk;
    });
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gLinearCombinationPanel, nullptr);
        EXPECT_TRUE(gLinearCombinationPanel->isVisible());
        EXPECT_EQ(gLinearCombinationPanel->Caption(), QStringLiteral("Vectorial linear combination"));
        EXPECT_EQ(graph.Caption(), QStringLiteral("Vectorial linear combination"));
        EXPECT_EQ(LinearCombinationMode, 1);
        EXPECT_EQ(LinearScaling, 1);
        EXPECT_FALSE(gLinearCombinationPanel->Ed_CX->Visible());
        EXPECT_FALSE(gLinearCombinationPanel->Chb_Lin_Auswahl->Visible());

        // The start: a = (3, 10), b = (3, -6), both factors -0.5, so
        // s = (-1.5 - 1.5, -5 + 3) = (-3, -2).
        EXPECT_EQ(gLinearCombinationPanel->Scr_Faktor_R->Position(), 195);
        EXPECT_EQ(gLinearCombinationPanel->Scr_Faktor_S->Position(), 195);
        EXPECT_DOUBLE_EQ(CombFactorR, -0.5);
        EXPECT_DOUBLE_EQ(CombFactorS, -0.5);
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Fakt_a->Caption(), QStringLiteral("-0.5"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Fakt_b->Caption(), QStringLiteral("-0.5"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Plus->Caption(), QString());
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CX->Caption(), QStringLiteral("-3.000"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CY->Caption(), QStringLiteral("-2.000"));
        EXPECT_TRUE(HeadAt(graph, -3, -2, clRed));
        EXPECT_TRUE(HeadAt(graph, 3, -6, clBlue));
        ScreenShot(QStringLiteral("start"));

        // Three positions of the sliders: lambda, mu and the sum by hand.
        const struct {
            int r, s;
            const char *lambda, *mu, *plus, *x, *y;
            long double sx, sy;
        } positions[] = {
            {210, 210, "1.0", "1.0", "+", "6.000", "4.000", 6, 4},
            {205, 195, "0.5", "-0.5", "", "0.000", "8.000", 0, 8},
            {203, 202, "0.3", "0.2", "+", "1.500", "1.800", 1.5L, 1.8L},
        };
        for (const auto& p : positions) {
            SCOPED_TRACE(p.lambda);
            gLinearCombinationPanel->Scr_Faktor_R->SetPosition(p.r);
            gLinearCombinationPanel->Scr_Faktor_S->SetPosition(p.s);
            EXPECT_EQ(gLinearCombinationPanel->Lbl_Fakt_a->Caption(), QString::fromLatin1(p.lambda));
            EXPECT_EQ(gLinearCombinationPanel->Lbl_Scr_R_3->Caption(), QString::fromLatin1(p.lambda));
            EXPECT_EQ(gLinearCombinationPanel->Lbl_Fakt_b->Caption(), QString::fromLatin1(p.mu));
            EXPECT_EQ(gLinearCombinationPanel->Lbl_Scr_S_3->Caption(), QString::fromLatin1(p.mu));
            EXPECT_EQ(gLinearCombinationPanel->Lbl_Plus->Caption(), QString::fromLatin1(p.plus));
            EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CX->Caption(), QString::fromLatin1(p.x));
            EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CY->Caption(), QString::fromLatin1(p.y));
            EXPECT_NEAR(CombResultX, static_cast<double>(p.sx), 1e-12);
            EXPECT_NEAR(CombResultY, static_cast<double>(p.sy), 1e-12);
            // The sum's red head, and the side of the parallelogram from
            // lambda a to the sum, parallel to b.
            EXPECT_TRUE(HeadAt(graph, p.sx, p.sy, clRed));
            const long double lambda = (p.r - 200) / 10.0L;
            EXPECT_TRUE(ScreenNear(graph, (PixelX(3 * lambda) + PixelX(p.sx)) / 2,
                                   (PixelY(10 * lambda) + PixelY(p.sy)) / 2, clBlack));
        }
        ScreenShot(QStringLiteral("factors-0.3-0.2"));

        // Both factors 0: the sum is the null vector and has no arrow.
        gLinearCombinationPanel->Scr_Faktor_R->SetPosition(200);
        gLinearCombinationPanel->Scr_Faktor_S->SetPosition(200);
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Plus->Caption(), QStringLiteral("+"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CX->Caption(), QStringLiteral("0.000"));
        for (int dx = -12; dx <= 12; ++dx)
            for (int dy = -12; dy <= 12; ++dy)
                ASSERT_NE(Screen(graph, PixelX(0) + dx, PixelY(0) + dy), clRed) << dx << " " << dy;

        // A typed vector a = (4, 10), left with Tab: the picture follows,
        // with both factors 1 s = (4 + 3, 10 - 6).
        gLinearCombinationPanel->Scr_Faktor_R->SetPosition(210);
        gLinearCombinationPanel->Scr_Faktor_S->SetPosition(210);
        gLinearCombinationPanel->Ed_AX->SetFocus();
        gLinearCombinationPanel->Ed_AX->SetText(QStringLiteral("4"));
        QTest::keyClick(gLinearCombinationPanel->Ed_AX, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(CombVectorAX, 4);
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CX->Caption(), QStringLiteral("7.000"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CY->Caption(), QStringLiteral("4.000"));
        EXPECT_TRUE(HeadAt(graph, 4, 10, clGreen));

        // Letters are refused by the edit; an edit left empty is aligned to
        // 0, so b = (3, 0) and s = (7, 10). No message either time.
        gLinearCombinationPanel->Ed_BY->SetFocus();
        QTest::keyClicks(gLinearCombinationPanel->Ed_BY, QStringLiteral("xE"));
        QTest::keyClick(gLinearCombinationPanel->Ed_BY, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(CombVectorBY, -6);
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CY->Caption(), QStringLiteral("4.000"));
        gLinearCombinationPanel->Ed_BY->SetFocus();
        gLinearCombinationPanel->Ed_BY->SetText(QString());
        QTest::keyClick(gLinearCombinationPanel->Ed_BY, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(CombVectorBY, 0);
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CX->Caption(), QStringLiteral("7.000"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CY->Caption(), QStringLiteral("10.000"));
        EXPECT_TRUE(messages.isEmpty());
        ScreenShot(QStringLiteral("b-on-the-x-axis"));

        // The equation block in column vectors comes with the window's text
        // switch: the bars left of a's column and right of the sum's.
        // Moved on to lambda = 1.1 and mu = 0.9: s = (4.4 + 2.7, 11 + 0).
        if (GraphShowText) QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
        ASSERT_EQ(GraphShowText, 0);
        gLinearCombinationPanel->Scr_Faktor_R->SetPosition(211);
        EXPECT_FALSE(ScreenNear(graph, 85, 77, clBlack));
        EXPECT_FALSE(ScreenNear(graph, 160, 262, clBlack));
        QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
        ASSERT_EQ(GraphShowText, 1);
        ScreenShot(QStringLiteral("equation-repainted"));
        // The switch repaints through the function painter, which draws the
        // figure in the plot box with the factors of the last slider move:
        // s = 1.1 (4, 10) + 1.0 (3, 0) = (7.4, 11).
        EXPECT_TRUE(PlotNear(graph, 85, 77, clBlack));
        EXPECT_TRUE(PlotNear(graph, 160, 262, clBlack));
        {
            const long double tx = PixelX(7.4L), ty = PixelY(11), ox = PixelX(0), oy = PixelY(0);
            const long double len = std::hypot(ox - tx, oy - ty);
            EXPECT_TRUE(PlotNear(graph, tx + 7 * (ox - tx) / len, ty + 7 * (oy - ty) / len, clRed));
        }
        gLinearCombinationPanel->Scr_Faktor_S->SetPosition(209);
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CX->Caption(), QStringLiteral("7.100"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CY->Caption(), QStringLiteral("11.000"));
        EXPECT_TRUE(ScreenNear(graph, 85, 77, clBlack));
        EXPECT_TRUE(ScreenNear(graph, 160, 262, clBlack));
        ScreenShot(QStringLiteral("equation"));

        // a = (0, 0): no arrow and no letter of a; s = 0.9 b = (2.7, 0).
        for (MaskEdit* edit : {gLinearCombinationPanel->Ed_AX, gLinearCombinationPanel->Ed_AY}) {
            edit->SetFocus();
            edit->SetText(QStringLiteral("0"));
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CX->Caption(), QStringLiteral("2.700"));
        EXPECT_EQ(gLinearCombinationPanel->Lbl_Vekt_CY->Caption(), QStringLiteral("0.000"));
        EXPECT_TRUE(HeadAt(graph, 2.7L, 0, clRed));
        for (int dx = -12; dx <= 12; ++dx)
            for (int dy = -12; dy <= 12; ++dy)
                ASSERT_NE(Screen(graph, PixelX(0) + dx, PixelY(0) + dy), clGreen) << dx << " " << dy;

        // Esc on the panel closes the graph window.
        QTest::keyClick(gLinearCombinationPanel, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_Linearkombination");
    test::ProcessDeferredDeletes();
    SetMessageBoxHandler(previous);
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gLinearCombinationPanel, nullptr);
    EXPECT_EQ(LinearCombinationMode, 0);
}

}  // namespace
}  // namespace kv
