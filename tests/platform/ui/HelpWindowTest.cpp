// Where the help window opens and how long it stays: beside the window that
// asked, whole on the screen; open and usable over a modal window and after
// that window has closed, until the user closes it.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/base/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/HelpSystem.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

TEST(HelpWindowFrame, BesideTheAskingWindowElseNarrowerElseAtTheEdgeAlwaysWholeOnTheScreen) {
    const QRect wide(0, 0, 1600, 1000), small(0, 0, 1024, 768), second(1600, 0, 1024, 768);
    const QSize help(780, 680);
    constexpr int kNarrowest = 640;
    const struct {
        const char* name;
        QRect area, asking;
        QSize help;
        QRect expected;
    } cases[] = {
        // 1600 - 780 = 820 and 1000 - 680 = 320 are the right and lower limits.
        {"a window at the top left: to its right, level with it", wide, {0, 0, 400, 300}, help, {400, 0, 780, 680}},
        {"a low window on the left: to its right, raised to stand whole", wide, {100, 600, 300, 300}, help,
         {400, 320, 780, 680}},
        {"the 3D control panel at the lower right: to its left, raised", wide, {1358, 728, 242, 272}, help,
         {578, 320, 780, 680}},
        {"a wide window at the top: below it", wide, {300, 0, 1000, 300}, help, {300, 300, 780, 680}},
        {"a wide window at the bottom: above it", wide, {200, 700, 1200, 300}, help, {200, 20, 780, 680}},
        {"a dialog in the middle: narrower, in the 700 pixels to its right", wide, {500, 300, 400, 200}, help,
         {900, 300, 700, 680}},
        {"a wide window in the upper middle: at the bottom edge, where most room is", wide, {300, 100, 1000, 300},
         help, {300, 320, 780, 680}},
        {"the full-screen 3D picture: at the right edge", wide, {0, 0, 1600, 1000}, help, {820, 0, 780, 680}},
        // 1024 - 780 = 244 and 768 - 680 = 88.
        {"small screen, a panel at the top left: just room to its right", small, {0, 0, 240, 300}, help,
         {240, 0, 780, 680}},
        {"small screen, a panel with 484 pixels to its right: at the right edge", small, {300, 0, 240, 300}, help,
         {244, 0, 780, 680}},
        {"small screen, a panel at the lower right: to its left, raised", small, {784, 468, 240, 300}, help,
         {4, 88, 780, 680}},
        {"small screen, the 3D control panel: narrower, in the 741 pixels to its left", small,
         {741, 375, 283, 393}, help, {0, 88, 741, 680}},
        {"small screen, a window half off the screen: to its left", small, {900, 700, 400, 300}, help,
         {120, 88, 780, 680}},
        {"a help window larger than the screen: its top left corner on it", small, {0, 0, 1024, 100},
         {1100, 800}, {0, 0, 1100, 800}},
        {"a second screen right of the first: on that screen, left of the panel", second, {2384, 468, 240, 300},
         help, {1604, 88, 780, 680}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HelpWindowFrame(c.asking, c.help, kNarrowest, c.area), c.expected);
    }
}

QWidget* ShownViewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("HelpViewer") && w->isVisible()) return w;
    return nullptr;
}

// A form with a help page of its own.
class AskingForm : public Form {
public:
    AskingForm() {
        setObjectName(QStringLiteral("AskingForm"));
        HelpContext = 7;
    }
};

class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override {
        folder_.WriteFile(QStringLiteral("Help/KVHelp/7.html"),
                          "<html><head><title>Circles</title></head><body><p>A circle.</p></body></html>");
        folder_.WriteFile(QStringLiteral("Help/KVHelp/8.html"),
                          "<html><head><title>Ellipses</title></head><body><p>An ellipse.</p></body></html>");
        HelpSystem::SetHelpFile(folder_.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    }
    void TearDown() override {
        if (QWidget* viewer = ShownViewer()) viewer->close();
        test::ProcessDeferredDeletes();
    }
    test::TempProgramFolder folder_;
};

