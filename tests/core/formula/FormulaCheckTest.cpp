/*
 * Pins down which texts CheckFormula accepts before anything is calculated, with the answer
 * depending on the allowed variable names and on the current decimal separator. A table of name
 * lists and formulas covers the grammar, and a second test switches the separator. The last one
 * tries the two helpers, BracketsBalanced and FormulaUsesName, on their own.
 */
#include <gtest/gtest.h>

#include "core/formula/FormulaCheck.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

struct Case { const char* vars; const char* formula; bool valid; };

// Skipping empty parts turns "" into an empty list, meaning no variables, instead of a list with
// one empty name.
QStringList Vars(const char* vars) { return QString::fromUtf8(vars).split(u' ', Qt::SkipEmptyParts); }

TEST(CheckFormula, WordsOperatorsBracketsAndVariables) {
    // A sign may stand at the start or after an opening bracket, so "2*(-3)" passes and "2*-X"
    // fails. Products must be written out: "2X" fails. A variable given as "x" allows X in the
    // formula, but a small x in the formula is refused. An empty formula is valid.
    const Case cases[] = {
        {"X", "SIN(X)+2*X^2", true}, {"X", "2X", false}, {"X", "X(2)", false}, {"X", "2*-X", false},
        {"X", "*X", false}, {"X", "X+", false}, {"X", "SIN X", false}, {"X", "SIN()", false}, {"X", "(X", false},
        {"X", "X)", false}, {"X", "((X+1))", true}, {"X", "-X+1", true}, {"X", "(-X)", true},
        {"X", ")X+(1", false}, {"X", "PI*X", true}, {"X", "E^X", true}, {"X", "X^E", true}, {"X", "P*X", false},
        {"X", "PIX", false}, {"X", "ARCCOT(X)", false}, {"", "2+3", true}, {"", "X+3", false}, {"Y", "Y^2", true},
        {"Y", "X^2", false}, {"W", "2*W+1", true}, {"W", "(W)", true}, {"X", "", true}, {"x", "X*2", true},
        {"X", "x*2", false}, {"P V", "P+1", false}, {"?", "?*2", true}, {"K X", "K*X+ARCOSH(X)", true},
        {"X", "SEC(X)+LD(X)+LG(X)", true}, {"X", "SQRT(X)*SQR(X)", true}, {"X", "1E5", false},
        {"X", "2*(0-3)", true}, {"X", "2*(-3)", true}, {"X", "X!", false}, {"X", "SINX", false},
        {"X", "D(X)", false}, {"X", "ARSINH(X)/ARTANH(X)", true}, {"X", "2+\xC3\xA4", false}, {"X", "+2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.vars << "] " << c.formula);
        EXPECT_EQ(CheckFormula(Vars(c.vars), QString::fromUtf8(c.formula)), c.valid);
    }
}

TEST(CheckFormula, DecimalSeparatorFollowsTheFlag) {
    {
        test::ScopedDecimalSeparator sep(u',');
        EXPECT_TRUE(CheckFormula({QStringLiteral("X")}, QStringLiteral("1,5*X")));
        EXPECT_FALSE(CheckFormula({QStringLiteral("X")}, QStringLiteral("1.5*X")));
        // A digit must follow the separator, though none need precede it: ",5" passes, "2," does
        // not.
        EXPECT_FALSE(CheckFormula({QStringLiteral("X")}, QStringLiteral("2,+X")));
        EXPECT_TRUE(CheckFormula({QStringLiteral("X")}, QStringLiteral(",5")));
        EXPECT_FALSE(CheckFormula({QStringLiteral("X")}, QStringLiteral("2,")));
    }
    test::ScopedDecimalSeparator sep(u'.');
    EXPECT_TRUE(CheckFormula({QStringLiteral("X")}, QStringLiteral("1.5*X")));
    EXPECT_FALSE(CheckFormula({QStringLiteral("X")}, QStringLiteral("1,5*X")));
}

TEST(CheckFormula, SmallTextTests) {
    EXPECT_FALSE(BracketsBalanced(QStringLiteral("(")));
    // Only the numbers of brackets are compared, not their order, so CheckFormula must refuse
    // ")X+(1" by other means.
    EXPECT_TRUE(BracketsBalanced(QStringLiteral(")(")));
    EXPECT_TRUE(BracketsBalanced(QString()));
    struct UseCase { const char* name; const char* formula; bool uses; };
    // A name counts only as a whole word: A is not found in "AB" or "BA", but in "AA+A" the last
    // letter matches.
    constexpr UseCase uses[] = {
        {"A", "2*A+1", true}, {"A", "A", true}, {"A", "2*AB", false}, {"A", "BA", false}, {"A", "B A", true},
        {"AB", "AB^2", true}, {"A", "AA+A", true}, {"", "A", false}, {"A", "(A)", true},
    };
    for (const UseCase& c : uses) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << c.formula);
        EXPECT_EQ(FormulaUsesName(QString::fromUtf8(c.name), QString::fromUtf8(c.formula)), c.uses);
    }
}

}  // namespace
}  // namespace kv
