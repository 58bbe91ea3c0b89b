/*
 * Turns key presses into a running calculation held as a finished sum, a coefficient and the base
 * of a power. Digit and Separator build the operand as text; the operator keys read it back
 * through ExactValue and fold it into the registers, and ShowValue writes results to both texts,
 * so a value passes from one step to the next through the exact text. PreviousOperator tells how
 * the operand just entered joins the chain, PendingOperator what waits for the next one.
 * Calculation failures are caught in the key methods and end in SetErrorState, which empties the
 * registers.
 */
#include "topics/numbers/CalculatorEngine.h"

#include <cmath>
#include <cstdint>

#include "core/formula/FormulaEvaluator.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kPi = 3.14159265358979323846L;
constexpr long double kMaxIntegralExponent = 2147483647.0L;

// a multiplied |n| times, |n| >= 1; stops early once the product can no
// longer change its kind (0, an infinity, or a base of magnitude 1).
long double RepeatedProduct(long double a, std::int64_t n) {
    // Products of these two bases never reach 0 or an infinity, so the early stop would not help
    // and an exponent near 2147483647 would run through the whole loop.
    if (a == 1.0L) return 1.0L;
    if (a == -1.0L) return (n % 2 == 0) ? 1.0L : -1.0L;
    long double r = 1.0L;
    for (std::int64_t i = 0; i < n; ++i) {
        r *= a;
        if (r == 0.0L || std::isinf(r)) break;
    }
    return r;
}

long double Degrees(long double radians) { return radians * 180.0L / kPi; }

}  // namespace

long double CalculatorPower(long double a, long double b) {
    if (b == 0.0L) return 1.0L;
    if (a == 0.0L && b > 0.0L) return 0.0L;
    // 2 ^ -3 multiplies out to 8 and returns 1 / 8 = 0.125. A base of 0 with a negative whole
    // exponent gives a product of 0 here, which the checked division turns into an error.
    if (std::trunc(b) == b && std::fabs(b) <= kMaxIntegralExponent) {
        const auto n = static_cast<std::int64_t>(b);
        const long double r = CheckFinite(RepeatedProduct(a, n < 0 ? -n : n));
        return n < 0 ? CheckedDiv(1.0L, r) : r;
    }
    return CheckFinite(std::exp(b * CheckedLn(a)));
}

QString FormatDisplayNumber(long double value) {
    QString text = FloatToStrF(value, ffFixed, 12, 10);
    QString sep(FormatSettings.DecimalSeparator);
    // 2.5000000000 becomes 2.5, while 3.0000000000 first becomes "3." and then 3. Text with an
    // exponent is left alone, because its last zeros belong to the power of ten, and so is text
    // without a separator, where they are digits of the whole number.
    if (text.contains(sep) && !text.contains(u'E')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(sep)) text.chop(sep.size());
    }
    if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    return text;
}

CalculatorEngine::CalculatorEngine(bool commaMode) : CommaMode(commaMode) {}

void CalculatorEngine::SetTexts(const QString& text) {
    display_ = text;
    exact_ = text;
}

void CalculatorEngine::ShowValue(long double value, int exactPrecision) {
    // Checked before either text changes, so a failing value leaves the pair as it was until the
    // caller sets the error state.
    CheckFinite(value);
    display_ = FormatDisplayNumber(value);
    exact_ = FloatToStrF(value, ffFixed, exactPrecision, 18);
    computed_ = true;
}

// OperandEntered keeps its value here and decides what the next digit does: set, the digit is
// refused while ERROR shows; clear, it starts a new number. An operator key reads ERROR through
// ExactValue, fails again and stays in this state.
void CalculatorEngine::SetErrorState() {
    SetTexts(kError);
    computed_ = true;
    ChainStart = true;
    PendingOperator = PreviousOperator = kNone;
    Sum = Factor = PowerBase = Operand = BracketValue = 0;
    SavedSum = SavedFactor = SavedPowerBase = 0;
    SavedOperator = kNone;
    BracketOpen = false;
}

void CalculatorEngine::ClearAll() {
    SetTexts(QStringLiteral("0"));
    computed_ = false;
    ChainStart = true;
    PendingOperator = PreviousOperator = kNone;
    Sum = Factor = PowerBase = 0;
    SeparatorTyped = false;
    BracketOpen = false;
    SavedSum = SavedFactor = SavedPowerBase = 0;
    SavedOperator = kNone;
}

