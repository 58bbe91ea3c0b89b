// The graph window of every interactive topic of the main menu on the screen
// the test runs on (the usual offscreen screen, and the 1024 x 768 and
// 1600 x 1000 screens of their own runs): the main paint box ends at the
// vertical scroll bar, inside the window, and the picture keeps everything
// it draws (the axes' last numbers included) within what the box shows, so
// nothing needs scrolling to be seen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <string>

#include "app/MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Color.h"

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

}  // namespace
}  // namespace kv
