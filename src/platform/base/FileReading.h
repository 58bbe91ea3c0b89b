// The one way the programs open files for reading. Only a regular file is
// read: a folder, a pipe or a device is refused before it is read, so that a
// pipe nobody writes to cannot hold the program, and no reader takes more
// than its limit, so that a huge file cannot fill the memory or take minutes.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/base/Error.h"

namespace kv {

// A read that failed: the file and the reason, in words ("This is not a
// plain file", "Permission denied", ...); its message names both.
class ReadError : public InOutError {
public:
    ReadError(const QString& what, QString path, QString reason);
    const QString& Path() const noexcept { return path_; }
    const QString& Reason() const noexcept { return reason_; }

private:
    QString path_;
    QString reason_;
};

// The reason given for a path that names a folder, a pipe, a device or
// anything else but a plain file: such a file is refused before it is opened.
inline constexpr char kNotPlainFileReason[] = "This is not a plain file";

// The most bytes a reader takes of a file when it names no limit of its
// own: far more than any file the programs write (a formula store of 500
// formulas of the longest kind is 16 MiB), far less than the memory of a
// school computer.
inline constexpr qint64 kDefaultMaxReadBytes = 32LL * 1024 * 1024;

// The bytes of a regular file. Throws ReadError (an InOutError) when the
// path names no regular file, the file cannot be opened or read, or it holds
// more than maxBytes bytes.
QByteArray ReadFileBytes(const QString& path, qint64 maxBytes = kDefaultMaxReadBytes);

// The first lines of a text file, decoded and split as ReadTextLines does.
struct TextFileStart {
    QStringList Lines;   // at most the lines asked for
    bool More = false;   // the file holds further lines, which were not read
    qint64 FileBytes = 0;  // the size of the whole file when it was opened
};

// Reads at most maxLines lines of a regular file (all of them when maxLines
// is negative), stopping there, so that only what a window can hold is
// read. Throws InOutError as ReadFileBytes does, also when the lines taken
// hold more than maxBytes bytes.
TextFileStart ReadFirstTextLines(const QString& path, qsizetype maxLines, qint64 maxBytes = kDefaultMaxReadBytes);

}  // namespace kv