// At 1600 x 1000 and 1024 x 768 (the screen registrations of these tests)
// the help stands where the rule puts it; on any screen it stands whole on it
// and shows a page's picture of a window whole.
// Offscreen windows have frames 2 pixels wide: the help window's frame is
// 784 x 684, which leaves 1600 - 784 = 816 and 1000 - 684 = 316 as its right
// and lower limits on the wide screen, 240 and 84 on the small one.
TEST_F(HelpWindowTest, F1OpensTheHelpBesideTheWindowThatAskedWholeOnTheScreen) {
    QImage picture(560, 30, QImage::Format_RGB32);   // as wide as the pages' pictures are made at most
    picture.fill(Qt::blue);
    folder_.WriteFile(QStringLiteral("Help/KVHelp/pictures/7.png"), QByteArray());
    ASSERT_TRUE(picture.save(folder_.Path() + QStringLiteral("/Help/KVHelp/pictures/7.png")));
    folder_.WriteFile(QStringLiteral("Help/KVHelp/7.html"),
                      "<html><head><title>Circles</title></head>"
                      "<body><p><img src=\"pictures/7.png\"></p></body></html>");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QSize screen;
        QRect asking;     // the asking window's frame
        QRect expected;   // the help window's frame
    } cases[] = {
        {{1600, 1000}, {1358, 728, 242, 272}, {574, 316, 784, 684}},   // the 3D control panel: to its left
        {{1600, 1000}, {0, 0, 1600, 1000}, {816, 0, 784, 684}},        // the full-screen 3D picture: right edge
        {{1024, 768}, {784, 468, 240, 300}, {0, 84, 784, 684}},        // to the left, just room
        {{1024, 768}, {0, 0, 240, 300}, {240, 0, 784, 684}},           // to the right, just room
        {{1024, 768}, {741, 375, 283, 393}, {0, 84, 741, 684}},        // the 3D control panel: narrower, left
        {{}, {area.right() - 239, area.bottom() - 299, 240, 300}, {}},
        {{}, {area.left(), area.top(), 240, 300}, {}},
    };
    for (const auto& c : cases) {
        if (c.screen.isValid() && c.screen != area.size()) continue;
        SCOPED_TRACE(testing::Message() << c.asking.x() << "," << c.asking.y() << " " << c.asking.width() << " x "
                                        << c.asking.height());
        AskingForm form;
        form.Show();
        const QSize frame = form.frameGeometry().size() - form.size();
        form.SetBounds(c.asking.x(), c.asking.y(), c.asking.width() - frame.width(),
                       c.asking.height() - frame.height());
        ASSERT_EQ(form.frameGeometry(), c.asking);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        QWidget* viewer = ShownViewer();
        ASSERT_NE(viewer, nullptr);
        const QRect shown = viewer->frameGeometry();
        const auto text = [](const QRect& r) {
            return testing::Message() << r.x() << "," << r.y() << " " << r.width() << " x " << r.height();
        };
        EXPECT_TRUE(area.contains(shown)) << text(shown);
        if (c.screen.isValid()) {
            EXPECT_EQ(shown, c.expected) << text(shown);
        }
        auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);   // the picture seen whole
        viewer->close();
        test::ProcessDeferredDeletes();
    }
}

// Input as the window system delivers it, which a modal window holds back
// from the windows it blocks: a click into the viewer's search box, a word
// typed and Enter. True when the viewer then lists the pages found.
bool SearchesThroughTheWindowSystem(QWidget& viewer, const char* word) {
    auto* box = viewer.findChild<QLineEdit*>();
    auto* browser = viewer.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    if (!box || !browser || !viewer.windowHandle()) return false;
    box->clear();
    browser->clear();
    QWindow* window = viewer.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, box->mapTo(&viewer, box->rect().center()));
    for (const char* c = word; *c; ++c) QTest::keyClick(window, *c);
    QTest::keyClick(window, Qt::Key_Return);
    return browser->toPlainText().startsWith(QStringLiteral("Pages with \"") + QString::fromLatin1(word));
}

