// Opens arbitrary bytes as a text file in the text editor, through its
// File > Open command (a new document window loads the file). A text that
// opened is saved with the document's Save as command and that file opened
// again: it must open, and hold the same paragraphs, text and
// alignment, as the first. The documents are closed at the end of the run.
// Only the editor's own handling stands between an error and the program's
// end; the target catches nothing.
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "FuzzWindow.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/Menus.h"
#include "texteditor/TextEditorWindow.h"
#include "texteditor/TextDocumentWindow.h"

namespace {

// The text of a paragraph without the characters the writer leaves out
// (control characters other than tab, embedded objects).
bool Written(QChar c) { return (c.unicode() >= 0x20 || c == u'\t') && c != QChar::ObjectReplacementCharacter; }

// The written characters of a document's text, its paragraphs apart by
// their separators: one string for all paragraphs, not one per paragraph.
QString WrittenText(QString text) {
    text.removeIf([](QChar c) { return !Written(c); });
    return text;
}

int Alignment(const QTextBlock& block) {
    return static_cast<int>(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
}

// Whether both documents hold the same paragraphs: text and alignment. Texts
// that are equal as they stand hold the same written characters; only
// others (a plain text with control characters) are compared character by
// character, which costs a traced comparison for each.
bool SameParagraphs(const QTextDocument& one, const QTextDocument& other) {
    if (one.blockCount() != other.blockCount()) return false;
    for (QTextBlock a = one.begin(), b = other.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
        if (Alignment(a) != Alignment(b)) return false;
    }
    const QString oneText = one.toRawText();
    const QString otherText = other.toRawText();
    return oneText == otherText || WrittenText(oneText) == WrittenText(otherText);
}

// Inputs up to this size also go through the writer and back; larger ones
// (the big seeds) are only read, so that they do not slow every run down.
constexpr std::size_t kLargestRoundTrip = 64 * 1024;

kv::texteditor::TextDocumentWindow* Open(const QString& path) {
    kv::fuzz::ChooseInOpenDialogs(path);
    kv::fuzz::TriggerItem(kv::texteditor::gTextEditorWindow->Oeffnen1);
    kv::texteditor::TextDocumentWindow* document = kv::texteditor::gTextEditorWindow->ActiveDocument();
    if (!document) kv::fuzz::SetupFailed("no document window");
    return document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareProgramFolder();
    if (!kv::texteditor::gTextEditorWindow) {
        kv::CreateFormIfNeeded(kv::texteditor::gTextEditorWindow);
        kv::texteditor::gTextEditorWindow->Show();
        kv::fuzz::ProcessEvents();
    }
    const QString input = kv::fuzz::WriteProgramFile(QStringLiteral("input.txt"), kv::fuzz::InputBytes(data, size));
    kv::texteditor::TextDocumentWindow* first = Open(input);
    if (size <= kLargestRoundTrip && first->DocumentPath == input) {
        const QString saved = kv::fuzz::ProgramPath(QStringLiteral("saved.txt"));
        QFile::remove(saved);
        kv::fuzz::ChooseInSaveDialogs(saved);
        kv::fuzz::TriggerItem(first->Speichernals1);
        kv::fuzz::ChooseInSaveDialogs(QString());
        if (QFile::exists(saved)) {
            // what the editor wrote, it opens again as it was
            kv::texteditor::TextDocumentWindow* second = Open(saved);
            if (second->DocumentPath != saved ||
                !SameParagraphs(*first->RichEdit1->document(), *second->RichEdit1->document()))
                std::abort();
        }
    }
    for (kv::texteditor::TextDocumentWindow* document : kv::texteditor::gTextEditorWindow->Documents())
        kv::fuzz::TriggerItem(document->Schliessen1);
    kv::fuzz::ProcessEvents();
    return 0;
}
