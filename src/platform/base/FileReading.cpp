#include "platform/base/FileReading.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Error.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

QString ErrnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

[[noreturn]] void Refuse(const QString& what, const QString& path, const QString& reason) {
    throw ReadError(what, path, reason);
}

// A file opened for reading, closed when it goes.
class ReadHandle {
public:
    // A path that names anything but a regular file is refused before it
    // is opened: opening a pipe would make its writer, if one waits, go on,
    // and opening a device may start it. The file is then opened without
    // waiting, so that a pipe put in its place meanwhile cannot block, and
    // checked again before anything is read from it.
    explicit ReadHandle(const QString& path) : path_(path) {
        const QByteArray name = QFile::encodeName(path);
        const QString opening = QStringLiteral("cannot open");
        struct stat st {};
        if (::stat(name.constData(), &st) != 0) Refuse(opening, path, ErrnoText(errno));
        if (!S_ISREG(st.st_mode)) Refuse(opening, path, QString::fromLatin1(kNotPlainFileReason));
        do {
            fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) Refuse(opening, path, ErrnoText(errno));
        if (::fstat(fd_, &st) != 0) {
            const int code = errno;
            Close();
            Refuse(opening, path, ErrnoText(code));
        }
        if (!S_ISREG(st.st_mode)) {
            Close();
            Refuse(opening, path, QString::fromLatin1(kNotPlainFileReason));
        }
        size_ = st.st_size;
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    }
    ~ReadHandle() { Close(); }
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;

    qint64 Size() const { return size_; }

    // Appends up to count bytes to bytes; the number read, 0 at the end.
    qint64 ReadMore(QByteArray& bytes, qint64 count) {
        const qsizetype before = bytes.size();
        bytes.resize(before + count);
        ssize_t got = 0;
        do {
            got = ::read(fd_, bytes.data() + before, static_cast<std::size_t>(count));
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            const int code = errno;
            bytes.resize(before);
            Refuse(QStringLiteral("cannot read"), path_, ErrnoText(code));
        }
        bytes.resize(before + got);
        return got;
    }

    [[noreturn]] void TooLarge() const {
        Refuse(QStringLiteral("cannot read"), path_, QStringLiteral("the file is too large"));
    }

private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    QString path_;
    int fd_ = -1;
    qint64 size_ = 0;
};

}  // namespace

ReadError::ReadError(const QString& what, QString path, QString reason)
    : InOutError(what + QStringLiteral(" \"") + path + QStringLiteral("\": ") + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

QByteArray ReadFileBytes(const QString& path, qint64 maxBytes) {
    ReadHandle file(path);
    if (file.Size() > maxBytes) file.TooLarge();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(file.Size()) + 1);
    // The file may grow while it is read: reading stops one byte past the limit.
    while (file.ReadMore(bytes, std::min(kChunkBytes, maxBytes + 1 - bytes.size())) > 0) {
        if (bytes.size() > maxBytes) file.TooLarge();
    }
    return bytes;
}

TextFileStart ReadFirstTextLines(const QString& path, qsizetype maxLines, qint64 maxBytes) {
    TextFileStart start;
    if (maxLines < 0) {
        const QByteArray bytes = ReadFileBytes(path, maxBytes);
        start.FileBytes = bytes.size();
        start.Lines = SplitTextLines(DecodeText(bytes));
        return start;
    }
    ReadHandle file(path);
    start.FileBytes = file.Size();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min(file.Size(), maxBytes) + 1));
    qsizetype lineEnds = 0;
    qsizetype scanned = 0;
    qsizetype kept = -1;   // the bytes of the lines taken, once maxLines of them are found
    if (maxLines == 0) kept = 0;
    while (kept < 0) {
        if (file.ReadMore(bytes, kChunkBytes) == 0) break;
        const char* data = bytes.constData();
        while (scanned < bytes.size()) {
            const void* end = std::memchr(data + scanned, '\n', static_cast<std::size_t>(bytes.size() - scanned));
            if (!end) {
                scanned = bytes.size();
                break;
            }
            scanned = static_cast<const char*>(end) - data + 1;
            if (++lineEnds == maxLines) {
                kept = scanned;
                break;
            }
        }
        if (kept < 0 && bytes.size() > maxBytes) file.TooLarge();
    }
    if (kept < 0) {
        kept = bytes.size();
    } else {
        start.More = bytes.size() > kept || file.ReadMore(bytes, 1) > 0;
    }
    if (kept > maxBytes) file.TooLarge();
    bytes.truncate(kept);
    start.Lines = SplitTextLines(DecodeText(bytes));
    return start;
}

}  // namespace kv