TEST_F(HelpWindowTest, TheHelpOpenedOverAModalFormStaysOpenAndUsableAfterItCloses) {
    AskingForm topic;
    topic.Show();
    Form dialog;
    dialog.setObjectName(QStringLiteral("Dialog"));
    dialog.HelpContext = 8;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Dialog"), [](Form& shown) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        QTest::keyClick(&shown, Qt::Key_F1);
        QWidget* viewer = ShownViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(SearchesThroughTheWindowSystem(*viewer, "circle"));
        shown.Close();
    });
    dialog.ShowModal();
    EXPECT_FALSE(dialog.isVisible());
    QWidget* viewer = ShownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(SearchesThroughTheWindowSystem(*viewer, "ellipse"));
    // Nor does it go when the modal form is freed.
    topic.Show();
    auto* freed = new Form;
    freed->setObjectName(QStringLiteral("Freed"));
    modal.Expect(QStringLiteral("Freed"), [](Form& shown) {
        QTest::keyClick(&shown, Qt::Key_F1);   // no context of its own: the page of the window behind
        shown.Close();
    });
    freed->ShowModal();
    delete freed;
    EXPECT_EQ(ShownViewer(), viewer);
}

// A help window opened before a modal window starts, or over a message box
// that closes while the modal window goes on, takes the user's input all
// the while.
TEST_F(HelpWindowTest, TheHelpTakesInputWhileModalWindowsComeAndGo) {
    const MessageBoxHandler failing = SetMessageBoxHandler(nullptr);
    InstallDefaultMessageBox();
    AskingForm topic;
    topic.Show();
    HelpSystem::ShowContext(7);
    QWidget* viewer = ShownViewer();
    ASSERT_NE(viewer, nullptr);
    Form dialog;
    dialog.setObjectName(QStringLiteral("Dialog"));
    dialog.HelpContext = 8;
    bool boxShown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Dialog"), [&](Form& shown) {
        EXPECT_TRUE(SearchesThroughTheWindowSystem(*viewer, "circle")) << "opened before the modal window";
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxShown = true;
            EXPECT_TRUE(SearchesThroughTheWindowSystem(*viewer, "ellipse")) << "over the box";
            box->buttons().front()->click();
        });
        ShowMessage(QStringLiteral("A message"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(SearchesThroughTheWindowSystem(*viewer, "circle")) << "after the box";
        shown.Close();
    });
    dialog.ShowModal();
    SetMessageBoxHandler(failing);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(ShownViewer(), viewer);
    EXPECT_TRUE(SearchesThroughTheWindowSystem(*viewer, "ellipse")) << "after the modal window";
}

// A message box that comes while the user reads the help (the message that
// nothing was printed, after F1 in the print dialog had opened the help)
// stands on the window the help was asked from, not on the help window:
// standing on each other, the two would hang the program. A box made over the
// help window all the same leaves it standing on nothing. The help stays
// usable all the while.
TEST_F(HelpWindowTest, ABoxThatComesWhileTheHelpIsActiveStandsOnTheWindowThatAskedAndTheHelpStays) {
    const MessageBoxHandler failing = SetMessageBoxHandler(nullptr);
    InstallDefaultMessageBox();
    AskingForm topic;
    topic.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&topic));
    QTest::keyClick(&topic, Qt::Key_F1);
    QWidget* viewer = ShownViewer();
    ASSERT_NE(viewer, nullptr);
    QApplication::setActiveWindow(viewer);
    ASSERT_EQ(DialogParent(), &topic);
    QWidget* boxParent = viewer;
    bool usable = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxParent = box->parentWidget();
        usable = SearchesThroughTheWindowSystem(*viewer, "circle");
        box->buttons().front()->click();
    });
    ShowMessage(QStringLiteral("Nothing was printed"));
    EXPECT_EQ(boxParent, &topic);
    EXPECT_TRUE(usable) << "over the box";
    // A box on the help window itself.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = true;
        EXPECT_EQ(viewer->windowHandle()->transientParent(), nullptr);
        box->buttons().front()->click();
    });
    {
        QMessageBox onTheHelp(QMessageBox::Information, QStringLiteral("Kalvoria"), QStringLiteral("On the help"),
                              QMessageBox::Ok, viewer);
        onTheHelp.exec();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(ShownViewer(), viewer);
    EXPECT_TRUE(SearchesThroughTheWindowSystem(*viewer, "ellipse")) << "after the boxes";
    SetMessageBoxHandler(failing);
}

}  // namespace
}  // namespace kv
