// The calculator's key engine: precedence, chains that end in an operator,
// brackets, entry rules, function keys, memory, angle units and the error
// state, and agreement with the formula engine on the same computations.
#include <gtest/gtest.h>

#include <cmath>

#include "CalculatorKeys.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

struct KeyCase {
    const char* keys;
    const char* display;   // with "." as the separator
};

QString Keyed(const char* keys, bool commaMode = false) {
    CalculatorEngine engine(commaMode);
    test::PressKeys(engine, keys);
    return engine.DisplayText();
}

TEST(CalculatorEngine, OperatorsBindAsOnPaper) {
    const KeyCase cases[] = {
        {"2 + 3 * 4 =", "14"},     {"2 * 3 + 4 =", "10"},   {"10 - 2 * 3 =", "4"},   {"2 - 3 * 4 =", "-10"},
        {"2 - 3 *", "3"},          {"2 ^ 3 ^ 2 =", "64"},   {"2 + 3 ^ 2 =", "11"},   {"10 - 2 ^ 3 =", "2"},
        {"8 / 2 ^ 2 =", "2"},      {"2 * 3 ^ 2 =", "18"},   {"2 ^ 3 * 4 =", "32"},   {"2 ^ 3 ^", "8"},
        {"2 + pi * 3 =", "11.4247779608"},                  {"2 * pi * 3 =", "18.8495559215"},
        // chains that end in an operator
        {"2 + 3 * =", "5"},        {"1 + 2 / =", "3"},      {"3 - 2 ^ +", "1"},
        // a later operator replaces an earlier one
        {"2 + * 3 =", "6"},
        // a result starts the next chain
        {"2 * 3 = * 4 =", "24"},   {"2 + 3 = + 4 =", "9"},
        {"1 / 3 =", "0.3333333333"}, {"10 / 4 =", "2.5"},  {"1 + 1 =", "2"},        {"1 - 3 =", "-2"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Keyed(c.keys), QString::fromUtf8(c.display));
    }
}

TEST(CalculatorEngine, BracketsFoldIntoTheChain) {
    const KeyCase cases[] = {
        {"( 2 + 3 ) * 4 =", "20"},
        {"2 * ( 3 + 4 ) =", "14"},
        {"2 + ( 3 + 4 ) * 5 =", "45"},
        {"10 - ( 2 + 3 ) =", "5"},
        {"12 / ( 1 + 2 ) =", "4"},
        {"2 ^ ( 1 + 2 ) =", "8"},
        // a second "(" replaces the saved chain, and the second ")" does nothing
        {"10 * ( 2 + ( 3 + 4 ) ) =", "9"},
        // "=" inside a bracket ends it
        {"( 2 + 3 = * 2 =", "10"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Keyed(c.keys), QString::fromUtf8(c.display));
    }
}

