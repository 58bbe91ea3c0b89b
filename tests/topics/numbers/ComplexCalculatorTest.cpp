// The complex calculator's key engine: key sequences with the results that
// the worked examples and hand calculation give.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "topics/numbers/ComplexCalculator.h"

namespace kv {
namespace {

using Op = ComplexCalculator::Op;

// Keys as one text: digits, "," point, "+-*/" operators, "=" equals,
// "R"/"I" the parts, "s" sign change, "q" square, "w" root, "M" M in,
// "P" M+, "m" MR, "C" clear.
void Press(ComplexCalculator& c, const char* keys) {
    for (const char* k = keys; *k; ++k) {
        switch (*k) {
        case ',': c.Point(); break;
        case '+': c.OperatorKey(Op::Add); break;
        case '-': c.OperatorKey(Op::Subtract); break;
        case '*': c.OperatorKey(Op::Multiply); break;
        case '/': c.OperatorKey(Op::Divide); break;
        case '=': c.Equals(); break;
        case 'R': c.RealKey(); break;
        case 'I': c.ImaginaryKey(); break;
        case 's': c.ChangeSign(); break;
        case 'q': c.Square(); break;
        case 'w': c.Root(); break;
        case 'M': c.MemoryIn(); break;
        case 'P': c.MemoryAdd(); break;
        case 'm': c.MemoryRecall(); break;
        case 'C': c.Clear(); break;
        default: c.Digit(QChar(*k)); break;
        }
    }
}

TEST(ComplexCalculator, AnglesOfEveryQuadrantAndAxis) {
    const struct {
        long double re, im, angle;
    } cases[] = {{1, 1, 45},   {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {0, 2, 90},
                 {0, -2, 270}, {-5, 0, 180}, {3, 0, 0},     {0, 0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(static_cast<double>(PolarAngle(c.re, c.im)), static_cast<double>(c.angle), 1e-12);
}

TEST(ComplexCalculator, KeySequences) {
    test::ScopedDecimalSeparator separator(u'.');
    const struct {
        const char* keys;
        const char *result, *modulus, *angle;
    } cases[] = {
        {"3+4=", "Z = 7 + j 0", "7", "0 °"},
        {"1I1*1I1s=", "Z = 2 + j 0", "2", "0 °"},               // (1 + j1)(1 - j1)
        {"4sw", "Z = 0 + j 2", "2", "90 °"},                      // the root of -4
        {"I1sw", "Z = -0.70710678 + j 0.70710678", "1", "135 °"},  // the root of -j
        {"1I1q", "Z = 0 + j 2", "2", "90 °"},                     // (1 + j1)^2
        {"1I1+2I3=", "Z = 3 + j 4", "5", "53.13 °"},
        {"1,5-4=", "Z = -2.5 + j 0", "2.5", "180 °"},
        {"3I4/3I4s=", "Z = -0.28 + j 0.96", "1", "106.26 °"},     // (3 + j4)/(3 - j4)
        {"5sq", "Z = 25 + j 0", "25", "0 °"},
        {"I1q", "Z = -1 + j 0", "1", "180 °"},                    // j^2: sin 180° is not 0 in binary
        {"3+4=5", "Z = 5 + j 0", "5", "0 °"},                     // a new calculation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ComplexCalculator calc;
        Press(calc, c.keys);
        EXPECT_EQ(calc.ResultText, QString::fromUtf8(c.result));
        EXPECT_TRUE(calc.ResultShown);
        EXPECT_EQ(calc.ModulusText, QString::fromUtf8(c.modulus));
        EXPECT_EQ(calc.AngleText, QString::fromUtf8(c.angle));
        EXPECT_EQ(calc.PendingOp, Op::None);
    }
}

TEST(ComplexCalculator, ReadoutWhileKeying) {
    test::ScopedDecimalSeparator separator(u'.');
    const struct {
        const char* keys;
        const char *modulus, *angle, *real, *imaginary;
        bool resultShown;
    } cases[] = {
        {"3+4", "7", "0 °", "4", "0.", false},
        {"I2", "2", "90 °", "0.", "2", true},
        {"I2s", "2", "270 °", "0.", "-2", true},
        {"5s", "5", "180 °", "-5", "0.", true},
        {"0", "0", "---", "0.", "0.", true},
        {"00,05", "0.05", "0 °", "0.05", "0.", true},
        {"9-12", "3", "180 °", "12", "0.", false},
        {"1234567890", "1234567890", "0 °", "1234567890", "0.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ComplexCalculator calc;
        Press(calc, c.keys);
        EXPECT_TRUE(calc.PolarShown);
        EXPECT_EQ(calc.ModulusText, QString::fromUtf8(c.modulus));
        EXPECT_EQ(calc.AngleText, QString::fromUtf8(c.angle));
        EXPECT_EQ(calc.RealEntry, QString::fromLatin1(c.real));
        EXPECT_EQ(calc.ImaginaryEntry, QString::fromLatin1(c.imaginary));
        EXPECT_EQ(calc.ResultShown, c.resultShown);
    }
}

TEST(ComplexCalculator, DivisionByZeroShowsError) {
    for (const char* keys : {"5/0+", "5/0=", "5/0*"}) {
        SCOPED_TRACE(keys);
        ComplexCalculator calc;
        Press(calc, "M");   // the memory survives the error
        Press(calc, keys);
        EXPECT_EQ(calc.ResultText, QStringLiteral("ERROR"));
        EXPECT_EQ(calc.PendingOp, Op::None);
        EXPECT_EQ(calc.ZRe, 0);
        EXPECT_FALSE(calc.ErrorMark);
        EXPECT_EQ(calc.RealEntry, QStringLiteral("0."));
    }
}

TEST(ComplexCalculator, EqualsBeforeAnyResultDoesNothing) {
    ComplexCalculator calc;
    Press(calc, "=");
    EXPECT_FALSE(calc.ResultWritten);
    EXPECT_FALSE(calc.ResultShown);
    EXPECT_FALSE(calc.FocusToReal);
}

TEST(ComplexCalculator, Memory) {
    test::ScopedDecimalSeparator separator(u',');
    ComplexCalculator calc;
    Press(calc, "2,5I1M");   // M in reads the entries: 2.5 + j1
    EXPECT_EQ(calc.MemRe, 2.5L);
    EXPECT_EQ(calc.MemIm, 1);
    Press(calc, "C3P");       // M+ adds the entries 3 + j0
    EXPECT_EQ(calc.MemRe, 5.5L);
    Press(calc, "Cm");        // recalled with none pending: Z := M, the entries in point form
    EXPECT_EQ(calc.RealEntry, QStringLiteral("5.5"));
    EXPECT_EQ(calc.ImaginaryEntry, QStringLiteral("1"));
    EXPECT_EQ(calc.ResultText, QStringLiteral("Z = 5,5 + j 1"));
    EXPECT_TRUE(calc.RealActive);
    Press(calc, "2");         // a digit after MR extends the recalled entry
    EXPECT_EQ(calc.RealEntry, QStringLiteral("5.52"));
    EXPECT_EQ(calc.ResultText, QStringLiteral("Z = 5,52 + j 1"));
    Press(calc, "C2*m");      // pending multiply: Z := 2·(5.5 + j1)
    EXPECT_EQ(calc.ResultText, QStringLiteral("Z = 11 + j 2"));
    EXPECT_EQ(calc.PendingOp, Op::None);
    Press(calc, "C3+4=M");    // after "=" the entries read "0.", so M in stores 0
    EXPECT_EQ(calc.MemRe, 0);
    EXPECT_EQ(calc.MemIm, 0);
    Press(calc, "C7/m");      // division by a zero memory leaves Z unchanged
    EXPECT_EQ(calc.ResultText, QStringLiteral("Z = 7 + j 0"));
    Press(calc, "Cm");
    EXPECT_EQ(calc.RealEntry, QStringLiteral("0."));
}

TEST(ComplexCalculator, EntriesAndClear) {
    ComplexCalculator calc;
    Press(calc, "12345678901234567");   // the 17th digit replaces the 16th
    EXPECT_EQ(calc.RealEntry, QStringLiteral("1234567890123457"));
    Press(calc, "I");
    EXPECT_EQ(calc.ImaginaryMarker, QStringLiteral("active"));
    EXPECT_EQ(calc.RealMarker, QString());
    Press(calc, "C");
    EXPECT_EQ(calc.RealMarker, QStringLiteral("active"));
    EXPECT_EQ(calc.RealEntry, QStringLiteral("0."));
    EXPECT_EQ(calc.ModulusText, QString());
    EXPECT_EQ(calc.ResultText, QString());
    EXPECT_THROW(ComplexCalculator::EntryValue(QStringLiteral("1x")), ConvertError);
}

}  // namespace
}  // namespace kv
