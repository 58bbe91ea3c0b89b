// Rounding of extended values to integers as the program's arithmetic does it:
// halves go to the even neighbour, truncation goes toward zero.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace kv {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the formula engine and the files need the 80-bit extended type");

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4). Values outside the
// int64 range give INT64_MIN, the integer the processor reports for them.
inline std::int64_t Round(long double value) { return std::llrint(value); }

// Integer part toward zero; outside the int64 range as Round.
inline std::int64_t Trunc(long double value) { return std::llrint(std::trunc(value)); }

}  // namespace kv