// Does for an operand from a function, constant, sign change or the memory what Digit does for a
// typed one. After 2 + and the pi key PreviousOperator is plus, so a following multiply sets
// Factor to pi and keeps Sum at 2.
void CalculatorEngine::PlaceOperand() {
    OperandEntered = true;
    PreviousOperator = PendingOperator;
    if (PendingOperator != kNone) ChainStart = false;
}

long double CalculatorEngine::ExactValue() const {
    // The locale's conversion; a trailing separator is accepted.
    QString text = exact_;
    const QChar sep = FormatSettings.DecimalSeparator;
    if (text.endsWith(sep)) text.chop(1);
    return StrToFloat(text);
}

int CalculatorEngine::CountNumberPositions(const QString& text) const {
    int count = 0;
    for (QChar c : text) {
        // A leading minus from ChangeSign also resets the count, so the sign costs no position.
        if (QStringLiteral("+-*/^()!").contains(c)) count = 0;
        else if (c >= u'0' && c <= u'9') ++count;
        else if (c == u'.' && !CommaMode) ++count;
        else if (c == u',' && CommaMode && SeparatorTyped) ++count;
    }
    return count;
}

QString CalculatorEngine::DropRepeatedSeparator(const QString& text) const {
    const QChar sep = SeparatorChar();
    QString out;
    bool seen = false;
    for (QChar c : text) {
        if (QStringLiteral("*+-/^").contains(c)) seen = false;
        if (c == sep) {
            if (seen) continue;
            seen = true;
        }
        out += c;
    }
    return out;
}

void CalculatorEngine::Digit(QChar digit) {
    // Read before OperandEntered is set below, because StartsNewNumber depends on it.
    const bool newNumber = StartsNewNumber();
    PreviousOperator = PendingOperator;
    if (PreviousOperator != kNone) ChainStart = false;
    if (newNumber) {
        SetTexts(QString());
        computed_ = false;
    }
    OperandEntered = true;
    // At the start of a chain a lone 0 gives way to the digit, so 0 then 7 reads 7. After an
    // operator the 0 stays and the test below refuses the 7.
    if (ChainStart && display_ == QStringLiteral("0")) SetTexts(QString());
    if (display_ == kError) return;
    if (display_ == QStringLiteral("0") || CountNumberPositions(display_) > 11) {
        // a lone leading zero takes no further digit; the position limit is reached
    } else if (SeparatorTyped && !display_.contains(SeparatorChar())) {
        // Separator leaves OperandEntered clear, so the first digit after a fresh "0." has just
        // emptied the texts. The zero and the separator are put back here: separator, then 5,
        // gives 0.5.
        SetTexts(QStringLiteral("0") + SeparatorChar() + digit);
    } else {
        display_ += digit;
        exact_ += digit;
    }
    SeparatorTyped = false;
}

void CalculatorEngine::Separator() {
    if (OperandEntered && display_ == kError) return;
    if (StartsNewNumber()) {
        SetTexts(QStringLiteral("0"));
        computed_ = false;
    }
    display_ = DropRepeatedSeparator(display_ + SeparatorChar());
    exact_ = DropRepeatedSeparator(exact_ + SeparatorChar());
    SeparatorTyped = true;
}

void CalculatorEngine::StartChain(std::uint8_t k) {
    // Each form leaves the chain ready for the next operand x: Sum + x or Sum - x, then Factor * x
    // or Factor / x with Sum 0, and last 1 * PowerBase ^ x.
    if (k == kPlus || k == kMinus) {
        Sum = Operand;
        Factor = 0;
        ShowValue(Sum);
    } else if (k == kMultiply || k == kDivide) {
        Sum = 0;
        Factor = Operand;
        ShowValue(Factor);
    } else {
        Sum = 0;
        Factor = 1;
        PowerBase = Operand;
        ShowValue(PowerBase);
    }
    // ChainStart is still set at this point, so a second operator key simply starts again from the
    // same text: 5 * then / becomes a division of 5.
    OperandEntered = false;
}

