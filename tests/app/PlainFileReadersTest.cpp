// The places that read a file the user does not choose, each met with a
// folder and with a pipe nobody writes to in place of its file: the board
// picture of Chinese Solitaire, a help page a link leads to, a picture a help
// page shows, a picture named in a pasted text, and the general settings
// file at the start. None of them opens the pipe (it would wait for ever),
// each says what it says of a file that cannot be read, once, and the
// program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <optional>

#include "app/MainWindowFixture.h"
#include "core/settings/ProgramFolder.h"
#include "platform/richtext/RichEdit.h"
#include "support/ModalScript.h"
#include "support/WatchedPipe.h"
#include "topics/trainers/PegSolitaireWindow.h"

namespace kv {
namespace {

enum class Kind { Folder, Pipe };

QStringList Texts(const std::vector<MessageBoxRequest>& shown) {
    QStringList texts;
    for (const MessageBoxRequest& box : shown) texts << box.Text;
    return texts;
}

QTextBrowser* ShownHelpBrowser() {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* b = qobject_cast<QTextBrowser*>(w);
        if (b && b->objectName() == QStringLiteral("HelpBrowser") && b->window()->isVisible()) return b;
    }
    return nullptr;
}

// Clicks the link whose text is `text` in the browser, as the user does.
void ClickLink(QTextBrowser& browser, const QString& text) {
    const QTextCursor found = browser.document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(browser.document());
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = browser.cursorRect(inside).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
}

// The contents page of the main window's help (its context page) with the
// given body.
void WriteHelpPage(test::TempProgramFolder& folder, const char* body) {
    folder.WriteFile(QStringLiteral("Help/KVHelp/1800.html"),
                     QByteArray("<html><body>") + body + QByteArray("</body></html>"));
}

struct Reader {
    const char* name;
    const char* file;   // in the program folder: a folder or a pipe takes its place
    // Before the main window starts (the settings are read at its start).
    std::function<void(test::TempProgramFolder&)> arrange;
    // Works the command as the user does, once the window has started, and
    // checks what the user sees; `path` is the file's absolute path.
    std::function<void(test::MessageBoxScript&, const QString&)> use;
};

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }
void PrintTo(Kind kind, std::ostream* out) { *out << (kind == Kind::Folder ? "a folder" : "a pipe"); }

// A fixture that lets the table reach the fixture's own members.
class PlainFileReaders : public test::MainWindowTest, public ::testing::WithParamInterface<std::tuple<Reader, Kind>> {
public:
    test::TempProgramFolder& Folder() { return folder; }
    test::MessageBoxScript& Boxes() { return boxes; }
    void StartWindow() { Start(false); }
};

