// The 3D windows under a real window manager, which frames every window with
// a title bar and borders after it is shown: the picture window fills the
// work area with its frame, the control panel and the construction's "Tools"
// bar stand whole on the screen, the bar across the picture's whole width,
// the panel's title shown whole in its title bar with no more room than
// that, and each window stands in the same place every time, where it first
// appeared; the graph window's panels too. Every rule is checked on the X
// server's geometry once the window manager is done with the windows
// (support/WithWindowManager.sh starts one for these tests, also one that
// stalls now and then).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <vector>

#include "MainWindowFixture.h"
#include "ProgramLook.h"
#include "X11Desktop.h"
#include "construction3d/SpaceToolsWindow.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowFrames.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/Window3DFixture.h"

namespace kv::test {
namespace {

// The pixels of the title text in the window's title bar as the screen shows
// it, from the top left of the text: the window manager's theme draws the
// title of the active window in white, which nothing else on the bar is.
std::vector<QPoint> TitleText(const X11Desktop::Place& place, QScreen& screen) {
    const QRect frame = place.frame;
    const int height = place.client.y() - frame.y();
    const QImage bar = screen.grabWindow(0, frame.x(), frame.y(), frame.width(), height).toImage();
    std::vector<QPoint> text;
    QPoint corner(bar.width(), bar.height());
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            if ((bar.pixel(x, y) & 0xffffffu) == 0xffffffu) {
                text.emplace_back(x, y);
                corner = QPoint(std::min(corner.x(), x), std::min(corner.y(), y));
            }
    for (QPoint& p : text) p -= corner;
    return text;
}

// Whether the panel shows its title as it shows it with 100 pixels more, at
// its own width and at `narrower` pixels less; the panel gets its width back.
struct TitleWidths {
    bool wholeAtItsWidth = false;
    bool wholeWhenNarrower = false;
    bool textSeen = false;
    bool settled = true;
};
TitleWidths LookAtTitle(X11Desktop& desktop, Form& panel, int narrower) {
    TitleWidths seen;
    desktop.Activate(panel);
    if (!WaitUntil([&] { return panel.isActiveWindow(); }, 15000)) seen.settled = false;
    const int width = panel.ClientWidth(), height = panel.ClientHeight();
    const auto look = [&](int clientWidth) {
        panel.SetClientSize(clientWidth, height);
        if (!desktop.Settle({&panel})) seen.settled = false;
        return TitleText(desktop.PlaceOf(panel), *panel.screen());
    };
    const std::vector<QPoint> own = look(width), whole = look(width + 100), less = look(width - narrower);
    look(width);
    seen.textSeen = !whole.empty();
    seen.wholeAtItsWidth = own == whole;
    seen.wholeWhenNarrower = less == whole;
    return seen;
}

class FramedLayout : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "measures the frames of a window manager on an X screen (LayoutScreens.cmake)";
        look_.emplace();   // the fonts and colours the program runs with, not the test program's
        SetScreenOverride(std::nullopt);   // the screen the windows are shown on
        Start(false);
        desktop_.emplace();
    }
    void TearDown() override {
        desktop_.reset();
        MainWindowTest::TearDown();
        look_.reset();
    }
    X11Desktop& Desktop() { return *desktop_; }
    ModalScript modal;

private:
    std::optional<ProgramLook> look_;
    std::optional<X11Desktop> desktop_;
};

