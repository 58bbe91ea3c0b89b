// Integer arithmetic of any length on decimal digit strings: the operations
// of the long arithmetic window, computed exactly with GMP.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

enum class LongOperation : std::uint8_t { Add, Subtract, Multiply, Divide, Square, Factorial, Gcd, Lcm };

// An optional leading "-" and decimal digits only; "" and a lone "-" pass too.
bool IsIntegerText(const QString& text);

struct LongOutcome {
    enum class Status : std::uint8_t {
        Done,
        Silent,        // no operation: nothing happens
        Missing,       // an operand the operation needs is empty
        TooLong,       // a factorial operand of more than 3 characters
        NotInteger,    // an operand that is not an integer, or an operation it cannot take
    };
    Status State = Status::Silent;
    QString Result;
    QString Remainder;   // the division only
};

// The operation on the trimmed operand texts `a` and `b`. The factorial
// takes `a` alone (the caller passes the focused operand). The quotient and
// remainder satisfy a = q·b + r with 0 <= r < |b|; the lcm is never negative;
// a divisor 0, a lone "-" and the factorial of a negative number are refused
// as not an integer; 0! is 1.
LongOutcome RunLongOperation(LongOperation op, const QString& a, const QString& b);

}  // namespace kv
