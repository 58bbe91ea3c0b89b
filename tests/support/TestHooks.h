// Test doubles for the program's hooks: message boxes answered from a script,
// a temporary program folder, a fixed decimal separator, screenshots.
#pragma once
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/MessageBox.h"

class QImage;
class QWidget;

namespace kv::test {

// Installs the handlers that fail the running test on any box or modal window
// no script expects.
void InstallFailingHooks();

// Records every message box shown while it lives and answers questions from a
// queue. An information or error box (OK only) needs no answer; a question
// without a queued answer fails the test and returns mrCancel.
class MessageBoxScript {
public:
    MessageBoxScript();
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    MessageBoxScript& Answer(int modalResult);
    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    // The catalogue numbers of the boxes shown, in order.
    std::vector<int> Numbers() const;
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }

private:
    int Handle(const MessageBoxRequest& request);
    std::vector<MessageBoxRequest> shown_;
    std::deque<int> answers_;
    MessageBoxHandler previous_;
};

// The catalogue numbers of the boxes a command shows (information and error
// boxes; a question fails the test).
std::vector<int> MessagesOf(const std::function<void()>& command);

// Sets the decimal separator of the number texts and the DecimalComma flag
// together, and restores both.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(QChar separator);
    ~ScopedDecimalSeparator();

private:
    QChar oldSeparator_;
    std::uint8_t oldComma_;
};

// A temporary folder made current and used as the program folder, with a
// registry file of its own (kept outside the folder, so that the folder holds
// only what the program creates).
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;
    QString Path() const;
    QString RegistryPath() const;
    // Copies a file of the shipped data folder (relative path) into the folder.
    bool CopyData(const QString& relativePath);
    // Writes bytes to a file below the folder, creating folders as needed.
    void WriteFile(const QString& relativePath, const QByteArray& bytes);
    QByteArray ReadFile(const QString& relativePath) const;

private:
    // The two temporary folders; kept out of this header, which almost every
    // test includes.
    struct Folders;
    std::unique_ptr<Folders> folders_;
    QString oldCurrent_;
    QString oldProgramFolder_;
    QString oldRegistryFile_;
};

// Limits the size of the files this process writes (also for root), so that
// a test can make a save fail; restores the limit at the end.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(long long bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    unsigned long long oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

// The shipped data folder of the source tree.
QString DataDir();

// Writes a PNG of the widget under $KV_SHOTS/<test name>/<name>.png when
// KV_SHOTS is set; does nothing otherwise. For people to look at.
void Snapshot(QWidget& widget, const QString& name);
// The same for a picture made by the test (a rendered page, say).
void Snapshot(const QImage& image, const QString& name);

}  // namespace kv::test
