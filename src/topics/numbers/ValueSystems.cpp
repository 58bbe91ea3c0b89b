// The whole-number calculator of the value systems window.
#include "topics/numbers/ValueSystems.h"

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Lower-case letters give -1 like any other character; BaseToInt then counts them as 0, while
// DigitEnabled refuses them.
int DigitValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// Far beyond the calculator's range, and small enough that one more digit
// step cannot overflow 64 bits.
constexpr std::int64_t kClamp = std::int64_t(1) << 40;

QString OperationText(ValueOperation op) {
    switch (op) {
    case ValueOperation::Add: return QStringLiteral(" + ");
    case ValueOperation::Subtract: return QStringLiteral(" - ");
    case ValueOperation::Multiply: return QStringLiteral(" * ");
    case ValueOperation::Divide: return QStringLiteral(" / ");
    case ValueOperation::None: break;
    }
    return {};
}

std::int64_t Magnitude(std::int64_t v) { return v < 0 ? -v : v; }

}  // namespace

// Each step multiplies by the base and adds the digit: "1F" in base 16 gives 1, then 1 * 16 + 15 =
// 31. Clamping inside the loop keeps the next step within 64 bits, and a clamped value stays far
// above kValueSystemsLimit, so Evaluate reports it as an overflow.
std::int64_t BaseToInt(const QString& text, int base) {
    QString digits = text;
    const bool negative = text.contains(u'-');
    if (negative) digits.remove(0, 1);
    std::int64_t v = 0;
    for (QChar c : digits) {
        const int d = DigitValue(c);
        v = v * base + (d < 0 ? 0 : d);
        if (v > kClamp) v = kClamp;
    }
    return negative ? -v : v;
}

QString IntToBase(std::int64_t value, int base) {
    if (value == 0) return QStringLiteral("0");
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
    // has no signed form.
    std::uint64_t n = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    QString digits;
    while (n > 0) {
        // Digits come out lowest first, hence the prepend: 31 in base 16 gives F, then 1, read as
        // "1F".
        const int d = int(n % std::uint64_t(base));
        digits.prepend(QChar(d < 10 ? u'0' + d : u'A' + d - 10));
        n /= std::uint64_t(base);
    }
    if (value < 0) digits.prepend(u'-');
    return digits;
}

bool ValueCalculator::DigitEnabled(QChar digit) const {
    const int d = DigitValue(digit);
    return d >= 0 && d < Base;
}

void ValueCalculator::Digit(QChar digit) {
    if (digit == u'0' && Display == QStringLiteral("0")) return;
    // The largest values below the limit need 25 binary digits, and this test still lets a 25th be
    // typed.
    if (Display.size() > 24) return;
    if (EqualsState == 1) EqualsState = 2;
    DigitTyped = true;
    if (ErrorLock) return;
    if (FreshEntry) {
        Display = QString(digit);
        FreshEntry = false;
    } else {
        Display += digit;
    }
}

// Operations run from left to right without precedence: 2 + 3 * 4 evaluates 2 + 3 at the "*" key
// and ends as 5 * 4 = 20.
void ValueCalculator::OperatorKey(ValueOperation op) {
    if (ErrorLock) return;
    if (!DigitTyped) {
        Operation = op;   // the last operator key pressed wins
        return;
    }
    if (!Evaluate(false)) return;
    EqualsState = 1;
    // Evaluate stores a result only when an operation was pending, so a first operand reaches the
    // accumulator here.
    Accumulator = BaseToInt(Display, Base);
    if (op == ValueOperation::Add) Display = IntToBase(Accumulator, Base);
    Operation = op;
    FreshEntry = true;
    DigitTyped = false;
}

void ValueCalculator::Equals(bool fromEnter) {
    if (ErrorLock) return;
    // After 5 and "+", Enter takes the displayed 5 as the second operand too and gives 10, while
    // "=" drops the "+" and leaves 5.
    Evaluate(!fromEnter);
}

