// The road of "Slope of a straight line": the topic's start routine opens
// the graph window with its side panel (no menu item starts it), the slope
// triangle, the slope and the point P moved to three positions each and the
// figure probed where the user sees it, the origin state, Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/MainWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Rounding.h"
#include "support/ModalScript.h"
#include "topics/graph-topic-commands/GraphTopicCommands.h"
#include "topics/geometry/graph-topics/LineSlopePanel.h"

namespace kv {
namespace {

class LineSlopeRoad : public test::MainWindowTest {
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
    // The pixel of a world point.
    static TColor At(GraphWindow& graph, long double x, long double y) {
        return Screen(graph, Round(x / ViewScaleX + ViewOriginX), Round(ViewOriginY - y / ViewScaleY + GraphTopOffset));
    }
    // Whether the dot of a point is drawn in the colour: the line drawn
    // after it crosses its centre, so two pixels above or below are looked at.
    static bool DotAt(GraphWindow& graph, long double x, long double y, TColor colour) {
        const long double px = Round(x / ViewScaleX + ViewOriginX);
        const long double py = Round(ViewOriginY - y / ViewScaleY + GraphTopOffset);
        return Screen(graph, px, py - 2) == colour || Screen(graph, px, py + 2) == colour;
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/LineSlopeRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/LineSlopeRoad/") + name +
                                                              QStringLiteral(".png"));
    }
};

TEST_F(LineSlopeRoad, TheTriangleTheSlopeAndThePointFollowTheLine) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gLineSlopePanel, nullptr);
        EXPECT_TRUE(gLineSlopePanel->isVisible());
        EXPECT_EQ(gLineSlopePanel->Caption(), QStringLiteral("Slope of a straight line"));
        EXPECT_EQ(graph.Caption(), QStringLiteral("Slope of a straight line"));
        EXPECT_EQ(LineSlopeMode, 1);
        // The start: y = x + 1, P1 = (0, 1), P2 = (1, 2), the triangle at x = 0.
        EXPECT_EQ(gLineSlopePanel->Lbl_Steig->Caption(), QStringLiteral("Slope m = 1"));
        EXPECT_EQ(gLineSlopePanel->Lbl_Abschn->Caption(), QStringLiteral("Axis section b = 1"));
        EXPECT_EQ(gLineSlopePanel->Lbl_Gleichung->Caption(), QStringLiteral("Y = 1.0*X+1.0"));
        EXPECT_EQ(gLineSlopePanel->Lbl_Pkt->Caption(), QString());
        EXPECT_FALSE(gLineSlopePanel->Scr_Schieb->isVisible());
        EXPECT_EQ(At(graph, 0, 1), clBlue);
        EXPECT_EQ(At(graph, 1, 2), clBlue);

        // The slope triangle with P1 at d: the legs from (d, d + 1) to (d + 1, d + 1) and up to (d + 1, d + 2).
        for (int position : {-20, 15, 30}) {
            const long double d = position / 10.0L;
            SCOPED_TRACE(position);
            gLineSlopePanel->Scr_Dreieck->SetPosition(position);
            EXPECT_EQ(At(graph, d, d + 1), clBlue);
            EXPECT_EQ(At(graph, d + 1, d + 2), clBlue);
            EXPECT_EQ(At(graph, d + 0.5L, d + 1), clBlue);
            EXPECT_EQ(At(graph, d + 1, d + 1.5L), clBlue);
            EXPECT_EQ(gLineSlopePanel->Lbl_Gleichung->Caption(), QStringLiteral("Y = 1.0*X+1.0"));
        }
        ScreenShot(QStringLiteral("triangle-3"));

        // The slope moved: the triangle goes back to x = 0, from (0, 1) to (1, 1) and on to (1, 1 + m);
        // this paint keeps P1 at d = 3 where it read it.
        const struct {
            int position;
            const char* equation;
        } slopes[] = {{-15, "Y = -1.5*X+1.0"}, {5, "Y = 0.5*X+1.0"}, {20, "Y = 2.0*X+1.0"}};
        bool first = true;
        for (const auto& s : slopes) {
            const long double m = s.position / 10.0L;
            SCOPED_TRACE(s.position);
            gLineSlopePanel->Scr_Steig->SetPosition(s.position);
            EXPECT_EQ(gLineSlopePanel->Scr_Dreieck->Position(), 0);
            EXPECT_EQ(gLineSlopePanel->Lbl_Gleichung->Caption(), QString::fromLatin1(s.equation));
            EXPECT_EQ(At(graph, 0.5L, 1), clBlue);
            EXPECT_EQ(At(graph, 1, 1 + m / 2), clBlue);
            EXPECT_TRUE(DotAt(graph, first ? 3 : 0, (first ? 3 : 0) * m + 1, clBlue));
            first = false;
        }

        // The point P on y = 0.5 x + 1: the red legs along the x axis and up to (p, 0.5 p + 1).
        gLineSlopePanel->Scr_Steig->SetPosition(5);
        QTest::mouseClick(gLineSlopePanel->Chb_Pkt, Qt::LeftButton);
        EXPECT_TRUE(gLineSlopePanel->Chb_Pkt->Checked());
        EXPECT_TRUE(gLineSlopePanel->Scr_Schieb->isVisible());
        EXPECT_TRUE(gLineSlopePanel->Label92->isVisible());
        const struct {
            int position;
            const char* text;
        } points[] = {{-25, "Point P (-2.50/-0.25)"}, {10, "Point P (1.00/1.50)"}, {40, "Point P (4.00/3.00)"}};
        for (const auto& p : points) {
            const long double x = p.position / 10.0L, y = 0.5L * x + 1;
            SCOPED_TRACE(p.position);
            gLineSlopePanel->Scr_Schieb->SetPosition(p.position);
            EXPECT_EQ(gLineSlopePanel->Lbl_Pkt->Caption(), QString::fromLatin1(p.text));
            EXPECT_EQ(At(graph, x, y), clRed);
            EXPECT_EQ(At(graph, x / 2, 0), clRed);
            EXPECT_EQ(At(graph, x, y / 2), clRed);
        }
        ScreenShot(QStringLiteral("point-4"));

        // The origin state: y = x + 1 and the point at 0.
        QTest::mouseClick(gLineSlopePanel->bsSkinSpeedButton1, Qt::LeftButton);
        EXPECT_EQ(gLineSlopePanel->Scr_Steig->Position(), 10);
        EXPECT_EQ(gLineSlopePanel->Scr_Abschn->Position(), 10);
        EXPECT_EQ(gLineSlopePanel->Scr_Schieb->Position(), 0);
        EXPECT_EQ(gLineSlopePanel->Lbl_Gleichung->Caption(), QStringLiteral("Y = 1.0*X+1.0"));
        EXPECT_EQ(gLineSlopePanel->Lbl_Pkt->Caption(), QStringLiteral("Point P (0.00/1.00)"));

        // With the point hidden its caption is empty and its scroll bar goes.
        QTest::mouseClick(gLineSlopePanel->Chb_Pkt, Qt::LeftButton);
        EXPECT_EQ(gLineSlopePanel->Lbl_Pkt->Caption(), QString());
        EXPECT_FALSE(gLineSlopePanel->Scr_Schieb->isVisible());
        EXPECT_FALSE(gLineSlopePanel->Label92->isVisible());

        QTest::keyClick(gLineSlopePanel, Qt::Key_Escape);
    });
    RunLineSlopeGraph(*gMainWindow);
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gLineSlopePanel, nullptr);
    EXPECT_EQ(LineSlopeMode, 0);
    EXPECT_EQ(TopicFormOpen, 0);
}

}  // namespace
}  // namespace kv
