#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/symbolic/SymbolicCalculate.h"
#include "core/symbolic/SymbolicPasses.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

long double Value(const QString& formula, long double x) {
    ReuseBracketCount = 0;
    RadianMode = 1;
    const long double v = EvaluateFormulaPrecise(formula, 0, x);
    EXPECT_EQ(EvaluationError, 0) << formula.toStdString() << " at " << static_cast<double>(x);
    return v;
}

// Results can be longer than the ordinary evaluator's token limit.
long double LongValue(const QString& formula, long double x) {
    ReuseBracketCount = 0;
    RadianMode = 1;
    const long double v = EvaluateLongFormula(formula, 0, x);
    EXPECT_EQ(EvaluationError, 0) << formula.toStdString() << " at " << static_cast<double>(x);
    return v;
}

long double CentralDifference(const QString& f, long double x) {
    const long double h = 1e-5L;
    return (Value(f, x + h) - Value(f, x - h)) / (2 * h);
}

long double SecondDifference(const QString& f, long double x) {
    // Wide enough that the evaluator's rounded intermediate values (ten
    // decimals for some functions) do not swamp the difference.
    const long double h = 1e-3L;
    return (Value(f, x + h) - 2 * Value(f, x) + Value(f, x - h)) / (h * h);
}

void ExpectClose(long double actual, long double expected, long double relative) {
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                static_cast<double>(relative * std::max(1.0L, std::fabs(expected))));
}

struct SchoolFunction {
    const char* formula;
    std::array<double, 3> points;
};

// Polynomials, rational, trigonometric, exponential, logarithmic functions,
// roots and compositions, each at points inside its domain.
constexpr SchoolFunction kDerivativeCases[] = {
    {"3*X^4-2*X^3+X-7", {-2, 0.5, 3}},
    {"0.5*X^3-2*X", {-1.5, 0.2, 2}},
    {"(X^2+1)/(X-2)", {-1, 0.5, 3.5}},
    {"1/X^2", {-2, 0.5, 3}},
    {"SIN(2*X)*COS(X)", {-1, 0.4, 2}},
    {"TAN(X)", {-1, 0.3, 1.2}},
    {"COT(X)", {0.5, 1, 2}},
    {"2*COS(X+1)-SIN(X)^2", {-2, 0.1, 1.7}},
    {"E^X*X^2", {-1, 0.5, 2}},
    {"E^(-X^2/2)", {-1, 0.3, 1.5}},
    {"LN(X^2+1)", {-2, 0.5, 3}},
    {"LG(X)", {0.5, 2, 10}},
    {"LOG(X^2+X)", {0.5, 2, 10}},
    {"X^(1/3)", {0.5, 2, 8}},
    {"(X^2+4)^0.5", {-1, 0.5, 3}},
    {"X*(X+1)^(1/2)", {0.5, 2, 5}},
    {"SIN(X^2)*E^(-X)", {-1, 0.5, 1.5}},
    {"ARCTAN(X^2)", {-1, 0.5, 2}},
    {"ARCSIN(X/2)", {-1, 0.5, 1.5}},
    {"ARCCOS(X)", {-0.5, 0.1, 0.7}},
    {"LN(COS(X))", {-0.5, 0.4, 1}},
    {"COSH(X)*SINH(2*X)", {-1, 0.5, 1}},
    {"TANH(X)", {-1, 0.5, 2}},
    {"ABS(X-1)*X", {-1, 0.5, 2}},
    {"SGN(X)*X^2", {-1, 0.5, 2}},
    {"X^2^3", {-1, 0.5, 1.2}},
    {"-X^2+PI*X", {-1, 0.5, 2}},
};

TEST(SymbolicDerivatives, FirstAndSecondDerivativeMatchDifferencesOfTheFunction) {
    for (const SchoolFunction& c : kDerivativeCases) {
        SCOPED_TRACE(c.formula);
        const QString f = QString::fromLatin1(c.formula);
        const SymbolicLines lines = CalculateSymbolicLines(f, false);
        ASSERT_FALSE(lines.FormulaRefused);
        ASSERT_EQ(lines.First.size(), 1);
        ASSERT_EQ(lines.Second.size(), 1);
        SCOPED_TRACE(lines.First[0].toStdString() + " | " + lines.Second[0].toStdString());
        for (double x : c.points) {
            SCOPED_TRACE(x);
            ExpectClose(LongValue(lines.First[0], x), CentralDifference(f, x), 1e-5L);
            ExpectClose(LongValue(lines.Second[0], x), SecondDifference(f, x), 1e-3L);
        }
    }
}

