// The readers of list files take a file name. Their fuzz targets write each
// input to a file in a memory file system (/dev/shm) so that no run waits on
// a disk; elsewhere the usual temporary folder serves.
#pragma once
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace kv::fuzz {

inline QString MemoryFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/kv-fuzz-XXXXXX");
}

}  // namespace kv::fuzz
