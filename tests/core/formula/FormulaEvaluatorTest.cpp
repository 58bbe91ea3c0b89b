/*
 * Checks the formula evaluator by running formulas through its public entries, which use compiled
 * formulas, and through the text algorithm, and requires the same value and the same
 * EvaluationError from both. The table tests run once per decimal separator. Evaluation also
 * depends on state outside its arguments: RadianMode, ReuseBracketCount and the formula cache,
 * which the tests set or clear first. The remaining tests cover what may survive from one
 * evaluation to the next: kept brackets, cached formulas and old tokens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

enum class Mode : std::uint8_t { Degrees, Radians };

// One formula with its two inputs. K reads k, while X and other letters read v: "A+B" with v = 1
// gives 2, and "ä+1" with v = 2 gives 3.
struct Case {
    const char* formula;     // numbers written with "."; run with either separator
    long double expected;
    int error;               // EvaluationError afterwards
    Mode mode = Mode::Degrees;
    long double k = 0, v = 0;
};

// The formula with the separator of the run in place of ".".
QString Local(const char* formula, QChar sep) {
    QString s = QString::fromUtf8(formula);
    s.replace(u'.', sep);
    return s;
}

class FormulaValues : public testing::TestWithParam<char16_t> {
protected:
    void SetUp() override {
        // Zero lets all brackets be worked out, and an empty cache makes each test compile its
        // formulas anew, whatever ran before.
        ReuseBracketCount = 0;
        ClearFormulaCache();
    }
    // Checks one case through the public entry (compiled path) and the text algorithm.
    void Check(const Case& c, FormulaVariant variant) {
        SCOPED_TRACE(testing::Message() << c.formula << " variant " << static_cast<int>(variant)
                                        << (c.mode == Mode::Radians ? " radians" : " degrees"));
        RadianMode = c.mode == Mode::Radians ? 1 : 0;
        const QString f = Local(c.formula, sep_);
        long double fast = 0;
        switch (variant) {
        case FormulaVariant::Ordinary: fast = EvaluateFormula(f, c.k, c.v); break;
        case FormulaVariant::Long: fast = EvaluateLongFormula(f, c.k, c.v); break;
        case FormulaVariant::Precise: fast = EvaluateFormulaPrecise(f, c.k, c.v); break;
        }
        // Compared exactly, with no tolerance, since the rounding of intermediate values is part
        // of what is being tested.
        EXPECT_EQ(fast, c.expected);
        EXPECT_EQ(EvaluationError, c.error);
        // No case expects 7, so the text algorithm has to set the error itself; a value left by
        // the compiled run cannot pass for its own.
        EvaluationError = 7;
        const long double text = EvaluateFormulaText(f, c.k, c.v, variant);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(EvaluationError, c.error);
    }
    QChar sep_{GetParam()};
    test::ScopedDecimalSeparator scoped_{QChar(GetParam())};
};

// GoogleTest allows no punctuation in parameter names, hence words for the two separators.
INSTANTIATE_TEST_SUITE_P(Separators, FormulaValues, testing::Values(u'.', u','),
                         [](const auto& info) { return info.param == u'.' ? "Point" : "Comma"; });

// Results that do not depend on the written-back precision.
TEST_P(FormulaValues, OperatorsPrecedenceAndFunctions) {
    // Powers group from the left: 2^3^2 is 8^2 = 64. A negative power of zero gives 1e100 without
    // an error. A failed power counts as 0 and the sum goes on, so "1+(0-8)^0.5" gives 1 with
    // error 1, whereas a division by zero makes the whole result 0, as in "2+1/(1-1)".
    const Case cases[] = {
        {"2+3*4", 14, 0}, {"2^3^2", 64, 0}, {"-2^2", -4, 0}, {"8/2/2", 2, 0}, {"2*3^2", 18, 0},
        {"8/2^2*3", 6, 0}, {"8/2^2", 2, 0}, {"2-3-4", -5, 0}, {"1.5*4", 6, 0}, {"-(2+3)*2", -10, 0},
        {"0^0", 1, 0}, {"0^2", 0, 0}, {"0^(0-1)", 1e100L, 0}, {"2^(0-2)", 0.25L, 0},
        {"(0-8)^0.5", 0, 1}, {"1+(0-8)^0.5", 1, 1},
        {"1/0", 0, 1}, {"SQRT(0-1)", 0, 1}, {"LN(0)", 0, 1}, {"ARCSIN(2)", 0, 1}, {"2+1/(1-1)", 0, 1},
        {"SIN(90)", 1, 0}, {"ARCTAN(1)", 45, 0}, {"SIN(PI/2)", 1, 0, Mode::Radians},
        {"COS(180)", -1, 0}, {"ARCCOS(0.5)", 60, 0},
        {"TAN(0)", 0, 0}, {"TAN(0)", 0, 0, Mode::Radians}, {"COTH(0)", 0, 0},
        {"COT(0)", 0, 1}, {"COT(0)", 0, 1, Mode::Radians}, {"COT(45)", 1, 0}, {"CSC(0)", 0, 1},
        {"SGN(0-5)", -1, 0}, {"SGN(0)", 0, 0}, {"SGN(7)", 1, 0}, {"ABS(0-5)", 5, 0},
        {"LG(100)", 2, 0}, {"LOG(100)", 2, 0}, {"LD(8)", 3, 0}, {"SQR(3)", 9, 0}, {"SQRT(16)", 4, 0},
        {"ARCOSH(0.5)", 0, 1}, {"ARTANH(1)", 0, 1}, {"ARCOTH(1)", 0, 1}, {"ARCOTH(0-0.5)", 0, 1},
        {"X^2", 9, 0, Mode::Degrees, 0, 3}, {"K*2", 8, 0, Mode::Degrees, 4, 0}, {"A+B", 2, 0, Mode::Degrees, 0, 1},
        {"PI", 3.14159265358979L, 0}, {"E", 2.71828182845905L, 0}, {"X", 0.1L, 0, Mode::Degrees, 0, 0.1L},
        {"", 0, 0}, {"(3)!", 6, 0}, {"3!+1", 7, 0}, {"(0.5)!", 1, 0}, {"SIN(2*(45))", 1, 0},
        {"2*-(3)", -6, 0}, {"2--(3)", 5, 0}, {"2*-(0-3)", 6, 0}, {"2^-(1)", 0.5L, 0}, {"2*-SIN(30)", -1, 0},
        {"ä+1", 3, 0, Mode::Degrees, 0, 2},
    };
    for (const Case& c : cases) {
        for (FormulaVariant variant : {FormulaVariant::Ordinary, FormulaVariant::Long, FormulaVariant::Precise}) {
            Check(c, variant);
        }
    }
}

// Bracket values are read back with the precision they were written with.
TEST_P(FormulaValues, WrittenBackValuesAreRounded) {
    // A bracket value keeps at most ten decimals: 1/3 becomes 0.3333333333 before it is multiplied
    // by 3, and 0.00000000004 becomes 0, while 0.00000000005 rounds up to 0.0000000001. Function
    // values are cut the same way, as ARCTAN shows. A variable outside brackets keeps fifteen
    // significant digits instead.
    const Case ordinary[] = {
        {"(1/3)*3", 0.3333333333L * 3, 0},
        {"(1/3)", 0.3333333333L, 0},
        {"(12345.678901234)", 12345.6789012L, 0},
        {"(2/3)+0", 0.6666666667L, 0},
        {"(0.00000000004)*1E10", 0, 0},
        {"(0.00000000005)*2", 0.0000000001L * 2, 0},
        {"(1500000000000000.7)", 1.5e15L, 0},
        {"ARCTAN(1)*1", 0.7853981634L, 0, Mode::Radians},
        {"(X)", 0.123456789L, 0, Mode::Degrees, 0, 0.1234567890123456789L},
        {"X", 0.123456789012346L, 0, Mode::Degrees, 0, 0.1234567890123456789L},
        {"(1/2048)", 0.0004882813L, 0},
        {"(0-1/2048)", -0.0004882813L, 0},
        // Rounded once from the binary value: each of these lies just below a
        // decimal half (2.718281828459045 is held as 2.71828182845904499994...).
        {"X", 2.71828182845904L, 0, Mode::Degrees, 0, 2.718281828459045L},
        {"K", 8.49539464025777L, 0, Mode::Degrees, 8.495394640257775L, 0},
        {"(0.00000000015)", 0.0000000001L, 0},
        {"(197.535832465*90)", 17778.2249218L, 0},
        {"(0-197.535832465*90)", -17778.2249218L, 0},
        {"(0.00000000025)", 0.0000000002L, 0},
        // Exact halves go away from zero (1/2048 above is one too).
        {"X", 123456789012345, 0, Mode::Degrees, 0, 123456789012344.5L},
        {"X", -123456789012345, 0, Mode::Degrees, 0, -123456789012344.5L},
    };
    for (const Case& c : ordinary) {
        Check(c, FormulaVariant::Ordinary);
        // The long variant must round exactly like the ordinary one, so both share the table.
        Check(c, FormulaVariant::Long);
    }
    // The precise variant keeps eighteen decimals for brackets, variables and LN, but SQRT still
    // comes back with ten.
    const Case precise[] = {
        {"(1/3)*3", 0.333333333333333333L * 3, 0},
        {"X", 0.123456789012345679L, 0, Mode::Degrees, 0, 0.1234567890123456789L},
        {"SQRT(2)", 1.4142135624L, 0},
        {"LN(2)", 0.693147180559945309L, 0},
    };
    for (const Case& c : precise) Check(c, FormulaVariant::Precise);
}

TEST_P(FormulaValues, OddRootOfANegativeBaseUsesTheWrittenBackExponent) {
    // The exponent 1/3 is read back as 0.3333333333 before the power is taken.
    RadianMode = 0;
    // The shortened exponent shows in the result: 8^0.3333333333 is about 1.99999999986, not 2.
    // The base is negative, yet this exponent is taken as an odd root and gives a negative value
    // without an error, unlike the exponent 0.5 in the table above.
    const long double v = EvaluateFormula(Local("(0-8)^(1/3)", sep_), 0, 0);
    EXPECT_EQ(EvaluationError, 0);
    EXPECT_NEAR(static_cast<double>(v), -1.99999999986137, 1e-13);
    // The tolerance above is for the written constant only; the two ways of evaluating must still
    // agree exactly.
    EXPECT_EQ(v, EvaluateFormulaText(Local("(0-8)^(1/3)", sep_), 0, 0, FormulaVariant::Ordinary));
}

TEST(FormulaEvaluator, ReusedBracketCountKeepsBracketsOfALongerFormula) {
    ClearFormulaCache();
    ReuseBracketCount = 0;
    EXPECT_EQ(EvaluateFormula(QStringLiteral("((1+2)*3)"), 0, 0), 9);
    // The count is one more than the number of bracket pairs: two pairs give 3 here, one pair
    // gives 2 below.
    EXPECT_EQ(BracketCount, 3);
    EXPECT_EQ(EvaluateFormula(QStringLiteral("(1+2)*3"), 0, 0), 9);
    EXPECT_EQ(BracketCount, 2);
    ReuseBracketCount = 1;  // one pass only: the outer bracket stays in the final list
    // The same text gave 9 a few lines earlier, so a formula compiled then must not answer now
    // that the reuse count has changed.
    EXPECT_EQ(EvaluateFormula(QStringLiteral("((1+2)*3)"), 0, 0), 0);
    EXPECT_EQ(EvaluateFormulaText(QStringLiteral("((1+2)*3)"), 0, 0, FormulaVariant::Ordinary), 0);
    EXPECT_EQ(BracketCount, 2);
    // Put back because the setting outlives this test and would change later evaluations.
    ReuseBracketCount = 0;
}

TEST(FormulaEvaluator, CompiledFormulasFollowTheTextNotItsAddress) {
    ClearFormulaCache();
    ReuseBracketCount = 0;
    RadianMode = 0;
    // Characters the text does not own change under the same address.
    char16_t chars[] = u"(2+3)*X";
    // fromRawData does not copy, so the string keeps reading the array. The length 7 leaves out
    // the closing zero.
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(chars), 7);
    EXPECT_EQ(EvaluateFormula(raw, 0, 2), 10);
    chars[1] = u'4';
    // (4+3)*2 = 14; an answer of 10 would mean that the cache had recognised the address and not
    // the characters.
    EXPECT_EQ(EvaluateFormula(raw, 0, 2), 14);
    // A text written to after its evaluation.
    QString f = QString::fromLatin1("(1+1)*X");
    EXPECT_EQ(EvaluateFormula(f, 0, 3), 6);
    // Now (5+1)*3 = 18, where the formula before the change gave 6.
    f[1] = u'5';
    EXPECT_EQ(EvaluateFormula(f, 0, 3), 18);
    // More formulas than the cache holds, twice round.
    for (int round = 0; round < 2; ++round) {
        // The second round meets formulas that the later ones have pushed out of the cache, and
        // they must give the same values when compiled again.
        for (int i = 0; i < 40; ++i) {
            const QString g = QStringLiteral("(%1)*10+X").arg(i);
            EXPECT_EQ(EvaluateFormula(g, 0, 7), i * 10 + 7) << g.toStdString();
        }
    }
}

TEST(FormulaEvaluator, FormulaTextIsNotChanged) {
    // The function and the bracket both make the evaluator write values back, which must not
    // happen in the caller's text.
    const QString f = QStringLiteral("SIN(X)+(1/3)");
    const QString copy = f;
    EvaluateFormula(f, 0, 1);
    EXPECT_EQ(f, copy);
}

// Later evaluations of a thread reuse its token tables: whatever a longer
// formula left in its slots must not reach a shorter one, which reads one
// slot past its end. Each result must match the one in a thread that has
// evaluated nothing before.
TEST(FormulaEvaluator, ALongerFormulaLeavesNoTokensBehind) {
    struct Outcome {
        long double Value = 0;
        int Error = 0;
        bool Thrown = false;
    };
    using Evaluate = long double (*)(const QString&, long double, long double, FormulaVariant);
    // The cache is cleared first so that each call builds its tokens anew. The exception is caught
    // here because one leaving a std::thread function would end the program, and the error is read
    // on the thread that did the evaluation.
    const auto run = [](Evaluate evaluate, const QString& formula, FormulaVariant variant) {
        Outcome o;
        ClearFormulaCache();
        try {
            o.Value = evaluate(formula, 2, 3, variant);
        } catch (const ConvertError&) {
            o.Thrown = true;
        }
        o.Error = EvaluationError;
        return o;
    };
    const char* const longer[] = {"1+2+3+4+5+6+7+8+9", "2*3*4*5*6*7*8", "1-2-3-4-5-6-7", "(1+2)*(3+4)/(5+6)^2-7"};
    // Most of these end in an operator with no right operand, which makes the evaluator look at
    // the slot after the last token.
    const char* const shorter[] = {"X+", "X*", "2^", "X-", "5/", "(X+1)-", "X", "3*X+"};
    ReuseBracketCount = 0;
    for (const Evaluate evaluate : {Evaluate(&EvaluateFormulaText), Evaluate(&EvaluateFormulaCompiled)}) {
        for (const FormulaVariant variant : {FormulaVariant::Ordinary, FormulaVariant::Long, FormulaVariant::Precise}) {
            for (const char* s : shorter) {
                const QString formula = QString::fromLatin1(s);
                Outcome fresh;
                // A new thread starts with unused token tables and so gives the reference result.
                // Joining at once makes it safe to read fresh afterwards.
                std::thread([&] { fresh = run(evaluate, formula, variant); }).join();
                for (const char* l : longer) {
                    SCOPED_TRACE(testing::Message() << l << " then " << s << " variant " << static_cast<int>(variant));
                    // The result does not matter; this call just fills the tables of the present
                    // thread with a longer formula's tokens.
                    run(evaluate, QString::fromLatin1(l), variant);
                    const Outcome after = run(evaluate, formula, variant);
                    // An x87 long double has ten bytes of value, and the rest of its storage is
                    // padding that may differ. Comparing bytes also lets equal NaNs match and
                    // tells 0 from -0, which == would not.
                    EXPECT_EQ(std::memcmp(&after.Value, &fresh.Value, 10), 0) << static_cast<double>(after.Value)
                                                                               << " vs " << static_cast<double>(fresh.Value);
                    EXPECT_EQ(after.Error, fresh.Error);
                    EXPECT_EQ(after.Thrown, fresh.Thrown);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kv
