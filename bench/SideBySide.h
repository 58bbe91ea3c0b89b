// Two pieces of work timed in turn, many times, so that the load of a shared
// machine falls on both alike; their medians are compared.
#pragma once
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/base/NumberText.h"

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

// Times one step of an interactive topic (a drag, a slider move) against a
// full repaint side by side and prints both medians and their ratio.
inline void PrintStepAgainstRepaint(int rounds, const char* step, void (*stepOnce)(), void (*repaintOnce)()) {
    const Medians m = SideBySideMedians(rounds, stepOnce, repaintOnce);
    const QString line = kv::Format(
        QStringLiteral("side by side, %d rounds: %s %.2f ms, full repaint %.2f ms (medians), ratio %.2f"),
        {rounds, QString::fromLatin1(step), m.first, m.second, m.first / m.second});
    std::puts(line.toUtf8().constData());
}

}  // namespace kv::bench