void CalculatorEngine::MultiplicativeOperator(std::uint8_t k) {
    SeparatorTyped = false;
    try {
        PendingOperator = k;
        Operand = ExactValue();
        if (ChainStart) StartChain(k);
        if (PreviousOperator != kNone) {
            // Without a new operand the key only replaces the waiting operator: 2 + 3 * / 4 keeps
            // Factor 3 and ends as 2 + 3 / 4 = 2.75.
            if (OperandEntered) {
                const long double x = Operand;
                switch (PreviousOperator) {
                case kPlus:
                case kMinus: {
                    // A subtraction is carried as the sign of Factor, so that the term can be
                    // added to Sum at the end: 10 - 2 * 3 keeps Sum 10, sets Factor to -2 and
                    // yields 10 + (-2 * 3) = 4.
                    const long double sign = PreviousOperator == kPlus ? 1.0L : -1.0L;
                    if (k == kPower) {
                        Factor = sign;
                        PowerBase = x;
                    } else {
                        Factor = sign * x;
                    }
                    ShowValue(x);
                    break;
                }
                case kMultiply:
                    if (k == kPower) {
                        PowerBase = x;
                    } else {
                        Factor = CheckFinite(Factor * x);
                        ShowValue(Factor);
                    }
                    break;
                case kDivide:
                    if (k == kPower) {
                        // Dividing by a power is multiplying by the power of the reciprocal: 12 /
                        // 2 ^ 2 keeps Factor 12, sets PowerBase to 0.5 and ends as 12 * 0.25 = 3.
                        PowerBase = CheckedDiv(1.0L, x);
                    } else {
                        Factor = CheckedDiv(Factor, x);
                        ShowValue(Factor);
                    }
                    break;
                case kPower:
                    if (k == kPower) {
                        // Powers are taken from left to right: 2 ^ 3 ^ 2 becomes 8 ^ 2 = 64.
                        PowerBase = CalculatorPower(PowerBase, x);
                        ShowValue(PowerBase);
                    } else {
                        Factor = CheckFinite(Factor * CalculatorPower(PowerBase, x));
                        ShowValue(Factor);
                    }
                    break;
                default: break;
                }
            }
            ChainStart = false;
            OperandEntered = false;
        }
    } catch (const Error&) {
        SetErrorState();
    }
}

long double CalculatorEngine::ChainValue() const {
    switch (PendingOperator) {
    case kPlus: return CheckFinite(Sum + Operand);
    case kMinus: return CheckFinite(Sum - Operand);
    case kMultiply: return CheckFinite(Sum + CheckFinite(Factor * Operand));
    case kDivide: return CheckFinite(Sum + CheckedDiv(Factor, Operand));
    case kPower: return CheckFinite(Sum + CheckFinite(Factor * CalculatorPower(PowerBase, Operand)));
    default: return Sum;
    }
}

void CalculatorEngine::EvaluateChain(bool forBracket) {
    Operand = ExactValue();
    if (!OperandEntered) {
        // With no right operand the waiting operator is dropped and the term so far is added: 2 +
        // 3 * = gives 2 + 3 = 5. A waiting plus or minus needs no step, as the text already shows
        // Sum.
        if (PendingOperator == kMultiply || PendingOperator == kDivide) {
            Sum = CheckFinite(Sum + Factor);
            ShowValue(Sum);
        } else if (PendingOperator == kPower) {
            // The base entered before the power key is still in the text, and PreviousOperator
            // says how it joins: 12 / 2 ^ = gives 12 / 2 = 6. PowerBase would not do, since after
            // a division it holds the reciprocal.
            const long double v = Operand;
            switch (PreviousOperator) {
            case kNone: Sum = v; break;
            case kPlus: Sum = Sum + v; break;
            case kMinus: Sum = Sum - v; break;
            case kDivide: Sum = Sum + CheckedDiv(Factor, v); break;
            default: Sum = Sum + v * Factor; break;   // multiply, power
            }
            Sum = CheckFinite(Sum);
            ShowValue(Sum);
        }
    } else if (PendingOperator != kNone) {
        Sum = ChainValue();
        ShowValue(Sum);
    }
    // Must be taken before the registers are emptied below. A bracket without an operator, such as
    // (7), leaves Sum unfilled, so its value is the operand itself.
    if (forBracket) BracketValue = PendingOperator != kNone ? Sum : Operand;
    ChainStart = true;
    PendingOperator = PreviousOperator = kNone;
    Sum = Factor = PowerBase = 0;
}

void CalculatorEngine::AdditiveOperator(std::uint8_t k) {
    SeparatorTyped = false;
    try {
        // Closes the chain so far, then begins a new one with its result, read back from the exact
        // text: 2 * 3 + shows 6 and goes on with Sum 6.
        EvaluateChain(false);
        PendingOperator = k;
        Operand = ExactValue();
        StartChain(k);
    } catch (const Error&) {
        SetErrorState();
    }
}

