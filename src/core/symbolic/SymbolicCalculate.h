// The one symbolic call of the calculus windows: derivative, primitive or
// Taylor polynomial of a formula, answered in the formula language.
#pragma once
#include <cstdint>

namespace kv {

// Input is one of
//   "diff(" formula ",x)"                 the derivative,
//   "int(" formula ",x)"                  a primitive,
//   "TAYLOR(" formula ",x," x0 "," n ")"  the Taylor polynomial of order n at x0,
// the formula in the formula language with the variable X (the library's
// function names ASIN, ACOS, ATAN, ACOT, SIGN, LG, EXP are understood too).
// Output receives a zero-terminated text of at most Size - 1 characters. The
// result is greater than 0 on success, when Output holds the result with the
// library's function names in lower case (sin, asin, exp, sign, lg, sqrt...).
// Otherwise it is 0 or less and Output holds "diff(...)"/"int(...)" when the
// operation could not be carried out in closed form within the formula
// language, "0/0" when the result is undefined, or an empty text when the
// input was unusable, too long or the computation ran out of time.
std::int32_t symbolic_calculate(const char* Input, char* Output, std::int32_t Size);

// The time a single call may take before it is stopped, in milliseconds.
inline constexpr int kSymbolicTimeLimitMs = 4000;
// The limit in force: kSymbolicTimeLimitMs, lowered by the fuzz target.
inline constinit int SymbolicTimeLimitMs = kSymbolicTimeLimitMs;

}  // namespace kv
