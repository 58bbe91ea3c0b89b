// The whole-number calculator of the value systems window: reading and
// writing numbers in a base, the key sequences of the examples and the edge
// cases of its keys, overflow and ERROR.
#include <gtest/gtest.h>

#include "topics/numbers/ValueSystems.h"

// Presses scripted key strings on a ValueCalculator and compares what it then shows and logs.
// Press turns each character into one call, and the tests read back Display, Protocol and
// ErrorLock; a calculator gets its base before its first key. Number reading and writing and the
// mapping of keyboard codes are checked on free functions, without a calculator. PrintTo makes a
// failed QString comparison print quoted text.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Presses the keys of `keys`: digits, "+-*/", "=" and "E" for Enter, "N"
// for +/-, "c" for C and "e" for CE.
void Press(ValueCalculator& calc, const QString& keys) {
    // Case matters: "C" reaches the default branch as the digit twelve, while "c" clears. The
    // hexadecimal digit E cannot be pressed this way, because "E" is Enter.
    for (QChar c : keys) {
        switch (c.unicode()) {
        case u'+': calc.OperatorKey(ValueOperation::Add); break;
        case u'-': calc.OperatorKey(ValueOperation::Subtract); break;
        case u'*': calc.OperatorKey(ValueOperation::Multiply); break;
        case u'/': calc.OperatorKey(ValueOperation::Divide); break;
        case u'=': calc.Equals(); break;
        case u'E': calc.Equals(true); break;
        case u'N': calc.ToggleSign(); break;
        case u'c': calc.ClearAll(); break;
        case u'e': calc.ClearEntry(); break;
        default: calc.Digit(c); break;
        }
    }
}

TEST(ValueSystems, NumbersInABase) {
    const struct {
        const char* text;
        int base;
        std::int64_t value;
    } cases[] = {
        {"0", 10, 0},       {"13E0", 16, 5088}, {"1A8", 16, 424}, {"-101", 2, -5},
        {"10000", 2, 16},   {"777", 8, 511},    {"-FF", 16, -255}, {"ZZ", 16, 0},
    };
    // For example 13E0 in base 16 is 1 * 4096 + 3 * 256 + 14 * 16 + 0 = 5088.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BaseToInt(QString::fromLatin1(c.text), c.base), c.value);
        // ZZ has no digit of base 16 and reads as 0, which cannot be written back as "ZZ"; a zero
        // value takes the round trip only when its text is "0".
        if (c.value != 0 || QString::fromLatin1(c.text) == QStringLiteral("0")) {
            EXPECT_EQ(IntToBase(c.value, c.base), QString::fromLatin1(c.text));
        }
    }
    // 25 digits F do not fit into 64 bits; they still read as far beyond the range.
    EXPECT_GE(BaseToInt(QString(25, u'F'), 16), kValueSystemsLimit);
    // The minus sign and 24 digits again make 25 characters, the most the display takes. 16^24 is
    // 2^96, so the digits exceed 64 bits and the result must still keep its sign.
    EXPECT_LE(BaseToInt(u'-' + QString(24, u'F'), 16), -kValueSystemsLimit);
}

TEST(ValueSystems, TheExamplesGiveTheirDisplaysAndProtocols) {
    ValueCalculator one;
    one.SetBase(16);
    // The C typed after the first "=" starts a new number instead of being appended to the C on
    // display: 12 * 424 = 5088, which is 13E0.
    Press(one, QStringLiteral("7+5=C*1A8="));
    EXPECT_EQ(one.Display, QStringLiteral("13E0"));
    // One evaluation adds three entries: the line in the base, the same line in decimal and an
    // empty separator.
    EXPECT_EQ(one.Protocol, (QStringList{"Base 16:    7 + 5 = C", "Decimal:     7 + 5 = 12", "",
                                         "Base 16:    C * 1A8 = 13E0", "Decimal:     12 * 424 = 5088", ""}));
    ValueCalculator two;
    two.SetBase(2);
    // Here an operator key follows "=" directly, so the shown result becomes the left operand: 9 +
    // 7 = 16, 16 / 2 = 8, 8 - 13 = -5.
    Press(two, QStringLiteral("1001+111=/10=-1101="));
    EXPECT_EQ(two.Display, QStringLiteral("-101"));
    EXPECT_EQ(two.Protocol,
              (QStringList{"Base 2:    1001 + 111 = 10000", "Decimal:     9 + 7 = 16", "",
                           "Base 2:    10000 / 10 = 1000", "Decimal:     16 / 2 = 8", "",
                           "Base 2:    1000 - 1101 = -101", "Decimal:     8 - 13 = -5", ""}));
}

