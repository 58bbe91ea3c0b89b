/*
 * Turns operand texts into GMP integers, runs one operation on them and returns the result as text
 * again. RunLongOperation checks the texts before it converts them and reports a refusal as a
 * status, so callers look at State before they use Result.
 */
#include "topics/numbers/LongArithmetic.h"

#include <gmpxx.h>

#include <string>

namespace kv {

namespace {

// A text of IsIntegerText that holds at least one digit.
bool IsNumber(const QString& text) { return IsIntegerText(text) && text != QStringLiteral("-") && !text.isEmpty(); }

// Needs a text that IsNumber accepts: the mpz_class constructor throws std::invalid_argument if no
// digits are left or one is not decimal. Leading zeros are harmless, so "-007" becomes -7.
mpz_class ToInteger(const QString& text) {
    std::string digits = text.toStdString();
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.erase(0, 1);
    mpz_class value(digits, 10);
    return negative ? mpz_class(-value) : value;
}

QString ToText(const mpz_class& value) {
    if (value == 0) return QStringLiteral("0");   // never "-0"
    return QString::fromStdString(value.get_str(10));
}

LongOutcome Done(const mpz_class& result) {
    LongOutcome outcome;
    outcome.State = LongOutcome::Status::Done;
    outcome.Result = ToText(result);
    return outcome;
}

LongOutcome Refused(LongOutcome::Status state) {
    LongOutcome outcome;
    outcome.State = state;
    return outcome;
}

}  // namespace

// A minus sign passes at position 0 only, so "-12" is accepted while "1-2" and "+5" are not.
bool IsIntegerText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i == 0 && c == u'-') continue;
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

LongOutcome RunLongOperation(LongOperation op, const QString& a, const QString& b) {
    using Status = LongOutcome::Status;
    if (op == LongOperation::Factorial) {
        // The length is tested before the content, so "1000" and "abcd" both come back as TooLong.
        // This caps the factorial at 999!, which already has 2565 digits.
        if (a.size() > 3) return Refused(Status::TooLong);
        if (a.isEmpty()) return Refused(Status::Missing);
        if (!IsIntegerText(a)) return Refused(Status::NotInteger);
        if (!IsNumber(a)) return Refused(Status::NotInteger);
        const mpz_class n = ToInteger(a);
        // Must come before get_ui, which ignores the sign and would turn -5 into 5.
        if (n < 0) return Refused(Status::NotInteger);
        mpz_class result;
        mpz_fac_ui(result.get_mpz_t(), n.get_ui());
        return Done(result);
    }
    if (a.isEmpty() || b.isEmpty()) return Refused(Status::Missing);
    if (!IsNumber(a) || !IsNumber(b)) return Refused(Status::NotInteger);
    const mpz_class x = ToInteger(a), y = ToInteger(b);
    switch (op) {
    case LongOperation::Add: return Done(x + y);
    case LongOperation::Subtract: return Done(x - y);
    case LongOperation::Multiply: return Done(x * y);
    case LongOperation::Square: return Done(x * x);
    case LongOperation::Gcd: {
        mpz_class g;
        mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        return Done(g);
    }
    case LongOperation::Lcm: {
        mpz_class l;   // non-negative whatever the signs; 0 when either is 0
        mpz_lcm(l.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        return Done(l);
    }
    case LongOperation::Divide: {
        // GMP stops the program on a division by zero, so the divisor is tested first.
        if (y == 0) return Refused(Status::NotInteger);
        mpz_class q, r;
        // floor division for a positive divisor, ceiling for a negative one:
        // both leave a remainder in [0, |b|)
        if (y > 0) mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        else mpz_cdiv_qr(q.get_mpz_t(), r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        LongOutcome outcome = Done(q);
        outcome.Remainder = ToText(r);
        return outcome;
    }
    // The factorial has already returned above; the case keeps the switch complete.
    case LongOperation::Factorial: break;
    }
    return Refused(Status::Silent);
}

}  // namespace kv