bool ValueCalculator::Evaluate(bool equalsKey) {
    const std::int64_t v = BaseToInt(Display, Base);
    Operand = v;
    // Operands and results are both held below the limit, so a product stays under 32000000
    // squared, about 1.02E15, and cannot overflow 64 bits before it is checked.
    if (Magnitude(v) >= kValueSystemsLimit) {
        Fail("Overflow");
        return false;
    }
    if (equalsKey && EqualsState != 2) {
        // "=" straight after an operator key drops the operation.
        Display = IntToBase(v, Base);
        Operation = ValueOperation::None;
        FreshEntry = true;
        return true;
    }
    const std::int64_t a = Accumulator;
    std::int64_t r = 0;
    switch (Operation) {
    case ValueOperation::Add: r = a + v; break;
    case ValueOperation::Subtract: r = a - v; break;
    case ValueOperation::Multiply: r = a * v; break;
    case ValueOperation::Divide:
        // Only exact quotients count: 6 / 2 gives 3, 7 / 2 is an error. Zero is tested first
        // because the remainder by zero is undefined.
        if (v == 0 || a % v != 0) {
            Fail("ERROR");
            return false;
        }
        r = a / v;
        break;
    case ValueOperation::None: break;
    }
    if (Operation != ValueOperation::None) {
        if (Magnitude(r) >= kValueSystemsLimit) {
            Fail("Overflow");
            return false;
        }
        Display = IntToBase(r, Base);
        Accumulator = r;
        const QString op = OperationText(Operation);
        // Three entries per operation; in base 16, A + 5 is logged as A + 5 = F, then as 10 + 5 =
        // 15, then an empty line.
        Protocol << QStringLiteral("Base ") + IntToStr(Base) + QStringLiteral(":    ") + IntToBase(a, Base) + op +
                        IntToBase(v, Base) + QStringLiteral(" = ") + Display
                 << QStringLiteral("Decimal:     ") + IntToStr(a) + op + IntToStr(v) + QStringLiteral(" = ") +
                        IntToStr(r)
                 << QString();
    }
    Operation = ValueOperation::None;
    FreshEntry = true;
    return true;
}

// The message replaces the number in Display, so the lock must keep the other keys from reading it
// as digits; ClearAll lifts it.
void ValueCalculator::Fail(const char* text) {
    ErrorLock = true;
    Display = QString::fromLatin1(text);
}

// Only the text changes: 0 becomes "-0", which BaseToInt still reads as 0.
void ValueCalculator::ToggleSign() {
    if (ErrorLock) return;
    if (!Display.contains(u'-')) Display.prepend(u'-');
    else Display.remove(0, 1);
}

void ValueCalculator::ClearEntry() {
    Display = QStringLiteral("0");
    FreshEntry = true;
}

void ValueCalculator::ClearAll() {
    Display = QStringLiteral("0");
    Accumulator = 0;
    Operand = 0;
    Operation = ValueOperation::None;
    EqualsState = 0;
    FreshEntry = true;
    ErrorLock = false;
    Protocol.clear();
}

void ValueCalculator::SetBase(int base) {
    // The displayed text belongs to the old base ("10" is 16 in base 16 but 2 in base 2), so it is
    // cleared before the base changes.
    ClearAll();
    Base = base;
}

}  // namespace kv

namespace kv {

ValueKey ValueSystemsKeyAction(std::uint16_t key, std::uint8_t shift, QChar typed, QChar& digit) {
    constexpr std::uint8_t kShift = 1;
    const bool shiftOnly = shift == kShift;
    if (key == 27) return ValueKey::Close;
    if (key == 46) return ValueKey::ClearAll;
    if (key >= 65 && key <= 70) {
        // These key codes equal the capital letters, so an unshifted key also yields the
        // upper-case digit that DigitValue accepts.
        digit = QChar(char16_t(key));
        return ValueKey::Digit;
    }
    if (key >= 96 && key <= 105) {
        digit = QChar(char16_t(u'0' + key - 96));
        return ValueKey::Digit;
    }
    if (key == 13) return ValueKey::Enter;
    // Typed characters are tested before the main digit keys, so a layout that puts "=", "*" or
    // "/" on a shifted digit key gets the operator and not the digit.
    if (typed == u'=') return ValueKey::Equals;
    if (key == 106 || typed == u'*') return ValueKey::Multiply;
    if (key == 111 || typed == u'/') return ValueKey::Divide;
    if (key == 107 || typed == u'+') return ValueKey::Add;
    if (key == 109 || typed == u'-') return ValueKey::Subtract;
    if (key >= 48 && key <= 57 && !shiftOnly) {
        digit = QChar(char16_t(key));
        return ValueKey::Digit;
    }
    return ValueKey::None;
}

}  // namespace kv
