/*
 * Drives the global frame window for each test: SetUp creates and shows it, the helpers act on the
 * document windows it lists, and TearDown deletes it. Deleting does not reset the pointer by
 * itself, so TearDown also expects it to be null again before the next SetUp.
 */
#include "texteditor/EditorFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "platform/richtext/RichEdit.h"
#include "support/FormDriver.h"

namespace kv::test {

using namespace kv::texteditor;

void TextEditorTest::SetUp() {
    CreateFormIfNeeded(gTextEditorWindow);
    gTextEditorWindow->Show();
    Settle();
}

void TextEditorTest::TearDown() {
    delete gTextEditorWindow;
    Settle();
    EXPECT_EQ(gTextEditorWindow, nullptr);
}

TextDocumentWindow& TextEditorTest::Document(std::size_t n) { return *gTextEditorWindow->Documents().at(n); }

std::size_t TextEditorTest::DocumentCount() const { return gTextEditorWindow->Documents().size(); }

void TextEditorTest::Type(TextDocumentWindow& document, const QString& text) {
    document.RichEdit1->setFocus();
    // A text with n line breaks splits into n + 1 parts, so a Return goes between two parts and
    // none follows the last.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(document.RichEdit1, Qt::Key_Return);
        QTest::keyClicks(document.RichEdit1, lines[i]);
    }
}

void TextEditorTest::Select(TextDocumentWindow& document, int start, int end) {
    QTextCursor cursor(document.RichEdit1->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    document.RichEdit1->setTextCursor(cursor);
}

void TextEditorTest::Settle() {
    QCoreApplication::processEvents();
    // The first pass may queue deletes, and the deletes may queue events of their own, hence a
    // pass on either side.
    ProcessDeferredDeletes();
    QCoreApplication::processEvents();
}

void TextEditorTest::WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray TextEditorTest::ReadFile(const QString& name) const {
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace kv::test
