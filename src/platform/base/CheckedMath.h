// Arithmetic that reports a fault as an exception. C++ floating point does not
// trap, so computations that must stop at a division by zero, an invalid
// operation or an overflow go through these helpers.
#pragma once

namespace kv {

// A / B; ZeroDivideError for B = 0 (InvalidOpError for 0 / 0), OverflowError
// when the quotient leaves the extended range.
long double CheckedDiv(long double A, long double B);
// Square root; InvalidOpError for a negative argument.
long double CheckedSqrt(long double X);
// Natural logarithm; ZeroDivideError for 0, InvalidOpError below 0.
long double CheckedLn(long double X);
// X itself when finite; OverflowError for an infinity, InvalidOpError for NaN.
long double CheckFinite(long double X);

}  // namespace kv
