// Fuzz target of the Rich Text reader: any bytes load without a crash or a
// hang, and what the writer makes of the result reads back to the same text
// and alignment. Everything happens in memory.
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    kv::LoadDocumentBytes(bytes, document);
    if (size > kLargestRoundTrip) return 0;
    QTextDocument again;
    kv::ReadRichText(kv::WriteRichText(document), again);
    if (!SameParagraphs(again, document)) std::abort();
    return 0;
}
