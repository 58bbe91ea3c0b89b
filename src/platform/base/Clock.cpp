/*
 * Routes time, pauses and seeding through replaceable hooks, falling back to Qt when a hook is
 * empty. Both Random overloads advance the one RandSeed, so a call to either shifts what the other
 * returns next.
 */
#include "platform/base/Clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace kv {

namespace {
template <class Hook>
Hook& HookOf() {
    // One slot for each hook type: two aliases with the same signature would share it.
    static Hook hook;
    return hook;
}

template <class Hook>
Hook Replace(Hook hook) {
    Hook previous = std::move(HookOf<Hook>());
    HookOf<Hook>() = std::move(hook);
    return previous;
}

std::uint32_t NextSeed() {
    RandSeed = RandSeed * 134775813u + 1u;
    return RandSeed;
}
}  // namespace

QDateTime Now() {
    const ClockHook& hook = HookOf<ClockHook>();
    return hook ? hook() : QDateTime::currentDateTime();
}

void Sleep(int ms) {
    if (const SleepHook& hook = HookOf<SleepHook>()) return hook(ms);
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

std::int64_t MilliSeconds() {
    if (const MilliSecondsHook& hook = HookOf<MilliSecondsHook>()) return hook();
    static QElapsedTimer timer;
    // Started by the first unhooked call, so only differences between results carry meaning.
    if (!timer.isValid()) timer.start();
    return timer.elapsed();
}

ClockHook SetClockHook(ClockHook hook) { return Replace(std::move(hook)); }
SleepHook SetSleepHook(SleepHook hook) { return Replace(std::move(hook)); }
MilliSecondsHook SetMilliSecondsHook(MilliSecondsHook hook) { return Replace(std::move(hook)); }
RandomizeHook SetRandomizeHook(RandomizeHook hook) { return Replace(std::move(hook)); }

std::int32_t Random(std::int32_t range) {
    // Returns before NextSeed, so an empty range leaves the sequence where it was.
    if (range <= 0) return 0;
    // The high half of the 64-bit product stays below range: a new seed of 2147483648 with range 6
    // gives 3.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(NextSeed()) * static_cast<std::uint32_t>(range)) >> 32);
}

double Random() { return static_cast<double>(NextSeed()) / 4294967296.0; }

void Randomize() {
    if (const RandomizeHook& hook = HookOf<RandomizeHook>()) {
        RandSeed = hook();
        return;
    }
    RandSeed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace kv
