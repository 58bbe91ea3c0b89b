// The five root finders with their logs, Brent's method for the scanning
// windows, and the result lines of one slot of the zeros window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/state/DrawBuffers.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"
#include "topics/calculus/RootFinding.h"

namespace kv {
namespace {

constexpr ZeroMethod kAllMethods[] = {kZeroNewton, kZeroBisection, kZeroRegulaFalsi, kZeroSecant, kZeroBrent};

// A run over [x1, x2] with point lists of its own.
struct Slot {
    std::array<QStringList, 2 * kZeroMethodCount> points;
    ZeroSearchRun run;

    Slot(const char* formula, long double x1, long double x2, std::int32_t maxIterations = 100) {
        RadianMode = 1;
        ReuseBracketCount = 0;
        run.Formula = QString::fromLatin1(formula);
        run.X1 = x1;
        run.X2 = x2;
        run.MaxIterations = maxIterations;
        for (int i = 0; i < 2 * kZeroMethodCount; ++i) run.PointLists[i] = &points[i];
    }
    const QStringList& Xs(ZeroMethod m) const { return points[2 * m]; }
    const QStringList& Ys(ZeroMethod m) const { return points[2 * m + 1]; }
};

struct KnownZero {
    const char* formula;
    long double x1, x2, zero;
};

// School functions with one zero in the range, worked out by hand.
const KnownZero kKnownZeros[] = {
    {"X^2-2", 1, 2, 1.41421356237309505L},
    {"X^2-2", -2, -0.5L, -1.41421356237309505L},
    {"3*SIN(X)-0.3", -1, 1, 0.10016742116155979L},            // arcsin(0.1)
    {"2+LN(0.1*X)-1", 0.5L, 6, 3.67879441171442322L},          // 10/e
    {"X^3-X-2", 1, 2, 1.52137970680456756L},
    {"COS(X)-X", 0, 1, 0.73908513321516064L},
    {"2^X-3", 0, 2, 1.58496250072115618L},                     // log2(3)
    {"(X-1)/(X+3)", -1, 4, 1},
    {"SQRT(X)-1.5", 1, 4, 2.25L},
};

// How near the last logged x of each method lies to the zero: what the
// method's tolerance promises (regula falsi and the secant method stop on a
// small value, so their x depends on the slope) ...
constexpr long double kAccuracy[kZeroMethodCount] = {1e-5L, 1e-6L, 1e-5L, 1e-5L, 1e-8L};
// ... plus half a unit of the last digit of the text (six significant
// digits, at most six decimals).
double TextRounding(long double zero) {
    const int magnitude = std::max(int(std::floor(std::log10(std::fabs(double(zero))))), -1);
    return 0.5 * std::pow(10.0, magnitude - 5);
}

TEST(ZeroMethods, EveryMethodEndsAtTheKnownZero) {
    for (const KnownZero& k : kKnownZeros) {
        for (ZeroMethod m : kAllMethods) {
            SCOPED_TRACE(testing::Message() << k.formula << " on [" << double(k.x1) << ", " << double(k.x2)
                                            << "], method " << int(m));
            Slot slot(k.formula, k.x1, k.x2);
            const QStringList lines = ZeroSlotLines(m, slot.run);
            ASSERT_FALSE(slot.Xs(m).isEmpty());
            EXPECT_NEAR(double(StrToFloat(slot.Xs(m).last())), double(k.zero),
                        double(kAccuracy[m]) + TextRounding(k.zero));
            EXPECT_FALSE(lines.join(u'\n').contains(u"aborted"));
            // No two consecutive logged steps show the same compare text.
            const QStringList& compared = m == kZeroBrent ? slot.Xs(m) : slot.Ys(m);
            for (qsizetype i = 1; i < compared.size(); ++i) EXPECT_NE(compared[i], compared[i - 1]);
            // Only this method's pair of lists is filled.
            for (ZeroMethod other : kAllMethods) {
                if (other != m) {
                    EXPECT_TRUE(slot.Xs(other).isEmpty());
                }
            }
        }
    }
}

TEST(ZeroMethods, FindRootBrentFindsKnownZerosToItsTolerance) {
    for (const KnownZero& k : kKnownZeros) {
        SCOPED_TRACE(k.formula);
        RadianMode = 1;
        const QString f = QString::fromLatin1(k.formula);
        long double fRoot = 99;
        std::int32_t iterations = -1, status = -1;
        const long double root =
            FindRootBrent([&f](long double x) { return EvaluateFormulaPrecise(f, 0, x); }, kScanBrentMaxIterations,
                          fRoot, k.x1, k.x2, kScanBrentTolerance, iterations, status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(double(root), double(k.zero), 1e-9);
        EXPECT_NEAR(double(fRoot), 0, 1e-8);
        EXPECT_GE(iterations, 1);
        EXPECT_EQ(iterations, SharedIterationCount);
    }
}

TEST(ZeroMethods, FindRootBrentReportsWhatItCannotSolve) {
    struct Case {
        const char* formula;
        long double x1, x2;
        std::int32_t maxIterations, status, iterations;
    };
    const Case cases[] = {
        {"X^2+1", -1, 1, 50, 1, 0},       // no sign change
        {"X^2-4", -1, 1, 50, 1, 0},       // both ends negative
        {"LN(X)", 0, 2, 50, 1, 0},        // undefined at the left end
        {"LN(X)-5", 1, -1, 50, 1, 0},     // undefined at the right end
        {"X", 3, 3, 50, 1, 0},            // zero width, no sign change
        {"X^3-X-2", 1, 2, 2, 2, 2},       // the iteration limit
        {"X^3-X-2", -1000, 1000, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        RadianMode = 1;
        const QString f = QString::fromLatin1(c.formula);
        long double fRoot = 0;
        std::int32_t iterations = -1, status = -1;
        FindRootBrent([&f](long double x) { return EvaluateFormulaPrecise(f, 0, x); }, c.maxIterations, fRoot,
                      c.x1, c.x2, kScanBrentTolerance, iterations, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(iterations, c.iterations);
    }
}

TEST(ZeroMethods, FindRootBrentTakesAZeroAtAnEndAfterOneStep) {
    const QString f = QStringLiteral("X-1");
    long double fRoot = 99;
    std::int32_t iterations = -1, status = -1;
    const long double root = FindRootBrent([&f](long double x) { return EvaluateFormulaPrecise(f, 0, x); }, 50,
                                           fRoot, 1, 2, kScanBrentTolerance, iterations, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(root, 1.0L);
    EXPECT_EQ(fRoot, 0.0L);
    EXPECT_EQ(iterations, 1);
}

TEST(ZeroMethods, FindRootBrentEndsOnAFunctionThatTurnsInfinite) {
    long double fRoot = 0;
    std::int32_t iterations = -1, status = -1;
    // Finite at both ends, then non-finite inside: the search ends without a root.
    FindRootBrent([](long double x) { return x < 0.9L ? -1.0L : (x > 1.9L ? 1.0L : INFINITY); }, 50, fRoot, 0, 2,
                  kScanBrentTolerance, iterations, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(iterations, 1);
}

TEST(ZeroMethods, SignTestAndLineTest) {
    struct Case {
        long double a, b;
        bool bracket;
    };
    const Case cases[] = {{1, 2, false}, {-1, -2, false}, {1, -2, true}, {-1, 2, true},
                          {0, 5, true},  {-5, 0, true},   {0, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(SignsBracketRoot(c.a, c.b), c.bracket) << double(c.a) << " " << double(c.b);

    const QStringList lines{QStringLiteral("   ( 1 / 0 )"), QStringLiteral("   ( 2 / 0 )")};
    EXPECT_TRUE(ListBoxHasLine(QStringLiteral("   ( 2 / 0 )"), lines));
    EXPECT_FALSE(ListBoxHasLine(QStringLiteral("( 2 / 0 )"), lines));
    EXPECT_FALSE(ListBoxHasLine(QStringLiteral("   ( 2 / 0 ) "), lines));
    EXPECT_FALSE(ListBoxHasLine(QStringLiteral("x"), {}));
}

TEST(ZeroMethods, LogNumberTexts) {
    struct Case {
        long double value;
        const char* text;
        bool zero;
    };
    const Case cases[] = {
        // Every decimal shown is the value's: sqrt 2 = 1.41421356..., and the
        // sixth bisection midpoint of [1, 2] is 1.421875 exactly.
        {1.41421356L, "1.414214", false}, {-1.41421356L, "-1.414214", false}, {123.456789L, "123.456789", false},
        {1.421875L, "1.421875", false},   {-0.021728515625L, "-0.021729", false},
        {0.000001L, "0.000001", false},   {0, "0.000000", true},               {4e-7L, "0.000000", true},
        {-4e-7L, "-0.000000", true},      {-1e-15L, "-0.000000", true},         {-6e-7L, "-0.000001", false},
    };
    for (const QChar sep : {QChar(u'.'), QChar(u',')}) {
        test::ScopedDecimalSeparator separator(sep);
        for (const Case& c : cases) {
            QString expected = QString::fromLatin1(c.text);
            expected.replace(u'.', sep);
            EXPECT_EQ(ZeroLogNumberText(c.value), expected);
            EXPECT_EQ(IsZeroLogText(expected), c.zero) << c.text;
        }
    }
    EXPECT_EQ(ZeroLogLine(3, QStringLiteral("1.414210"), QStringLiteral("-0.000001")),
              QStringLiteral("3          1.414210\t-0.000001"));
}

TEST(ZeroSlot, RangeProblemsGiveTheirLines) {
    struct Case {
        const char* formula;
        long double x1, x2;
        std::int32_t maxIterations;
        ZeroMethod method;
        QStringList lines;
    };
    const QString noSign = QStringLiteral("No sign change");
    const QString aborted = QStringLiteral("Calculation aborted");
    const Case cases[] = {
        {"X^2+1", -1, 1, 100, kZeroNewton, {noSign}},
        {"X^2+1", -1, 1, 100, kZeroBisection, {noSign}},
        {"X^2+1", -1, 1, 100, kZeroRegulaFalsi, {noSign}},
        {"X^2+1", -1, 1, 100, kZeroSecant, {noSign}},
        {"X^2+1", -1, 1, 100, kZeroBrent, {noSign}},
        {"X^2+1", -1, 1, 1, kZeroRegulaFalsi, {noSign, aborted}},
        {"X^2+1", -1, 1, 1, kZeroNewton, {noSign}},
        {"X-2", 2, 2, 100, kZeroBisection, {noSign}},          // zero width
        {"X", 0, 1, 100, kZeroBrent, {noSign}},                // a zero at the end is no sign change
        {"LN(X)", 0, 2, 100, kZeroBisection, {QStringLiteral("Function not defined at x0")}},
        {"LN(X)", 2, 0, 100, kZeroBrent, {QStringLiteral("Function not defined at x1")}},
        {"SQRT(X)", -2, -1, 100, kZeroSecant,
         {QStringLiteral("Function not defined at x0"), QStringLiteral("Function not defined at x1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formula << " method " << int(c.method));
        Slot slot(c.formula, c.x1, c.x2, c.maxIterations);
        EXPECT_EQ(ZeroSlotLines(c.method, slot.run), c.lines);
        for (const QStringList& p : slot.points) EXPECT_TRUE(p.isEmpty());
    }
}

TEST(ZeroSlot, FirstExampleShowsBrentAndBisection) {
    Slot slot("X^2-2", -2, -0.5L);
    const QStringList brent = ZeroSlotLines(kZeroBrent, slot.run);
    ASSERT_GE(brent.size(), 2);
    // -sqrt 2 = -1.41421356...
    EXPECT_TRUE(brent.last().startsWith(IntToStr(brent.size()) + QString(10, u' ') + QStringLiteral("-1.414214\t")))
        << brent.last().toStdString();
    EXPECT_TRUE(brent.first().startsWith(u"1          "));

    const QStringList bisection = ZeroSlotLines(kZeroBisection, slot.run);
    ASSERT_GE(bisection.size(), 3);
    EXPECT_EQ(bisection.first(), QStringLiteral("1          -2.000000\t2.000000"));
    EXPECT_EQ(bisection[1], QStringLiteral("2          -1.250000\t-0.437500"));
    // The extra last line repeats the last midpoint with the next number.
    const QString lastMidpoint = slot.Xs(kZeroBisection).last();
    EXPECT_TRUE(bisection.last().startsWith(IntToStr(bisection.size()) + QString(10, u' ') + lastMidpoint))
        << bisection.last().toStdString();
    // The halvings of [-2, -0.5] end at -5931641 / 2^22 = -1.41421342...
    EXPECT_EQ(lastMidpoint, QStringLiteral("-1.414213"));
    // Lines are numbered 1, 2, 3 ... without a gap.
    for (qsizetype i = 0; i < bisection.size(); ++i) EXPECT_TRUE(bisection[i].startsWith(IntToStr(i + 1) + u' '));
}

TEST(ZeroSlot, IterationLimitsCutTheLists) {
    struct Case {
        const char* formula;
        long double x1, x2;
        ZeroMethod method;
        std::int32_t maxIterations;
        qsizetype logLines;    // lines of the method's own log
        const char* lastLine;  // nullptr: an ordinary step line numbered by its place
    };
    // Regula falsi and Newton's method approach these zeros slowly.
    const Case cases[] = {
        {"X^2-2", 0, 10, kZeroRegulaFalsi, 1, 1, nullptr},                 // line 1 and one step
        {"X^2-2", 0, 10, kZeroRegulaFalsi, 2, 1, "Calculation aborted"},   // one step fills the list
        {"X^2-2", 0, 10, kZeroRegulaFalsi, 4, 3, "Calculation aborted"},
        {"X^2-2", 0, 10, kZeroSecant, 3, 3, "Calculation aborted"},        // no room for the third step
        {"X^2-2", 0, 10, kZeroBrent, 3, 3, nullptr},
        {"X^3-X-2", -1000, 2, kZeroNewton, 3, 3, "Iteration method does not converge "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " limit " << c.maxIterations);
        Slot slot(c.formula, c.x1, c.x2, c.maxIterations);
        const QStringList lines = ZeroSlotLines(c.method, slot.run);
        EXPECT_EQ(slot.run.MethodLogs[c.method].size(), c.logLines);
        ASSERT_FALSE(lines.isEmpty());
        if (c.lastLine) {
            EXPECT_EQ(lines.last(), QString::fromLatin1(c.lastLine));
        } else {
            EXPECT_TRUE(lines.last().startsWith(IntToStr(lines.size()) + u' ')) << lines.last().toStdString();
        }
    }
}

TEST(ZeroMethods, NewtonStopsOnAVanishingDerivative) {
    Slot atZero("X^2", 0, 1);
    RunNewton(atZero.run);
    EXPECT_TRUE(atZero.run.DerivativeZero);
    EXPECT_EQ(atZero.run.MethodLogs[kZeroNewton], QStringList{QStringLiteral("1          0.000000\t0.000000")});

    Slot flat("X^2+1", 0, 1);
    RunNewton(flat.run);
    EXPECT_EQ(flat.run.MethodLogs[kZeroNewton],
              (QStringList{QStringLiteral("1          0.000000\t1.000000"), QStringLiteral("Calculation aborted"),
                           QString::fromUtf8("Derivation f\xC2\xB4(x)= 0")}));
}

TEST(ZeroMethods, BadPointsNeverGiveNanOrHang) {
    // A pole inside the range, a constant function and a function undefined
    // on part of the range.
    const KnownZero cases[] = {{"1/X", -1, 2, 0}, {"1/(X-1)", 0, 3, 1}, {"5", -1, 1, 0}, {"SQRT(X)-1", -3, 4, 1}};
    for (const KnownZero& k : cases) {
        for (ZeroMethod m : kAllMethods) {
            SCOPED_TRACE(testing::Message() << k.formula << " method " << int(m));
            Slot slot(k.formula, k.x1, k.x2, 999);
            // The methods themselves, apart from the slot's sign test.
            switch (m) {
            case kZeroNewton: RunNewton(slot.run); break;
            case kZeroBisection: RunBisection(slot.run); break;
            case kZeroRegulaFalsi: RunRegulaFalsi(slot.run); break;
            case kZeroSecant: RunSecant(slot.run); break;
            case kZeroBrent: RunBrentWithLog(slot.run); break;
            }
            EXPECT_LE(slot.run.MethodLogs[m].size(), 1002);
            const QString all = slot.run.MethodLogs[m].join(u'\n').toUpper();
            EXPECT_FALSE(all.contains(u"NAN"));
            EXPECT_FALSE(all.contains(u"INF"));
        }
    }
}

TEST(ZeroMethods, BisectionReportsEachUndefinedValue) {
    // LN(X) is undefined left of 0: the first midpoints fail, the method goes on.
    Slot slot("LN(X)", -3, 2);
    int emptyBoxes = 0;
    slot.run.OnBisectionEvaluationError = [&emptyBoxes] { ++emptyBoxes; };
    RunBisection(slot.run);
    EXPECT_GE(emptyBoxes, 1);
}

}  // namespace
}  // namespace kv