// The design's panel is 203 pixels wide: a longer title widens it, to no
// more than 8 pixels beyond what the title needs.
TEST_F(FramedLayout, The3DWindowsStandOnTheScreenWithTheirWholeTitles) {
    struct Row {
        const char* item;
        const char* topic;                // nullptr: the command opens the 3D window itself
        std::vector<const char*> steps;   // menu items or buttons of the topic window
        const char16_t* caption;
        bool tools;                       // the construction's "Tools" bar is shown too
    };
    const Row rows[] = {
        {"M_Rotationsparaboloid", nullptr, {}, u"3D-Rotation paraboloid", false},
        {"M_3DKurvenscharen", "Form221", {"Beispiel1"}, u"3D-Curve families of parametric curves", false},
        {"M_VektorAddition", "Form57", {"Beispiel1", "Btn_Graph"}, u"3D-Vector graphics", false},
        {"M_3DIntExplizit", "Form90", {"BeispielGrafik2"}, u"3D-Integrals", false},
        {"M_3DKonstruktion", nullptr, {}, u"3D-Objects in space", true},
        {"M_3DKonstrBsp1", nullptr, {}, u"3D-Objects in space", true},
        {"M_3DKonstrBsp2", nullptr, {}, u"3D-Objects in space", true},
        {"M_3DKonstrBsp3", nullptr, {}, u"3D-Objects in space", true},
    };
    constexpr int kDesignWidth = 203;
    X11Desktop& desktop = Desktop();
    for (const char* example : {"Graph3D/Beispiel1.ddo", "Graph3D/Beispiel2.ddo", "Graph3D/Beispiel3.ddo"})
        ASSERT_TRUE(folder.CopyData(QString::fromLatin1(example)));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        bool seen = false;
        auto look = [&](View3DWindow& panel) {
            seen = true;
            ASSERT_NE(gView3DPictureWindow, nullptr);
            EXPECT_EQ(panel.Caption(), QString::fromUtf16(row.caption));
            Form& picture = *gView3DPictureWindow;
            std::vector<const QWidget*> windows{&picture, &panel};
            if (row.tools) {
                ASSERT_NE(gSpaceToolsWindow, nullptr);
                windows.push_back(gSpaceToolsWindow);
            }
            ASSERT_TRUE(desktop.Settle(windows))
                << "the window manager did not finish with the 3D windows: " << desktop.Unsettled().toStdString();
            const QRect area = panel.screen()->availableGeometry();
            const X11Desktop::Place pictureAt = desktop.PlaceOf(picture);
            EXPECT_EQ(pictureAt.frame, area) << "the picture's frame " << RectText(pictureAt.frame).toStdString()
                                             << ", client area " << RectText(pictureAt.client).toStdString();
            for (const QWidget* w : windows) {
                const X11Desktop::Place at = desktop.PlaceOf(*w);
                EXPECT_TRUE(area.contains(at.frame)) << w->objectName().toStdString() << " frame "
                                                     << RectText(at.frame).toStdString() << " on a work area of "
                                                     << RectText(area).toStdString();
            }
            if (row.tools) {
                // The "Tools" bar across the top of the picture, as wide as
                // its frame, below its title.
                const X11Desktop::Place bar = desktop.PlaceOf(*gSpaceToolsWindow);
                EXPECT_EQ(bar.frame.left(), pictureAt.frame.left());
                EXPECT_EQ(bar.frame.width(), pictureAt.frame.width());
                EXPECT_EQ(bar.frame.top(), pictureAt.client.top())
                    << "bar " << RectText(bar.frame).toStdString() << ", picture's client area "
                    << RectText(pictureAt.client).toStdString();
            }
            // A click on the picture brings it to the front: the panel and the
            // bar stand on it still, their own pixels on the screen.
            desktop.Click(QPoint(pictureAt.client.left() + 40, pictureAt.client.bottom() - 40));
            ASSERT_TRUE(desktop.Settle(windows)) << desktop.Unsettled().toStdString();
            for (const QWidget* w : windows) {
                if (w == &picture) continue;
                EXPECT_GT(desktop.StackIndex(*w), desktop.StackIndex(picture))
                    << w->objectName().toStdString() << " lies under the picture window";
                EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(desktop, *const_cast<QWidget*>(w)); }, 15000))
                    << w->objectName().toStdString() << " is covered";
            }
            if (qEnvironmentVariableIsSet("KV_SHOTS"))
                Snapshot(panel.screen()->grabWindow(0).toImage(), QString::fromLatin1(row.item));
            const bool widened = panel.ClientWidth() > kDesignWidth;
            const TitleWidths title = LookAtTitle(desktop, panel, 8);
            ASSERT_TRUE(title.settled) << "the window manager did not finish with the panel";
            ASSERT_TRUE(title.textSeen) << "no title text on the panel's title bar";
            EXPECT_TRUE(title.wholeAtItsWidth) << "the title is cut at " << panel.ClientWidth();
            if (widened) {
                EXPECT_FALSE(title.wholeWhenNarrower) << "wider than its title needs: " << panel.ClientWidth();
            }
        };
        if (!row.topic) {
            Expect3DWindow(modal, look);
        } else {
            modal.Expect(QString::fromLatin1(row.topic), [&](Form& topic) {
                Expect3DWindow(modal, look);
                for (const char* step : row.steps) {
                    if (topic.findChild<MenuItem*>(QString::fromLatin1(step))) Trigger(topic, step);
                    else Click(topic, step);
                    ProcessDeferredDeletes();
                }
                topic.Close();
            });
        }
        Trigger(*gMainWindow, row.item);
        ProcessDeferredDeletes();
        EXPECT_TRUE(seen);
    }
}

