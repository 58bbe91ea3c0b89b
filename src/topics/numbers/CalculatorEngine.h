// The pocket calculator's key engine: immediate execution with multiplication,
// division and powers binding tighter than addition and subtraction, one level
// of brackets, a memory, the function keys and the angle unit. The displayed
// value lives in two texts that always stand for the same number: the display
// text (12 significant digits, trimmed) and the exact text (18 decimals),
// which every step reads its operand from. Failures never throw out of a key:
// they put the engine into the error state ("ERROR" in both texts).
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// The function keys of the calculator.
enum class CalculatorFunction : std::uint8_t {
    Sin, Cos, Tan, Cot, ArcSin, ArcCos, ArcTan, Sinh, Cosh, Tanh, ArSinh, ArCosh, ArTanh,
    Ln, Log, TenPower, ExpPower, Square, Root, Invert, Factorial
};

// a ^ b as the calculator computes it: b = 0 gives 1, a = 0 with b > 0 gives
// 0, an integral b with |b| <= 2147483647 by repeated multiplication (a
// negative b as the reciprocal), any other b as exp(b ln a). Throws a
// MathError for a failure (a negative base with a fractional exponent, an
// overflow, 0 to a negative power).
long double CalculatorPower(long double a, long double b);

// The display form of a value: fixed point rounded to 12 significant digits
// with 10 decimals (scientific form beyond 12 integer digits), trailing zeros
// of the fraction and a bare separator removed, "-0" written "0".
QString FormatDisplayNumber(long double value);

class CalculatorEngine {
public:
    // Operator codes of PendingOperator and PreviousOperator.
    static constexpr std::uint8_t kNone = 0, kPlus = 1, kMinus = 2, kMultiply = 3, kDivide = 4, kPower = 5;
    static inline const QString kError = QStringLiteral("ERROR");

    // commaMode: the locale writes a decimal comma; the separator key types ","
    // then, else ".".
    explicit CalculatorEngine(bool commaMode = false);

    // --- the keys ------------------------------------------------------------------
    void Digit(QChar digit);
    void Separator();
    void Plus();
    void Minus();
    void Multiply();
    void Divide();
    void Power();
    void Equals();
    void OpenBracket();
    void CloseBracket();
    void ClearAll();   // "C" and "CE": the engine reset
    void Function(CalculatorFunction function);
    void Pi();
    void E();
    void ChangeSign();
    void MemoryIn();
    void MemoryAdd();
    void MemoryRecall();
    void MemoryClear();
    void SetAngleRadians(bool radians) { AngleRadians = radians; }

    // --- what the window shows -------------------------------------------------------
    const QString& DisplayText() const { return display_; }
    const QString& ExactText() const { return exact_; }
    QChar SeparatorChar() const { return CommaMode ? QChar(u',') : QChar(u'.'); }
    bool BracketShown() const { return BracketOpen; }
    bool MemoryShown() const { return memoryShown_; }

    // --- registers ---------------------------------------------------------------------
    bool CommaMode = false;
    long double Sum = 0;               // the completed additive terms of the chain
    long double Factor = 0;            // coefficient of the pending multiplicative term
    long double PowerBase = 0;         // base of a pending power
    long double Operand = 0;           // the exact text's value, read by operator steps
    std::uint8_t PendingOperator = kNone;    // operator waiting for its right operand
    std::uint8_t PreviousOperator = kNone;   // PendingOperator when the operand was begun
    bool OperandEntered = false;       // an operand was put in since the last operator step
    bool ChainStart = true;            // no chain in progress
    bool SeparatorTyped = false;       // the separator key was the last key
    bool BracketOpen = false;
    long double SavedSum = 0, SavedFactor = 0, SavedPowerBase = 0;
    std::uint8_t SavedOperator = kNone;
    long double BracketValue = 0;      // value of the bracket's inner chain
    bool AngleRadians = false;         // angle unit of the trigonometric keys
    long double Memory = 0;

private:
    // Both texts := value, the exact text with the given precision.
    void ShowValue(long double value, int exactPrecision = 18);
    void SetTexts(const QString& text);
    void SetErrorState();
    void PlaceOperand();
    long double ExactValue() const;   // throws ConvertError
    void MultiplicativeOperator(std::uint8_t k);
    void AdditiveOperator(std::uint8_t k);
    void StartChain(std::uint8_t k);
    void EvaluateChain(bool forBracket);
    long double ChainValue() const;
    long double ComputeFunction(CalculatorFunction function, long double x, int& exactPrecision) const;
    int CountNumberPositions(const QString& text) const;
    QString DropRepeatedSeparator(const QString& text) const;
    // A digit or separator replaces a computed value instead of extending it.
    bool StartsNewNumber() const { return !OperandEntered || (computed_ && display_ != kError); }

    QString display_ = QStringLiteral("0");
    QString exact_ = QStringLiteral("0");
    bool computed_ = false;     // the texts hold a computed value, not typed characters
    bool memoryShown_ = false;  // the "M" indicator
};

// What a key press of the calculator window does. Esc and Enter act by
// their key codes; every other key by the character it types, so that the
// keys act alike on every keyboard layout: the digits, "+", "-", "*", "/",
// "^", "(", ")", and "," or "." for the separator key.
enum class CalculatorKey : std::uint8_t {
    None, Close, Equals, Digit, Multiply, Divide, Plus, Minus, Separator, Power, OpenBracket, CloseBracket
};
// The action of the key with code `key` that typed `typed` (a null character
// for a key that types none); `digit` receives the digit of a digit key.
CalculatorKey CalculatorKeyAction(std::uint16_t key, QChar typed, QChar& digit);

}  // namespace kv
