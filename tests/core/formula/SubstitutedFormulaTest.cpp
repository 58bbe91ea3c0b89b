// A formula compiled once for numbers handed over must give, bit for bit,
// what putting their texts in (SubstituteVariableAll, letter by letter) and
// evaluating the text gives: the value, the error flag, the bracket count
// and the errors thrown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/formula/SubstitutedFormula.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::string Show(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);  // diagnostics only
    return buf;
}

struct Outcome {
    long double Value = 0;
    std::uint8_t Error = 0;
    std::int32_t Brackets = 0;
    std::optional<QString> Thrown;
};

// The numbers put in as their texts, one letter after another, and the text evaluated.
Outcome ThroughTexts(const QString& formula, const QString& letters, std::span<const long double> values) {
    QString text = formula;
    for (qsizetype i = 0; i < letters.size(); ++i)
        text = SubstituteVariableAll(QString(letters[i]), text, FloatToStr(values[static_cast<std::size_t>(i)]));
    ReuseBracketCount = 0;
    Outcome out;
    try {
        out.Value = EvaluateFormula(text, 0, 0);
    } catch (const Error& e) {
        out.Thrown = e.Message();
    }
    out.Error = EvaluationError;
    out.Brackets = BracketCount;
    return out;
}

Outcome Compiled(const SubstitutedFormula& formula, std::span<const long double> values) {
    ReuseBracketCount = 5;   // each evaluation counts afresh, whatever was left
    Outcome out;
    try {
        out.Value = formula.Evaluate(values);
    } catch (const Error& e) {
        out.Thrown = e.Message();
    }
    out.Error = EvaluationError;
    out.Brackets = BracketCount;
    return out;
}

// Numbers of every size a state takes, and the ones whose texts are special:
// zeros, values just around 0.00001 (below it a text has a negative
// exponent and goes in as a bare 0), halves at the fifteenth digit, huge
// values.
std::vector<long double> StateValues() {
    std::vector<long double> values = {0.0L, -0.0L, 1, -1, 2, -2, 0.5L, -0.25L, 1.5L, 3.14159265358979L,
                                       1e-4L, -1e-4L, 1e-5L, -1e-5L, 9.99999999999999e-6L, 1.00000000000001e-5L,
                                       9.999999999999995e-6L, 9.9999999999999949e-6L, 1e-6L, 1.2e-16L, 1e-12L, 123456.789012345678L,
                                       1e15L, 9.99999999999999e14L, 1e20L, -3.5e21L, 1e300L, 0.1L, 1.0L / 3,
                                       2.0000000000000005L, 0.99999999999999995L};
    for (int e = -6; e <= 16; ++e) {
        const long double p = std::pow(10.0L, static_cast<long double>(e));
        for (long double m : {1.0L, 1.5L, 2.5L, 9.999999999999995L})
            for (long double s : {1.0L, -1.0L}) {
                values.push_back(s * m * p);
                values.push_back(std::nextafter(s * m * p, 0.0L));
            }
    }
    std::mt19937_64 rng(73);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-7, 7);
    for (int i = 0; i < 300; ++i) values.push_back(mantissa(rng) * std::pow(10.0L, exponent(rng)));
    return values;
}

