// The one routine through which the programs save a file, whatever it holds
// (text, records, settings, pictures): the bytes go to a new file beside the
// target, are written, flushed to the disk and checked, and only then take the
// old file's place. Any failure on the way leaves the old file as it was.
#pragma once
#include <QByteArray>
#include <QString>

#include "platform/base/Error.h"

namespace kv {

// A save that failed: the file it was meant for and the reason, in words; its
// message is the text for the user (SaveFailureText).
class SaveError : public InOutError {
public:
    SaveError(QString path, QString reason);
    const QString& Path() const noexcept { return path_; }
    const QString& Reason() const noexcept { return reason_; }

private:
    QString path_;
    QString reason_;
};

// Creates or replaces the file with the bytes. Throws SaveError when the file
// cannot be created, a write or the flush to the disk fails, or the new file
// cannot take the old one's place; the old file is then unchanged and no
// temporary file is left. A path that names a folder or anything but a plain
// file is refused before anything is written.
void SaveFileBytes(const QString& path, const QByteArray& bytes);

// The same without the error: true when the file was saved; reason (when
// given) receives the reason of a failure.
bool TrySaveFileBytes(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// What a failed save tells the user: the file and the reason.
QString SaveFailureText(const QString& path, const QString& reason);
// Shows that text in an error box.
void ShowSaveFailure(const SaveError& error);

// A folder that the program could not make, with the reason in words (the
// program start notes the folders of the program folder it could not make).
// While the folder stays missing, a save into it fails with the reason
// "Its folder could not be made (<reason>)" instead of the system's "No such
// file or directory", which would leave the user to guess why.
void NoteFolderNotMade(const QString& folder, const QString& reason);
// That reason for a file in a noted folder, or below it, while the folder is
// missing; the empty text for any other file.
QString FolderNotMadeReason(const QString& path);

}  // namespace kv
