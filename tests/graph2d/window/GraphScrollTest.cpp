// Scrolling the graph view with the mouse: the arrows of both scroll bars, the
// track and the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "GraphWindowFixture.h"
#include "graph2d/state/GraphState.h"

namespace kv {
namespace {

using test::GraphWindowTest;

void ExpectRange(double xMin, double xMax, double yMin, double yMax) {
    EXPECT_NEAR(ViewXMin, xMin, 1e-9);
    EXPECT_NEAR(ViewXMax, xMax, 1e-9);
    EXPECT_NEAR(ViewYMin, yMin, 1e-9);
    EXPECT_NEAR(ViewYMax, yMax, 1e-9);
}

// A press on a scroll bar whose release arrives while the repaint that the
// press started is still running, as when a user clicks once on a slow graph.
void ClickWithReleaseDuringRepaint(QWidget* bar, QPoint at) {
    QTest::qWait(60);   // the repaint's Esc polling pumps the events again
    QCoreApplication::postEvent(bar, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at),
                                                     QPointF(bar->mapToGlobal(at)), Qt::LeftButton, Qt::NoButton,
                                                     Qt::NoModifier));
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QTest::qWait(800);   // longer than the delay after which a held arrow repeats
}

TEST_F(GraphWindowTest, OneClickOnAScrollArrowMovesTheViewOneStepAndStops) {
    RunGraphWindow([](GraphWindow& graph) {
        ExpectRange(-30, 30, -5, 5);
        ScrollBar* vertical = graph.Scb_ScrollBar_Ver;
        ClickWithReleaseDuringRepaint(vertical, {vertical->width() / 2, vertical->height() - 4});
        ExpectRange(-30, 30, -6.25, 3.75);
        EXPECT_EQ(vertical->Position(), 0);
        ScrollBar* horizontal = graph.Scb_ScrollBar_Hor;
        ClickWithReleaseDuringRepaint(horizontal, {horizontal->width() - 4, horizontal->height() / 2});
        ExpectRange(-22.5, 37.5, -6.25, 3.75);
        EXPECT_EQ(horizontal->Position(), 0);
        // Afterwards the window still takes its keys.
        QTest::keyClick(&graph, Qt::Key_Up);
        ExpectRange(-22.5, 37.5, -5, 5);
    });
}

TEST_F(GraphWindowTest, TheHorizontalBarScrollsByItsArrowsAndItsTrack) {
    RunGraphWindow([](GraphWindow& graph) {
        ScrollBar* bar = graph.Scb_ScrollBar_Hor;
        // The bar lies over the lower edge of the graph area; a click on it
        // reaches the bar, wherever the click lands on it.
        const QPoint right(bar->width() - 4, bar->height() / 2), left(4, bar->height() / 2);
        const QPoint trackRight(bar->width() * 3 / 4, bar->height() / 2);
        QWidget* window = graph.window();
        EXPECT_EQ(window->childAt(bar->mapTo(window, right)), bar);
        EXPECT_EQ(window->childAt(bar->mapTo(window, trackRight)), bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, right);
        ExpectRange(-22.5, 37.5, -5, 5);
        QTest::mouseClick(bar, Qt::LeftButton, {}, left);
        ExpectRange(-30, 30, -5, 5);
        QTest::mouseClick(bar, Qt::LeftButton, {}, trackRight);
        ExpectRange(-22.5, 37.5, -5, 5);
        EXPECT_EQ(bar->Position(), 0);
    });
}

TEST_F(GraphWindowTest, TheWheelOverTheGraphScrollsAStepPerNotch) {
    struct Case {
        const char* what;
        QPoint turn;
        Qt::KeyboardModifiers modifiers;
        double xMin, xMax, yMin, yMax;
    };
    const Case cases[] = {
        {"towards the user", {0, -120}, Qt::NoModifier, -30, 30, -6.25, 3.75},
        {"away from the user", {0, 120}, Qt::NoModifier, -30, 30, -3.75, 6.25},
        {"two notches away", {0, 240}, Qt::NoModifier, -30, 30, -2.5, 7.5},
        {"half a notch", {0, 60}, Qt::NoModifier, -30, 30, -5, 5},
        {"with Shift, away from the user", {0, 120}, Qt::ShiftModifier, -37.5, 22.5, -5, 5},
        {"tilted right", {-120, 0}, Qt::NoModifier, -22.5, 37.5, -5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunGraphWindow([&c](GraphWindow& graph) {
            QWidget* area = graph.Pb_PaintBox1;
            const QPointF at(area->width() / 2.0, area->height() / 2.0);
            QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), c.turn, Qt::NoButton, c.modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(area, &wheel);
            ExpectRange(c.xMin, c.xMax, c.yMin, c.yMax);
            EXPECT_EQ(graph.Scb_ScrollBar_Ver->Position(), 0);
            EXPECT_EQ(graph.Scb_ScrollBar_Hor->Position(), 0);
        });
    }
}

}  // namespace
}  // namespace kv
