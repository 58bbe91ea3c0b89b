// Polling Esc while user input is held back, and help requests.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QScrollBar>
#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

TEST(EscapeKey, APressIsReportedOnceAndOtherInputIsDroppedWhilePolling) {
    Form form;
    auto* button = Make<Button>(&form, "Btn_1", {10, 10, 75, 25});
    int clicks = 0;
    button->OnClick = [&clicks](QObject*) { ++clicks; };
    form.Show();
    ClearEscapeKeyState();
    EXPECT_FALSE(EscapeKeyDown());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(EscapeKeyDown());
    QTest::qWait(55);
    EXPECT_FALSE(EscapeKeyDown());   // the press was reported
    QTest::keyClick(&form, Qt::Key_Escape);
    ClearEscapeKeyState();
    EXPECT_FALSE(EscapeKeyDown());
    // Input that arrives while a loop polls is dropped, Esc is recorded.
    QTest::qWait(55);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(EscapeKeyDown());
    EXPECT_EQ(clicks, 0);
}

// A form with key preview whose Ctrl+K runs a polled loop, as a zoom that
// repaints does; it counts the Esc presses it sees.
class PolledShortcutForm : public Form {
public:
    PolledShortcutForm() { KeyPreview = true; }
    int escapes = 0;

protected:
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override {
        if (key == 27) ++escapes;
        if (key == 'K' && (shift & ssCtrl)) {
            // The user lets go of the keys while the loop polls.
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, Qt::Key_K, Qt::ControlModifier));
            EscapeKeyDown();
        }
    }
};

// Delivers one key press as the window system does, each from the same place.
[[gnu::noinline]] void PressKey(QWidget* receiver, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(receiver, &press);
}

