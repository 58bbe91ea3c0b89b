// The one way the programs read and write text files: UTF-8 with CRLF line
// ends, written whole through a temporary file so that a failed save keeps the
// previous file; read with CRLF or LF line ends, as Windows-1252 when the
// bytes are not valid UTF-8.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

// Text of bytes: UTF-8 (a leading byte order mark dropped) when valid,
// otherwise Windows-1252.
QString DecodeText(const QByteArray& bytes);
// The Windows-1252 character of a byte, and the byte of a character (0x3F "?"
// for a character the code page lacks).
QChar Windows1252ToChar(std::uint8_t byte);
std::uint8_t CharToWindows1252(QChar c);

// Lines of a text: a line ends at CRLF or LF; a final line end adds no empty
// line, a text without a final line end still gives its last line.
QStringList SplitTextLines(const QString& text);
// Each line followed by CRLF, encoded as UTF-8.
QByteArray EncodeTextLines(const QStringList& lines);

// Reads the lines of a file; throws InOutError when it is no regular file,
// cannot be opened or read, or is larger than kDefaultMaxReadBytes
// (platform/base/FileReading.h, which also reads the first lines only).
QStringList ReadTextLines(const QString& path);
// Reads the lines of a file into lines; false when it cannot be opened or read.
bool TryReadTextLines(const QString& path, QStringList& lines);
// Creates or replaces the file with the lines through SaveFileBytes; throws
// SaveError (an InOutError) on failure, leaving an existing file as it was.
void WriteTextLines(const QString& path, const QStringList& lines);
// Replaces the file with the bytes, as WriteTextLines does.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// Appends the lines at the end of an existing file (a file in Windows-1252 is
// turned into UTF-8 first); throws InOutError when the file does not exist or
// cannot be written.
void AppendTextLines(const QString& path, const QStringList& lines);

}  // namespace kv