TEST(ValueSystems, KeySequencesInBaseTen) {
    const struct {
        const char* keys;
        const char* display;
        int protocolLines;
    } cases[] = {
        {"5-8=", "-3", 3},
        {"7/2=", "ERROR", 0},
        {"7/2=123", "ERROR", 0},          // digits are ignored while the error shows
        {"7/2=c12", "12", 0},             // C lifts it
        {"7/2=e", "0", 0},                // CE shows 0 ...
        {"7/2=e5", "0", 0},               // ... and keeps the lock
        {"6/0=", "ERROR", 0},
        {"0005", "5", 0},                 // no leading zeros
        {"6000*6000=", "Overflow", 0},
        {"65536*65536=", "Overflow", 0},
        {"32000000=", "Overflow", 0},
        {"31999999=", "31999999", 0},
        {"5+=", "5", 0},                  // "=" after an operator key drops the addition
        {"5+E", "10", 3},                 // Enter evaluates it all the same
        {"5+*3=", "15", 3},               // the last operator key wins
        {"12N", "-12", 0},
        {"12NN", "12", 0},
        // +/- keeps the entry state: the next digit replaces -12, so the sum is 12 + 3.
        {"12+N3=", "15", 3},
    };
    // 7/2 is an ERROR because the quotient is not whole. 6000 * 6000 = 36000000 lies above the
    // range, whose edge the rows 31999999 and 32000000 pin down. 65536 * 65536 is 2^32, which
    // would wrap to 0 in 32 bits. In "5+E" the display serves as second operand, 5 + 5 = 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ValueCalculator calc;
        calc.SetBase(10);
        Press(calc, QString::fromLatin1(c.keys));
        EXPECT_EQ(calc.Display, QString::fromLatin1(c.display));
        // Three lines mean one completed evaluation; errors, overflows and a plain "=" must log
        // nothing.
        EXPECT_EQ(calc.Protocol.size(), c.protocolLines);
    }
    ValueCalculator sub;
    sub.SetBase(10);
    Press(sub, QStringLiteral("5-8="));
    EXPECT_EQ(sub.Protocol, (QStringList{"Base 10:    5 - 8 = -3", "Decimal:     5 - 8 = -3", ""}));
}

TEST(ValueSystems, TheDisplayTakesTwentyFiveCharacters) {
    ValueCalculator calc;
    calc.SetBase(10);
    Press(calc, QString(30, u'1'));
    EXPECT_EQ(calc.Display, QString(25, u'1'));
    Press(calc, QStringLiteral("="));
    // Typing alone reports no overflow; "=" does. A number of 25 ones is about 1.1 * 10^24, beyond
    // even 64 bits, so a wrapped value must not slip through as a valid one.
    EXPECT_EQ(calc.Display, QStringLiteral("Overflow"));
}

TEST(ValueSystems, ABaseChangeClearsAndSetsTheDigitKeys) {
    ValueCalculator calc;
    calc.SetBase(10);
    // Leaves the calculator locked in ERROR, so that the base change has a lock to lift.
    Press(calc, QStringLiteral("7/2="));
    calc.SetBase(2);
    EXPECT_EQ(calc.Display, QStringLiteral("0"));
    EXPECT_FALSE(calc.ErrorLock);
    EXPECT_TRUE(calc.Protocol.isEmpty());
    const struct {
        int base;
        const char* enabled;
        const char* disabled;
    } cases[] = {{2, "01", "23456789ABCDEF"}, {10, "0123456789", "ABCDEF"}, {16, "0123456789ABCDEF", ""},
                 {11, "0123456789A", "BCDEF"}};
    // A digit key works when its value is below the base: in base 11, A (10) does and B (11) does
    // not. One calculator runs through the rows, so keys must also be disabled again when the base
    // falls from 16 to 11.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        calc.SetBase(c.base);
        for (QChar d : QString::fromLatin1(c.enabled)) EXPECT_TRUE(calc.DigitEnabled(d)) << d.toLatin1();
        for (QChar d : QString::fromLatin1(c.disabled)) EXPECT_FALSE(calc.DigitEnabled(d)) << d.toLatin1();
    }
}

TEST(ValueSystems, KeyboardKeys) {
    const struct {
        std::uint16_t key;
        std::uint8_t shift;
        char16_t typed;
        ValueKey action;
        char16_t digit;
    } cases[] = {
        {27, 0, 0, ValueKey::Close, 0},        {46, 0, 0, ValueKey::ClearAll, 0},
        {65, 0, u'a', ValueKey::Digit, u'A'},  {70, 1, u'F', ValueKey::Digit, u'F'},
        {48, 0, u'0', ValueKey::Digit, u'0'},  {57, 0, u'9', ValueKey::Digit, u'9'},
        {55, 1, u'/', ValueKey::Divide, 0},    {55, 1, u'&', ValueKey::None, 0},
        {96, 0, u'0', ValueKey::Digit, u'0'},  {105, 0, u'9', ValueKey::Digit, u'9'},
        {13, 0, u'\r', ValueKey::Enter, 0},    {106, 0, u'*', ValueKey::Multiply, 0},
        {187, 1, u'*', ValueKey::Multiply, 0}, {111, 0, u'/', ValueKey::Divide, 0},
        {187, 0, u'+', ValueKey::Add, 0},      {107, 0, u'+', ValueKey::Add, 0},
        {189, 0, u'-', ValueKey::Subtract, 0}, {109, 0, u'-', ValueKey::Subtract, 0},
        {71, 0, u'g', ValueKey::None, 0},      {187, 0, u'=', ValueKey::Equals, 0},
        {48, 1, u'=', ValueKey::Equals, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QChar digit;
        // The typed character decides, not the key code alone: code 55 with shift is Divide when
        // it yields "/" and nothing when it yields "&", and code 187 gives "*", "+" or "=".
        // Letters come back in upper case, "a" as "A".
        EXPECT_EQ(ValueSystemsKeyAction(c.key, c.shift, c.typed ? QChar(c.typed) : QChar(), digit), c.action);
        if (c.action == ValueKey::Digit) {
            EXPECT_EQ(digit, QChar(c.digit));
        }
    }
}

}  // namespace
}  // namespace kv