TEST(SubstitutedFormula, GivesWhatPuttingTheTextsInGives) {
    RadianMode = 1;
    const struct {
        const char* formula;
        const char* letters;
    } cases[] = {
        {"U*COS(Y-U)", "XYU"},
        {" 0.2*U-SIN(Y/2)", "XYU"},
        {"-0.4*U-4*Y", "XYU"},
        {"1/Y", "XYU"},
        {"1/(Y-1)", "XYU"},
        {"X^U+Y^2-X^3", "XYU"},
        {"-X-(-Y)*U", "XYU"},
        {"SQRT(X)+LN(Y)+ABS(U)", "XYU"},
        {"(X+Y)^(U/2)", "XYU"},
        {"E^(X*Y)/SGN(U)", "XYU"},
        {"Y!+K*X+Z", "XYU"},
        {"2^X*10^(-U)", "XYU"},
        {"SIN(-2*U)", "XUVW"},
        {"COS(V)", "XUVW"},
        {"COS(-W*X)", "XUVW"},
        {"U-U*V+W/X", "XUVW"},
        {"0", "XUVW"},
        {"((((X))))*(((U)))", "XUVW"},
    };
    const std::vector<long double> numbers = StateValues();
    std::mt19937_64 rng(1155);
    std::uniform_int_distribution<std::size_t> pick(0, numbers.size() - 1);
    for (const char16_t separator : {u'.', u','})
    for (const auto& c : cases) {
        test::ScopedDecimalSeparator sep{QChar(separator)};
        SCOPED_TRACE(c.formula);
        SCOPED_TRACE(separator == u'.' ? "decimal point" : "decimal comma");
        const QString formula = QString::fromLatin1(c.formula), letters = QString::fromLatin1(c.letters);
        const SubstitutedFormula compiled(formula, letters);
        EXPECT_TRUE(compiled.Compiled());
        for (int k = 0; k < 2000; ++k) {
            std::vector<long double> state(static_cast<std::size_t>(letters.size()));
            for (long double& v : state) v = numbers[pick(rng)];
            const Outcome text = ThroughTexts(formula, letters, state);
            const Outcome fast = Compiled(compiled, state);
            ASSERT_TRUE(SameBits(text.Value, fast.Value) && text.Error == fast.Error &&
                        text.Brackets == fast.Brackets && text.Thrown == fast.Thrown)
                << "state " << Show(state[0]) << " " << Show(state[1]) << " " << Show(state[2]) << ": text "
                << Show(text.Value) << " error " << int(text.Error) << " brackets " << text.Brackets << ", compiled "
                << Show(fast.Value) << " error " << int(fast.Error) << " brackets " << fast.Brackets;
        }
    }
}

// Formulas the compiler leaves to the text algorithm, letters a number's
// text holds, and numbers that are not finite: every evaluation puts the
// texts in, and gives what they give.
TEST(SubstitutedFormula, PutsTheTextsInWhereItCannotCompile) {
    RadianMode = 1;
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        const char* formula;
        const char* letters;
        bool compiled;
        std::vector<long double> state;
    } cases[] = {
        {"X2+Y", "XYU", false, {1.5L, 2, 3}},   // a bracket followed straight by a digit
        {"X2+Y", "XYU", false, {-1.5L, 2e-7L, 3}},
        {"E*X", "EX", false, {2, 3}},         // "E" stands in the texts of exponents
        {"U*COS(Y-U)", "XYU", true, {1, inf, 2}},
        {"U*COS(Y-U)", "XYU", true, {1, 2, -inf}},
        {"X+Y", "XYU", true, {std::numeric_limits<long double>::quiet_NaN(), 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const QString formula = QString::fromLatin1(c.formula), letters = QString::fromLatin1(c.letters);
        const SubstitutedFormula f(formula, letters);
        EXPECT_EQ(f.Compiled(), c.compiled);
        const Outcome text = ThroughTexts(formula, letters, c.state);
        const Outcome fast = Compiled(f, c.state);
        EXPECT_TRUE(SameBits(text.Value, fast.Value)) << Show(text.Value) << " " << Show(fast.Value);
        EXPECT_EQ(text.Error, fast.Error);
        EXPECT_EQ(text.Brackets, fast.Brackets);
        EXPECT_EQ(text.Thrown, fast.Thrown);
    }
}

// Values worked out by hand: the numbers go in as their texts read, a tiny
// one as 0, and the brackets of the text put together are counted.
TEST(SubstitutedFormula, HandWorkedValues) {
    RadianMode = 1;
    const SubstitutedFormula f(QStringLiteral("X*Y-U"), QStringLiteral("XYU"));
    const long double a[] = {1.5L, -2, 0.25L};
    EXPECT_EQ(f.Evaluate(a), -3.25L);
    EXPECT_EQ(BracketCount, 4);
    // 2E-6 is written "2E-6" and goes in as a bare 0: one bracket less
    const long double b[] = {2e-6L, 1e9L, 1};
    EXPECT_EQ(f.Evaluate(b), -1);
    EXPECT_EQ(BracketCount, 3);
    // 0.00002 is written without an exponent and goes in in brackets
    const long double d[] = {2e-5L, 1e5L, 1};
    EXPECT_EQ(f.Evaluate(d), 1);
    EXPECT_EQ(BracketCount, 4);
    // 1/0: the undefined step gives 0 and the flag
    const SubstitutedFormula g(QStringLiteral("1/Y"), QStringLiteral("XYU"));
    const long double c[] = {0, 0, 0};
    EXPECT_EQ(g.Evaluate(c), 0);
    EXPECT_EQ(EvaluationError, 1);
}

}  // namespace
}  // namespace kv