std::vector<Reader> Readers() {
    return {
        {"SolitaireBoardPicture", "Examples/Solitaire.bmp", nullptr,
         [](test::MessageBoxScript& boxes, const QString& path) {
             const std::size_t before = boxes.Shown().size();
             test::ModalScript modal;
             bool shown = false;
             modal.Expect(QStringLiteral("Form345"), [&](Form& form) {
                 shown = true;
                 // The window opens with its board, unpainted, and its
                 // commands; the picture's failure is told once.
                 EXPECT_EQ(static_cast<PegSolitaireWindow&>(form).CurrentBoard->PegsLeft, 6);
                 QTest::keyClick(&form, Qt::Key_Escape);
             });
             test::Trigger(*gMainWindow, "M_Solitaire");
             test::ProcessDeferredDeletes();
             EXPECT_TRUE(shown);
             const std::vector<MessageBoxRequest> told(boxes.Shown().begin() + static_cast<std::ptrdiff_t>(before),
                                                       boxes.Shown().end());
             // A folder and a pipe alike are no plain file, and the message says so.
             EXPECT_EQ(Texts(told), QStringList{QStringLiteral("Cannot open file \"") + path +
                                                QStringLiteral("\": This is not a plain file")});
         }},
        {"HelpPageOfALink", "Help/KVHelp/two.html",
         [](test::TempProgramFolder& folder) {
             WriteHelpPage(folder, "<p>Contents</p><p><a href=\"two.html\">Second page</a></p>");
         },
         [](test::MessageBoxScript&, const QString&) {
             test::Trigger(*gMainWindow, "M_Inhalt");
             QTextBrowser* browser = ShownHelpBrowser();
             ASSERT_NE(browser, nullptr);
             EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Second page")));
             ClickLink(*browser, QStringLiteral("Second page"));
             EXPECT_EQ(browser->toPlainText(), QStringLiteral("The help pages were not found."));
             browser->window()->close();
         }},
        {"PictureOfAHelpPage", "Help/KVHelp/picture.bmp",
         [](test::TempProgramFolder& folder) {
             WriteHelpPage(folder, "<p>Contents</p><p><img src=\"picture.bmp\"></p><p>End</p>");
         },
         [](test::MessageBoxScript&, const QString&) {
             test::Trigger(*gMainWindow, "M_Inhalt");
             QTextBrowser* browser = ShownHelpBrowser();
             ASSERT_NE(browser, nullptr);
             browser->viewport()->grab();   // lays the page out, picture and all
             EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Contents")));
             EXPECT_TRUE(browser->toPlainText().endsWith(QStringLiteral("End")));
             browser->window()->close();
         }},
        {"PictureOfAPastedText", "Files/picture.bmp", nullptr,
         [](test::MessageBoxScript&, const QString& path) {
             RichEdit edit;
             edit.resize(300, 200);
             edit.show();
             auto* data = new QMimeData;
             data->setHtml(QStringLiteral("<p>Before</p><p><img src=\"") + QUrl::fromLocalFile(path).toString() +
                           QStringLiteral("\"></p><p>After</p>"));
             data->setText(QStringLiteral("Before\nAfter"));
             QApplication::clipboard()->setMimeData(data);
             edit.setFocus();
             QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
             edit.viewport()->grab();   // lays the text out, picture and all
             EXPECT_TRUE(edit.toPlainText().startsWith(QStringLiteral("Before")));
             EXPECT_TRUE(edit.toPlainText().endsWith(QStringLiteral("After")));
             QApplication::clipboard()->clear();
         }},
        {"GeneralSettingsFile", "IniFiles/Global.ini", nullptr,
         [](test::MessageBoxScript& boxes, const QString& path) {
             // The start said once that the file cannot be read, and why.
             const QString told = QStringLiteral("The settings file\r\n") + path +
                                  QStringLiteral("\r\ncannot be read: This is not a plain file.\r\nThe program uses its "
                                                 "default settings for this session and leaves the file as it is.");
             EXPECT_EQ(Texts(boxes.Shown()).count(told), 1);
             EXPECT_NE(gMainWindow, nullptr);
         }},
    };
}

TEST_P(PlainFileReaders, AFolderOrAPipeInPlaceOfTheFileIsRefusedUnopened) {
    const auto& [reader, kind] = GetParam();
    const QString path = Folder().Path() + u'/' + QString::fromLatin1(reader.file);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    if (reader.arrange) reader.arrange(Folder());
    std::optional<test::WatchedPipe> pipe;
    if (kind == Kind::Folder) {
        ASSERT_TRUE(QDir().mkdir(path));
    } else {
        pipe.emplace(path);
        ASSERT_TRUE(pipe->Made());
    }
    StartWindow();
    reader.use(Boxes(), path);
    if (pipe) {
        EXPECT_FALSE(pipe->Opened()) << "the pipe was opened";
    }
}

INSTANTIATE_TEST_SUITE_P(EachReader, PlainFileReaders,
                         ::testing::Combine(::testing::ValuesIn(Readers()), ::testing::Values(Kind::Folder, Kind::Pipe)),
                         [](const ::testing::TestParamInfo<std::tuple<Reader, Kind>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Kind::Folder ? "Folder" : "Pipe");
                         });

}  // namespace
}  // namespace kv
