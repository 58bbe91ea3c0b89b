// The compiled fast path must give exactly what the text algorithm gives:
// the same bits, the same flags, the same errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <span>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::string Show(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);  // diagnostics only
    return buf;
}

// Values that stress the rounding: exact binary halves at the cut, decimal
// halves a few units away, powers of ten, and random magnitudes.
std::vector<long double> RoundingValues() {
    std::vector<long double> values = {0.0L, -0.0L, 1, -1, 0.5L, 2.5L, 1e-5L, 1e15L, 99.99999999995L,
                                       0.00000000005L, 9.9999999999995e11L, 1e12L, 0.1L, 1.0L / 3};
    for (int j = 1; j <= 40; ++j) {
        for (long double m : {1.0L, 3.0L, 5.0L, 1023.0L, 12345.0L}) values.push_back(m / std::ldexp(1.0L, j));
    }
    for (int e = -20; e <= 25; ++e) {
        const long double p = std::pow(10.0L, static_cast<long double>(e));
        values.push_back(p);
        values.push_back(std::nextafter(p, 0.0L));
        values.push_back(std::nextafter(p, 1e30L));
        for (long double m : {1.5L, 2.5L, 1.00000000005L, 1.000000000005L, 1.0000000000000005L}) {
            const long double x = m * p;
            values.push_back(x);
            values.push_back(std::nextafter(x, 0.0L));
            values.push_back(std::nextafter(x, 1e4000L));
        }
    }
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-25, 25);
    for (int i = 0; i < 4000; ++i) {
        values.push_back(static_cast<long double>(mantissa(rng)) * std::pow(10.0L, exponent(rng)) *
                         (i % 2 ? -1 : 1));
    }
    // Values just below a decimal half, and exact halves, at the cuts used.
    for (long double v : {2.718281828459045L, 8.495394640257775L, 0.00000000015L, 197.535832465L * 90,
                          123456789012344.5L, 0.00048828125L, 0.125L, 2.675L, 1.005L}) {
        values.push_back(v);
        values.push_back(-v);
    }
    values.push_back(1e300L);
    values.push_back(-1e-300L);
    values.push_back(1.18973149535723176502e4932L);
    return values;
}

