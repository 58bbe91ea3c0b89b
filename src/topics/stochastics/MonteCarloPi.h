// Monte-Carlo estimate of pi: random points in the square around the unit
// circle, one quarter of them in each quadrant; four times the share inside
// the circle approaches pi. Widget-free.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace kv {

struct MonteCarloOutcome {
    std::int64_t Tries = 0, Hits = 0;   // the tries made (fewer when stopped)
    bool Stopped = false;
    // The label texts: the estimate, its deviation from pi in percent and the
    // hit rate; "0" each without a try.
    QString Estimate, Deviation, HitRate;
};

// A plotted try: its pixel in the 200 x 200 picture and whether it hit.
using MonteCarloPlot = std::function<void(int x, int y, bool hit)>;

// Runs `tries` tries (rounded to a multiple of four) with the generator
// seeded by `seed`; every second try of a quadrant is plotted. `stop` is
// asked every `pollEvery` tries; when it answers true the run ends there.
MonteCarloOutcome RunMonteCarlo(std::uint64_t seed, std::int64_t tries, const MonteCarloPlot& plot,
                                const std::function<bool()>& stop, std::int64_t pollEvery = 10000);

}  // namespace kv
