// Two pieces of work timed in turn, many times, so that the load of a shared
// machine falls on both alike; their medians are compared.
#pragma once
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace kv::bench {

inline double MillisecondsOf(void (*run)()) {
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double first = 0, second = 0;
};

// Runs both three times to warm the caches, then `rounds` times in turn.
inline Medians SideBySideMedians(int rounds, void (*first)(), void (*second)()) {
    std::vector<double> a, b;
    for (int k = 0; k < 3; ++k) {
        first();
        second();
    }
    for (int k = 0; k < rounds; ++k) {
        a.push_back(MillisecondsOf(first));
        b.push_back(MillisecondsOf(second));
    }
    return {Median(a), Median(b)};
}

}  // namespace kv::bench
