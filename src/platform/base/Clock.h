// The clock, pauses and the dice of the programs, each through a hook so that
// tests can fix the time, skip the pauses and seed the dice.
#pragma once
#include <QDateTime>
#include <cstdint>
#include <functional>

namespace kv {

// The local date and time.
QDateTime Now();
// Waits ms milliseconds (the whole program stands still, as intended).
void Sleep(int ms);
// Milliseconds since some fixed moment, for measuring spans.
std::int64_t MilliSeconds();

using ClockHook = std::function<QDateTime()>;
ClockHook SetClockHook(ClockHook hook);            // returns the previous hook
using SleepHook = std::function<void(int ms)>;
SleepHook SetSleepHook(SleepHook hook);
using MilliSecondsHook = std::function<std::int64_t()>;
MilliSecondsHook SetMilliSecondsHook(MilliSecondsHook hook);

// The dice: a linear congruential generator over RandSeed
// (seed = seed * 134775813 + 1), so a seed always gives the same throws.
inline constinit std::uint32_t RandSeed = 0;
// 0 <= result < range (0 for a range <= 0).
std::int32_t Random(std::int32_t range);
// 0 <= result < 1.
double Random();
// Seeds the dice from the clock, or from the hook when one is set.
void Randomize();
using RandomizeHook = std::function<std::uint32_t()>;
RandomizeHook SetRandomizeHook(RandomizeHook hook);

}  // namespace kv