TEST(CalculatorEngine, BracketIndicatorFollowsTheOpenBracket) {
    struct Case {
        const char* keys;
        bool shown;
    };
    const Case cases[] = {
        {"(", true},  {"( 2 + 3", true}, {"( 2 + 3 )", false}, {"5 (", false}, {"2 + 3 = (", false},
        {"2 + (", true}, {"( 2 =", false}, {"( C", false}, {"( 5 / 0 =", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorEngine engine;
        test::PressKeys(engine, c.keys);
        EXPECT_EQ(engine.BracketShown(), c.shown);
    }
}

TEST(CalculatorEngine, NumberEntry) {
    const KeyCase cases[] = {
        {"2 + 0 5", "0"},   // a lone leading zero takes no further digit
        {"0 5", "5"},       // at a chain start the shown "0" gives way
        {"0.5", "0.5"},
        {".", "0."},
        {". 5", "0.5"},
        {"1.5.2", "1.52"},
        {"5 . + 3 =", "8"},
        // twelve positions, the point counting as one
        {"1234567890123", "123456789012"},
        {"12345.678901234", "12345.678901"},
        {"+/-", "0"},
        {"5 +/-", "-5"},
        {"5 +/- +/-", "5"},
        {"2.5 +/- * 2 =", "-5"},
        // a digit after a computed value begins a new number
        {"2 + 3 = 7", "7"},
        {"pi 2", "2"},
        {"2 + 3 = .", "0."},
        {"C", "0"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Keyed(c.keys), QString::fromUtf8(c.display));
    }
}

TEST(CalculatorEngine, EntryWithADecimalComma) {
    test::ScopedDecimalSeparator sep(u',');
    const KeyCase cases[] = {
        {".", "0,"},
        {". 5", "0,5"},
        {"1.5.2", "1,52"},
        // twelve digits; the comma does not count
        {"1234567890123", "123456789012"},
        {"123456.7890123", "123456,789012"},
        {"1 / 4 =", "0,25"},
        {"2.5 * 2 =", "5"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Keyed(c.keys, true), QString::fromUtf8(c.display));
    }
}

TEST(CalculatorEngine, FunctionKeys) {
    const KeyCase cases[] = {
        {"30 SIN", "0.5"},          {"rad pi SIN", "0"},         {"90 COS", "0"},          {"60 COS", "0.5"},
        {"45 TAN", "1"},            {"45 COT", "1"},             {"0.5 ARCSIN", "30"},     {"1 ARCCOS", "0"},
        {"1 ARCTAN", "45"},         {"rad 1 ARCTAN", "0.7853981634"},                      {"0 SINH", "0"},
        {"0 COSH", "1"},            {"0 TANH", "0"},             {"1 SINH", "1.1752011936"},
        {"0 ARSINH", "0"},          {"1 ARCOSH", "0"},           {"0.5 ARTANH", "0.5493061443"},
        {"1 LN", "0"},              {"100 LOG", "2"},            {"1 e^x", "2.7182818285"},
        {"3 10^x", "1000"},         {"2 +/- 10^x", "0.01"},      {"0.5 10^x", "3.1622776602"},
        {"3 x2", "9"},              {"16 sqrt", "4"},            {"4 1/x", "0.25"},
        {"5 !", "120"},             {"0 !", "1"},                {"1755 !", "0"},
        {"pi", "3.1415926536"},     {"e", "2.7182818285"},
        // a function value is an operand: it captures the pending operator
        {"2 + 9 sqrt =", "5"},      {"2 * 30 SIN =", "1"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Keyed(c.keys), QString::fromUtf8(c.display));
    }
}

TEST(CalculatorEngine, LargeValuesAreWrittenInScientificForm) {
    for (const char* keys : {"1754 !", "1000000 * 1000000 =", "20 10^x"}) {
        SCOPED_TRACE(keys);
        const QString shown = Keyed(keys);
        EXPECT_TRUE(shown.contains(u'E')) << shown.toStdString();
    }
    EXPECT_EQ(Keyed("999999 * 1000000 ="), QStringLiteral("999999000000"));
    // the exact text of a large result reads back as the same number
    CalculatorEngine engine;
    test::PressKeys(engine, "1754 ! / 1754 =");
    EXPECT_TRUE(engine.DisplayText().startsWith(QStringLiteral("1.128")));
    EXPECT_TRUE(engine.DisplayText().contains(QStringLiteral("E4927")));
}

TEST(CalculatorEngine, FailuresShowError) {
    const char* const cases[] = {
        "5 / 0 =", "8 +/- ^ 0.5 =", "0 ^ 1 +/- =", "0 COT", "rad 0 COT", "2 ARCSIN", "2 +/- ARCCOS", "0 LN",
        "4 +/- sqrt", "0 1/x", "0.5 ARCOSH", "1 ARTANH", "0 LOG",
        // overflows of the extended range
        "5000 10^x", "20000 e^x", "1754 ! * 1000 =", "1754 ! x2", "12000 SINH", "12000 TANH",
        // the factorial takes whole typed numbers only
        "2 + 3 = !", "2.5 !", "3000000000 !",
        // operator and function keys in the error state fail again
        "5 / 0 = + 3 =", "5 / 0 = SIN",
    };
    for (const char* keys : cases) {
        SCOPED_TRACE(keys);
        EXPECT_EQ(Keyed(keys), QStringLiteral("ERROR"));
    }
}

TEST(CalculatorEngine, ErrorStateAndItsWayOut) {
    const KeyCase cases[] = {
        {"5 / 0 = =", "ERROR"},
        {"5 / 0 = 7", "ERROR"},        // a digit is ignored while an operand counts as entered
        {"5 / 0 = C", "0"},
        {"5 / 0 = C 12 + 3 =", "15"},
        {"5 / 0 = CE 4", "4"},
        {"5 / 0 = MR", "ERROR"},
        {"5 / 0 + 1 = (", "ERROR"},    // the operand counts as entered: no bracket
        {"1754 ! * x2 (", "0"},        // the failing key followed an operator: a bracket opens
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Keyed(c.keys), QString::fromUtf8(c.display));
    }
}

