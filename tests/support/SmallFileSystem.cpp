/*
 * Sets up conditions under which file access fails, and undoes them in destructors.
 * SmallFileSystem mounts a tmpfs of limited size inside a mount namespace that the process enters
 * once and then stays in. The permission classes set aside the capabilities that let root ignore
 * file modes, then change the mode of a folder or file. These effects belong to the process or
 * thread and not to the object alone, so the objects should be destroyed in reverse order of
 * creation, on the thread that made them.
 */
#include "support/SmallFileSystem.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kv::test {

namespace {

QString SystemError(const char* what) {
    // Reads errno, so it belongs directly after the call that failed.
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

bool WriteProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    // The text goes out in a single write, as the kernel accepts a uid_map or gid_map only once
    // and as a whole.
    const bool ok = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Enters a mount namespace of this process, once; mounts made there stay
// unseen outside. As root the mount namespace alone will do; otherwise a user
// namespace gives the right to mount in it.
bool EnterOwnMountNamespace(QString& reason) {
    // Success and failure are both kept for the life of the process: later objects reuse the
    // namespace or get the same reason.
    static int state = 0;   // 0 not tried, 1 entered, -1 failed
    static QString failure;
    if (state == 0) {
        if (::unshare(CLONE_NEWNS) == 0) {
            state = 1;
        } else {
            // Read before unshare, because inside a new user namespace the ids appear as the
            // overflow id until they are mapped.
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                failure = SystemError("no mount namespace of its own can be made for the test");
            } else {
                // Without privileges the kernel refuses the gid_map unless setgroups has been
                // denied first.
                WriteProcFile("/proc/self/setgroups", "deny");
                // The fields are the id inside, the id outside and the count: "0 1000 1" makes
                // user 1000 appear as root in the namespace.
                if (!WriteProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
                    !WriteProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")) {
                    failure = SystemError("the user namespace of the test cannot map its user");
                } else {
                    state = 1;
                }
            }
        }
        // Mounts made from now on are kept in this namespace.
        if (state == 1 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            failure = SystemError("the mounts of the test's namespace cannot be made private");
            state = -1;
        }
        // A failed unshare or mapping leaves the state at 0; it becomes -1 so that no later call
        // tries again.
        if (state != 1) state = -1;
    }
    reason = failure;
    return state == 1;
}

// The capabilities by which root passes file permission checks.
constexpr unsigned kPermissionOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

}  // namespace

SmallFileSystem::SmallFileSystem(int kilobytes) {
    if (!dir_.isValid()) {
        reason_ = QStringLiteral("no temporary folder for the small file system");
        return;
    }
    // On failure this fills reason_ and leaves mounted_ false, which also makes Fill refuse and
    // the destructor skip the unmount.
    if (!EnterOwnMountNamespace(reason_)) return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("kvtest", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        reason_ = SystemError("a small memory file system cannot be mounted for the test");
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
    // MNT_DETACH lets the unmount succeed even while a file there is still open. It runs before
    // dir_ is destroyed, so the temporary folder is free to be removed.
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::Fill() {
    if (!mounted_) return false;
    const int fd = ::open(QFile::encodeName(FilePath(QStringLiteral(".filler"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const QByteArray block(512, 'x');
    bool full = false;
    while (!full) {
        const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
        // Running out of space is the one error that counts as full; after any other the result is
        // false.
        if (n < 0) full = errno == ENOSPC;
        if (n <= 0) break;
    }
    // The last bytes a block cannot hold.
    while (!full) {
        const ssize_t n = ::write(fd, "x", 1);
        if (n < 0) full = errno == ENOSPC;
        if (n <= 0) break;
    }
    ::close(fd);
    return full;
}

ScopedPermissionChecks::ScopedPermissionChecks() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    // Saved before the change, for the destructor. The three override capabilities have numbers
    // below 32, so they all lie in the first word.
    oldEffective_[0] = data[0].effective;
    oldEffective_[1] = data[1].effective;
    // An ordinary user has none of these capabilities in effect; dropped_ then stays false and the
    // destructor changes nothing.
    if ((data[0].effective & kPermissionOverrides) == 0) return;
    // Just the effective set is reduced. The permitted set keeps the capabilities, which is what
    // allows the destructor to raise them again.
    data[0].effective &= ~kPermissionOverrides;
    dropped_ = ::syscall(SYS_capset, &header, data) == 0;
}

ScopedPermissionChecks::~ScopedPermissionChecks() {
    if (!dropped_) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    data[0].effective = oldEffective_[0];
    data[1].effective = oldEffective_[1];
    ::syscall(SYS_capset, &header, data);
}

// checks_ is built before this body runs and destroyed after the destructor's body, so both mode
// changes are made without CAP_FOWNER and need a folder that the process's user owns.
ScopedReadOnlyFolder::ScopedReadOnlyFolder(QString path) : path_(std::move(path)) {
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

ScopedReadOnlyFolder::~ScopedReadOnlyFolder() {
    // Sets mode 0755, whatever the folder had before.
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
}

ScopedUnreadableFile::ScopedUnreadableFile(QString path) : path_(std::move(path)) {
    // An empty set is mode 0000, which shuts out the owner too once the override capabilities are
    // gone.
    QFile::setPermissions(path_, QFileDevice::Permissions());
}

ScopedUnreadableFile::~ScopedUnreadableFile() {
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace kv::test
