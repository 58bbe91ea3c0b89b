/*
 * Runs a program as a child process on Qt's VNC platform and plays the client's side of the
 * protocol over a loopback socket, so that a test can press keys in it. The constructor picks the
 * port and starts the process; ConnectScreen has to come before Type, which does nothing without a
 * socket. End drops the socket before it stops the process. FileOpenings stands apart and collects
 * file openings through inotify.
 */
#include "app/StartedProgram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kv::test {

namespace {

sockaddr_in LocalAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port no one listens on now, for the program's screen.
std::uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return 0;
    sockaddr_in address = LocalAddress(0);
    socklen_t size = sizeof address;
    std::uint16_t port = 0;
    // Binding to port 0 lets the kernel choose a free port, and getsockname reads back which one.
    // On failure the result stays 0, with which ConnectScreen makes no attempt.
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    return port;
}

// Reads exactly n bytes, or fewer when the deadline passes or the other
// side closes first.
QByteArray ReadExactly(int socket, qsizetype n, const QDeadlineTimer& deadline) {
    QByteArray bytes;
    while (bytes.size() < n && !deadline.hasExpired()) {
        pollfd ready{socket, POLLIN, 0};
        // Waits at least 1 ms, as the time left may have run out since the loop's test. A timeout
        // leads back to that test.
        if (poll(&ready, 1, static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))) <= 0) continue;
        char buffer[256];
        // Never asks for more than is missing, since later bytes belong to the next message: for n
        // = 300, a full first read of 256 leaves 44 to ask for.
        const ssize_t got = read(socket, buffer, static_cast<size_t>(qMin<qsizetype>(n - bytes.size(), sizeof buffer)));
        if (got <= 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

}  // namespace

StartedProgram::StartedProgram(const QString& executable, const QString& workingFolder, const QString& outputFile,
                               QProcessEnvironment environment)
    : process_(std::make_unique<QProcess>()), outputFile_(outputFile), port_(FreePort()) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("vnc:size=1024x768:depth=32:port=%1").arg(port_));
    process_->setProgram(executable);
    process_->setWorkingDirectory(workingFolder);
    process_->setProcessEnvironment(environment);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardOutputFile(outputFile);
    process_->start();
    process_->waitForStarted(30000);
}

StartedProgram::~StartedProgram() { End(); }

bool StartedProgram::Running() const { return process_->state() != QProcess::NotRunning; }

bool StartedProgram::ConnectScreen(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && Running() && port_ != 0) {
        // After a failed connect the socket is not used again; each round makes a new one.
        screen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (screen_ < 0) return false;
        const sockaddr_in address = LocalAddress(port_);
        if (connect(screen_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return Handshake();
        CloseScreen();
        QThread::msleep(100);   // the program has not opened its screen yet
    }
    return false;
}

// The greeting of the remote-screen protocol without a password: the
// server's version taken over, security "none", a shared session, and the
// server's description of its screen.
bool StartedProgram::Handshake() {
    const QDeadlineTimer deadline(20000);
    const QByteArray version = ReadExactly(screen_, 12, deadline);
    if (!version.startsWith("RFB 003.") || !Send(version)) return false;
    // In version 3.3 the server decides and sends one 4-byte number, of which only 1 (none) is
    // accepted. Later versions send a count and that many one-byte types to pick from.
    if (version == "RFB 003.003\n") {
        const QByteArray security = ReadExactly(screen_, 4, deadline);
        if (security.size() != 4 || qFromBigEndian<quint32>(security.constData()) != 1) return false;
    } else {
        const QByteArray count = ReadExactly(screen_, 1, deadline);
        // The cast keeps a count above 127 from turning negative. A count of 0 reads no types, so
        // the search for type 1 fails.
        if (count.isEmpty() || !ReadExactly(screen_, static_cast<quint8>(count[0]), deadline).contains('\x01') ||
            !Send(QByteArray(1, '\x01')))
            return false;
        // Comparing bytes orders the versions correctly because their digits have a fixed width.
        if (version >= "RFB 003.008\n") {
            const QByteArray result = ReadExactly(screen_, 4, deadline);
            if (result.size() != 4 || qFromBigEndian<quint32>(result.constData()) != 0) return false;
        }
    }
    if (!Send(QByteArray(1, '\x01'))) return false;
    const QByteArray init = ReadExactly(screen_, 24, deadline);
    if (init.size() != 24) return false;
    // The last 4 of the 24 bytes hold the length of the name that follows.
    const quint32 nameLength = qFromBigEndian<quint32>(init.constData() + 20);
    return ReadExactly(screen_, nameLength, deadline).size() == static_cast<qsizetype>(nameLength);
}

bool StartedProgram::Send(const QByteArray& bytes) {
    for (qsizetype sent = 0; sent < bytes.size();) {
        // send may take only a part, so the loop goes on from there. MSG_NOSIGNAL makes a closed
        // connection an error return instead of a signal that would end the test process.
        const ssize_t n = send(screen_, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

void StartedProgram::Type(const std::vector<std::uint32_t>& keys) {
    if (screen_ < 0) return;
    // A key event: message 4, pressed or let go, two bytes of padding, the key.
    const auto key = [](std::uint32_t symbol, bool down) {
        // kKeyF1 pressed becomes the bytes 04 01 00 00 00 00 FF BE.
        char message[8] = {4, static_cast<char>(down ? 1 : 0), 0, 0};
        qToBigEndian<quint32>(symbol, message + 4);
        return QByteArray(message, sizeof message);
    };
    // {kKeyAlt, kKeyF1} gives Alt down, F1 down, F1 up, Alt up: 32 bytes in one Send.
    QByteArray events;
    for (std::uint32_t symbol : keys) events += key(symbol, true);
    for (auto symbol = keys.rbegin(); symbol != keys.rend(); ++symbol) events += key(*symbol, false);
    Send(events);
}

void StartedProgram::CloseScreen() {
    if (screen_ >= 0) close(screen_);
    screen_ = -1;
}

void StartedProgram::End() {
    CloseScreen();
    if (!Running()) return;
    process_->terminate();
    if (!process_->waitForFinished(10000)) {
        process_->kill();
        process_->waitForFinished(10000);
    }
}

QString StartedProgram::Output() const {
    QFile file(outputFile_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.readAll());
}

// Without IN_NONBLOCK the last read in Take would block instead of ending its loop.
FileOpenings::FileOpenings(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) watch_ = inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
}

FileOpenings::~FileOpenings() {
    if (fd_ >= 0) close(fd_);
}

QStringList FileOpenings::Take(int timeoutMs) {
    QStringList names;
    if (fd_ < 0) return names;
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0) names << QFile::decodeName(event->name);
            // len counts the name with its zero padding, so the step is the 16-byte head plus len:
            // 32 for a len of 16.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

}  // namespace kv::test
