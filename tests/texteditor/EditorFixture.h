// Starts the text editor's frame for a test (it opens its first document)
// and frees it with every document at the end.
#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "texteditor/TextEditorWindow.h"
#include "texteditor/TextDocumentWindow.h"

namespace kv::test {

using namespace kv::texteditor;

class TextEditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The n-th document window, oldest first.
    TextDocumentWindow& Document(std::size_t n = 0);
    std::size_t DocumentCount() const;
    // Types text at the caret of a document, as the user does ("\n" as Return).
    void Type(TextDocumentWindow& document, const QString& text);
    // Selects characters [start, end) of a document.
    void Select(TextDocumentWindow& document, int start, int end);
    // Lets deferred deletes and queued menu changes run.
    void Settle();
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes);
    QByteArray ReadFile(const QString& name) const;

private:
    QTemporaryDir folder_;
};

}  // namespace kv::test