// Results are in the formula language: upper case, the program's names, no
// blanks, so the evaluator above could read them; spot checks of the form.
TEST(SymbolicDerivatives, ResultsUseTheProgramsNames) {
    struct Case {
        const char* formula;
        const char* mustHave;
        const char* mustNotHave;
    };
    const Case cases[] = {
        {"ARCSIN(X)^2", "ARCSIN(X)", "ASIN"},
        {"E^(3*X)", "E^(", "EXP"},
        {"ARCTAN(X)*X", "ARCTAN(X)", "ATAN"},
        {"SGN(X)*X^2", "SGN(X)", "SIGN"},
        {"X^3", "X^2", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const SymbolicLines lines = CalculateSymbolicLines(c.formula, false);
        ASSERT_EQ(lines.First.size(), 1);
        EXPECT_TRUE(lines.First[0].contains(c.mustHave)) << lines.First[0].toStdString();
        EXPECT_FALSE(lines.First[0].contains(c.mustNotHave)) << lines.First[0].toStdString();
        EXPECT_EQ(lines.First[0], lines.First[0].toUpper());
    }
}

TEST(SymbolicDerivatives, DecimalCommaIsSentAsPoint) {
    test::ScopedDecimalSeparator comma(u',');
    const SymbolicLines lines = CalculateSymbolicLines("2,5*X^2", false);
    ASSERT_EQ(lines.First.size(), 1);
    for (double x : {-1.0, 3.0}) {
        EXPECT_NEAR(static_cast<double>(LongValue(lines.First[0], x)), 5 * x, 1e-9);
        EXPECT_NEAR(static_cast<double>(LongValue(lines.Second[0], x)), 5, 1e-9);
    }
}

struct PrimitiveCase {
    const char* formula;
    std::array<double, 3> points;
};

constexpr PrimitiveCase kPrimitiveCases[] = {
    {"3*X^2-4*X+1", {-2, 0.5, 3}},
    {"1/X", {0.5, 2, 5}},
    {"1/X", {-3, -1, -0.5}},
    {"X*E^X", {-1, 0.5, 2}},
    {"SIN(X)^2", {-1, 0.5, 2}},
    {"1/(X^2+1)", {-2, 0.5, 3}},
    {"X*LN(X)", {0.5, 2, 5}},
    {"COS(X)*SIN(X)^3", {-1, 0.5, 2}},
    {"(2*X+1)^0.5", {0.5, 2, 5}},
    {"E^X/(1+E^X)", {-1, 0.5, 2}},
    {"1/(X^2-1)", {-0.5, 2, 3}},
    {"TAN(X)", {-1, 0.5, 1.2}},
    {"ARCTAN(X)", {-1, 0.5, 2}},
};

TEST(SymbolicPrimitives, DifferentiatingThePrimitiveGivesTheFunction) {
    for (const PrimitiveCase& c : kPrimitiveCases) {
        SCOPED_TRACE(c.formula);
        const QString f = QString::fromLatin1(c.formula);
        const SymbolicLines lines = CalculateSymbolicLines(f, true);
        ASSERT_FALSE(lines.FormulaRefused);
        ASSERT_EQ(lines.First.size(), 1);
        EXPECT_TRUE(lines.Second.isEmpty());
        SCOPED_TRACE(lines.First[0].toStdString());
        for (double x : c.points) {
            SCOPED_TRACE(x);
            const long double h = 1e-5L;
            const long double slope =
                (LongValue(lines.First[0], x + h) - LongValue(lines.First[0], x - h)) / (2 * h);
            ExpectClose(slope, Value(f, x), 1e-5L);
        }
    }
}

TEST(SymbolicRefusals, TheWindowsTextsStandInForResults) {
    struct Case {
        const char* formula;
        bool primitive;
        QStringList first;
        QStringList second;
    };
    const QString d = kTooComplexDerivative;
    const QString p = kTooComplexPrimitive;
    const Case cases[] = {
        // No closed form in the formula language.
        {"E^(X^2)", true, {p}, {}},
        {"SIN(X)/X", true, {p}, {}},
        {"X^X", true, {p}, {}},
        // Names the library is never given.
        {"SQRT(X)", false, {d}, {d}},
        {"SEC(X)", false, {d}, {d}},
        {"CSC(X)+1", true, {p}, {}},
        {"LD(X)", false, {d}, {d}},
        {"SQR(X)", true, {p}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const SymbolicLines lines = CalculateSymbolicLines(c.formula, c.primitive);
        EXPECT_FALSE(lines.FormulaRefused);
        EXPECT_EQ(lines.First, c.first);
        EXPECT_EQ(lines.Second, c.second);
    }
}

TEST(SymbolicRefusals, EmptyOrMalformedFormulasAreLeftToTheCaller) {
    for (const char* formula : {"", "   ", "SIN(", "X+*2", "K*X", "Y^2"}) {
        SCOPED_TRACE(formula);
        const SymbolicLines lines = CalculateSymbolicLines(formula, false);
        EXPECT_TRUE(lines.FormulaRefused);
        EXPECT_TRUE(lines.First.isEmpty());
        EXPECT_TRUE(lines.Second.isEmpty());
    }
}

// The call itself: results, refusals, and texts that never reach the library.
TEST(SymbolicCall, AnswersAndRefusals) {
    struct Case {
        const char* input;
        std::int32_t size;
        bool success;
        const char* output;   // nullptr: any text
    };
    const Case cases[] = {
        {"diff(X^2,x)", 1500, true, "2*X"},
        {"diff(ASIN(X),x)", 1500, true, nullptr},
        {"int(E^(X^2),x)", 1500, false, "int(E^(X^2),x)"},
        {"diff(X^2,y)", 1500, false, ""},
        {"diff(K*X,x)", 1500, false, ""},
        {"diff(X^2)", 1500, false, ""},
        {"integrate(X,x)", 1500, false, ""},
        {"diff(system(X),x)", 1500, false, ""},
        {"diff(X;quit(),x)", 1500, false, ""},
        {"diff(X^2,x)", 3, false, ""},                 // the answer does not fit
        {"diff(0/0*X,x)", 1500, false, "0/0"},
        {"diff(X^(1/0),x)", 1500, false, "0/0"},
        {"", 1500, false, ""},
        {"TAYLOR(SIN(X),x,0,99)", 1500, false, ""},
        // An expansion point that is no finite number is answered as
        // undefined before the library expands about it (its error report
        // about such a point ended the program).
        {"TAYLOR(COS(X),x,0/0,6)", 1500, false, "0/0"},
        {"TAYLOR(COS(X),x,1/0,6)", 1500, false, "0/0"},
        {"TAYLOR(COS(X),x,LN(0),6)", 1500, false, nullptr},
        {"TAYLOR(COS(X),x,PI/2,3)", 1500, true, nullptr},
        // The polynomial of order 1 of X^2 at 0 is 0, not an undone operation.
        {"TAYLOR(X^2,x,0,1)", 1500, true, "0"},
        {"TAYLOR(SIN(X)^2,x,0,1)", 1500, true, "0"},
        // No derivatives at the point: no Taylor polynomial, whatever series
        // the library finds.
        {"TAYLOR(LN(X),x,0,3)", 1500, false, "diff(LN(X),x)"},
        {"TAYLOR(X^(1/3),x,0,3)", 1500, false, "diff(X^(1/3),x)"},
        {"TAYLOR(1/X,x,1,3)", 1500, true, "-X^3+4*X^2-6*X+4"},
        // 23933^339332 has more digits than the library prints.
        {"diff(SIN(X)^33+23933^339332^X,x)", 1500, false, "diff(SIN(X)^33+23933^339332^X,x)"},
        // A power of constants far too large to work out is left undone
        // before the library is called: its number library would end the
        // program. Powers of a usual size are still worked out exactly.
        {"diff(SIN(X)^139+36^323396^3233333^X,x)", 1500, false, "diff(SIN(X)^139+36^323396^3233333^X,x)"},
        {"diff(X*10^(10^9),x)", 1500, false, "diff(X*10^(10^9),x)"},
        {"diff(2^100*X,x)", 1500, true, "1267650600228229401496703205376"},
        {"diff(X*10^10^10,x)", 1500, true, "10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::vector<char> out(static_cast<std::size_t>(c.size), 'z');
        const std::int32_t code = symbolic_calculate(c.input, out.data(), c.size);
        EXPECT_EQ(code > 0, c.success);
        ASSERT_NE(std::memchr(out.data(), '\0', out.size()), nullptr);
        if (c.output != nullptr) {
            EXPECT_STREQ(out.data(), c.output);
        }
    }
}

TEST(SymbolicCall, TaylorPolynomialHasTheFunctionsDerivativesAtThePoint) {
    std::array<char, 1500> out{};
    ASSERT_GT(symbolic_calculate("TAYLOR(E^X,x,0,4)", out.data(), 1500), 0);
    const QString poly = MapNamesBackward(QString::fromLatin1(out.data()).toUpper());
    // 1 + x + x^2/2 + x^3/6 + x^4/24, by hand.
    for (double x : {-0.5, 0.3, 1.0}) {
        EXPECT_NEAR(static_cast<double>(LongValue(poly, x)), 1 + x + x * x / 2 + x * x * x / 6 + x * x * x * x / 24,
                    1e-9);
    }
}

TEST(SymbolicCall, AComputationThatRunsTooLongIsStopped) {
    std::array<char, 1500> out{};
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t code =
        symbolic_calculate("int(SIN(X)^200*COS(X)^301*E^X*X^5,x)", out.data(), static_cast<std::int32_t>(out.size()));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(code, 0);
    EXPECT_LT(seconds, kSymbolicTimeLimitMs / 1000.0 + 3);
    // The next call is not hit by the stop of the one before.
    EXPECT_GT(symbolic_calculate("diff(SIN(X),x)", out.data(), 1500), 0);
    EXPECT_STREQ(out.data(), "cos(X)");
}

// The simplification of this derivative runs for minutes in the library;
// the optional step is cut short and the plain derivative comes back.
TEST(SymbolicCall, ALongSimplificationIsCutShort) {
    std::array<char, 1500> out{};
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t code = symbolic_calculate("diff(SIN(X)^5^E*COS(X)^3^E*TAN(X)^2^E,x)", out.data(), 1500);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(code, 0);
    EXPECT_LT(seconds, kSymbolicTimeLimitMs / 1000.0 / 2);
}

// The Taylor order with leading zeros is the same order.
TEST(SymbolicCall, TaylorOrderWithLeadingZeros) {
    std::array<char, 1500> plain{};
    std::array<char, 1500> padded{};
    ASSERT_GT(symbolic_calculate("TAYLOR(COS(X),x,1.5,9)", plain.data(), 1500), 0);
    ASSERT_GT(symbolic_calculate("TAYLOR(COS(X),x,1.5,09)", padded.data(), 1500), 0);
    EXPECT_STREQ(padded.data(), plain.data());
}

TEST(SymbolicNameMapping, WholeTokensOnly) {
    struct Case {
        const char* text;
        bool forward;
        const char* expected;
    };
    const Case cases[] = {
        {"ARCSIN(X)", true, "ASIN(X)"},
        {"ARCSIN(X)+ARCCOS(X)*ARCTAN(X)-SGN(X)/LOG(X)", true, "ASIN(X)+ACOS(X)*ATAN(X)-SIGN(X)/LG(X)"},
        {"ARSINH(X)+XLOG(X)", true, "ARSINH(X)+XLOG(X)"},
        {"ASIN(X)", false, "ARCSIN(X)"},
        {"EXP(X)*2", false, "E^(X)*2"},
        {"LG(X)", false, "LG(X)"},
        {"E^(X)", true, "E^(X)"},
        // Names late in a text that grows with each replacement are mapped too.
        {"ASIN(X)+ASIN(X)+ASIN(X)+ATAN(X)", false, "ARCSIN(X)+ARCSIN(X)+ARCSIN(X)+ARCTAN(X)"},
        {"SIGN", false, "SGN"},
        {"ASINX", false, "ASINX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.forward ? MapNamesForward(c.text) : MapNamesBackward(c.text), QString(c.expected));
    }
}

}  // namespace
}  // namespace kv