TEST(CalculatorEngine, MemoryKeys) {
    struct Case {
        const char* keys;
        const char* display;
        long double memory;
        bool indicator;
    };
    const Case cases[] = {
        {"7 Min C MR", "7", 7, true},
        {"7 Min C 3 M+ C MR", "10", 10, true},
        {"7 Min MC MR", "0", 0, false},
        {"0 Min", "0", 0, true},                 // a stored 0 keeps the indicator
        {"7 Min 5 / 0 = Min M+ MR", "ERROR", 7, true},
        {"4 Min C 2 * MR =", "8", 4, true},
        {"1 / 4 = Min C MR + 1 =", "1.25", 0.25L, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorEngine engine;
        test::PressKeys(engine, c.keys);
        EXPECT_EQ(engine.DisplayText(), QString::fromUtf8(c.display));
        EXPECT_EQ(engine.Memory, c.memory);
        EXPECT_EQ(engine.MemoryShown(), c.indicator);
    }
}

TEST(CalculatorEngine, PowerRule) {
    struct Case {
        long double a, b, expected;
    };
    const Case cases[] = {
        {5, 0, 1}, {0, 0, 1}, {0, 3, 0}, {0, 0.5L, 0}, {2, 10, 1024}, {2, -2, 0.25L}, {-2, 3, -8},
        {-1, 2147483647.0L, -1}, {1, 1e12L, 1}, {4, 0.5L, 2}, {-8, 2, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.a) << " ^ " << static_cast<double>(c.b));
        EXPECT_NEAR(static_cast<double>(CalculatorPower(c.a, c.b)), static_cast<double>(c.expected), 1e-15);
    }
    EXPECT_THROW(CalculatorPower(-8, 0.5L), MathError);
    EXPECT_THROW(CalculatorPower(0, -1), MathError);
    EXPECT_THROW(CalculatorPower(10, 5000), MathError);
}

// Esc and Enter act by their key codes, every other key by the character it
// types: the code of a key differs between layouts (the US ")" is Shift with
// the digit 0, the German "+" is the key that gives "*" with Shift).
TEST(CalculatorEngine, KeyboardTable) {
    struct Case {
        std::uint16_t key;
        char16_t typed;
        CalculatorKey action;
        char16_t digit;
    };
    const Case cases[] = {
        {27, u'\x1b', CalculatorKey::Close, 0},      {13, u'\r', CalculatorKey::Equals, 0},
        {48, u'0', CalculatorKey::Digit, u'0'},       {55, u'7', CalculatorKey::Digit, u'7'},
        {103, u'7', CalculatorKey::Digit, u'7'},      {187, u'+', CalculatorKey::Plus, 0},
        {107, u'+', CalculatorKey::Plus, 0},          {189, u'-', CalculatorKey::Minus, 0},
        {56, u'*', CalculatorKey::Multiply, 0},       {187, u'*', CalculatorKey::Multiply, 0},
        {191, u'/', CalculatorKey::Divide, 0},        {55, u'/', CalculatorKey::Divide, 0},
        {57, u'(', CalculatorKey::OpenBracket, 0},    {56, u'(', CalculatorKey::OpenBracket, 0},
        {48, u')', CalculatorKey::CloseBracket, 0},   {57, u')', CalculatorKey::CloseBracket, 0},
        {54, u'^', CalculatorKey::Power, 0},          {0, u'^', CalculatorKey::Power, 0},
        {188, u',', CalculatorKey::Separator, 0},     {190, u'.', CalculatorKey::Separator, 0},
        {110, u',', CalculatorKey::Separator, 0},     {220, u'\\', CalculatorKey::None, 0},
        {187, u'=', CalculatorKey::None, 0},          {65, u'a', CalculatorKey::None, 0},
        {112, 0, CalculatorKey::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " types " << int(c.typed));
        QChar digit;
        EXPECT_EQ(CalculatorKeyAction(c.key, QChar(c.typed), digit), c.action);
        if (c.action == CalculatorKey::Digit) {
            EXPECT_EQ(digit, QChar(c.digit));
        }
    }
}

