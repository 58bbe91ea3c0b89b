#include "support/WatchedPipe.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv::test {

WatchedPipe::WatchedPipe(QString path) : path_(std::move(path)) {
    made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
    if (made_) watcher_ = std::thread([this] { Watch(); });
}

WatchedPipe::~WatchedPipe() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
    if (made_) ::unlink(QFile::encodeName(path_).constData());
}

void WatchedPipe::Watch() {
    const QByteArray name = QFile::encodeName(path_);
    while (!stop_) {
        // Opening the writing end without waiting succeeds only while a
        // reader has the pipe open (or waits in its open): closing it again
        // gives that reader the end of the pipe.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            opened_ = true;
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace kv::test
