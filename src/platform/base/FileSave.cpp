#include "platform/base/FileSave.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

#include "platform/base/MessageBox.h"

namespace kv {

namespace {

QString ReasonOf(const QFileDevice& file) {
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

// The noted folders, by their absolute clean path, with the reason.
QHash<QString, QString>& FoldersNotMade() {
    static QHash<QString, QString> folders;
    return folders;
}

QString AbsoluteClean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

SaveError::SaveError(QString path, QString reason)
    : InOutError(SaveFailureText(path, reason)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

void SaveFileBytes(const QString& path, const QByteArray& bytes) {
    // The new file takes the old one's place by a rename, which would turn a
    // device or pipe into a plain file and fails late for a folder: such a
    // target is refused before anything is written.
    const QFileInfo target(path);
    if (target.isDir()) throw SaveError(path, QStringLiteral("This name belongs to a folder"));
    if (target.exists() && !target.isFile()) throw SaveError(path, QStringLiteral("This is not a plain file"));

    // Unbuffered: each write reaches the system at once, so a disk that is
    // full shows in the count write returns. A buffered file would meet the
    // full disk only in the flush inside commit, which commit does not
    // report, and the old file would be replaced by a short one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString notMade = FolderNotMadeReason(path);
        throw SaveError(path, notMade.isEmpty() ? ReasonOf(file) : notMade);
    }
    // A write may take only part of the bytes; the rest is written again, so
    // that a refusal (disk full, file too large) comes with its reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0 || file.error() != QFileDevice::NoError) {
            const QString reason = ReasonOf(file);
            file.cancelWriting();
            throw SaveError(path, reason);
        }
        written += n;
    }
    // Some file systems take the space only when the data go to the disk;
    // their refusal shows here, while the old file is still in place.
    QString flushFailure;
    if (!file.flush()) {
        flushFailure = ReasonOf(file);
    } else if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        flushFailure = qt_error_string(errno);   // a file system without syncing is no failure
    }
    if (!flushFailure.isEmpty()) {
        file.cancelWriting();
        throw SaveError(path, flushFailure);
    }
    if (!file.commit()) throw SaveError(path, ReasonOf(file));
}

bool TrySaveFileBytes(const QString& path, const QByteArray& bytes, QString* reason) {
    try {
        SaveFileBytes(path, bytes);
        return true;
    } catch (const SaveError& error) {
        if (reason) *reason = error.Reason();
        return false;
    }
}

QString SaveFailureText(const QString& path, const QString& reason) {
    return QStringLiteral("The file\r\n") + path + QStringLiteral("\r\ncould not be saved: ") + reason +
           QStringLiteral(".");
}

void ShowSaveFailure(const SaveError& error) { ShowErrorMessage(error.Message()); }

void NoteFolderNotMade(const QString& folder, const QString& reason) {
    FoldersNotMade().insert(AbsoluteClean(folder), reason);
}

QString FolderNotMadeReason(const QString& path) {
    const QHash<QString, QString>& folders = FoldersNotMade();
    if (folders.isEmpty()) return QString();
    QString folder = AbsoluteClean(path);
    for (;;) {
        const qsizetype cut = folder.lastIndexOf(u'/');
        if (cut < 0) return QString();
        folder = cut == 0 ? QStringLiteral("/") : folder.left(cut);
        const auto noted = folders.constFind(folder);
        if (noted != folders.constEnd()) {
            if (QFileInfo(folder).isDir()) return QString();
            return QStringLiteral("Its folder could not be made (") + noted.value() + u')';
        }
        if (folder == QStringLiteral("/")) return QString();
    }
}

}  // namespace kv