class FastPathSeparators : public testing::TestWithParam<char16_t> {
protected:
    test::ScopedDecimalSeparator sep_{QChar(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Separators, FastPathSeparators, testing::Values(u'.', u','),
                         [](const auto& info) { return info.param == u'.' ? "Point" : "Comma"; });

TEST_P(FastPathSeparators, NumericRoundingEqualsReadingTheText) {
    auto readBack = [](const QString& text) {
        long double v = 0;
        EXPECT_NE(ReadTokenNumber(text, v), 1) << text.toStdString();
        return v;
    };
    for (long double v : RoundingValues()) {
        SCOPED_TRACE(Show(v));
        ASSERT_TRUE(SameBits(RoundedGeneral(v), readBack(GeneralText(v)))) << GeneralText(v).toStdString();
        for (auto [p, d] : {std::pair{12, 10}, std::pair{18, 18}}) {
            ASSERT_TRUE(SameBits(RoundedFixed(v, p, d), readBack(FixedText(v, p, d))))
                << FixedText(v, p, d).toStdString() << " vs " << Show(RoundedFixed(v, p, d));
        }
    }
}

// A token is read with its first "," as "."; one separator at most, and
// numbers longer than any written-back value read whole.
TEST(FormulaTokens, TokenNumbersTakeOneSeparatorOfEitherKind) {
    const QString hundredDigits = QStringLiteral("1") + QString(119, u'0');
    const QString leadingZeros = QString(100, u'0') + QStringLiteral("2,5");
    struct Case {
        QString token;
        int result;
        long double value;
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    const Case cases[] = {
        {"1.5", 0, 1.5L},     {"1,5", 0, 1.5L},      {",5", 0, 0.5L},        {"-2,5E3", 0, -2500},
        {"1,5.3", 1, 0},      {"1.5,3", 1, 0},       {"1,5,3", 1, 0},        {",", 1, 0},
        {"1E99999", 2, inf},  {"-1E99999", 2, -inf}, {"1E-99999", 0, 0},     {"", 1, 0},
        {hundredDigits, 0, 1e119L}, {leadingZeros, 0, 2.5L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        long double v = -99;
        EXPECT_EQ(ReadTokenNumber(c.token, v), c.result);
        EXPECT_EQ(v, c.result == 1 ? -99 : c.value);
    }
}

// Random formulas: mostly well formed, some with stray characters.
class FormulaGenerator {
public:
    explicit FormulaGenerator(std::uint64_t seed) : rng_(seed) {}
    QString Next() {
        QString f = Expr(0);
        if (Pick(4) == 0) {  // damage it
            static const QString noise = QStringLiteral("()+-*/^!$.,XK0E9AIS");
            const int edits = 1 + Pick(3);
            for (int i = 0; i < edits && !f.isEmpty(); ++i) {
                const int at = Pick(static_cast<int>(f.size()));
                if (Pick(2)) f.remove(at, 1);
                else f.insert(at, noise[Pick(static_cast<int>(noise.size()))]);
            }
        }
        return f;
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    QString Number() {
        static const char* const numbers[] = {"0", "1", "2", "3", "0.5", "1.5", "10", "180", "0.001", "2.25",
                                              "45", "90", "0.3333333333", "7", "100", "1E3", "3.0000000005"};
        return QString::fromLatin1(numbers[Pick(std::size(numbers))]);
    }
    QString Operand(int depth) {
        static const char* const functions[] = {"ABS", "SQR", "SQRT", "SGN", "COT", "SIN", "COS", "CSC", "SEC",
                                                "TAN", "ARCTAN", "ARCSIN", "ARCCOS", "LN", "LD", "LOG", "LG",
                                                "SINH", "COSH", "TANH", "COTH", "ARSINH", "ARCOSH", "ARTANH",
                                                "ARCOTH", "ARCCOT"};
        switch (depth > 3 ? Pick(3) : Pick(8)) {
        case 0: return Number();
        case 1: {
            static const char* const names[] = {"X", "K", "PI", "E", "Y", "W"};
            return QString::fromLatin1(names[Pick(std::size(names))]);
        }
        case 2: return Number() + (Pick(6) == 0 ? QStringLiteral("!") : QString());
        case 3:
        case 4: return QString::fromLatin1(functions[Pick(std::size(functions))]) + u'(' + Expr(depth + 1) + u')';
        case 5: return u'(' + Expr(depth + 1) + u')' + (Pick(8) == 0 ? QStringLiteral("!") : QString());
        case 6: return QStringLiteral("-") + Operand(depth + 1);
        default: return u'(' + Expr(depth + 1) + u')';
        }
    }
    QString Expr(int depth) {
        static const char ops[] = {'+', '-', '*', '/', '^'};
        QString f = Operand(depth);
        const int terms = Pick(depth > 2 ? 2 : 4);
        for (int i = 0; i < terms; ++i) {
            f += QChar(ops[Pick(5)]);
            if (Pick(10) == 0) f += QChar(Pick(2) ? '-' : '+');  // a sign behind the operator
            f += Operand(depth);
        }
        return f;
    }
    std::mt19937_64 rng_;
};

struct Outcome {
    long double Value = 0;
    int Error = 0;
    std::int32_t Brackets = 0;
    QString Thrown;
};

template <class F>
Outcome Observe(F&& evaluate) {
    Outcome o;
    EvaluationError = 3;
    try {
        o.Value = evaluate();
    } catch (const ConvertError& e) {
        o.Thrown = e.Message();
    }
    o.Error = EvaluationError;
    o.Brackets = BracketCount;
    return o;
}

// The compiled program against the text algorithm for every formula (its
// decimal points written with `separator`), in the Ordinary and Precise
// variants, at every value v (X = v, K = v / 3): the same bits and error
// flag, and the same bracket count or thrown flag where those are asked for.
struct Compared {
    bool Brackets = false;
    bool Thrown = false;
};
void ExpectCompiledAsText(std::span<const char* const> formulas, std::span<const long double> values,
                          QChar separator, Compared also) {
    for (const char* text : formulas) {
        QString f = QString::fromLatin1(text);
        f.replace(u'.', separator);
        SCOPED_TRACE(f.toStdString());
        for (FormulaVariant variant : {FormulaVariant::Ordinary, FormulaVariant::Precise}) {
            for (long double v : values) {
                ReuseBracketCount = 0;
                const Outcome expected = Observe([&] { return EvaluateFormulaText(f, v / 3, v, variant); });
                ReuseBracketCount = 0;
                const Outcome fast = Observe([&] { return EvaluateFormulaCompiled(f, v / 3, v, variant); });
                ASSERT_TRUE(SameBits(expected.Value, fast.Value))
                    << "variant " << int(variant) << " v " << Show(v) << ": " << Show(expected.Value) << " vs "
                    << Show(fast.Value);
                ASSERT_EQ(expected.Error, fast.Error) << "v " << Show(v);
                if (also.Brackets) {
                    ASSERT_EQ(expected.Brackets, fast.Brackets) << "v " << Show(v);
                }
                if (also.Thrown) {
                    ASSERT_EQ(expected.Thrown, fast.Thrown) << "v " << Show(v);
                }
            }
        }
    }
}

TEST_P(FastPathSeparators, CompiledFormulasMatchTheTextAlgorithm) {
    std::vector<QString> formulas = {
        QStringLiteral("2*SIN(X-1)"), QStringLiteral("X^3-2*X+1"), QStringLiteral("SQRT(ABS(X))*LN(X^2+1)"),
        QStringLiteral("(X+1)/(X-1)"), QStringLiteral("SIN(X)^2+COS(X)^2"), QStringLiteral("E^(0-X^2/2)"),
        QStringLiteral("3*X^4-2*X^3+X^2-5*X+7"), QStringLiteral("ARCTAN(X)*180/PI"), QStringLiteral("COSH(X/3)-1"),
        QStringLiteral("((X-1)*(X+2))/((X+3)*(X-4))"), QStringLiteral("2*-(X)"), QStringLiteral("(X)!"),
        QStringLiteral("-(X)!"), QStringLiteral("(2)3"), QStringLiteral("X(2)"), QStringLiteral("1+2)*3"),
        QStringLiteral("(1,5+X)"), QStringLiteral("K*X"), QStringLiteral("2--(X)"), QStringLiteral("(X)^-(2)"),
        QStringLiteral("1E5000*X"), QStringLiteral("X+1E5000"), QStringLiteral("(X)^1E5000"),
        QStringLiteral("2^-1E5000"), QStringLiteral("A(5)+1"), QStringLiteral("ARCSIN(X/20)+ARCTAN(X)"),
    };
    FormulaGenerator generator(GetParam());
    for (int i = 0; i < 400; ++i) formulas.push_back(generator.Next());
    const long double values[] = {0, 1, -1, 0.5L, 1.0L / 2048, 2.5L, 3.7L, -12.345678901234567L, 1e-7L, 1e15L};
    std::mt19937_64 rng(7);
    for (const QString& f : formulas) {
        SCOPED_TRACE(f.toStdString());
        for (FormulaVariant variant : {FormulaVariant::Ordinary, FormulaVariant::Long, FormulaVariant::Precise}) {
            for (std::uint8_t mode : {0, 1}) {
                RadianMode = mode;
                for (long double v : values) {
                    const bool reuse = rng() % 5 == 0;
                    const std::int32_t count = static_cast<std::int32_t>(rng() % 6);
                    auto arrange = [&] {
                        ReuseBracketCount = reuse ? 1 : 0;
                        BracketCount = count;
                    };
                    arrange();
                    const Outcome text = Observe([&] { return EvaluateFormulaText(f, v / 3, v, variant); });
                    arrange();
                    const Outcome fast = Observe([&] { return EvaluateFormulaCompiled(f, v / 3, v, variant); });
                    ASSERT_TRUE(SameBits(text.Value, fast.Value))
                        << "variant " << int(variant) << " mode " << int(mode) << " v " << Show(v) << ": "
                        << Show(text.Value) << " vs " << Show(fast.Value);
                    ASSERT_EQ(text.Error, fast.Error);
                    ASSERT_EQ(text.Brackets, fast.Brackets);
                    ASSERT_EQ(text.Thrown, fast.Thrown);
                }
            }
        }
    }
    ReuseBracketCount = 0;
}

// Bracket and function values are written back by arithmetic, of either
// sign, and so is the variable; every value must read back as the text
// algorithm's text does, near and at decimal halves, for zeros and beyond
// the decimals' cut.
TEST_P(FastPathSeparators, WrittenBackValuesOfEitherSignMatchTheTextAlgorithm) {
    const char* const formulas[] = {"X", "0-X", "(X)", "(0-X)", "(X/7)", "(0-X/7)", "(X*3)-1", "ABS(X/7)", "SQRT(X*X/9)"};
    std::vector<long double> values = RoundingValues();
    for (long double v : {0.00000000005L, 0.000000000049999L, 99.99999999995L, 1.00000000005L, 0.50000000005L}) {
        values.push_back(v);
        values.push_back(-v);
    }
    for (const char* text : formulas) {
        const QString f = QString::fromLatin1(text);
        SCOPED_TRACE(f.toStdString());
        for (FormulaVariant variant : {FormulaVariant::Ordinary, FormulaVariant::Precise}) {
            for (long double v : values) {
                const Outcome expected = Observe([&] { return EvaluateFormulaText(f, 0, v, variant); });
                const Outcome fast = Observe([&] { return EvaluateFormulaCompiled(f, 0, v, variant); });
                ASSERT_TRUE(SameBits(expected.Value, fast.Value))
                    << "variant " << int(variant) << " v " << Show(v) << ": " << Show(expected.Value) << " vs "
                    << Show(fast.Value);
                ASSERT_EQ(expected.Error, fast.Error) << Show(v);
            }
        }
    }
}

// Brackets of constants are worked out once when a formula is compiled, a
// bracket holding nothing but a written-back value is not rounded again, and
// a computed power of a constant base takes the base's logarithm once.
// Both must give what the text algorithm gives at every run: the same bits,
// flags and errors, also where the constants fault, set the error flag or
// lie beyond the range.
TEST_P(FastPathSeparators, BracketsOfConstantsAndRepeatedBracketsMatchTheTextAlgorithm) {
    const char* const formulas[] = {
        "(2)*X", "X^(1/3)", "(1/3)+X", "((1/3))*X", "-((X-1))", "((X-1))*((X+2))", "(((0.1+0.2)))*X", "(-(X))",
        "(0-(X/3))", "((-2)^(1/2))+X", "(-8)^(1/3)*X", "(1E4000)+X", "(2^100000)*X", "((3)!)*X", "((1/7))/((X))",
        "(1/3)^(1/3)", "X*(2*PI)", "(E^2)-X", "SIN((30))*X", "()+X", "((X))", "(-((X)))", "(((X-1)))-(X-1)",
        "((1/3)-(1/3))/X", "(0)^(0-1)+X", "((0.00000000015))+X", "((123456789012.5))*X", "(K)*(1/3)+((K))",
        "(1/0)+X", "((5)-(5))*(X)", "(2.675*100)/X", "((1E-20))+X", "(--(X))", "(+-(X))", "(--(1/3))*X",
        "X*(--((X-1)))", "(-(2.5))+(--(X))", "E^(X)", "2^(X/3)", "-E^(0-X^2/2)", "0.5^(X)*3", "2^(X)^(1/3)",
        "X*E^(X*1000)", "1E-4000^(X)", "3/2^(X)", "(2)^(X)", "E^(X)^(X)",
    };
    const long double values[] = {0, 1, -1, 0.5L, 2.5L, 3.7L, -12.345678901234567L, 1e-7L, 1e15L, 123456.789L};
    for (const char* text : formulas) {
        QString f = QString::fromLatin1(text);
        f.replace(u'.', QChar(GetParam()));
        SCOPED_TRACE(f.toStdString());
        for (FormulaVariant variant : {FormulaVariant::Ordinary, FormulaVariant::Long, FormulaVariant::Precise}) {
            for (std::uint8_t mode : {0, 1}) {
                RadianMode = mode;
                for (long double v : values) {
                    ReuseBracketCount = 0;
                    const Outcome text = Observe([&] { return EvaluateFormulaText(f, v / 3, v, variant); });
                    ReuseBracketCount = 0;
                    const Outcome fast = Observe([&] { return EvaluateFormulaCompiled(f, v / 3, v, variant); });
                    ASSERT_TRUE(SameBits(text.Value, fast.Value))
                        << "variant " << int(variant) << " mode " << int(mode) << " v " << Show(v) << ": "
                        << Show(text.Value) << " vs " << Show(fast.Value);
                    ASSERT_EQ(text.Error, fast.Error);
                    ASSERT_EQ(text.Brackets, fast.Brackets);
                    ASSERT_EQ(text.Thrown, fast.Thrown);
                }
            }
        }
    }
}

// A sum or product that leaves the finite range in the middle of a level
// must end the evaluation where the text algorithm ends it: before a later
// row replaces the product, before a name that is no number is read, before
// a function or power is applied, and whatever the rows after it do.
TEST_P(FastPathSeparators, ArithmeticFaultsInsideALevelMatchTheTextAlgorithm) {
    const char* const formulas[] = {
        "1E4000*1E4000*0+X", "1E4000*1E4000*X-1E4000*1E4000*X", "X*1E4900*1E4900/X+2", "1E4000*1E4000+Y*X",
        "1E4000*1E4000*Y", "1E4000*1E4000+SIN(X)", "1E4000*1E4000-2^X", "1E4000*1E4000+3*X", "1E4000*1E4000-X^2",
        "1E4900*10+1E4900*10-X", "1E4932*X-1E4932*X", "X/0+1", "X/0*0-1", "0/0+X", "(X/0)+1", "SIN(X/0)",
        "2^20000*0+X", "X^99999*0.5+1", "(0.5)^(-99999)*X", "X*1E4000*1E4000^2+1", "-1E4900*1E4900+1",
        "1E4000*1E4000 2+X", "X*1E4000*1E4000!", "1E2500*1E2500*(X+1)", "1E4932+1E4932-X", "(1E4932+1E4932)*0",
        "X^3-2*X+1", "3*X^4-2*X^3+X^2-5*X+7", "0.9001^-7/X--^(PI", "1/X--^2", "1E4000*1E4000--^2",
        "2/X+-*3", "1E4000*1E4000-+*3",
    };
    const long double values[] = {0, 1, -1, 0.5L, 2.5L, 1e-7L, 1e15L, 1e2000L, -1e4000L, 1e-4000L};
    ExpectCompiledAsText(formulas, values, QChar(GetParam()), {.Brackets = false, .Thrown = true});
}

// A row that reads the value written just before it takes it as the
// executor kept it: after a bracket rounded by arithmetic or by its digits,
// after a function, a bracket of constants and a repeated bracket, with
// either sign. Squares, cubes and fourth powers take the products of the
// general power: of zero, of negative bases, and beyond the range.
TEST_P(FastPathSeparators, ValuesReadRightAfterTheirWriteAndSmallPowersMatchTheTextAlgorithm) {
    const char* const formulas[] = {
        "(X/7)*2",      "2-(X/7)",       "(X/7)^2",        "-(X/7)^3",       "SIN(X)*(X/7)",  "(X)-SIN(X)",
        "SQRT(ABS(X))-(1/3)", "(1/3)*X-(2/3)", "((X/7))*X",  "(-(X/7))^3",    "X^2",           "X^3",
        "X^4",          "-X^4+X^3-X^2",  "(X-1)^3/(X+1)^2", "X^4*1E4000",     "(X*1E1000)^4",  "X^3^2",
        "(0-X)^3",      "X*X^3/X^2",
    };
    std::vector<long double> values = {0, -0.0L, 1, -1, 0.5L, -2.5L, 3.7L, -12.345678901234567L, 1e-7L, 1e-1300L,
                                       1e15L, 1e1300L, -1e2000L, 0.00000000035L, 6.99999999965L, -349.99999999965L};
    std::mt19937_64 rng(31);
    std::uniform_real_distribution<double> spread(-50, 50);
    for (int i = 0; i < 300; ++i) values.push_back(static_cast<long double>(spread(rng)) / 7);
    ExpectCompiledAsText(formulas, values, QChar(u'.'), {.Brackets = false, .Thrown = false});
}

// Formulas whose every level is two rows, "+a+b" or "+a*b" with either
// sign and "/" for "*", followed by its end, are worked a level at a time:
// sums and products of the variable, the parameter, constants and earlier
// values, near and at decimal halves, dividing by zero, leaving the range.
TEST_P(FastPathSeparators, LevelsOfTwoRowsMatchTheTextAlgorithm) {
    const char* const formulas[] = {
        "(X+1)/(X-1)",        "((X-1)*(X+2))/((X+3)*(X-4))", "(X/7)*(X/7)",         "(0-X)-(X*3)",
        "(K-X)*(X-K)",        "(X*1E4000)*(X*1E4000)",       "(X/3)/(0*X)",         "-(X/3)*(X+0.5)",
        "(X*0.1)+(X*0.2)",    "(X/1E-4000)*(1E-4000*X)",     "((X-1)/(X+1))-(X/7)", "(-X+1)*(-X-1)",
        "(2.5-X)/(X-2.5)*2",  "X*1E4000",                    "1/X",                 "(X*1E-4000)/(X+X)",
        "(X+9)*(X-9)",        "(X-5)/(X+5)",                 "(X+1)-(X+1)",         "(X+10)/(X-0.5)",
    };
    std::vector<long double> values = RoundingValues();
    for (long double v : {1e2000L, -1e4000L, 1e-2000L}) values.push_back(v);
    // Points of a plot, and values with as many decimals as written-back
    // values keep, one more, and sums reaching 0 or the decimals' cut.
    for (int i = 0; i <= 800; ++i) values.push_back(-10.0L + 20.0L * i / 800);
    for (long double v : {1.0000000001L, 1.00000000001L, 0.0000000001L, 0.00000000001L, 0.1234567891L,
                          0.12345678915L, 90.9999999999L, 91.0L, 95.00000000005L, -9.0L, 9.0L, -1e-7L, 1e-8L,
                          0.012345678L, 0.0123456789L, 123456.0000000001L, 5e14L, 1e15L}) {
        values.push_back(v);
        values.push_back(-v);
    }
    ExpectCompiledAsText(formulas, values, QChar(GetParam()), {.Brackets = true, .Thrown = false});
}

// Brackets that sum or multiply the variable, constants and earlier
// brackets, where all of them are short decimals, are worked out from their
// digits. Every such bracket must be written back as the text algorithm
// writes it: the variable with up to 12 decimals, the decimals growing and
// shrinking from one value to the next, summands near 1E8, digits near
// 1E12, products reaching 10 decimals and beyond, negated brackets and zeros,
// constants that are no short decimal, and the parameter beside them.
TEST_P(FastPathSeparators, BracketsOfShortDecimalsMatchTheTextAlgorithm) {
    const char* const formulas[] = {
        "((X*X)*(X*X))-1",          "((X*0.001)*(X*0.01))-1",       "((X+99999999)-X)*2",
        "((X-100000000)+1)/3",      "((X*10000)+(X*10000))-X",      "((X*1000)*(X*1000))-1",
        "((X-1)*-(X-1))+1",         "((X-X)*-(X+1))-0",             "1/-(X-X)",
        "((0-X)*(X-0))/(X+0.5)",    "((X+0.33333333333)*(X-1))+1",  "((X+1E-11)-X)*1E11",
        "((K+1)*(X-1))+K",          "((X*1E15)+1)-X",               "((X*0.00001)*(X*0.00001))+1",
        "((X+0.5)*(X-0.25))*((X+0.125)*(X-4))", "((X/3)+(X/7))*2",  "((X+2.5)*(2.5-X))-(X*X)",
        "(((X+1)*(X+1))*((X+1)*(X+1)))-1", "((X-0.1)*(X+0.1))/(X*X)", "((X*999999)-(X*1000000))+X",
        "(X-1234567890.1)*3",       "(X+98765432.1)*(X-98765432.1)", "(-X-987654321.9)*7",
    };
    std::vector<long double> values = {0, -0.0L, 2.5L, -2.5L, 99999999.9L, 99999999.99999L, 100000000, -99999999.5L,
                                       999999, 1000000, 999999.5L, -999999.9L, 0.00001L, 0.000001L, 1e-10L, 3e-11L,
                                       0.1L + 1e-17L, 12345.678901234L, 1e15L, 123456789012.5L};
    // Decimals 0 to 12 one way and back, so that each value may need more or
    // fewer than the one before.
    std::vector<long double> grid;
    for (int d = 0; d <= 12; ++d) {
        for (long double m : {7.0L, -123.0L, 45678.0L, -999999999.0L, 123456789012.0L, 99999999.0L}) {
            grid.push_back(m / std::pow(10.0L, static_cast<long double>(d)));
        }
    }
    values.insert(values.end(), grid.begin(), grid.end());
    values.insert(values.end(), grid.rbegin(), grid.rend());
    for (int i = 0; i <= 800; ++i) values.push_back(-10.0L + 20.0L * i / 800);
    // Large values a little beside the constants: the difference of their
    // extended values may miss that of the decimals by more than the
    // rounding keeps.
    for (int i = 1; i <= 200; ++i) {
        for (long double base : {1234567890.1L, 98765432.1L, -98765432.1L, -987654321.9L}) {
            values.push_back(base + static_cast<long double>(i) / 100000);
        }
    }
    std::mt19937_64 rng(12);
    for (int i = 0; i < 300; ++i) {
        const auto digits = static_cast<long double>(static_cast<std::int64_t>(rng() % 2000001) - 1000000);
        values.push_back(digits / std::pow(10.0L, static_cast<long double>(rng() % 12)));
    }
    ExpectCompiledAsText(formulas, values, QChar(GetParam()), {.Brackets = true, .Thrown = false});
}

// Formulas made only of terms "+a", "+a*b/c", "+a^k" and "+a*b^k" (k a
// constant integer) with brackets, functions, brackets of constants and
// repeated brackets around them are worked a term at a time: powers of zero
// and of negative bases, division by zero, leaving the range in the middle
// of a product and at a power, functions without a value.
TEST_P(FastPathSeparators, FormulasOfTermsMatchTheTextAlgorithm) {
    const char* const formulas[] = {
        "X^3-2*X+1",          "3*X^4-2*X^3+X^2-5*X+7", "-X^2/X^3",           "2/X^2-X/4^2",
        "X*1E4000*X/1E4000",  "X*X*X*X*X*X*X*X-1",     "1/X^-2+(X+1)^2",     "SQRT(ABS(X))*LN(X^2+1)",
        "SIN(X)^2+COS(X)^2",  "ARCTAN(X)*180/PI",      "COSH(X/3)-1",        "2*SIN(X-1)",
        "LN(X)-LN(0-X)",      "(1/3)*X^2+((X))",       "-(X)^3*(X-1)^2",     "K*X^2-K^2*X+K",
        "(X^2+1E4000)*X^4",   "X^0-0^X+(-X)^1",        "((X-1)^2)^2/(X+1)",  "TAN(X*90)+X",
        "1-X^2+X",            "X/3*X-X/7/X",
    };
    std::vector<long double> values = RoundingValues();
    for (long double v : {1e2000L, -1e4000L, 1e-2000L, 1e-1300L}) values.push_back(v);
    ExpectCompiledAsText(formulas, values, QChar(GetParam()), {.Brackets = true, .Thrown = false});
}

// Terms whose factors include powers, first, in the middle or last, with
// constant integral exponents or computed exponents of a positive constant
// base, in formulas of one level (worked a term at a time) and with
// brackets: powers of zero and of negative bases, exponents that are not
// finite, powers beyond the range, division by zero, and written-back
// values as exponents.
TEST_P(FastPathSeparators, TermsWithPowersAmongTheirFactorsMatchTheTextAlgorithm) {
    const char* const formulas[] = {
        "E^(0-X^2/2)",    "E^X",            "-E^X+1",         "2^X*3",          "3*E^X",
        "X^2/3-X",        "-X^2/2+1",       "X^2*X^3/X",      "2*X^3*X/4",      "X/2^X",
        "E^X*E^(0-X)",    "0.5^X-X",        "X*2^X/3",        "(X-1)^2/4",      "-X^3*K",
        "E^K/X^2",        "X^-2*X^3",       "1.5^K*X^2",      "E^(X*1000)+X",   "2^(1/X)*X",
        "X^2*0^X",        "SIN(X)^2/2+COS(X)^2/2", "10^(X/10)/X^3", "-X^4/X^2/X^-1",
    };
    std::vector<long double> values = RoundingValues();
    for (long double v : {1e2000L, -1e4000L, 1e-2000L, 1e-1300L}) values.push_back(v);
    for (int i = 0; i <= 800; i += 7) values.push_back(-10.0L + 20.0L * i / 800);
    ExpectCompiledAsText(formulas, values, QChar(GetParam()), {.Brackets = true, .Thrown = false});
}

// Two written-back values side by side ("()(-1)" leaves "$0$-1") are split
// by the text algorithm into three tokens, so a level near the token limit
// overflows there. The compiled path must not count them as one token and
// then stop at an unreadable token that the text algorithm never reaches.
TEST(FastPathLimits, AdjacentWrittenBackValuesCountAsTheTextAlgorithmCountsThem) {
    for (const int ones : {40, 48, 49}) {
        QString f = QStringLiteral("!+");
        for (int i = 0; i < ones; ++i) f += QStringLiteral("1+");
        f += QStringLiteral("()(-1)");
        SCOPED_TRACE(f.toStdString());
        ReuseBracketCount = 0;
        const Outcome text = Observe([&] { return EvaluateFormulaText(f, 0, 1, FormulaVariant::Ordinary); });
        ReuseBracketCount = 0;
        const Outcome fast = Observe([&] { return EvaluateFormulaCompiled(f, 0, 1, FormulaVariant::Ordinary); });
        EXPECT_TRUE(SameBits(text.Value, fast.Value));
        EXPECT_EQ(text.Error, fast.Error);
        EXPECT_EQ(text.Thrown, fast.Thrown);
        // Beyond the limit the text algorithm reports the overflow instead of reading "!".
        if (ones >= 48) {
            EXPECT_EQ(fast.Error, 1);
            EXPECT_TRUE(fast.Thrown.isEmpty());
        }
    }
}

}  // namespace
}  // namespace kv
