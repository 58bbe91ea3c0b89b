// File systems that refuse writes, for the tests of failed saves: a small
// file system of its own that a test can fill up, and file checks made as an
// ordinary user (root may write into any folder).
#pragma once
#include <QString>
#include <QTemporaryDir>

namespace kv::test {

// A memory file system of a few kilobytes mounted over a temporary folder
// while the object lives. The mount is made in a mount namespace of this
// process (a user namespace too when the test does not run as root), so
// nothing outside the test sees it. Where the machine allows neither,
// Available() is false and Reason() says why; tests then skip with it:
//     SmallFileSystem disk;
//     if (!disk.Available()) GTEST_SKIP() << disk.Reason();
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kilobytes = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Available() const { return mounted_; }
    const QString& Reason() const { return reason_; }
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    // Takes all the space that is left with a file of its own, so that no
    // further byte can be written; false when it could not be filled.
    bool Fill();

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString reason_;
};

// While the object lives, the permissions of files and folders hold for this
// process even when it runs as root (root passes them by its privileges,
// which are set aside for the time).
class ScopedPermissionChecks {
public:
    ScopedPermissionChecks();
    ~ScopedPermissionChecks();
    ScopedPermissionChecks(const ScopedPermissionChecks&) = delete;
    ScopedPermissionChecks& operator=(const ScopedPermissionChecks&) = delete;

private:
    bool dropped_ = false;
    unsigned oldEffective_[2] = {0, 0};
};

// Makes a folder read-only while the object lives, with the permission
// checks above, and writable again at the end.
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(QString path);
    ~ScopedReadOnlyFolder();
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

private:
    QString path_;
    ScopedPermissionChecks checks_;
};

// Makes a file unreadable (no permissions at all) while the object lives,
// with the permission checks above, and readable again at the end.
class ScopedUnreadableFile {
public:
    explicit ScopedUnreadableFile(QString path);
    ~ScopedUnreadableFile();
    ScopedUnreadableFile(const ScopedUnreadableFile&) = delete;
    ScopedUnreadableFile& operator=(const ScopedUnreadableFile&) = delete;

private:
    QString path_;
    ScopedPermissionChecks checks_;
};

}  // namespace kv::test
