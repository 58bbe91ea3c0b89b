// The help window as a reader uses it: a word typed into its search box lists
// the pages that hold it by their titles, a click on one opens that page; the
// program's own pages are found by the words of their text; a page with a
// picture shows it whole; the window fits the screen it opens on.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/ui/HelpSystem.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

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
    for (const QString& line : browser.toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

// Types the text into the viewer's search box and presses Enter.
void Search(QTextBrowser& browser, const QString& text) {
    auto* box = browser.window()->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Clicks the link whose text is Text, where the viewer shows it.
void ClickLink(QTextBrowser& browser, const QString& text) {
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.text() != text) continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(fragment.position() + 1);
            browser.ensureCursorVisible();
            const QPoint at = browser.cursorRect(cursor).center();
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
    }
    ADD_FAILURE() << "no link " << text.toStdString();
}

TEST(HelpViewer, ASearchListsThePagesWithEveryWordTypedAndOpensOne) {
    test::TempProgramFolder folder;
    folder.WriteFile(QStringLiteral("Help/KVHelp/7.html"),
                     "<html><head><title>Circles and lines</title></head><body><h2>Circles and lines</h2>"
                     "<table border=\"1\"><tr><td>Radius of the circle</td></tr></table>"
                     "<ul><li>The tangent touches it.</li></ul></body></html>");
    folder.WriteFile(QStringLiteral("Help/KVHelp/9.html"),
                     "<html><head><title>Circle sector</title></head><body><h2>Circle sector</h2>"
                     "<p>The arc length of a circle sector.</p></body></html>");
    folder.WriteFile(QStringLiteral("Help/KVHelp/index.html"),
                     "<html><head><title>Kalvoria help</title></head><body><p>Circle arc tangent</p></body></html>");
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    HelpSystem::ShowContents();
    QTextBrowser* browser = ShownHelpBrowser();
    ASSERT_NE(browser, nullptr);
    const struct {
        const char* typed;
        QStringList lines;
    } cases[] = {
        {"tangent", {QStringLiteral("Pages with \"tangent\""), QStringLiteral("Circles and lines")}},
        {"RADIUS", {QStringLiteral("Pages with \"RADIUS\""), QStringLiteral("Circles and lines")}},
        {"circle", {QStringLiteral("Pages with \"circle\""), QStringLiteral("Circle sector"),
                    QStringLiteral("Circles and lines")}},
        // every word typed, wherever it stands on the page
        {"sector  circle", {QStringLiteral("Pages with \"sector circle\""), QStringLiteral("Circle sector")}},
        {"arc tangent", {QStringLiteral("Pages with \"arc tangent\""), QStringLiteral("No page found.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Search(*browser, QString::fromLatin1(c.typed));
        EXPECT_EQ(ShownLines(*browser), c.lines);
    }
    Search(*browser, QStringLiteral("arc circle"));
    ClickLink(*browser, QStringLiteral("Circle sector"));
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(folder.Path() + QStringLiteral("/Help/KVHelp/9.html")));
    EXPECT_EQ(ShownLines(*browser),
              (QStringList{QStringLiteral("Circle sector"), QStringLiteral("The arc length of a circle sector.")}));
    browser->window()->close();
}

QString ShippedHelpFile() { return QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/Help/KVHelp.hlp"); }

// Words that stand in the text of the program's pages, not in their titles.
TEST(HelpViewer, TheProgramsPagesAreFoundByTheWordsOfTheirText) {
    HelpSystem::SetHelpFile(ShippedHelpFile());
    HelpSystem::ShowContents();
    QTextBrowser* browser = ShownHelpBrowser();
    ASSERT_NE(browser, nullptr);
    const struct {
        const char* typed;
        const char* title;
    } cases[] = {
        {"Simpson", "Integrals"},
        {"ARCTAN", "Typing formulas"},
        {"base scroll bars", "Logarithmic functions"},
        {"Volatile", "Settings - Linear scaling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Search(*browser, QString::fromLatin1(c.typed));
        EXPECT_TRUE(ShownLines(*browser).contains(QString::fromLatin1(c.title)));
    }
    Search(*browser, QStringLiteral("Volatile"));
    ClickLink(*browser, QStringLiteral("Settings - Linear scaling"));
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("/Help/KVHelp/1940.html")));
    EXPECT_EQ(ShownLines(*browser).value(0), QStringLiteral("Settings - Linear scaling"));
    browser->window()->close();
}

// The words and abbreviations a student types for a subject find the page of
// that subject among the first hits, and a word of a page title lists the
// pages with it in their title before those that only mention it.
TEST(HelpViewer, AStudentsWordFindsThePageOfItsSubjectAmongTheFirstHits) {
    HelpSystem::SetHelpFile(ShippedHelpFile());
    HelpSystem::ShowContents();
    QTextBrowser* browser = ShownHelpBrowser();
    ASSERT_NE(browser, nullptr);
    const struct {
        const char* typed;
        const char* title;
    } cases[] = {
        {"gcd", "Number analysis"},
        {"hcf", "Number analysis"},
        {"lcm", "Number analysis"},
        {"histogram", "Statistical analysis of measured values"},
        {"average", "Statistical analysis of measured values"},
        {"mean", "Statistical analysis of measured values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Search(*browser, QString::fromLatin1(c.typed));
        // the first line is the heading "Pages with ..."
        const QStringList firstHits = ShownLines(*browser).mid(1, 3);
        EXPECT_TRUE(firstHits.contains(QString::fromLatin1(c.title))) << firstHits.join(u'|').toStdString();
    }
    Search(*browser, QStringLiteral("parabola"));
    const QStringList lines = ShownLines(*browser);
    ASSERT_GT(lines.size(), 5);
    for (const QString& hit : lines.mid(1, 4)) EXPECT_TRUE(hit.contains(QStringLiteral("Parabola"))) << hit.toStdString();
    browser->window()->close();
}

TEST(HelpViewer, APageShowsItsPictureAndTheWindowFitsTheScreen) {
    test::TempProgramFolder folder;
    // As wide as the pictures of the pages are made at most.
    QImage picture(560, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    folder.WriteFile(QStringLiteral("Help/KVHelp/pictures/7.png"), QByteArray());
    ASSERT_TRUE(picture.save(folder.Path() + QStringLiteral("/Help/KVHelp/pictures/7.png")));
    folder.WriteFile(QStringLiteral("Help/KVHelp/7.html"),
                     "<html><body><h2>Circles</h2>\n<!-- picture 7 -->\n<p><img src=\"pictures/7.png\" alt=\"the window\"></p>"
                     "</body></html>");
    HelpSystem::SetHelpFile(folder.Path() + QStringLiteral("/Help/KVHelp.hlp"));
    HelpSystem::ShowContext(7);
    QTextBrowser* browser = ShownHelpBrowser();
    ASSERT_NE(browser, nullptr);
    const QImage shown = browser->grab().toImage();
    // The picture stands below the heading, in its own blue.
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == QColor(Qt::blue).rgb()) ++blue;
    EXPECT_GE(blue, 560 * 30);
    EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);   // seen whole, without scrolling sideways
    const QRect area = browser->window()->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(browser->window()->frameGeometry())) << area.width() << " x " << area.height();
    browser->window()->close();
}

}  // namespace
}  // namespace kv
