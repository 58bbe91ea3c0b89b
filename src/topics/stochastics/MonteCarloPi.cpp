/*
 * Draws seeded random points quadrant by quadrant, counts those within the unit circle and turns
 * the counts into label texts. Plotting and stopping go through callbacks of the caller. The texts
 * are formed after the loop from the tries really made, so a stopped run still gives matching
 * figures.
 */
#include "topics/stochastics/MonteCarloPi.h"

#include <cmath>
#include <numbers>
#include <random>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// A uniform double in [0, 1) from the top 53 bits of one draw, the same on
// every platform for the same seed.
double Uniform(std::mt19937_64& generator) { return static_cast<double>(generator() >> 11) * 0x1.0p-53; }

QString Fixed(long double v) { return FloatToStrF(v, ffFixed, 12, 6); }

}  // namespace

MonteCarloOutcome RunMonteCarlo(std::uint64_t seed, std::int64_t tries, const MonteCarloPlot& plot,
                                const std::function<bool()>& stop, std::int64_t pollEvery) {
    std::mt19937_64 generator(seed);
    MonteCarloOutcome out;
    // Halves round away from zero: 10 tries give 2.5, so 3 per quadrant and 12 in all.
    const std::int64_t perQuadrant = std::llround(static_cast<double>(tries) / 4);
    constexpr int kSigns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& sign : kSigns) {
        // Stopped is tested here for each quadrant too, so one stop also skips the remaining
        // quadrants.
        for (std::int64_t k = 1; k <= perQuadrant && !out.Stopped; ++k) {
            const double x = Uniform(generator), y = Uniform(generator);
            const bool hit = x * x + y * y <= 1;
            ++out.Tries;
            if (hit) ++out.Hits;
            // Pixels by the nearest integer, halves to even.
            if (k % 2 == 0 && plot)
                plot(100 + sign[0] * static_cast<int>(std::nearbyint(100 * x)),
                     100 + sign[1] * static_cast<int>(std::nearbyint(100 * y)), hit);
            if (stop && pollEvery > 0 && out.Tries % pollEvery == 0 && stop()) out.Stopped = true;
        }
    }
    // Also covers a run of zero tries; below, n and a are divisors and must not be zero.
    if (out.Hits == 0) {
        out.Estimate = out.Deviation = out.HitRate = QStringLiteral("0");
        return out;
    }
    const long double n = static_cast<long double>(out.Tries);
    const long double a = 4 * static_cast<long double>(out.Hits) / n;
    out.Estimate = Fixed(a);
    // Signed and relative to the estimate: 6 hits in 8 tries give a = 3 and -4.719755 %.
    out.Deviation = Fixed(100 - std::numbers::pi_v<long double> / a * 100) + QStringLiteral(" %");
    out.HitRate = Fixed(static_cast<long double>(out.Hits) / n);
    return out;
}

}  // namespace kv