// Each opening puts the construction's windows in the same places, and the
// panel stays whole on the screen when it grows as the bar is hidden; the
// "Show tools" button that brings the bar back is whole and takes a click.
TEST_F(FramedLayout, TheConstructionsWindowsStandInTheSamePlacesEveryTime) {
    X11Desktop& desktop = Desktop();
    std::vector<std::vector<QRect>> openings, clients;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        bool seen = false;
        Expect3DWindow(modal, [&](View3DWindow& panel) {
            seen = true;
            ASSERT_NE(gSpaceToolsWindow, nullptr);
            Form& picture = *gView3DPictureWindow;
            ASSERT_TRUE(desktop.Settle({&picture, &panel, gSpaceToolsWindow})) << desktop.Unsettled().toStdString();
            openings.push_back({desktop.PlaceOf(picture).frame, desktop.PlaceOf(panel).frame,
                                desktop.PlaceOf(*gSpaceToolsWindow).frame});
            clients.push_back({desktop.PlaceOf(picture).client, desktop.PlaceOf(panel).client,
                               desktop.PlaceOf(*gSpaceToolsWindow).client});
            if (opening > 0) return;
            const QRect area = panel.screen()->availableGeometry();
            // The bar's own "Tools" button hides it; the panel grows.
            const int before = panel.Height();
            desktop.Click(gSpaceToolsWindow->BitBtn13->mapToGlobal(gSpaceToolsWindow->BitBtn13->rect().center()));
            ASSERT_TRUE(WaitUntil([] { return gSpaceToolsWindow == nullptr; }, 15000)) << "the bar stays";
            ASSERT_TRUE(desktop.Settle({&picture, &panel})) << desktop.Unsettled().toStdString();
            EXPECT_GT(panel.Height(), before);
            const X11Desktop::Place grown = desktop.PlaceOf(panel);
            EXPECT_TRUE(area.contains(grown.frame)) << "the grown panel's frame " << RectText(grown.frame).toStdString()
                                                    << " on a work area of " << RectText(area).toStdString();
            // "Show tools" whole on the screen, then clicked where the user sees it.
            Button& show = *panel.Btn_Tool;
            ASSERT_TRUE(show.isVisible());
            EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(desktop, show); }, 15000)) << "\"Show tools\" is covered";
            desktop.Click(show.mapToGlobal(show.rect().center()));
            ASSERT_TRUE(WaitUntil([] { return gSpaceToolsWindow != nullptr && gSpaceToolsWindow->isVisible(); }, 15000))
                << "\"Show tools\" took no click";
            ASSERT_TRUE(desktop.Settle({&picture, &panel, gSpaceToolsWindow})) << desktop.Unsettled().toStdString();
            EXPECT_EQ(desktop.PlaceOf(*gSpaceToolsWindow).frame, openings[0][2]) << "the bar came back elsewhere";
            EXPECT_EQ(desktop.PlaceOf(panel).frame, openings[0][1]) << "the panel came back elsewhere";
        });
        Trigger(*gMainWindow, "M_3DKonstruktion");
        ProcessDeferredDeletes();
        EXPECT_TRUE(seen);
    }
    ASSERT_EQ(openings.size(), 3u);
    for (std::size_t i = 1; i < openings.size(); ++i) {
        const char* names[] = {"picture", "panel", "bar"};
        for (std::size_t w = 0; w < 3; ++w)
            EXPECT_EQ(openings[i][w], openings[0][w])
                << names[w] << " at " << RectText(openings[i][w]).toStdString() << " after "
                << RectText(openings[0][w]).toStdString() << " (client areas " << RectText(clients[i][w]).toStdString()
                << " and " << RectText(clients[0][w]).toStdString() << ")";
    }
}

