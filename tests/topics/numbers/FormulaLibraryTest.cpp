// The formula library's computing side: marking variables, calculating with
// their values in both decimal forms, stored formula lines, the sorted names
// and the recent libraries.
#include "topics/numbers/FormulaLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Error.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// Variables are marked by the longest name that fits, so AB becomes one mark and not a mark for A
// followed by a stray B. A, AB and ALPHA share their first letter to make a shorter match show up.
TEST(FormulaLibraryMarking, ReplacesEveryOccurrenceFromLeftToRight) {
    struct Case {
        const char* formula;
        const char* marked;
        // One value for each ? in the marked text, in the order of the marks. A variable used
        // twice is therefore listed twice, as 4 and 4 for ARCTAN(X)+X.
        std::vector<long double> values;
        bool undefined;
    };
    const QStringList names{"A", "AB", "ALPHA", "X"};
    // Values are paired with names by position: AB stands at index 1 and takes the 3.
    const QStringList values{"2", "3", "30", "4"};
    const Case cases[] = {
        {"AB*A", "?*?", {3, 2}, false},           // the first occurrence is AB, the second A
        {"A*AB", "?*?", {2, 3}, false},
        {"E*A", "E*?", {2}, false},               // the constant e
        {"PI*A^2", "PI*?^2", {2}, false},         // the constant pi
        {"SIN(ALPHA)", "SIN(?)", {30}, false},    // a function call is no name
        {"2.5*A", "2.5*?", {2}, false},           // a number is never a name
        {"ARCTAN(X)+X", "ARCTAN(?)+?", {4, 4}, false},
        {"2+3", "2+3", {}, false},
        {"A+Q*A", "?+Q*A", {2}, true},            // the scan stops at Q
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const FormulaMarks marks = MarkVariables(QString::fromLatin1(c.formula), names, values);
        EXPECT_EQ(marks.Text, QString::fromLatin1(c.marked));
        // Exact comparison is right here because the values are small whole numbers read from
        // text, with no arithmetic in between.
        EXPECT_EQ(marks.Values, c.values);
        EXPECT_EQ(marks.Undefined, c.undefined);
    }
}

TEST(FormulaLibraryMarking, AValueThatIsNoNumberRaisesTheConversionError) {
    EXPECT_THROW(MarkVariables(QStringLiteral("A+1"), {"A"}, {"abc"}), ConvertError);
    // A is found at index 0 but the value list is empty. The missing value must raise the same
    // error as an unreadable one.
    EXPECT_THROW(MarkVariables(QStringLiteral("A+1"), {"A"}, {}), ConvertError);
}