void CalculatorEngine::Plus() { AdditiveOperator(kPlus); }
void CalculatorEngine::Minus() { AdditiveOperator(kMinus); }
void CalculatorEngine::Multiply() { MultiplicativeOperator(kMultiply); }
void CalculatorEngine::Divide() { MultiplicativeOperator(kDivide); }
void CalculatorEngine::Power() { MultiplicativeOperator(kPower); }

void CalculatorEngine::Equals() {
    SeparatorTyped = false;
    if (display_ == kError) return;
    try {
        EvaluateChain(false);
    } catch (const Error&) {
        SetErrorState();
        return;
    }
    if (BracketOpen) {
        BracketOpen = false;
        SavedSum = SavedFactor = SavedPowerBase = 0;
        SavedOperator = kNone;
    }
}

void CalculatorEngine::OpenBracket() {
    SeparatorTyped = false;
    if (OperandEntered) {
        BracketOpen = false;
        return;
    }
    SetTexts(QStringLiteral("0"));
    computed_ = false;
    BracketOpen = true;
    // The outer chain is put aside in one set of saved registers while the bracket works on fresh
    // ones: 2 * (3 + 4) saves Factor 2 and the multiply code, computes 7 inside and comes back in
    // CloseBracket as 0 + 2 * 7 = 14.
    SavedOperator = PendingOperator;
    SavedSum = Sum;
    SavedFactor = Factor;
    SavedPowerBase = PowerBase;
    ChainStart = true;
    PendingOperator = PreviousOperator = kNone;
    Sum = Factor = PowerBase = 0;
}

void CalculatorEngine::CloseBracket() {
    SeparatorTyped = false;
    if (!BracketOpen) return;
    try {
        EvaluateChain(true);
        const long double r = BracketValue;
        switch (SavedOperator) {
        case kMinus: Sum = SavedSum - r; break;
        case kMultiply: Sum = SavedSum + SavedFactor * r; break;
        case kDivide: Sum = SavedSum + CheckedDiv(SavedFactor, r); break;
        case kPower: Sum = SavedSum + SavedFactor * CalculatorPower(SavedPowerBase, r); break;
        default: Sum = SavedSum + r; break;   // none, plus
        }
        Sum = CheckFinite(Sum);
        ShowValue(Sum);
        // The result stays in the texts, where the next operator picks it up as a first operand,
        // so the registers are left empty.
        Sum = 0;
        BracketOpen = false;
        SavedSum = SavedFactor = SavedPowerBase = 0;
        SavedOperator = kNone;
    } catch (const Error&) {
        SetErrorState();
    }
}

long double CalculatorEngine::ComputeFunction(CalculatorFunction function, long double x, int& exactPrecision) const {
    using F = CalculatorFunction;
    const long double angle = AngleRadians ? x : x * kPi / 180.0L;
    auto inverseAngle = [this](long double r) { return AngleRadians ? r : Degrees(r); };
    auto sinh = [](long double v) { return v == 0 ? 0.0L : CheckFinite((std::exp(v) - std::exp(-v)) / 2.0L); };
    auto cosh = [](long double v) { return v == 0 ? 1.0L : CheckFinite((std::exp(v) + std::exp(-v)) / 2.0L); };
    exactPrecision = 18;
    switch (function) {
    case F::Sin: return std::sin(angle);
    case F::Cos:
        // Fewer significant digits round off the small error left by the conversion from degrees,
        // so that cos 60 goes into the next step as 0.5.
        if (!AngleRadians) exactPrecision = 12;
        return std::cos(angle);
    case F::Tan: return CheckFinite(std::tan(angle));
    case F::Cot:
        if (AngleRadians) exactPrecision = 12;
        return CheckedDiv(1.0L, std::tan(angle));
    case F::ArcSin:
        if (std::fabs(x) > 1.0L) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
        // atan2 also covers the ends of the range: x = 1 gives atan2(1, 0) = pi / 2, or 90 in
        // degrees, without dividing by the zero root.
        return inverseAngle(std::atan2(x, std::sqrt(1.0L - x * x)));
    case F::ArcCos:
        if (std::fabs(x) > 1.0L) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
        return inverseAngle(std::atan2(std::sqrt(1.0L - x * x), x));
    case F::ArcTan: return inverseAngle(std::atan(x));
    case F::Sinh: return sinh(x);
    case F::Cosh: return cosh(x);
    case F::Tanh: return x == 0 ? 0.0L : CheckedDiv(sinh(x), cosh(x));
    case F::ArSinh: return CheckedLn(CheckedSqrt(x * x + 1.0L) + x);
    case F::ArCosh:
        if (x < 1.0L) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
        return CheckedLn(CheckedSqrt(x * x - 1.0L) + x);
    case F::ArTanh:
        if (std::fabs(x) >= 1.0L) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
        return 0.5L * CheckedLn(CheckedDiv(x + 1.0L, 1.0L - x));
    case F::Ln:
        exactPrecision = 12;
        return CheckedLn(x);
    case F::Log: return CheckedDiv(CheckedLn(x), std::log(10.0L));
    case F::TenPower:
        exactPrecision = 12;
        return CalculatorPower(10.0L, x);
    case F::ExpPower: return CalculatorPower(std::exp(1.0L), x);
    case F::Square: return CheckFinite(x * x);
    case F::Root: return CheckedSqrt(x);
    case F::Invert: return CheckedDiv(1.0L, x);
    case F::Factorial: break;
    }
    return 0;
}

