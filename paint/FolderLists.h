// What the open dialog's drive, folder and file lists show, read from the
// file system at once (no background loading, so the lists are complete as
// soon as a folder is chosen).
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kv::paint {

// The mounted volumes, by their root path, "/" first.
QStringList DriveRoots();
// The volume root that holds a folder (the longest root that is a prefix).
QString DriveOfFolder(const QString& folder, const QStringList& roots);

// One line of the folder list: the folders from the root down to the current
// one (open), then the current one's subfolders (closed), each indented by
// its depth below the root.
struct FolderRow {
    QString Path;
    QString Label;
    int Indent = 0;
    bool Open = false;
    bool Current = false;
};
std::vector<FolderRow> FolderRows(const QString& folder);

// The bitmap files ("*.bmp", any case) of a folder, by name.
QStringList BitmapFilesIn(const QString& folder);

}  // namespace kv::paint
