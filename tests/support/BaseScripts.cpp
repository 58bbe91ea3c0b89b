#include "support/BaseScripts.h"

namespace kv::test {

FixedClock::FixedClock(QDateTime now) : start_(std::move(now)) {
    // After Sleep(250) and Advance(100) the clock reads 350 ms past the start, while SleptMs()
    // gives 250.
    oldClock_ = SetClockHook([this] { return start_.addMSecs(elapsed_); });
    oldSleep_ = SetSleepHook([this](int ms) {
        slept_ += ms;
        elapsed_ += ms;
    });
    oldMs_ = SetMilliSecondsHook([this] { return elapsed_; });
}

FixedClock::~FixedClock() {
    SetClockHook(std::move(oldClock_));
    SetSleepHook(std::move(oldSleep_));
    SetMilliSecondsHook(std::move(oldMs_));
}

// The old seed is saved in the initialiser, before the body overwrites RandSeed.
FixedDice::FixedDice(std::uint32_t seed) : oldSeed_(RandSeed) {
    RandSeed = seed;
    old_ = SetRandomizeHook([seed] { return seed; });
}

FixedDice::~FixedDice() {
    SetRandomizeHook(std::move(old_));
    RandSeed = oldSeed_;
}

EscapeKeyScript::EscapeKeyScript() {
    old_ = SetEscapeKeyHook([this] {
        ++queries_;
        // Queries beyond the script still count, but consume nothing.
        if (answers_.empty()) return false;
        const bool down = answers_.front();
        answers_.pop_front();
        return down;
    });
}

EscapeKeyScript::~EscapeKeyScript() { SetEscapeKeyHook(std::move(old_)); }

EscapeKeyScript& EscapeKeyScript::Answer(bool down) {
    answers_.push_back(down);
    return *this;
}

StartedPrograms::StartedPrograms() {
    old_ = SetStartProgramHook([this](const QString& path, const QString& dir) { started_.emplace_back(path, dir); });
}

StartedPrograms::~StartedPrograms() { SetStartProgramHook(std::move(old_)); }

HelpRecorder::HelpRecorder() {
    old_ = SetHelpHook([this](const HelpRequest& r) { requests_.push_back(r); });
}

HelpRecorder::~HelpRecorder() { SetHelpHook(std::move(old_)); }

}  // namespace kv::test
