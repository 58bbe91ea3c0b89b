// The 3D window under a real window manager, which frames every window with
// a title bar and borders after it is shown: the picture window, the control
// panel and the construction's "Tools" bar with their whole frames on the
// screen, the bar across the picture's whole width, and the panel's title
// shown whole in its title bar, with no more room than that. Runs only on a
// screen with a window manager (LayoutScreens.cmake starts one for it with
// support/WithWindowManager.sh).
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

#include "MainWindowFixture.h"
#include "ProgramLook.h"
#include "construction3d/SpaceToolsWindow.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FramePlacement.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/Window3DFixture.h"

namespace kv::test {
namespace {

QString RectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame as the native window knows it (the widget keeps the frame it saw
// last until it next moves).
QRect FrameOf(const QWidget& w) { return w.geometry().marginsAdded(FrameMargins(w)); }

bool Framed(const QWidget& w) { return FrameOf(w) != w.geometry(); }

// The whole frame on the work area; for the picture window, which fills the
// screen as a maximised window does, and whose side borders a window manager
// puts beyond the screen's edges, its client area with its title bar above it.
bool FrameOnScreen(const QWidget& w, const QRect& area) {
    const QRect frame = FrameOf(w), client = w.geometry();
    if (&w != gView3DPictureWindow) return area.contains(frame);
    const int titleBar = (client.top() - frame.top()) - (client.left() - frame.left());
    return area.contains(client) && client.top() - titleBar >= area.top();
}

// The pixels of the title text in the window's title bar as the screen shows
// it, from the top left of the text: the window manager's theme draws the
// title of the active window in white, which nothing else on the bar is.
std::vector<QPoint> TitleText(const QWidget& window) {
    const QRect frame = FrameOf(window);
    const int height = window.geometry().y() - frame.y();
    const QImage bar = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), height).toImage();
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

// Counts the times the window manager shows a part of the window anew.
struct ExposeCount : QObject {
    explicit ExposeCount(QWindow& window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

// Asks the window manager to activate the window as a click on it or a
// pager does (the window comes to the front), even where the program itself
// would not activate it, as for a window a modal one blocks.
void ActivateAsTheWindowManagerDoes(const QWidget& window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    ASSERT_NE(atom, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom->atom;
    message.data.data32[0] = 2;   // asked for by the user through a pager
    message.data.data32[1] = XCB_CURRENT_TIME;
    std::free(atom);
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Whether the screen shows the window's own pixels at three places near its
// right edge, where a window over it would show its own.
bool ShownOnScreen(QWidget& bar) {
    const QImage own = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place = bar.geometry();
    const QImage seen =
        bar.screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    if (seen.size() != own.size()) return false;
    for (const QPoint probe : {QPoint(own.width() - 10, 10), QPoint(own.width() - 10, own.height() - 10),
                               QPoint(own.width() - 60, own.height() / 2)})
        if (seen.pixel(probe) != own.pixel(probe)) return false;
    return true;
}

// The title text once the window manager has drawn the title bar of the
// window at its present size: the same in two looks 50 ms apart.
std::vector<QPoint> SettledTitleText(QWidget& window, int clientWidth) {
    WaitUntil([&] { return window.geometry().width() == clientWidth && Framed(window); }, 2000);
    std::vector<QPoint> before = TitleText(window), now;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50);
        now = TitleText(window);
        if (now == before && !now.empty()) break;
        before = now;
    }
    return now;
}

// Whether the panel shows its title as it shows it with 100 pixels more,
// at its own width and at `narrower` pixels less; the panel gets its width
// back.
struct TitleWidths {
    bool wholeAtItsWidth = false;
    bool wholeWhenNarrower = false;
    bool textSeen = false;
};
TitleWidths LookAtTitle(Form& panel, int narrower) {
    panel.raise();
    panel.activateWindow();
    WaitUntil([&] { return panel.isActiveWindow(); }, 2000);
    const int width = panel.ClientWidth(), height = panel.ClientHeight();
    TitleWidths seen;
    const std::vector<QPoint> own = SettledTitleText(panel, width);
    panel.SetClientSize(width + 100, height);
    const std::vector<QPoint> whole = SettledTitleText(panel, width + 100);
    panel.SetClientSize(width - narrower, height);
    const std::vector<QPoint> less = SettledTitleText(panel, width - narrower);
    panel.SetClientSize(width, height);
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
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        look_.reset();
    }
    ModalScript modal;

private:
    std::optional<ProgramLook> look_;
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
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        bool seen = false;
        auto look = [&](View3DWindow& panel) {
            seen = true;
            ASSERT_NE(gView3DPictureWindow, nullptr);
            EXPECT_EQ(panel.Caption(), QString::fromUtf16(row.caption));
            std::vector<Form*> windows{gView3DPictureWindow, &panel};
            if (row.tools) {
                ASSERT_NE(gSpaceToolsWindow, nullptr);
                windows.push_back(gSpaceToolsWindow);
            }
            const QRect area = panel.screen()->availableGeometry();
            // The "Tools" bar across the top of the picture, as wide as its
            // frame on the screen, below its title.
            auto barAcrossThePicture = [&] {
                const QRect bar = FrameOf(*gSpaceToolsWindow), picture = FrameOf(*gView3DPictureWindow) & area;
                return bar.left() == picture.left() && bar.width() == picture.width() &&
                       bar.top() == gView3DPictureWindow->geometry().top();
            };
            // the window manager frames the windows, then they take their places
            WaitUntil([&] {
                for (const Form* w : windows)
                    if (!Framed(*w) || !FrameOnScreen(*w, area)) return false;
                return !row.tools || barAcrossThePicture();
            });
            QTest::qWait(100);   // moves the window manager may still make
            for (const Form* w : windows) {
                EXPECT_TRUE(Framed(*w)) << w->objectName().toStdString() << " has no frame";
                EXPECT_TRUE(FrameOnScreen(*w, area))
                    << w->objectName().toStdString() << " frame " << RectText(FrameOf(*w)).toStdString()
                    << " on a screen of " << RectText(area).toStdString();
            }
            if (row.tools) {
                EXPECT_TRUE(barAcrossThePicture())
                    << "bar " << RectText(FrameOf(*gSpaceToolsWindow)).toStdString() << ", picture "
                    << RectText(FrameOf(*gView3DPictureWindow)).toStdString() << " with its client area at "
                    << RectText(gView3DPictureWindow->geometry()).toStdString();
            }
            {
                // A click on the picture brings it to the front: the panel
                // and the bar stand on it again, their own pixels on the
                // screen.
                ExposeCount exposed(*gView3DPictureWindow->windowHandle());
                ActivateAsTheWindowManagerDoes(*gView3DPictureWindow);
                EXPECT_TRUE(WaitUntil([&] { return exposed.count > 0; }, 2000)) << "the picture came not to the front";
                for (Form* w : windows) {
                    if (w == gView3DPictureWindow) continue;
                    EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(*w); }, 2000))
                        << w->objectName().toStdString() << " lies under the picture window";
                }
            }
            if (qEnvironmentVariableIsSet("KV_SHOTS"))
                Snapshot(panel.screen()->grabWindow(0).toImage(), QString::fromLatin1(row.item));
            const bool widened = panel.ClientWidth() > kDesignWidth;
            const TitleWidths title = LookAtTitle(panel, 8);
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

}  // namespace
}  // namespace kv::test
