#include "platform/base/Processes.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>

namespace kv {

namespace {
StartProgramHook& Hook() {
    static StartProgramHook hook;
    return hook;
}
}  // namespace

QString ProgramPath(const QString& name, const QString& workingDir) {
    QString program = name;
    if (program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) program.chop(4);
    if (QDir::isAbsolutePath(program)) return program;
    return workingDir.endsWith(u'/') ? workingDir + program : workingDir + u'/' + program;
}

void StartProgram(const QString& name, const QString& workingDir) {
    const QString path = ProgramPath(name, workingDir);
    if (const StartProgramHook& hook = Hook()) return hook(path, workingDir);
    QProcess::startDetached(path, {}, workingDir);
}

StartProgramHook SetStartProgramHook(StartProgramHook hook) {
    StartProgramHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

InstanceLock::InstanceLock(const QString& name)
    : lock_(std::make_unique<QLockFile>(QDir::tempPath() + u'/' + name + QStringLiteral(".lock"))) {
    owned_ = lock_->tryLock(0);
}

InstanceLock::~InstanceLock() {
    if (owned_) lock_->unlock();
}

}  // namespace kv