// The picture's frame extents change alone (the window manager takes its
// frame away and gives it back): the picture fills the work area with the
// new frame, and the bar follows it.
TEST_F(FramedLayout, ThePictureAndTheBarFollowANewFrame) {
    X11Desktop& desktop = Desktop();
    bool seen = false;
    Expect3DWindow(modal, [&](View3DWindow& panel) {
        seen = true;
        ASSERT_NE(gSpaceToolsWindow, nullptr);
        Form& picture = *gView3DPictureWindow;
        Form& bar = *gSpaceToolsWindow;
        const QRect area = panel.screen()->availableGeometry();
        for (const bool undecorated : {true, false}) {
            SCOPED_TRACE(undecorated ? "without a frame" : "with its frame again");
            desktop.SetUndecorated(picture, undecorated);
            // Without its frame the picture has no title bar (a border may stay).
            const auto titleBar = [&] {
                const X11Desktop::Place p = desktop.PlaceOf(picture);
                return (p.client.top() - p.frame.top()) - (p.client.left() - p.frame.left());
            };
            ASSERT_TRUE(WaitUntil([&] { return (titleBar() == 0) == undecorated; }, 15000))
                << "the window manager kept the title bar as it was";
            ASSERT_TRUE(desktop.Settle({&picture, &panel, &bar})) << desktop.Unsettled().toStdString();
            // The rules on the settled windows, the title bar among them.
            EXPECT_EQ(titleBar() == 0, undecorated) << "the title bar changed back";
            const X11Desktop::Place p = desktop.PlaceOf(picture), b = desktop.PlaceOf(bar);
            EXPECT_EQ(p.frame, area) << "the picture's frame " << RectText(p.frame).toStdString();
            EXPECT_EQ(b.frame.left(), p.frame.left());
            EXPECT_EQ(b.frame.width(), p.frame.width());
            EXPECT_EQ(b.frame.top(), p.client.top());
        }
    });
    Trigger(*gMainWindow, "M_3DKonstruktion");
    ProcessDeferredDeletes();
    EXPECT_TRUE(seen);
}

// The construction example opened as soon as the main window is on the
// screen, as a user opens it right after the start: the picture, its panel
// and the "Tools" bar appear where they stay, the bar across the picture
// below its title; so it stays after a click on the picture, and when the
// picture is dragged by its title over the screen's left edge the bar goes
// with it. tests/support/FreshStarts.sh runs this case in a new process of
// its own again and again, under a window manager that stalls now and then.
TEST_F(FramedLayout, TheConstructionOpenedAtTheStartHasItsBarBelowThePicturesTitle) {
    X11Desktop& desktop = Desktop();
    ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/Beispiel1.ddo")));
    gMainWindow->Show();
    bool seen = false;
    Expect3DWindow(modal, [&](View3DWindow& panel) {
        seen = true;
        ASSERT_NE(gSpaceToolsWindow, nullptr);
        Form& picture = *gView3DPictureWindow;
        Form& bar = *gSpaceToolsWindow;
        const std::vector<const QWidget*> windows{&picture, &panel, &bar};
        const QRect area = panel.screen()->availableGeometry();
        // The bar as wide as the part of the picture's frame on the screen,
        // at its left edge, its frame's top on the picture's first client row.
        const auto expectBarBelowTheTitle = [&] {
            const X11Desktop::Place p = desktop.PlaceOf(picture), b = desktop.PlaceOf(bar);
            const QRect shown = p.frame & area;
            EXPECT_EQ(b.frame.left(), shown.left()) << "bar " << RectText(b.frame).toStdString() << ", picture "
                                                    << RectText(p.frame).toStdString();
            EXPECT_EQ(b.frame.width(), shown.width());
            EXPECT_EQ(b.frame.top(), p.client.top()) << "bar " << RectText(b.frame).toStdString()
                                                     << ", picture's client area " << RectText(p.client).toStdString();
        };
        ASSERT_TRUE(desktop.Settle(windows)) << desktop.Unsettled().toStdString();
        {
            SCOPED_TRACE("opened");
            expectBarBelowTheTitle();
            for (const QWidget* w : windows) {
                const std::optional<QRect> first = desktop.FirstShownFrame(*w);
                ASSERT_TRUE(first.has_value()) << w->objectName().toStdString() << " was never mapped";
                EXPECT_EQ(*first, desktop.PlaceOf(*w).frame)
                    << w->objectName().toStdString() << " appeared at " << RectText(*first).toStdString() << ", stays at "
                    << RectText(desktop.PlaceOf(*w).frame).toStdString();
            }
        }
        const X11Desktop::Place at = desktop.PlaceOf(picture);
        desktop.Click(QPoint(at.client.left() + 40, at.client.bottom() - 40));
        ASSERT_TRUE(desktop.Settle(windows)) << desktop.Unsettled().toStdString();
        {
            SCOPED_TRACE("after a click on the picture");
            expectBarBelowTheTitle();
        }
        // Gripped in the middle of its title bar, so that the pointer can go
        // as far left as the picture.
        const QPoint grip(at.frame.center().x(), X11Desktop::TitleBarPoint(at).y());
        ASSERT_TRUE(desktop.DragWindow(picture, grip, QPoint(-area.width() / 3, area.height() / 4)))
            << "the picture was not dragged by its title";
        ASSERT_TRUE(desktop.Settle(windows)) << desktop.Unsettled().toStdString();
        {
            SCOPED_TRACE("the picture dragged over the left edge");
            expectBarBelowTheTitle();
        }
    });
    Trigger(*gMainWindow, "M_3DKonstrBsp1");
    ProcessDeferredDeletes();
    EXPECT_TRUE(seen);
}

