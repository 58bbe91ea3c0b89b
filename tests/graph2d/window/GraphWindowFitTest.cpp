// The graph window of every interactive topic of the main menu on the screen
// the test runs on (the usual offscreen screen, and the 1024 x 768 and
// 1600 x 1000 screens of their own runs): the main paint box ends at the
// vertical scroll bar, inside the window, and the picture keeps everything
// it draws (the axes' last numbers included) within what the box shows, so
// nothing needs scrolling to be seen; the topic's floating panel covers none
// of the numbers along the axes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <string>

#include "app/MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/gfx/Color.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class GraphWindowFit : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        SetScreen(screen.width(), screen.height());
        Start(false);
    }
};

TEST_F(GraphWindowFit, ThePictureStaysWithinTheShownPaintBox) {
    for (const MenuCommand& c : MainMenuCommands()) {
        if (c.kind != CommandKind::G || !c.name || !FindGraphCommand(c.name)) continue;
        SCOPED_TRACE(c.name);
        RunGraphCommand(c.name, [](Form& form) {
            QCoreApplication::processEvents();
            auto& graph = static_cast<GraphWindow&>(form);
            const QRect box = graph.Pb_PaintBox1->geometry();
            const int bar = graph.Scb_ScrollBar_Ver->x();
            EXPECT_LE(box.right(), bar - 1) << "the paint box runs " << box.right() - bar + 1
                                            << " pixels under the scroll bar";
            EXPECT_LE(bar + graph.Scb_ScrollBar_Ver->width(), graph.ClientWidth());
            // The picture's columns beyond the shown part, over the box's height.
            ASSERT_NE(GraphPicture, nullptr);
            const QImage& picture = GraphPicture->Image();
            const int shown = bar - box.x();
            int drawn = 0, firstColumn = -1;
            for (int x = std::max(0, shown); x < picture.width(); ++x)
                for (int y = 0; y < std::min(picture.height(), box.height()); ++y)
                    if (FromQColor(picture.pixelColor(x, y)) != GraphMainColor) {
                        ++drawn;
                        if (firstColumn < 0) firstColumn = x;
                    }
            EXPECT_EQ(drawn, 0) << "drawn beyond the shown " << shown << " columns, from column " << firstColumn;
        });
    }
}

// The numbers of the axes stand around the plot box, under it (x) and left
// of it (y). What the paint box shows there, as a user sees the window
// beneath its floating panels, must not lie under a panel's frame.
TEST_F(GraphWindowFit, TheTopicPanelsLeaveTheAxisNumbersClear) {
    int panels = 0;
    for (const MenuCommand& c : MainMenuCommands()) {
        if (c.kind != CommandKind::G || !c.name || !FindGraphCommand(c.name)) continue;
        SCOPED_TRACE(c.name);
        RunGraphCommand(c.name, [&](Form& form) {
            QCoreApplication::processEvents();
            auto& graph = static_cast<GraphWindow&>(form);
            const QImage shown = graph.grab().toImage();
            // the whole screen, window frames included, for people to look at
            if (qEnvironmentVariableIsSet("KV_SHOTS")) {
                QTest::qWait(300);   // the window manager maps and frames the windows
                test::Snapshot(graph.screen()->grabWindow(0).toImage(), QString::fromLatin1(c.name));
            }
            auto inGraph = [&graph](const QWidget& w) { return QRect(w.mapTo(&graph, QPoint(0, 0)), w.size()); };
            // the plot box with its frame lines
            const QRect plot = inGraph(*graph.Pb_PaintBox2).adjusted(-1, -1, 1, 1);
            // The part of the paint box left of the vertical and above the horizontal scroll bar.
            QRect around = inGraph(*graph.Pb_PaintBox1);
            around.setRight(std::min(around.right(), inGraph(*graph.Scb_ScrollBar_Ver).left() - 1));
            around.setBottom(std::min(around.bottom(), inGraph(*graph.Scb_ScrollBar_Hor).top() - 1));
            for (Form* panel : ParameterFormsInLayoutOrder()) {
                if (!panel->isVisible()) continue;
                ++panels;
                const QRect frame(graph.mapFromGlobal(panel->frameGeometry().topLeft()), panel->frameGeometry().size());
                const QRect under = frame & around;
                int covered = 0;
                QPoint first;
                for (int y = under.top(); y <= under.bottom(); ++y)
                    for (int x = under.left(); x <= under.right(); ++x) {
                        if (plot.contains(x, y) || FromQColor(shown.pixelColor(x, y)) == GraphMainColor) continue;
                        if (covered++ == 0) first = {x, y};
                    }
                EXPECT_EQ(covered, 0) << panel->objectName().toStdString() << " covers " << covered
                                      << " pixels beside the plot box, the first at " << first.x() << ","
                                      << first.y() << " (plot box bottom " << plot.bottom() << ")";
            }
        });
    }
    EXPECT_GT(panels, 0);
}

}  // namespace
}  // namespace kv
