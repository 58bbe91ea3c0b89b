// The number experiments of the "Numbers" window, apart from the window:
// Heron's iteration for n-th roots, primitive Pythagorean triples, the
// decimal digits of pi by a spigot, the Leibniz series, random numbers, the
// 3a+1 sequence and one toss of Buffon's needle. Result lines hold their
// columns separated by a tab.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace kv {

// Pumps pending events and tells whether the user asked to stop.
using StopPoll = std::function<bool()>;

inline constexpr std::int32_t kTripleLimit = 32767;
inline constexpr std::int32_t kRandomCountLimit = 32000;

// "fixed": precision 16 with 10 decimals.
QString ExperimentFixed(long double x);

struct HeronOutcome {
    QStringList Lines;
    bool ExponentReset = false;   // the root exponent was 0 or above 1000 and became 2
    QString Message;              // why the iteration failed, empty when it ran
};
// Heron's iteration on the radicand text and root exponent text; a text that
// is no number, or an iteration that overflows, keeps the lines written and
// gives the conversion's or the arithmetic's message.
HeronOutcome HeronRoot(const QString& radicandText, const QString& exponentText);

struct TriplesOutcome {
    QStringList Lines;
    bool Aborted = false;
    bool Ran = false;   // false when from > to
};
// The primitive triples a < b < c with a from `from` to `to`, b from a to
// `to`; `poll` runs once for each a.
TriplesOutcome PythagoreanTriples(std::int32_t from, std::int32_t to, const StopPoll& poll);

struct PiOutcome {
    QStringList Lines;   // "3." and the decimals, 50 characters a line
    bool Aborted = false;
};
// The first `digits` - 1 characters of pi ("3." and digits - 3 decimals), by
// the spigot; `poll` runs once for each digit. Fewer than 4 digits show nothing.
PiOutcome PiDigits(std::int32_t digits, const StopPoll& poll);

struct LeibnizOutcome {
    QStringList Lines;
    bool Aborted = false;
};
// 1 - 1/3 + 1/5 - ... up to 1/1999: one line per term and the closing value.
LeibnizOutcome LeibnizSeries(const StopPoll& poll);

// `count` lines k, tab, a random real in [0, 1) (count limited to 32000).
QStringList RandomReals(std::int32_t count);
// `count` lines k, tab, a random whole number 0 .. range - 1 (0 for a range of 0 or less).
QStringList RandomIntegers(std::int32_t count, std::int32_t range);

// The lines step, tab, value of the 3a+1 sequence from `start` until it
// reaches 1. A start of 1 or less writes nothing (0 and the negative starts
// never reach 1).
QStringList CollatzSequence(std::int64_t start);

// One needle of Buffon's experiment: the offset of its centre from its line
// in line distances, in [-0.5, 0.5), and the cosine and sine of its direction,
// uniform in [0, pi]. It crosses a line when half its sine reaches the offset.
struct Needle {
    float Offset = 0;
    float Cos = 0, Sin = 1;
    bool Crosses() const;
};
// A needle from the program's dice.
Needle TossNeedle();
// The estimate of pi, 2 * tosses / crossings, with six decimals; empty before the first crossing.
QString PiEstimateText(std::int64_t tosses, std::int64_t crossings);

}  // namespace kv