// Each panel appears at its place at once: the frame the window manager
// first maps is where the panel stays, and it is the same at the next
// opening. So for the 3D construction's panel, picture and bar, and for the
// graph window's panels, whose frame ends on the plot box's last row (above
// the x axis numbers, or the scroll bar where the plot box runs on under it)
// at the screen's right edge.
TEST_F(FramedLayout, EachPanelAppearsWhereItStays) {
    X11Desktop& desktop = Desktop();
    for (const char* item : {"M_3DKonstruktion", "M_Resultante", "M_Polynome2"}) {
        SCOPED_TRACE(item);
        std::vector<QRect> firstOpening;
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            bool seen = false;
            // The windows where they first appeared and where they stay.
            const auto look = [&](const std::vector<const QWidget*>& windows) {
                seen = true;
                ASSERT_TRUE(desktop.Settle(windows)) << desktop.Unsettled().toStdString();
                std::vector<QRect> places;
                for (const QWidget* w : windows) {
                    const QRect stays = desktop.PlaceOf(*w).frame;
                    const std::optional<QRect> first = desktop.FirstShownFrame(*w);
                    ASSERT_TRUE(first.has_value()) << w->objectName().toStdString() << " was never mapped";
                    EXPECT_EQ(*first, stays) << w->objectName().toStdString() << " appeared at "
                                             << RectText(*first).toStdString() << ", stays at "
                                             << RectText(stays).toStdString();
                    places.push_back(stays);
                }
                if (opening == 0) firstOpening = places;
                else EXPECT_EQ(places, firstOpening) << "another place at the second opening";
            };
            if (std::string_view(item) == "M_3DKonstruktion") {
                Expect3DWindow(modal, [&](View3DWindow& panel) {
                    ASSERT_NE(gSpaceToolsWindow, nullptr);
                    look({gView3DPictureWindow, &panel, gSpaceToolsWindow});
                });
            } else {
                modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    Form* panel = ParameterFormOfCurrentTopic();
                    ASSERT_NE(panel, nullptr);
                    look({&graph, panel});
                    const QRect area = graph.screen()->availableGeometry();
                    const X11Desktop::Place g = desktop.PlaceOf(graph), p = desktop.PlaceOf(*panel);
                    const int plotEnd =
                        std::min(graph.Pb_PaintBox2->mapTo(&graph, QPoint(0, graph.Pb_PaintBox2->height())).y(),
                                 graph.Scb_ScrollBar_Hor->mapTo(&graph, QPoint(0, 0)).y());
                    EXPECT_EQ(p.frame.bottom() + 1, g.client.top() + plotEnd)
                        << "the panel's frame " << RectText(p.frame).toStdString() << ", the graph's client area "
                        << RectText(g.client).toStdString() << ", its plot box ending on client row " << plotEnd;
                    EXPECT_EQ(p.frame.right(), area.right());
                    graph.Close();
                });
            }
            Trigger(*gMainWindow, item);
            ProcessDeferredDeletes();
            EXPECT_TRUE(seen);
        }
    }
}

// The window manager estimates no frame for a window it manages already. A
// question about the frame of a window that is on the screen, or of one
// shown just before (the window manager handles its mapping first), ends
// with the frame the window has: it does not wait for an answer that never
// comes, which would hold the program still.
TEST_F(FramedLayout, AskingForTheFrameOfAWindowBeingMappedEnds) {
    X11Desktop& desktop = Desktop();
    gMainWindow->Show();
    ASSERT_TRUE(desktop.Settle({gMainWindow})) << desktop.Unsettled().toStdString();
    AwaitFrameEstimates({gMainWindow});
    EXPECT_TRUE(ServerFrame(*gMainWindow).framed);
    EXPECT_EQ(ServerFrame(*gMainWindow).Frame(), desktop.PlaceOf(*gMainWindow).frame);
    for (int shown = 0; shown < 20; ++shown) {
        SCOPED_TRACE(shown);
        QWidget window;
        window.setObjectName(QStringLiteral("shown just before"));
        window.resize(200, 100);
        window.show();
        AwaitFrameEstimates({&window});
        ASSERT_TRUE(desktop.Settle({&window})) << desktop.Unsettled().toStdString();
        EXPECT_EQ(ServerFrame(window).Frame(), desktop.PlaceOf(window).frame);
    }
}

}  // namespace
}  // namespace kv::test
