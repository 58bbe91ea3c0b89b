// Flags and counters of the formula engine, read and written by every topic.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::uint8_t EvaluationError = 0;    // 1 after an undefined step of the last evaluation
inline constinit std::int32_t BracketCount = 0;       // 1 + number of "(" of the formula last counted
inline constinit std::int32_t ReuseBracketCount = 0;  // non-zero: keep BracketCount, do not count
inline constinit std::uint8_t RadianMode = 0;         // 1 radians, 0 degrees
inline constinit std::uint8_t DecimalComma = 0;       // 1 when the locale writes numbers with ","

}  // namespace kv
