// The tangent and normal at a position, without the window: the values and
// equations at the derivative known in closed form, the missing normal of a horizontal tangent, an undefined value,
// and the number texts in both decimal separators.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "topics/calculus/TangentNormalCalc.h"

namespace kv {
namespace {

QStringList Lines(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* line : lines) out << QString::fromUtf8(line);
    return out;
}

TEST(TangentNormalCalc, ListsValueSlopeAndBothLines) {
    RadianMode = 1;
    const struct {
        const char* formula;
        long double x0;
        const char* shown;
        QStringList memo;
        bool horizontal;
    } cases[] = {
        // sin 1 = 0.8414709848 and (sin x)' = cos x: cos 1 = 0.5403023059,
        // intercept sin 1 - cos 1, normal slope -1/cos 1 = -1.8508157177 and
        // intercept sin 1 + 1/cos 1 = 2.6922867025; the angles are
        // arctan(cos 1) = 28.3824550° and -61.6175450°.
        {"SIN(X)", 1, "    1.000",
         Lines({" Values at analysed pos. X = 1:", " ", " ", " Function value f(x0) = 0.841471",
                " Function value of the 1st derivative f´(x0) = 0.540302", " ",
                " Slope angle of the tangent: 28.382 °", " Equation of the tangent: Y = 0.540302*X+0.301169", " ",
                " Slope angle of the normal: -61.618 °", " Equation of the normal: Y = -1.850816*X+2.692287"}),
         false},
        {"-X^2+1", -0.1L, "-0.100",
         Lines({" Values at analysed pos. X = -0.1:", " ", " ", " Function value f(x0) = 0.990000",
                " Function value of the 1st derivative f´(x0) = 0.200000", " ",
                " Slope angle of the tangent: 11.310 °", " Equation of the tangent: Y = 0.200000*X+1.010000", " ",
                " Slope angle of the normal: -78.690 °", " Equation of the normal: Y = -5.000000*X+0.490000"}),
         false},
        // A line through the origin has no intercept in the tangent's
        // equation; the normal's always shows its sign.
        {"2*X", 0, "0",
         Lines({" Values at analysed pos. X = 0:", " ", " ", " Function value f(x0) = 0.000000",
                " Function value of the 1st derivative f´(x0) = 2.000000", " ",
                " Slope angle of the tangent: 63.435 °", " Equation of the tangent: Y = 2.000000*X", " ",
                " Slope angle of the normal: -26.565 °", " Equation of the normal: Y = -0.500000*X+0.000000"}),
         false},
        // A constant: the tangent is the function, the normal is missing.
        {"3", 1, "1",
         Lines({" Values at analysed pos. X = 1:", " ", " ", " Function value f(x0) = 3.000000",
                " Function value of the 1st derivative f´(x0) = 0.000000", " ",
                " Slope angle of the tangent: 0.000 °", " Equation of the tangent: Y = 3.000000", " "}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const TangentNormalOutcome out =
            ComputeTangentNormal(QString::fromLatin1(c.formula), c.x0, QString::fromLatin1(c.shown));
        EXPECT_TRUE(out.Defined);
        EXPECT_EQ(out.MemoLines.join(u'\n').toStdString(), c.memo.join(u'\n').toStdString());
        EXPECT_EQ(out.Horizontal, c.horizontal);
        // The legend has the result lines without the leading blank.
        QStringList results;
        for (const QString& line : c.memo.mid(3))
            if (line != QStringLiteral(" ")) results << line.mid(1);
        EXPECT_EQ(out.LegendLines.join(u'\n').toStdString(), results.join(u'\n').toStdString());
    }
}

TEST(TangentNormalCalc, TheLineTermsAreWhatTheGraphDraws) {
    RadianMode = 1;
    const TangentNormalOutcome out = ComputeTangentNormal(QStringLiteral("SIN(X)"), 1, QStringLiteral("1"));
    EXPECT_EQ(out.TangentTerm, QStringLiteral("0.540302*X+0.301169"));
    EXPECT_EQ(out.NormalTerm, QStringLiteral("-1.850816*X+2.692287"));
    EXPECT_NEAR(static_cast<double>(out.Slope), std::cos(1.0), 1e-9);
    EXPECT_NEAR(static_cast<double>(out.Intercept), std::sin(1.0) - std::cos(1.0), 1e-9);
    EXPECT_NEAR(static_cast<double>(out.NormalSlope * out.Slope), -1, 1e-12);

    const TangentNormalOutcome flat = ComputeTangentNormal(QStringLiteral("3"), 1, QStringLiteral("1"));
    EXPECT_EQ(flat.TangentTerm, QStringLiteral("3.000000"));
    EXPECT_EQ(flat.NormalSlope, kVerticalSlope);
}

TEST(TangentNormalCalc, AnUndefinedValueGivesOneLine) {
    RadianMode = 1;
    const struct {
        const char* formula;
        long double x0;
    } cases[] = {
        {"1/X", 0},            // f(x0) itself
        {"SQRT(-X)", 0},       // defined at x0, not at x0 + 1e-7
        {"LN(X)", -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const TangentNormalOutcome out = ComputeTangentNormal(QString::fromLatin1(c.formula), c.x0, QStringLiteral("0"));
        EXPECT_FALSE(out.Defined);
        EXPECT_FALSE(out.TangentDone);
        EXPECT_EQ(out.MemoLines, QStringList{QStringLiteral(" Function not defined at this x-value ")});
        EXPECT_TRUE(out.LegendLines.isEmpty());
    }
}

// Where the difference quotients from the left and from the right disagree
// the function has a kink and no tangent: the value is listed and the
// missing tangent said, no slope and no line. Smooth curves keep their
// tangent, also where the two quotients differ by the curvature times the
// step (1000000*X^2 at 0: -0.1 and 0.1) or by rounding.
TEST(TangentNormalCalc, AKinkHasNoTangent) {
    RadianMode = 1;
    const struct {
        const char* formula;
        long double x0;
        const char* value;   // nullptr: a tangent
    } cases[] = {
        {"ABS(X)", 0, "0.000000"},
        {"ABS(X-1)+X", 1, "1.000000"},
        {"SQRT(X^2)", 0, "0.000000"},
        {"ABS(X^2-4)", 2, "0.000000"},
        {"ABS(SIN(X))", 0, "0.000000"},
        {"SIN(X)", 1, nullptr},
        {"X^3/2", 1, nullptr},
        {"ABS(X)", 1, nullptr},
        {"1000000*X^2", 0, nullptr},
        {"SQRT(X)", 0.000001L, nullptr},
        {"1000+X^2", 0.5L, nullptr},
        {"E^X", 10, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const TangentNormalOutcome out = ComputeTangentNormal(QString::fromLatin1(c.formula), c.x0, QStringLiteral("2"));
        EXPECT_TRUE(out.Defined);
        EXPECT_EQ(out.NoTangent, c.value != nullptr);
        EXPECT_EQ(out.TangentDone, c.value == nullptr);
        if (!c.value) continue;
        EXPECT_FALSE(out.NormalDone);
        const QString value = QStringLiteral("Function value f(x0) = ") + QString::fromLatin1(c.value);
        const QString kink = QStringLiteral("Function not differentiable at this x-value: no tangent");
        EXPECT_EQ(out.MemoLines, (QStringList{" Values at analysed pos. X = 2:", " ", " ", u' ' + value, " ",
                                              u' ' + kink + u' '}));
        EXPECT_EQ(out.LegendLines, (QStringList{value, kink}));
    }
}

TEST(TangentNormalCalc, NumbersFollowTheDecimalSeparator) {
    RadianMode = 1;
    test::ScopedDecimalSeparator comma(u',');
    const TangentNormalOutcome out = ComputeTangentNormal(QStringLiteral("SIN(X)"), 1, QStringLiteral("1,000"));
    ASSERT_GE(out.MemoLines.size(), 8);
    EXPECT_EQ(out.MemoLines[0], QStringLiteral(" Values at analysed pos. X = 1:"));
    EXPECT_EQ(out.MemoLines[7], QStringLiteral(" Equation of the tangent: Y = 0,540302*X+0,301169"));
}

}  // namespace
}  // namespace kv