TEST(FormulaLibraryCalculation, ComputesWithTheVariablesValues) {
    struct Case {
        const char* formula;
        long double expected;
        bool radians;
    };
    const QStringList names{"A", "AB", "B", "I", "TINY", "U"};
    // TINY is the value that turns into E- form when it is written out again, although its text
    // here has no exponent.
    const QStringList values{"2", "3", "30", "0.4", "0.000001", "24"};
    const Case cases[] = {
        {"2+3", 5, false},
        {"AB*A", 6, false},
        {"U/I", 60, false},
        {"A^2+AB^2", 13, false},
        {"2.5*A", 5, false},
        {"SIN(B)", 0.5L, false},   // degrees while RAD is off
        {"E*A", 2 * 2.718281828459045L, false},
        {"PI*A^2", 4 * 3.141592653589793L, false},
        {"TINY+1", 1, false},      // a value written with E- stands for 0
        {"COS(PI/A)", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const LibraryOutcome outcome = CalculateLibraryFormula(QString::fromLatin1(c.formula), names, values, c.radians);
        // An assertion ends the whole test at the first formula that fails, so the value below is
        // compared only after a finished calculation.
        ASSERT_EQ(outcome.Kind, LibraryCalculation::Done);
        // The tolerance has to stay well below 1e-6. With TINY taken as 0.000001 the sum would be
        // 1.000001 and must fail against 1.
        EXPECT_NEAR(static_cast<double>(outcome.Value), static_cast<double>(c.expected), 1e-9);
    }
}

TEST(FormulaLibraryCalculation, TheCommaLocaleReadsValuesAndNumbersWithTheComma) {
    // The comma has to be in force before the calculation, because the formula and the values are
    // both read with it.
    test::ScopedDecimalSeparator comma(u',');
    const LibraryOutcome outcome = CalculateLibraryFormula(QStringLiteral("2,5*A+U/I"), {"A", "I", "U"},
                                                           {"2", "0,4", "24"}, false);
    ASSERT_EQ(outcome.Kind, LibraryCalculation::Done);
    // 2.5 * 2 + 24 / 0.4 = 5 + 60 = 65.
    EXPECT_NEAR(static_cast<double>(outcome.Value), 65.0, 1e-9);
    EXPECT_EQ(LibraryValueText(2.5L), QStringLiteral("2,5"));
}

TEST(FormulaLibraryCalculation, Failures) {
    const QStringList names{"A", "N"};
    // With N = -1 the formula LN(N) passes the check of its form and fails only when the logarithm
    // is evaluated.
    const QStringList values{"2", "-1"};
    const std::pair<const char*, LibraryCalculation> cases[] = {
        {"", LibraryCalculation::EmptyOrMarked},
        {"   ", LibraryCalculation::EmptyOrMarked},
        {"A+?", LibraryCalculation::EmptyOrMarked},
        {"A+Q", LibraryCalculation::CheckFailed},    // Q is no variable
        {"A+", LibraryCalculation::CheckFailed},
        {"(A", LibraryCalculation::CheckFailed},
        {"LN(N)", LibraryCalculation::EvaluationFailed},
    };
    for (const auto& [formula, kind] : cases) {
        SCOPED_TRACE(formula);
        EXPECT_EQ(CalculateLibraryFormula(QString::fromLatin1(formula), names, values, false).Kind, kind);
    }
}

TEST(FormulaLibraryLines, SplitAtTheFirstEqualsSign) {
    EXPECT_EQ(MakeFormulaLine(QStringLiteral("R"), QStringLiteral("U/I")), QStringLiteral("R = \tU/I"));
    // Spaces around the name and the tab before the formula belong to neither part, so two spaces
    // before the sign still give Y. Later equals signs stay in the formula, and a line without one
    // is all name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C^2 = \tA^2+B^2", "C^2", "A^2+B^2"},
        {"Y  = \t-P/2+((P/2)^2-Q)^0.5", "Y", "-P/2+((P/2)^2-Q)^0.5"},
        {"|A| = \tA=B", "|A|", "A=B"},
        {"no sign", "no sign", ""},
    };
    for (const auto& [line, name, formula] : cases) {
        const FormulaLineParts parts = SplitFormulaLine(QString::fromLatin1(line));
        EXPECT_EQ(parts.Name, QString::fromLatin1(name)) << line;
        EXPECT_EQ(parts.Formula, QString::fromLatin1(formula)) << line;
    }
    const QStringList stored{"R = \tU/I", "Y = \t2+3"};
    EXPECT_TRUE(FormulaAlreadyStored(stored, QStringLiteral("r"), QStringLiteral("u/i")));
    EXPECT_TRUE(FormulaAlreadyStored(stored, QStringLiteral("Y"), QStringLiteral("2+3")));
    // Y and U/I are both stored, but in different lines. Only a line that matches in name and
    // formula counts as a duplicate.
    EXPECT_FALSE(FormulaAlreadyStored(stored, QStringLiteral("Y"), QStringLiteral("U/I")));
}

TEST(FormulaLibraryNames, StayInAscendingOrder) {
    EXPECT_EQ(SortedNames({"B", "AX", "A", "ALPHA", "x"}), (QStringList{"A", "ALPHA", "AX", "B", "x"}));
    const QStringList names{"A", "AY", "B"};
    // The index is the place where a new name has to be inserted: AX goes between A and AY, so 1.
    // A name behind all others gives the list's size, here 3 for C.
    EXPECT_EQ(SortedNameIndex(names, QStringLiteral("AX")), 1);
    EXPECT_EQ(SortedNameIndex(names, QStringLiteral("AAA")), 1);
    EXPECT_EQ(SortedNameIndex(names, QStringLiteral("C")), 3);
    EXPECT_EQ(SortedNameIndex(names, QStringLiteral("0")), 0);
}

TEST(FormulaLibraryRecent, TheChosenLibraryMovesToTheTop) {
    using Recent = std::array<QString, 4>;
    const Recent start{"p1", "p2", "p3", "p4"};
    const std::pair<const char*, Recent> cases[] = {
        {"p1", {"p1", "p2", "p3", "p4"}},  {"P1", {"p1", "p2", "p3", "p4"}},
        {"p2", {"p2", "p1", "p3", "p4"}},  {"p3", {"p3", "p1", "p2", "p4"}},
        {"p4", {"p4", "p1", "p2", "p3"}},  {"new", {"new", "p1", "p2", "p3"}},
    };
    for (const auto& [path, expected] : cases) {
        // Each case works on a fresh copy, so the order left by one path does not reach the next.
        Recent recent = start;
        RememberRecent(recent, QString::fromLatin1(path));
        // P1 finds p1 despite the capital and the stored spelling stays. An unknown path enters at
        // the top and pushes p4 out of the four places.
        EXPECT_EQ(recent, expected) << path;
    }
    Recent empty{};
    RememberRecent(empty, QStringLiteral("a"));
    RememberRecent(empty, QStringLiteral("b"));
    // Unused places are empty strings and remain behind the entries that were pushed down.
    EXPECT_EQ(empty, (Recent{"b", "a", "", ""}));
}

}  // namespace
}  // namespace kv
