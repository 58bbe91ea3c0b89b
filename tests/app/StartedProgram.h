// A built program run as a user runs it: a process of its own, started by its
// path from a folder the test chooses, on a screen of its own (Qt's VNC
// screen) that takes the keys the test types; and a watch on a folder that
// tells which of its files were opened, by any process.
#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QProcess;

namespace kv::test {

// X key symbols, as the screen takes them.
inline constexpr std::uint32_t kKeyF1 = 0xFFBE;
inline constexpr std::uint32_t kKeyAlt = 0xFFE9;

class StartedProgram {
public:
    // Starts the executable (an absolute path) in the working folder, with
    // its output going to outputFile. The environment is the test's, with
    // the VNC screen in place of the offscreen one.
    StartedProgram(const QString& executable, const QString& workingFolder, const QString& outputFile,
                   QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~StartedProgram();   // ends the program if it still runs
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Waits until the program's screen answers, at most timeoutMs; false
    // when the program ended or its screen never answered.
    bool ConnectScreen(int timeoutMs);
    // Presses the keys in order and lets them go in reverse order (a
    // modifier first, then the key it modifies).
    void Type(const std::vector<std::uint32_t>& keys);
    bool Running() const;
    // Ends the program and waits until it is gone.
    void End();
    // What the program wrote on its standard output and error so far.
    QString Output() const;

private:
    bool Handshake();
    bool Send(const QByteArray& bytes);
    void CloseScreen();

    std::unique_ptr<QProcess> process_;
    int screen_ = -1;   // the socket of the remote screen
    QString outputFile_;
    std::uint16_t port_ = 0;
};

// The names of the files in a folder that are opened while the watch lasts,
// in the order of their opening.
class FileOpenings {
public:
    explicit FileOpenings(const QString& folder);
    ~FileOpenings();
    FileOpenings(const FileOpenings&) = delete;
    FileOpenings& operator=(const FileOpenings&) = delete;

    bool Watching() const { return watch_ >= 0; }
    // The openings reported since the last call, waiting at most timeoutMs
    // for the first one.
    QStringList Take(int timeoutMs);

private:
    int fd_ = -1;
    int watch_ = -1;
};

}  // namespace kv::test
