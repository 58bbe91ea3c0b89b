// Windows code pages of Rich Text documents: the byte text of a document is
// in its code page (Windows-1252 unless the header or a font says otherwise).
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <memory>
#include <unordered_map>

namespace kv {

inline constexpr int kDefaultCodePage = 1252;

// The code page that a font's character set number stands for; 0 when the
// character set says nothing beyond the document's own code page.
int CodePageOfCharset(int charset);

// Turns byte runs of any code page into text. Windows-1252 uses our own table;
// other code pages (single- and double-byte) go through the system converters,
// and a code page they do not know is read as Windows-1252.
class CodePageDecoder {
public:
    CodePageDecoder();
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    QString Decode(const QByteArray& bytes, int codePage);
    // The same, appended to text. Returns true when the text added may hold
    // control characters other than tab: always for another code page, for
    // Windows-1252 exactly when a byte below 0x20 other than tab came in.
    bool AppendDecoded(QString& text, const QByteArray& bytes, int codePage);

private:
    QStringDecoder* DecoderFor(int codePage);
    std::unordered_map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

}  // namespace kv
