/*
 * Answers the questions of a folder browser from the file system, anew on each call and with no
 * state kept between calls. DriveOfFolder is the exception: it compares texts only, against the
 * roots its caller passes in.
 */
#include "paint/FolderLists.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace kv::paint {

QStringList DriveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = volume.rootPath();
        if (!roots.contains(root)) roots.append(root);
    }
    // Taking "/" out and putting it back in front keeps it first and listed once, even if no
    // volume reported it.
    roots.sort();
    roots.removeAll(QStringLiteral("/"));
    roots.prepend(QStringLiteral("/"));
    return roots;
}

QString DriveOfFolder(const QString& folder, const QStringList& roots) {
    QString best = QStringLiteral("/");
    for (const QString& root : roots) {
        // The added slash stops "/mnt/data2" from counting as inside "/mnt/data".
        const bool inside = folder == root || folder.startsWith(root.endsWith(u'/') ? root : root + u'/');
        if (inside && root.size() > best.size()) best = root;
    }
    return best;
}

std::vector<FolderRow> FolderRows(const QString& folder) {
    std::vector<FolderRow> rows;
    // The path is cleaned so that the one rebuilt from its parts below can equal it and mark the
    // current row.
    const QString current = QDir::cleanPath(QDir(folder).absolutePath());
    rows.push_back({QStringLiteral("/"), QStringLiteral("/"), 0, true, current == QStringLiteral("/")});
    QString path;
    const QStringList parts = current.split(u'/', Qt::SkipEmptyParts);
    // "/srv/pics" gives "/" at indent 0, "srv" at 1 and "pics" at 2; its subfolders then get 3.
    for (const QString& part : parts) {
        path += u'/' + part;
        rows.push_back({path, part, static_cast<int>(rows.size()), true, path == current});
    }
    const int childIndent = static_cast<int>(rows.size());
    const QFileInfoList children =
        QDir(current).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& child : children)
        rows.push_back({child.absoluteFilePath(), child.fileName(), childIndent, false, false});
    return rows;
}

QStringList BitmapFilesIn(const QString& folder) {
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.bmp")});
    return dir.entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

}  // namespace kv::paint