TEST(EscapeKey, TheFirstEscAfterAKeyWhoseReleaseWasHeldBackReachesTheForm) {
    PolledShortcutForm form;
    auto* edit = Make<Edit>(&form, "Ed_1", {10, 10, 75, 25});
    form.Show();
    QTest::qWait(55);
    ClearEscapeKeyState();
    PressKey(edit, Qt::Key_K, Qt::ControlModifier);
    PressKey(edit, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(form.escapes, 1);
}

TEST(EscapeKey, TestsFixTheAnswers) {
    test::EscapeKeyScript esc;
    esc.Answer(false).Answer(true);
    EXPECT_FALSE(EscapeKeyDown());
    EXPECT_TRUE(EscapeKeyDown());
    EXPECT_FALSE(EscapeKeyDown());
    EXPECT_EQ(esc.Queries(), 3);
}

TEST(Cursor, TheProgramCursorIsSetAndRemoved) {
    SetScreenCursor(CursorShape::HourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenCursor(CursorShape::Cross);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    SetScreenCursor(CursorShape::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Help, RequestsAreRecordedWithTheHelpFile) {
    test::HelpRecorder help;
    HelpSystem::SetHelpFile(QStringLiteral("/opt/kv/Help/KVHelp.hlp"));
    EXPECT_EQ(HelpSystem::PageFolder(), QStringLiteral("/opt/kv/Help/KVHelp"));
    HelpSystem::ShowContext(120);
    HelpSystem::Search(QStringLiteral("circle"));
    ASSERT_EQ(help.Requests().size(), 2u);
    EXPECT_EQ(help.Requests()[0].What, HelpRequest::Kind::Context);
    EXPECT_EQ(help.Requests()[0].Context, 120);
    EXPECT_EQ(help.Requests()[0].HelpFile, QStringLiteral("/opt/kv/Help/KVHelp.hlp"));
    EXPECT_EQ(help.Requests()[1].Keyword, QStringLiteral("circle"));
}

TEST(Help, TheViewerShowsAPageOrTheNoPageText) {
    test::TempProgramFolder folder;
    folder.WriteFile(QStringLiteral("Help/KVHelp/7.html"), "<html><body><p>Circles and lines</p></body></html>");
    folder.WriteFile(QStringLiteral("Help/KVHelp/index.html"), "<html><body><p>Contents</p></body></html>");
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    HelpSystem::ShowContext(7);
    auto* browser = QApplication::topLevelWidgets().isEmpty() ? nullptr : [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* b = w->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")); b && w->isVisible()) return b;
        }
        return static_cast<QTextBrowser*>(nullptr);
    }();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Circles and lines")));
    HelpSystem::ShowContext(8);
    EXPECT_EQ(browser->toPlainText(), NoHelpPageText(8));
    // A page that is a pipe nobody writes to is no page: shown or searched,
    // it is passed over at once.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.Path() + QStringLiteral("/Help/KVHelp/9.html")).constData(), 0600), 0);
    HelpSystem::ShowContext(9);
    EXPECT_EQ(browser->toPlainText(), NoHelpPageText(9));
    HelpSystem::Search(QStringLiteral("circles"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("7.html")));   // a page without a title: its name
    EXPECT_FALSE(browser->toPlainText().contains(QStringLiteral("index.html")));
    browser->window()->close();
}

QTextBrowser* ShownHelpBrowser() {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* b = qobject_cast<QTextBrowser*>(w);
        if (b && b->objectName() == QStringLiteral("HelpBrowser") && b->window()->isVisible()) return b;
    }
    return nullptr;
}

// The lines of the viewer's text, blank ones left out.
QStringList ShownLines(const QTextBrowser& browser) {
    QStringList lines;
    for (const QString& line : browser.toPlainText().split(u'\n')) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines;
}

TEST(Help, EscClosesTheViewerWhereverTheFocusIs) {
    test::TempProgramFolder folder;
    folder.WriteFile(QStringLiteral("Help/KVHelp/7.html"), "<html><body><p>Circles</p></body></html>");
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    for (const char* focus : {"browser", "search box"}) {
        SCOPED_TRACE(focus);
        HelpSystem::ShowContext(7);
        QTextBrowser* browser = ShownHelpBrowser();
        ASSERT_NE(browser, nullptr);
        QWidget* viewer = browser->window();
        QWidget* target = browser;
        if (QByteArray(focus) == "search box") target = viewer->findChild<QLineEdit*>();
        ASSERT_NE(target, nullptr);
        QApplication::setActiveWindow(viewer);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
        EXPECT_EQ(ShownHelpBrowser(), nullptr);
    }
}

// Search with no word (the main menu's "&Search", or Find on an empty box)
// asks for a word instead of reporting that no page holds "".
TEST(Help, ASearchWithoutAWordAsksForOne) {
    test::TempProgramFolder folder;
    folder.WriteFile(QStringLiteral("Help/KVHelp/7.html"), "<html><body><p>Circles</p></body></html>");
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    for (const char* keyword : {"", "   "}) {
        SCOPED_TRACE(keyword);
        HelpSystem::Search(QString::fromLatin1(keyword));
        QTextBrowser* browser = ShownHelpBrowser();
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(ShownLines(*browser), (QStringList{QStringLiteral("Search"), SearchPromptText()}));
    }
    QTextBrowser* browser = ShownHelpBrowser();
    ASSERT_NE(browser, nullptr);
    auto* search = browser->window()->findChild<QLineEdit*>();
    ASSERT_NE(search, nullptr);
    search->clear();
    QTest::keyClick(search, Qt::Key_Return);   // Enter in the empty box
    EXPECT_EQ(ShownLines(*browser), (QStringList{QStringLiteral("Search"), SearchPromptText()}));
    browser->window()->close();
}

// The pages found are listed by their titles (the page's title, else its
// first heading), in the order of the titles, each a link to its page; the
// words are looked for in the text the user reads, not in the markup, and
// the contents page is not listed.
TEST(Help, SearchListsThePagesFoundByTheirTitles) {
    test::TempProgramFolder folder;
    folder.WriteFile(QStringLiteral("Help/KVHelp/7.html"),
                     "<html><head><title>Circles and lines</title></head><body><p>A circle and a line.</p></body></html>");
    folder.WriteFile(QStringLiteral("Help/KVHelp/9.html"),
                     "<html><body><h2>Circle sector</h2><p>The sector of a circle.</p></body></html>");
    folder.WriteFile(QStringLiteral("Help/KVHelp/5.html"),
                     "<html><head><title>Ellipse</title></head><body><p>An ellipse.</p></body></html>");
    folder.WriteFile(QStringLiteral("Help/KVHelp/index.html"),
                     "<html><head><title>Kalvoria help</title></head><body><p>Circle pages</p></body></html>");
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    const struct {
        const char* keyword;
        QStringList lines;
    } cases[] = {
        {"circle", {QStringLiteral("Pages with \"circle\""), QStringLiteral("Circle sector"),
                    QStringLiteral("Circles and lines")}},
        {" Ellipse ", {QStringLiteral("Pages with \"Ellipse\""), QStringLiteral("Ellipse")}},
        {"title", {QStringLiteral("Pages with \"title\""), QStringLiteral("No page found.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        HelpSystem::Search(QString::fromLatin1(c.keyword));
        QTextBrowser* browser = ShownHelpBrowser();
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(ShownLines(*browser), c.lines);
    }
    HelpSystem::Search(QStringLiteral("circle"));
    QTextBrowser* browser = ShownHelpBrowser();
    ASSERT_NE(browser, nullptr);
    const QString html = browser->toHtml();
    EXPECT_TRUE(html.contains(QUrl::fromLocalFile(folder.Path() + QStringLiteral("/Help/KVHelp/9.html")).toString()));
    EXPECT_TRUE(html.contains(QUrl::fromLocalFile(folder.Path() + QStringLiteral("/Help/KVHelp/7.html")).toString()));
    browser->window()->close();
}

TEST(Help, TheViewerCanBeUsedOnTopOfAModalWindow) {
    test::TempProgramFolder folder;
    QByteArray longPage = "<html><body><h2>Ellipse</h2>";
    for (int i = 0; i < 200; ++i) longPage += "<p>Line of the long page</p>";
    longPage += "<p>The last line names the regular polygon.</p></body></html>";
    folder.WriteFile(QStringLiteral("Help/KVHelp/7.html"), longPage);
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    Form modal;
    modal.setObjectName(QStringLiteral("TopicWindow"));
    test::ModalScript script;
    script.Expect(QStringLiteral("TopicWindow"), [](Form& form) {
        HelpSystem::ShowContext(7);
        QTextBrowser* browser = ShownHelpBrowser();
        ASSERT_NE(browser, nullptr);
        QWidget* viewer = browser->window();
        // A modal window blocks all windows but its own: the viewer stays a
        // window of its own, not one of the modal window's, and still takes
        // a click as the window system delivers it.
        EXPECT_EQ(viewer->parentWidget(), nullptr);
        EXPECT_TRUE(viewer->isWindow());
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        QPushButton* contents = nullptr;
        for (QPushButton* b : viewer->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Contents")) contents = b;
        ASSERT_NE(contents, nullptr);
        QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(viewer, contents->rect().center()));
        EXPECT_EQ(browser->toPlainText(), QStringLiteral("The help pages were not found."));   // no contents page here
        HelpSystem::ShowContext(7);
        QScrollBar* bar = browser->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        EXPECT_EQ(bar->value(), bar->maximum());
        auto* search = viewer->findChild<QLineEdit*>();
        ASSERT_NE(search, nullptr);
        search->setText(QStringLiteral("polygon"));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Ellipse")));   // the page's heading
        viewer->close();
        EXPECT_EQ(ShownHelpBrowser(), nullptr);
        EXPECT_TRUE(form.isVisible());   // closing the help leaves the modal window open
    });
    modal.ShowModal();
    // Without a modal window the viewer is a window of its own again.
    HelpSystem::ShowContext(7);
    QTextBrowser* browser = ShownHelpBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->window()->parentWidget(), nullptr);
    browser->window()->close();
}

}  // namespace
}  // namespace kv
