/*
 * Runs formulas at and past the evaluators' limits and pins down the value returned, the global
 * EvaluationError and the exceptions thrown. Most inputs are built from Repeat and Sum, then sent
 * through several entry points that must agree. Faults surface in two ways: too many tokens or an
 * arithmetic fault give 0 with the flag at 1, while an operand that cannot be read throws
 * ConvertError. The evaluators also read globals such as ReuseBracketCount and BracketCount, so
 * the fixture resets some of them before each of its tests. Factorial, IsIntegerExponent and
 * RaiseToPower are called directly, without that fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"

namespace kv {
namespace {

// Reserving the full length first avoids repeated reallocation for the megabyte texts below. A
// count of zero or less gives an empty string, which Sum(1) relies on to produce a plain "1".
QString Repeat(const QString& s, int n) {
    QString r;
    r.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// "1+1+...+1" with Ones operands: 2 * Ones - 1 tokens.
QString Sum(int ones) { return Repeat(QStringLiteral("1+"), ones - 1) + QStringLiteral("1"); }

class FormulaLimits : public testing::Test {
protected:
    // These are globals that outlive a test. Clearing the cache as well keeps a formula met in an
    // earlier test from being answered from there.
    void SetUp() override {
        ReuseBracketCount = 0;
        RadianMode = 0;
        ClearFormulaCache();
    }
};

// Failing cases list 0 as their value, so the doubled expectation for the bracketed text is 0 too.
// The 2500 case follows failing ones with no reset in between, so the evaluation itself has to
// bring the flag back to 0.
TEST_F(FormulaLimits, TokensBeyondTheSlotsOfALevelAreAnError) {
    struct Case { int ones; FormulaVariant variant; long double value; int error; };
    const Case cases[] = {
        {50, FormulaVariant::Ordinary, 50, 0},    // 99 tokens
        {51, FormulaVariant::Ordinary, 0, 1},     // 101 tokens
        {51, FormulaVariant::Precise, 0, 1},
        {2500, FormulaVariant::Long, 2500, 0},    // 4999 tokens
        {2501, FormulaVariant::Long, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ones);
        // In the second text the sum is a level of its own inside the bracket, and "*2" belongs to
        // the outer level. The slot limit therefore has to hold per level: 50 ones give 100 there,
        // and 51 still fail.
        for (const QString& f : {Sum(c.ones), QStringLiteral("(") + Sum(c.ones) + QStringLiteral(")*2")}) {
            const long double expected = f.startsWith(u'(') ? c.value * 2 : c.value;
            EXPECT_EQ(EvaluateFormulaCompiled(f, 0, 0, c.variant), expected);
            EXPECT_EQ(EvaluationError, c.error);
            EXPECT_EQ(EvaluateFormulaText(f, 0, 0, c.variant), expected);
            EXPECT_EQ(EvaluationError, c.error);
        }
    }
}

// A level is split whole before its names are read: a factorial of a name
// (no number) anywhere in a level with more tokens than slots gives the
// overflow error, and in a level that fits, the first such factorial is the
// one the exception names.
TEST_F(FormulaLimits, AnUnreadableFactorialCountsOnlyInALevelThatFits) {
    // "Y!" and "X!" count as one token each. With 24 ones before and 24 after, that is 48 ones
    // with 48 plus signs, then "Y!", "+" and "X!": 96 + 3 = 99.
    struct Case { int before, after; FormulaVariant variant; bool overflows; };
    // "1+...+1+Y!+1+...+1+X!": 2 * (before + after) + 3 tokens; 99 fit the
    // ordinary slots, 4999 the long ones.
    const Case cases[] = {
        {0, 48, FormulaVariant::Ordinary, false},   // 99 tokens
        {24, 24, FormulaVariant::Ordinary, false},
        {0, 49, FormulaVariant::Ordinary, true},    // 101 tokens
        {25, 24, FormulaVariant::Ordinary, true},
        {49, 0, FormulaVariant::Precise, true},
        {49, 0, FormulaVariant::Long, false},
        {1200, 1298, FormulaVariant::Long, false},  // 4999 tokens
        {1200, 1299, FormulaVariant::Long, true},
    };
    for (const Case& c : cases) {
        QString f;
        // Sum yields at least one operand, so a count of 0 has to leave the piece out altogether
        // or the token count would be off by two.
        if (c.before > 0) f += Sum(c.before) + QStringLiteral("+");
        f += QStringLiteral("Y!+");
        if (c.after > 0) f += Sum(c.after) + QStringLiteral("+");
        f += QStringLiteral("X!");
        SCOPED_TRACE(testing::Message() << c.before << " " << c.after);
        for (const QString& g : {f, QStringLiteral("2*(") + f + QStringLiteral(")")}) {
            // An earlier overflow may have left the flag at 1. Clearing it means that a 1 seen
            // below comes from this call.
            EvaluationError = 0;
            if (c.overflows) {
                EXPECT_EQ(EvaluateFormulaText(g, 0, 1, c.variant), 0);
                EXPECT_EQ(EvaluationError, 1);
                continue;
            }
            // EXPECT_THROW would not show the message, and the message is the point: it must name
            // Y, which stands before X in the text.
            try {
                EvaluateFormulaText(g, 0, 1, c.variant);
                ADD_FAILURE() << "no exception";
            } catch (const ConvertError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("'Y' is not a valid floating point value"));
            }
        }
    }
}

// One time limit covers the whole sequence. It is wide enough for slow machines but not for
// quadratic work: 2^20 characters squared is about 10^12 steps.
TEST_F(FormulaLimits, DeepNestingAndHugeTextsFinishQuickly) {
    const auto start = std::chrono::steady_clock::now();
    const QString nested = Repeat(QStringLiteral("("), 100000) + QStringLiteral("X+1") + Repeat(QStringLiteral(")"), 100000);
    EXPECT_EQ(EvaluateFormula(nested, 0, 2), 3);
    EXPECT_EQ(EvaluationError, 0);
    // The count is one more than the number of bracket pairs in the text, here 100000 + 1.
    EXPECT_EQ(BracketCount, 100001);
    // The sine of 0 is exactly 0 at each of the 20000 levels, so the comparison can be exact and
    // the angle mode has no influence.
    const QString nestedSin = Repeat(QStringLiteral("SIN("), 20000) + QStringLiteral("0") + Repeat(QStringLiteral(")"), 20000);
    EXPECT_EQ(EvaluateLongFormula(nestedSin, 0, 0), 0);
    // Unbalanced: every "(" without its ")" stays in the final list.
    EvaluateFormula(Repeat(QStringLiteral("("), 100000), 0, 0);
    EXPECT_EQ(EvaluationError, 1);
    // A megabyte of operands is too many tokens; a megabyte-long name is one.
    EXPECT_EQ(EvaluateFormula(Sum(500000), 0, 0), 0);
    EXPECT_EQ(EvaluationError, 1);
    // The evaluator takes the whole run of letters as one name with the value of X, here 5,
    // although CheckFormula rejects the very same text below.
    EXPECT_EQ(EvaluateFormula(Repeat(QStringLiteral("X"), 1 << 20), 0, 5), 5);
    // A megabyte of digits is a number beyond the extended range: an arithmetic fault.
    EXPECT_EQ(EvaluateFormula(Repeat(QStringLiteral("9"), 1 << 20), 0, 0), 0);
    EXPECT_EQ(EvaluationError, 1);
    EXPECT_EQ(EvaluateFormula(Repeat(QStringLiteral(")"), 100000), 0, 0), 0);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);
}

TEST_F(FormulaLimits, TheCheckJudgesHugeAndStrangeTextsQuickly) {
    // SetUp does not touch this global, so the test sets it before calling the check.
    DecimalComma = 0;
    const QStringList x{QStringLiteral("X")};
    struct Case { QString formula; bool valid; };
    // Valid here refers to the form of the text, not to whether it can be evaluated. The sum of
    // 500000 ones and the number of 2^20 digits both pass, yet evaluating either sets
    // EvaluationError.
    const Case cases[] = {
        {Repeat(QStringLiteral("("), 100000) + QStringLiteral("X+1") + Repeat(QStringLiteral(")"), 100000), true},
        {Repeat(QStringLiteral("("), 100000), false},
        {Sum(500000), true},
        {Repeat(QStringLiteral("9"), 1 << 20), true},
        {Repeat(QStringLiteral("SIN("), 100000) + QStringLiteral("X") + Repeat(QStringLiteral(")"), 100000), true},
        {Repeat(QStringLiteral("X"), 1 << 20), false},          // a variable followed by a letter
        {Repeat(QStringLiteral("PI*"), 300000) + QStringLiteral("E"), true},
        {QString::fromUtf8("X+\xC3\xA4"), false},                // non-ASCII letter
        {QString::fromUtf8("\xE2\x82\xAC"), false},
        {QStringLiteral("*"), false},                          // a lone operator
        {QStringLiteral("+"), false},
        {QStringLiteral("-"), false},
        {QString(), true},                                     // the empty text
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases) {
        // Only the first 20 characters go into the trace, otherwise a failure would print a text
        // of a megabyte or more.
        SCOPED_TRACE(c.formula.left(20).toStdString());
        EXPECT_EQ(CheckFormula(x, c.formula), c.valid);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);
}

TEST_F(FormulaLimits, ReusedCountWithFewBracketsStopsAtTheLastBracket) {
    // With this flag set, the evaluators work from the count already in BracketCount. The value
    // below is the largest a signed 32-bit integer holds, while the text has a single pair, so the
    // loop has to end when the brackets run out.
    ReuseBracketCount = 1;
    BracketCount = 2147483647;
    EXPECT_EQ(EvaluateFormula(QStringLiteral("(2)*3"), 0, 0), 6);
    EXPECT_EQ(EvaluateFormulaText(QStringLiteral("(2)*3"), 0, 0, FormulaVariant::Ordinary), 6);
    // A ")" with no "(" before it closes a bracket opened at the start.
    EXPECT_EQ(EvaluateFormula(QStringLiteral("1+2)*3"), 0, 0), 9);
    // Tests outside this fixture do not run SetUp and would otherwise inherit the flag.
    ReuseBracketCount = 0;
}

// X has the value 1 in these calls, yet "X!" still throws, because a factorial needs a number as
// its operand and not a name. A single "(" fits the slots and throws as well, whereas 100000 of
// them overflow and just set the flag.
TEST_F(FormulaLimits, UnreadableNumbersRaiseAConvertError) {
    // Operators read where a number is needed, and factorials of names.
    for (const char* f : {"X!", "!", "*", "+", "-", "(", "2*(X!)", "SIN(X!)", "(X)!+Y!"}) {
        SCOPED_TRACE(f);
        EXPECT_THROW(EvaluateFormula(QString::fromUtf8(f), 0, 1), ConvertError);
        EXPECT_THROW(EvaluateFormulaText(QString::fromUtf8(f), 0, 1, FormulaVariant::Ordinary), ConvertError);
    }
}

TEST_F(FormulaLimits, OddTextsGiveDefinedValues) {
    struct Case { const char* formula; long double value; int error; };
    // X is 4 here, which is also what "1,5,3" yields. "(2)3" reads as if the bracket's value were
    // written with ten decimals and the 3 appended: "2.0000000000" and "3" make 2.00000000003. In
    // "X(2)" the bracket wins over X, and "1E5000" exceeds the extended range, so multiplying by 0
    // does not rescue it.
    const Case cases[] = {
        {"2+", 2, 0}, {"()", 0, 0}, {"2**3", 6, 0}, {"(2)3", 2.00000000003L, 0},
        {"FOO(2)+1", 1, 0}, {"X(2)", 2, 0}, {"1E5000*0", 0, 1}, {"\xE2\x82\xAC$\xEE\x80\x80" "1", 4, 0},
        {"1,5,3", 4, 0}, {"ARCCOT(1)", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const QString f = QString::fromUtf8(c.formula);
        EXPECT_EQ(EvaluateFormula(f, 0, 4), c.value);
        EXPECT_EQ(EvaluationError, c.error);
        EXPECT_EQ(EvaluateFormulaText(f, 0, 4, FormulaVariant::Ordinary), c.value);
    }
}

// The product runs down in steps of one and stops before factors below 1, so 3.5 gives 3.5 * 2.5 *
// 1.5 = 13.125 and -3 gives the empty product 1. 1754! is about 2E4930 and still fits the extended
// range, but 1755! would be about 3.5E4933 and gives 0.
TEST(Factorial, ProductsAndTheirRange) {
    EXPECT_EQ(Factorial(false, 5), 120);
    EXPECT_EQ(Factorial(false, 0), 1);
    EXPECT_EQ(Factorial(false, -3), 1);
    EXPECT_EQ(Factorial(false, 3.5L), 3.5L * 2.5L * 1.5L);
    EXPECT_GT(Factorial(false, 1754), 1e4930L);
    EXPECT_EQ(Factorial(false, 1755), 0);
    EXPECT_EQ(Factorial(false, 1e30L), 0);
}

TEST(RaiseToPower, IntegralExponentsWithinTheIntRange) {
    // These neighbours of 2 and 3 differ from them in the last bit of a long double. Narrowing the
    // exponent to double before the test would turn them into whole numbers, and 1e-4000 into 0.
    const long double below2 = std::nextafter(2.0L, 0.0L), above3 = std::nextafter(3.0L, 4.0L);
    const struct {
        long double exponent;
        bool integral;
    } cases[] = {
        {0, true}, {-0.0L, true}, {3, true}, {-3, true}, {2147483647.0L, true}, {-2147483647.0L, true},
        {2.5L, false}, {-0.5L, false}, {0.5L, false}, {below2, false}, {above3, false}, {1e-4000L, false},
        {2147483646.5L, false}, {2147483648.0L, false}, {-2147483648.0L, false}, {1e20L, false},
        {std::numeric_limits<long double>::infinity(), false}, {std::numeric_limits<long double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsIntegerExponent(c.exponent), c.integral) << static_cast<double>(c.exponent);
    }
}

TEST(RaiseToPower, SpecialCases) {
    struct Case { long double base, exponent, value; int error; };
    // 1e100 is the result for 0 to a negative power and for 10^5000, but it is no ceiling, since
    // 1e3000^1 comes back unchanged. A negative base has a real root where the root is odd:
    // -32^0.2 is the fifth root, -2.
    const Case cases[] = {
        {0, 0, 1, 0}, {0, 3, 0, 0}, {0, -1, 1e100L, 0}, {2, 10, 1024, 0}, {2, -2, 0.25L, 0}, {-2, 3, -8, 0},
        {10, 5000, 1e100L, 0}, {1e3000L, 1, 1e3000L, 0}, {-8, 0.5L, 0, 1}, {-8, 1.5L, 1e100L, 0},
        {0, -0.5L, 1e100L, 0}, {4, 0.5L, 2, 0}, {-32, 0.2L, -2, 0}, {-8, -1.0L / 3, -0.5L, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.base) << "^" << static_cast<double>(c.exponent));
        // The case -8^0.5 sets the flag and the next one expects 0, so it is cleared before each
        // call.
        EvaluationError = 0;
        const long double v = RaiseToPower(c.base, c.exponent);
        // The comparison is relative, because an absolute tolerance means nothing at 1e3000. The
        // division is done in long double first, as 1e3000 does not fit a double. An expected 0 is
        // divided by 1 and compared with 0 instead.
        EXPECT_NEAR(static_cast<double>(v / (c.value == 0 ? 1 : c.value)), c.value == 0 ? 0.0 : 1.0, 1e-15);
        EXPECT_EQ(EvaluationError, c.error);
    }
}

}  // namespace
}  // namespace kv
