// Fuzz target of the Rich Text reader: any bytes load without a crash or a
// hang, and what the writer makes of the result reads back to the same text
// and alignment. Everything happens in memory.
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace {

// Text and alignment of each paragraph; characters the writer leaves out
// (control characters other than tab, embedded objects) do not count.
std::vector<std::pair<int, QString>> Paragraphs(const QTextDocument& document) {
    std::vector<std::pair<int, QString>> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text;
        for (const QChar c : block.text()) {
            if ((c.unicode() >= 0x20 || c == u'\t') && c != QChar::ObjectReplacementCharacter) text += c;
        }
        const int align = static_cast<int>(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        paragraphs.emplace_back(align, text);
    }
    return paragraphs;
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
    if (Paragraphs(again) != Paragraphs(document)) std::abort();
    return 0;
}