void CalculatorEngine::Function(CalculatorFunction function) {
    SeparatorTyped = false;
    try {
        long double y = 0;
        int precision = 18;
        if (function == CalculatorFunction::Factorial) {
            // the exact text read as a whole number: a computed value, which
            // carries a separator, fails, as does one beyond 32 bits
            const std::int32_t n = StrToInt(exact_);
            y = kv::Factorial(false, static_cast<long double>(n));
        } else {
            y = ComputeFunction(function, ExactValue(), precision);
        }
        ShowValue(y, precision);
        PlaceOperand();
    } catch (const Error&) {
        SetErrorState();
    }
}

void CalculatorEngine::Pi() {
    SeparatorTyped = false;
    ShowValue(kPi);
    PlaceOperand();
}

void CalculatorEngine::E() {
    SeparatorTyped = false;
    ShowValue(std::exp(1.0L));
    PlaceOperand();
}

void CalculatorEngine::ChangeSign() {
    SeparatorTyped = false;
    long double shown = 0;
    if (!TryStrToFloat(display_.endsWith(FormatSettings.DecimalSeparator) ? display_.chopped(1) : display_, shown)) {
        SetErrorState();
        return;
    }
    // Only the sign character is edited, so the exact text keeps its digits and a typed number can
    // still be extended: 5, sign change, 3 reads -53. A value that shows as 0 becomes a plain 0 in
    // both texts.
    if (shown > 0) {
        display_.prepend(u'-');
        exact_.prepend(u'-');
    } else if (shown < 0) {
        display_.remove(0, 1);
        exact_.remove(0, 1);
    } else {
        SetTexts(QStringLiteral("0"));
    }
    PlaceOperand();
}

void CalculatorEngine::MemoryIn() {
    SeparatorTyped = false;
    if (display_ == kError) return;
    try {
        Memory = ExactValue();
        memoryShown_ = true;
    } catch (const Error&) {
        SetErrorState();
    }
}

void CalculatorEngine::MemoryAdd() {
    SeparatorTyped = false;
    if (display_ == kError) return;
    try {
        // A sum that overflows throws before the assignment, so the old memory stays.
        Memory = CheckFinite(Memory + ExactValue());
        memoryShown_ = true;
    } catch (const Error&) {
        SetErrorState();
    }
}

void CalculatorEngine::MemoryRecall() {
    SeparatorTyped = false;
    if (display_ == kError) return;
    ShowValue(Memory);
    PlaceOperand();
}

void CalculatorEngine::MemoryClear() {
    SeparatorTyped = false;
    Memory = 0;
    memoryShown_ = false;
}

CalculatorKey CalculatorKeyAction(std::uint16_t key, QChar typed, QChar& digit) {
    // Tested by code before the typed character is looked at. The digit parameter is written for
    // digit keys only and otherwise keeps what the caller put there.
    if (key == 27) return CalculatorKey::Close;
    if (key == 13) return CalculatorKey::Equals;
    if (typed >= u'0' && typed <= u'9') {
        digit = typed;
        return CalculatorKey::Digit;
    }
    switch (typed.unicode()) {
    case u'+': return CalculatorKey::Plus;
    case u'-': return CalculatorKey::Minus;
    case u'*': return CalculatorKey::Multiply;
    case u'/': return CalculatorKey::Divide;
    case u'^': return CalculatorKey::Power;
    case u'(': return CalculatorKey::OpenBracket;
    case u')': return CalculatorKey::CloseBracket;
    case u',':
    case u'.': return CalculatorKey::Separator;
    default: return CalculatorKey::None;
    }
}

}  // namespace kv
