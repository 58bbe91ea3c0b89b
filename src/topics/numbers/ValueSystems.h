// The whole-number calculator of the value systems window: numbers keyed and
// shown in a base from 2 to 16, the four basic operations on signed integers
// and the protocol of every completed operation, in the base and in decimal.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

// Numbers of this magnitude or more overflow the calculator.
inline constexpr std::int64_t kValueSystemsLimit = 32000000;

enum class ValueOperation : std::uint8_t { None, Add, Subtract, Multiply, Divide };

// The value of `text` in `base`: an optional "-" (the first character is then
// dropped and the value negated), digits "0"-"9" and "A"-"F". A value beyond
// the calculator's range is clamped far beyond it, so that it still reads as
// an overflow however many digits the text holds.
std::int64_t BaseToInt(const QString& text, int base);
// The digits of `value` in `base`, most significant first, "A"-"F" for 10-15,
// "0" for 0 and a leading "-" when negative.
QString IntToBase(std::int64_t value, int base);

class ValueCalculator {
public:
    int Base = 16;
    QString Display = QStringLiteral("0");
    std::int64_t Accumulator = 0;
    std::int64_t Operand = 0;
    ValueOperation Operation = ValueOperation::None;
    // 0: no operator key acted since C; 1: one acted and no digit followed;
    // 2: a digit followed it.
    std::uint8_t EqualsState = 0;
    bool FreshEntry = true;
    bool ErrorLock = false;
    bool DigitTyped = false;   // C leaves it as it is
    QStringList Protocol;

    // A digit key: `digit` is its caption, "0"-"9" or "A"-"F".
    void Digit(QChar digit);
    void OperatorKey(ValueOperation op);
    // "=" (fromEnter false) and Enter, which always evaluates the pending operation.
    void Equals(bool fromEnter = false);
    void ToggleSign();
    void ClearEntry();
    void ClearAll();
    // A new base: C, and the digit keys below the base work.
    void SetBase(int base);
    // A digit key of `digit` works in the current base.
    bool DigitEnabled(QChar digit) const;

private:
    // Evaluates the pending operation; false when it ended with an error.
    bool Evaluate(bool equalsKey);
    void Fail(const char* text);
};

}  // namespace kv

namespace kv {

// What a key of the keyboard does in the value systems window.
enum class ValueKey : std::uint8_t { None, Close, ClearAll, Digit, Enter, Equals, Add, Subtract, Multiply, Divide };

// The action of virtual key `key` with the shift state `shift` and the
// character `typed` it types (may be null): the digit keys on the main keys
// without Shift and on the keypad, A-F with or without Shift (`digit` gets
// the digit), the operators by the character they type or on the keypad,
// and a typed "=" as the "=" key of the window.
ValueKey ValueSystemsKeyAction(std::uint16_t key, std::uint8_t shift, QChar typed, QChar& digit);

}  // namespace kv
