/*
 * Screens operands and results for NaN and infinity, so a fault surfaces as an exception at the
 * step that meets it instead of spreading through later arithmetic.
 */
#include "platform/base/CheckedMath.h"

#include <cmath>

#include "platform/base/Error.h"

namespace kv {

namespace {
[[noreturn]] void ThrowZeroDivide() {
    throw ZeroDivideError(QStringLiteral("Floating point division by zero"));
}
[[noreturn]] void ThrowInvalidOp() {
    throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
}
}  // namespace

long double CheckFinite(long double X) {
    if (std::isnan(X)) ThrowInvalidOp();
    if (std::isinf(X)) throw OverflowError(QStringLiteral("Floating point overflow"));
    return X;
}

long double CheckedDiv(long double A, long double B) {
    // An infinite operand raises OverflowError even where the quotient would be finite, as in 1 /
    // infinity.
    CheckFinite(A);
    CheckFinite(B);
    if (B == 0) {
        if (A == 0) ThrowInvalidOp();
        ThrowZeroDivide();
    }
    // Finite operands can still overflow here, as 1E4000 / 1E-4000 does.
    return CheckFinite(A / B);
}

long double CheckedSqrt(long double X) {
    CheckFinite(X);
    if (X < 0) ThrowInvalidOp();
    return std::sqrt(X);
}

long double CheckedLn(long double X) {
    CheckFinite(X);
    if (X == 0) ThrowZeroDivide();
    if (X < 0) ThrowInvalidOp();
    return std::log(X);
}

}  // namespace kv
