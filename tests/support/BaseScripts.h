// Fixed time, dice, Esc key state, and recorders of program starts and help
// requests for tests. Each restores the previous hook when it goes.
#pragma once
#include <QDateTime>
#include <QString>
#include <deque>
#include <utility>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Processes.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"

namespace kv::test {

// Now() gives a fixed time that only Sleep and Advance move; sleeps do not wait.
class FixedClock {
public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    ~FixedClock();
    void Advance(int ms) { elapsed_ += ms; }
    std::int64_t SleptMs() const { return slept_; }

private:
    QDateTime start_;
    std::int64_t elapsed_ = 0;
    std::int64_t slept_ = 0;
    ClockHook oldClock_;
    SleepHook oldSleep_;
    MilliSecondsHook oldMs_;
};

// The dice start from a seed, and Randomize keeps to it.
class FixedDice {
public:
    explicit FixedDice(std::uint32_t seed);
    ~FixedDice();

private:
    std::uint32_t oldSeed_;
    RandomizeHook old_;
};

// EscapeKeyDown answers from a queue, then false.
class EscapeKeyScript {
public:
    EscapeKeyScript();
    ~EscapeKeyScript();
    EscapeKeyScript& Answer(bool down);
    int Queries() const { return queries_; }

private:
    std::deque<bool> answers_;
    int queries_ = 0;
    EscapeKeyHook old_;
};

// Records the programs started instead of starting them.
class StartedPrograms {
public:
    StartedPrograms();
    ~StartedPrograms();
    const std::vector<std::pair<QString, QString>>& Started() const { return started_; }

private:
    std::vector<std::pair<QString, QString>> started_;
    StartProgramHook old_;
};

// Records the help requests instead of showing the viewer.
class HelpRecorder {
public:
    HelpRecorder();
    ~HelpRecorder();
    const std::vector<HelpRequest>& Requests() const { return requests_; }

private:
    std::vector<HelpRequest> requests_;
    HelpHook old_;
};

}  // namespace kv::test
