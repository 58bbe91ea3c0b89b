// A pipe (FIFO) in place of a file, for the tests of readers that must never
// open one: a reader that opens a pipe nobody writes to waits for ever. While
// the object lives, a watcher notices every reader that has the pipe open and
// lets it go on (it reads the end of the pipe), so that a faulty reader fails
// its test instead of hanging it.
#pragma once
#include <QString>
#include <atomic>
#include <thread>

namespace kv::test {

class WatchedPipe {
public:
    // Makes the pipe at path (nothing may be there); Made() tells whether it was.
    explicit WatchedPipe(QString path);
    ~WatchedPipe();   // stops watching and removes the pipe
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    bool Made() const { return made_; }
    const QString& Path() const { return path_; }
    // Whether a reader has opened the pipe since it was made.
    bool Opened() const { return opened_.load(); }

private:
    void Watch();

    QString path_;
    bool made_ = false;
    std::atomic<bool> opened_{false};
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

}  // namespace kv::test
