// Roman numerals: writing a whole number, reading a numeral, and the rules
// a numeral must pass before it is read.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// Largest symbols first, with the subtractive pairs; 0 gives "" and there is
// no upper limit (4000 is "MMMM").
QString ArabicToRoman(std::int64_t n);

// Adds the value of each symbol of the reading table, pairs before the
// single letter they start with, while it occurs anywhere in the text,
// deleting its first occurrence each time.
std::int64_t RomanToArabic(const QString& s);

// The rules in their order: letters I V X L C D M only; no I, X, C or M
// four times in a row; letters that may not follow certain earlier ones;
// no repeated I, X or C before a larger letter; D, L and V once at most;
// the allowed neighbours of I, V, X, L and D. An empty text passes.
bool IsValidRoman(const QString& s);

}  // namespace kv
