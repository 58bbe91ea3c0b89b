// The computations of the correlation window: which formulas serve, how the
// pairs are put into a formula, and the values and mean error of a formula.
#include <gtest/gtest.h>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "topics/stochastics/CorrelationMath.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
[[maybe_unused]] static void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '"' << l.join(u'|').toStdString() << '"';
}

namespace kv {
namespace {

TEST(CorrelationFormula, NeedsBothLettersAndACorrectFormula) {
    const struct {
        const char* formula;
        bool usable;
    } cases[] = {{"Y/X", true}, {"Y/SIN(X)", true}, {"Y-2*X", true}, {"X^2", false},
                 {"Y", false},  {"", false},        {"Y/(X", false}, {"Y/X+", false}};
    for (const auto& c : cases) EXPECT_EQ(CorrelationFormulaUsable(QString::fromLatin1(c.formula)), c.usable) << c.formula;
}

TEST(CorrelationFormula, PairsArePutInAsOperands) {
    const struct {
        const char* text;
        const char* operand;
    } operands[] = {{"1.5", "1.5"},          {"-2", "(-2)"}, {"1.5E-7", "0"},
                    {"2E+20", "99999999999999"}, {"-2E+20", "-99999999999999"}};
    for (const auto& c : operands)
        EXPECT_EQ(CorrelationOperandText(QString::fromLatin1(c.text)), QString::fromLatin1(c.operand)) << c.text;
    EXPECT_EQ(SubstitutePair(QStringLiteral("Y/X^2"), QStringLiteral("(-2)"), QStringLiteral("8")),
              QStringLiteral("(8)/((-2))^2"));
    // The X of EXP is no operand and stays.
    EXPECT_EQ(SubstitutePair(QStringLiteral("Y*EXP(X)-X"), QStringLiteral("1"), QStringLiteral("2")),
              QStringLiteral("(2)*EXP((1))-(1)"));
}

TEST(CorrelationValues, TwoPairsGiveHalfTheSquaredDifference) {
    test::ScopedDecimalSeparator point(u'.');
    const CorrelationValues v =
        EvaluateCorrelation(QStringLiteral("Y/X"), {QStringLiteral("2"), QStringLiteral("4")},
                            {QStringLiteral("6"), QStringLiteral("20")});
    EXPECT_EQ(v.Lines, (QStringList{" 3", " 5"}));
    EXPECT_EQ(v.Flags, (QStringList{"1", "1"}));
    EXPECT_EQ(double(v.MeanError), 2.0);   // (3 - 5)^2 / 2
    EXPECT_EQ(RadianMode, 1);
}

// An undefined value is listed as " ----", flagged "0" and counts as 0:
// values 0, 2, 3 have the mean 5/3 and the variance 7/3. A negative x is put
// in brackets, so Y/X^2 at (-2, 8) is 2.
TEST(CorrelationValues, UndefinedValuesAndNegativeOperands) {
    test::ScopedDecimalSeparator point(u'.');
    const CorrelationValues v = EvaluateCorrelation(QStringLiteral("Y/X"), {"0", "1", "2"}, {"1", "2", "6"});
    EXPECT_EQ(v.Lines, (QStringList{" ----", " 2", " 3"}));
    EXPECT_EQ(v.Flags, (QStringList{"0", "1", "1"}));
    EXPECT_NEAR(double(v.MeanError), 7.0 / 3, 1e-15);
    const CorrelationValues n = EvaluateCorrelation(QStringLiteral("Y/X^2"), {"-2", "0.5"}, {"8", "-1"});
    EXPECT_EQ(n.Lines, (QStringList{" 2", " -4"}));
    EXPECT_EQ(double(n.MeanError), 18.0);
    // Y/SIN(X) in radians: 5*sin(x) gives 5 at every pair.
    const CorrelationValues s =
        EvaluateCorrelation(QStringLiteral("Y/SIN(X)"), {"1", "2"}, {"4.207354924", "4.546487134"});
    EXPECT_EQ(s.Lines, (QStringList{" 5", " 5"}));
}

}  // namespace
}  // namespace kv
