#include "platform/base/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/FileSave.h"

namespace kv {

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of Windows-1252 is Latin-1.
// The five unused bytes map to the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only a regular file, and no more of it than any reader takes.
QByteArray ReadAllBytes(const QString& path) { return ReadFileBytes(path); }

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace

QChar Windows1252ToChar(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0) return QChar(kHighControls[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

// Through a pointer: a writer asks for each character past Latin-1, and
// the table's own index operator is a call in unoptimised builds.
std::uint8_t CharToWindows1252(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<std::uint8_t>(code);
    const char16_t* const high = kHighControls.data();
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (high[i] == code) return static_cast<std::uint8_t>(0x80 + i);
    }
    return 0x3F;
}

QString DecodeText(const QByteArray& bytes) {
    if (IsValidUtf8(bytes)) {
        QByteArrayView view(bytes);
        if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
        return QString::fromUtf8(view);
    }
    // Written in place: appending character by character checks the
    // string's room for each.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) *out++ = Windows1252ToChar(static_cast<std::uint8_t>(b));
    return text;
}

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != u'\n') continue;
        qsizetype end = i;
        if (end > start && text.at(end - 1) == u'\r') --end;
        lines.append(text.mid(start, end - start));
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QByteArray EncodeTextLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

QStringList ReadTextLines(const QString& path) { return SplitTextLines(DecodeText(ReadAllBytes(path))); }

bool TryReadTextLines(const QString& path, QStringList& lines) {
    try {
        lines = ReadTextLines(path);
        return true;
    } catch (const InOutError&) {
        lines.clear();
        return false;
    }
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) { SaveFileBytes(path, bytes); }

void WriteTextLines(const QString& path, const QStringList& lines) { WriteFileBytes(path, EncodeTextLines(lines)); }

void AppendTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes = ReadAllBytes(path);
    if (!IsValidUtf8(bytes)) bytes = DecodeText(bytes).toUtf8();
    WriteFileBytes(path, bytes + EncodeTextLines(lines));
}

}  // namespace kv
