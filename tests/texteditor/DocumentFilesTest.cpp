#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <sys/stat.h>

#include "platform/richtext/RichEdit.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "texteditor/EditorFixture.h"

namespace kv::test {

using namespace kv::texteditor;
namespace {

using TextEditorFiles = TextEditorTest;

constexpr char kLetter[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\f0\\fs28\\b Brief\\b0\\par "
                           "\\pard Sehr geehrte Damen und Herren,\\par}";

TEST_F(TextEditorFiles, LoadedDocumentIsCaptionedUnchangedWithTheCaretAtTheStart) {
    WriteFile(QStringLiteral("brief.rtf"), kLetter);
    TextDocumentWindow& document = Document();
    Type(document, QStringLiteral("gone"));
    document.LoadDocument(FilePath(QStringLiteral("brief.rtf")));
    EXPECT_EQ(document.Caption(), QStringLiteral("brief.rtf"));
    EXPECT_EQ(document.DocumentPath, FilePath(QStringLiteral("brief.rtf")));
    EXPECT_EQ(document.RichEdit1->toPlainText(), QStringLiteral("Brief\nSehr geehrte Damen und Herren,"));
    EXPECT_EQ(document.RichEdit1->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(document.RichEdit1->textCursor().position(), 0);
    EXPECT_FALSE(document.RichEdit1->Modified());
}

TEST_F(TextEditorFiles, SaveWritesRichTextUnderTheDocumentsNameAndClearsTheChange) {
    WriteFile(QStringLiteral("notiz.txt"), "plain words");
    TextDocumentWindow& document = Document();
    document.LoadDocument(FilePath(QStringLiteral("notiz.txt")));
    document.RichEdit1->moveCursor(QTextCursor::End);
    Type(document, QStringLiteral(" und mehr"));
    ASSERT_TRUE(document.RichEdit1->Modified());
    Trigger(document, "Speichern1");
    EXPECT_FALSE(document.RichEdit1->Modified());
    EXPECT_TRUE(ReadFile(QStringLiteral("notiz.txt")).startsWith("{\\rtf1"));

    Trigger(document, "Neu1");
    Settle();
    Document(1).LoadDocument(FilePath(QStringLiteral("notiz.txt")));
    EXPECT_EQ(Document(1).RichEdit1->toPlainText(), QStringLiteral("plain words und mehr"));
}

// A file that cannot be read leaves an empty window named after it; a file
// that cannot be written leaves the text changed. Both report the error.
TEST_F(TextEditorFiles, UnreadableAndUnwritableFilesAreReported) {
    MessageBoxScript boxes;
    TextDocumentWindow& document = Document();
    const QString missing = FilePath(QStringLiteral("fehlt.rtf"));
    document.LoadDocument(missing);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_TRUE(boxes.Shown()[0].Text.contains(missing));
    EXPECT_EQ(document.Caption(), QStringLiteral("fehlt.rtf"));
    EXPECT_EQ(document.DocumentPath, missing);
    EXPECT_TRUE(document.RichEdit1->document()->isEmpty());

    document.DocumentPath = FilePath(QStringLiteral("kein/ordner/x.txt"));
    Type(document, QStringLiteral("text"));
    Trigger(document, "Speichern1");
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].Type, MsgDlgType::Error);
    EXPECT_TRUE(document.RichEdit1->Modified());
}

// A file that exists but is too tall to show leaves an untitled window:
// Save asks for a name instead of writing the empty text over the file.
TEST_F(TextEditorFiles, AFileTooTallToShowIsNotOverwrittenBySave) {
    // Line breaks of one paragraph in the largest font, together taller
    // than a paragraph's layout reaches.
    QByteArray tall = "{\\rtf1\\ansi\\fs3276 ";
    for (int i = 0; i < 20000; ++i) tall += "\\line ";
    tall += '}';
    WriteFile(QStringLiteral("hoch.rtf"), tall);
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Cancel();
    TextDocumentWindow& document = Document();
    document.LoadDocument(FilePath(QStringLiteral("hoch.rtf")));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_EQ(document.DocumentPath, QString::fromUtf16(kNoDocumentName));
    EXPECT_EQ(document.Caption(), QStringLiteral("Untitled"));

    Trigger(document, "Speichern1");
    EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
    EXPECT_EQ(ReadFile(QStringLiteral("hoch.rtf")), tall);
}

// A file larger than the editor opens, a folder and a pipe are refused at
// once with the error, and, as for a file too tall, Save then asks for a
// name rather than write the empty text over them.
TEST_F(TextEditorFiles, FilesTheEditorCannotOpenAreRefusedAtOnce) {
    {
        QFile big(FilePath(QStringLiteral("gross.txt")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxTextFileBytes + 1));
    }
    ASSERT_TRUE(QDir(FilePath(QString())).mkdir(QStringLiteral("ordner.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(FilePath(QStringLiteral("rohr.txt"))).constData(), 0600), 0);
    for (const char* name : {"gross.txt", "ordner.txt", "rohr.txt"}) {
        SCOPED_TRACE(name);
        const QString path = FilePath(QString::fromLatin1(name));
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Cancel();
        TextDocumentWindow& document = Document();
        document.LoadDocument(path);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_TRUE(boxes.Shown()[0].Text.startsWith("cannot open \"" + path + "\": "));
        EXPECT_EQ(document.DocumentPath, QString::fromUtf16(kNoDocumentName));
        EXPECT_EQ(document.Caption(), QStringLiteral("Untitled"));
        Trigger(document, "Speichern1");
        EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
    }
    EXPECT_EQ(QFileInfo(FilePath(QStringLiteral("gross.txt"))).size(), kMaxTextFileBytes + 1);
    EXPECT_TRUE(QFileInfo(FilePath(QStringLiteral("ordner.txt"))).isDir());
}

struct CloseCase {
    const char* Name;
    int Answer;
    bool Closed;
    bool Saved;
};

// The close question of a changed document with a file: Yes saves and closes,
// No closes without saving, Cancel keeps the window.
TEST_F(TextEditorFiles, ClosingAChangedDocumentAsksWhetherToSave) {
    const CloseCase cases[] = {
        {"yes", mrYes, true, true},
        {"no", mrNo, true, false},
        {"cancel", mrCancel, false, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile(QStringLiteral("a.txt"), "old");
        if (DocumentCount() == 0) Trigger(*gTextEditorWindow, "Neu1");
        Settle();
        TextDocumentWindow& document = Document();
        document.LoadDocument(FilePath(QStringLiteral("a.txt")));
        Type(document, QStringLiteral("new "));
        MessageBoxScript boxes;
        boxes.Answer(c.Answer);
        Trigger(document, "Schliessen1");
        Settle();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Save changes to ") + FilePath(QStringLiteral("a.txt")) + u'?');
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Confirmation);
        EXPECT_EQ(DocumentCount(), c.Closed ? 0u : 1u);
        EXPECT_EQ(ReadFile(QStringLiteral("a.txt")).startsWith("{\\rtf1"), c.Saved);
    }
}

TEST_F(TextEditorFiles, UnchangedDocumentClosesWithoutAsking) {
    Trigger(Document(), "Schliessen1");
    Settle();
    EXPECT_EQ(DocumentCount(), 0u);
}

}  // namespace
}  // namespace kv::test
