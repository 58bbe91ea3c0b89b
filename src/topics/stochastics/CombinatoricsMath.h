// The counts of the combinatorial analysis window: for n elements and k
// selected ones the permutations n!, the variations and combinations without
// and with repetition; for n elements in groups of equal elements the
// permutations with repetition (the multinomial coefficient). All in extended
// floating point, the factorials from Factorial.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

enum class ArrangementOutcome : std::uint8_t {
    Counted,    // the five texts hold the counts
    NoResult,   // n < k: nothing can be counted
    TooHigh,    // a text is no integer, or a count leaves the extended range
};

struct ArrangementCounts {
    ArrangementOutcome Outcome = ArrangementOutcome::Counted;
    // Each in fixed notation without decimals, at most 15 significant digits
    // (exponent form beyond them).
    QString Permutations;            // n!
    QString VariationsWithout;       // n! / (n-k)!
    QString VariationsWith;          // n^k, 0^0 = 1
    QString CombinationsWithout;     // n! / (n-k)! / k!
    QString CombinationsWith;        // (n+k-1)! / (k! (n-1)!)
};

// The counts for the trimmed texts of n and k.
ArrangementCounts CountArrangements(const QString& nText, const QString& kText);

enum class MultinomialOutcome : std::uint8_t {
    Counted,       // Text holds the count, or "not definable"
    FormatError,   // the group list begins with ";"
    Failed,        // a text is no integer, or a factorial or product leaves the range
};

struct MultinomialCount {
    MultinomialOutcome Outcome = MultinomialOutcome::Counted;
    QString Text;
};

// n! / (k1! k2! ...) for the trimmed text of n and the group list G, whose
// sizes stand between semicolons (empty pieces are skipped). The count is
// written as the integer part of its fixed text with 5 decimals and 8
// significant digits, or whole when that text is in exponent form; a count
// below 1 is "not definable".
MultinomialCount CountPermutationsWithRepetition(const QString& nText, const QString& groups);

}  // namespace kv