// The same computations keyed in and written as a formula give the same value,
// and the formula engine's failures are the calculator's errors.
TEST(CalculatorEngine, AgreesWithTheFormulaEngine) {
    struct Case {
        const char* keys;
        const char* formula;
        bool radians;
    };
    const Case cases[] = {
        {"2 + 3 * 4 =", "2+3*4", false},
        {"2 - 3 * 4 =", "2-3*4", false},
        {"2 ^ 3 ^ 2 =", "2^3^2", false},
        {"10 - 2 ^ 3 =", "10-2^3", false},
        {"8 / 2 ^ 2 =", "8/2^2", false},
        {"2 * 3 ^ 2 =", "2*3^2", false},
        {"2 ^ 3 * 4 =", "2^3*4", false},
        {"7 - 2 - 3 =", "7-2-3", false},
        {"8 / 2 / 2 =", "8/2/2", false},
        {"1 / 3 =", "1/3", false},
        {"2.5 * 4 + 0.75 =", "2.5*4+0.75", false},
        {"( 2 + 3 ) * 4 =", "(2+3)*4", false},
        {"2 * ( 3 + 4 ) =", "2*(3+4)", false},
        {"2 + ( 3 + 4 ) * 5 =", "(2+(3+4))*5", false},
        {"2 + pi * 3 =", "2+PI*3", false},
        {"30 SIN", "SIN(30)", false},
        {"60 COS", "COS(60)", false},
        {"0.5 ARCCOS", "ARCCOS(0.5)", false},
        {"1 ARCTAN", "ARCTAN(1)", false},
        {"rad 1 SIN", "SIN(1)", true},
        {"rad 0.5 ARCCOS", "ARCCOS(0.5)", true},
        {"rad 1 ARCTAN * 4 =", "ARCTAN(1)*4", true},
        {"100 LOG + 2 LN =", "LOG(100)+LN(2)", false},
        {"16 sqrt + 3 x2 =", "SQRT(16)+SQR(3)", false},
        {"5 ! / 4 =", "(5)!/4", false},
        {"7 Min C 3 + MR =", "3+7", false},
        {"7 Min C 2 M+ C MR * 2 =", "(7+2)*2", false},
        {"5 / 0 =", "5/0", false},
        {"2 + 1 / ( 1 - 1 ) =", "2+1/(1-1)", false},
        {"0 LN", "LN(0)", false},
        {"2 ARCSIN", "ARCSIN(2)", false},
        {"1 +/- sqrt", "SQRT(0-1)", false},
        {"8 +/- ^ 0.5 =", "(0-8)^0.5", false},
        {"0 COT", "COT(0)", false},
        {"rad 0 COT", "COT(0)", true},
        {"1 ARTANH", "ARTANH(1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        RadianMode = c.radians ? 1 : 0;
        EvaluationError = 0;
        const long double expected = EvaluateFormula(QString::fromUtf8(c.formula), 0, 0);
        CalculatorEngine engine;
        test::PressKeys(engine, c.keys);
        if (EvaluationError != 0) {
            EXPECT_EQ(engine.DisplayText(), QStringLiteral("ERROR"));
            continue;
        }
        ASSERT_NE(engine.DisplayText(), QStringLiteral("ERROR"));
        const long double shown = StrToFloat(engine.ExactText());
        EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(expected),
                    1e-10 * std::max(1.0, std::fabs(static_cast<double>(expected))));
    }
    RadianMode = 0;
}

}  // namespace
}  // namespace kv
