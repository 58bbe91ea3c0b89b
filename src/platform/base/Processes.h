// Starting the companion programs, and the named lock that marks a running
// instance of the main program.
#pragma once
#include <QString>
#include <functional>
#include <memory>

class QLockFile;

namespace kv {

// Starts a program of a folder and does not wait for it; the result is not
// checked. A name "KVText.exe" starts the program "KVText".
void StartProgram(const QString& name, const QString& workingDir);
// The path StartProgram runs for a name.
QString ProgramPath(const QString& name, const QString& workingDir);

using StartProgramHook = std::function<void(const QString& path, const QString& workingDir)>;
StartProgramHook SetStartProgramHook(StartProgramHook hook);   // returns the previous hook

// A lock named for the program in the temporary folder. A second instance
// does not get it and carries on; the lock goes with the object.
class InstanceLock {
public:
    explicit InstanceLock(const QString& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    bool Owned() const { return owned_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool owned_ = false;
};

}  // namespace kv
