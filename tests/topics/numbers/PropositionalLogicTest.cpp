// Truth tables of logic functions: the syntax check, the size and order of
// the table, every operator, their common precedence, negation and the list
// box lines. Expected columns are worked out by hand.
#include "topics/numbers/PropositionalLogic.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The F column of a formula, row by row, as a string of digits.
QString ResultColumn(const QString& formula) {
    QString digits;
    const int n = LogicVariableCount(formula);
    for (int row = 0; row < (1 << n); ++row) digits += QChar(u'0' + EvaluateLogicRow(formula, row));
    return digits;
}

TEST(LogicFormulaCheck, AcceptsWellFormedFormulas) {
    const char* valid[] = {"A",          "-A",        "C",         "A+B%C",     "A+(B%C)",  "A<B",
                           "-(A+B)+C",   "(A)",       "((A))",     "A+(-B)",    " A#B ",    "B+C/A#D%A",
                           "(-D)/(-B)+C%((A)+(C<D))\\(C+A)",       "E=A"};
    for (const char* formula : valid) EXPECT_TRUE(CheckLogicFormula(QString::fromLatin1(formula))) << formula;
}

TEST(LogicFormulaCheck, RefusesMisplacedCharacters) {
    const char* invalid[] = {"(-(A+B))", "A-B", "A+-B", "--A", "()",  "A+",  "+A",     "A(B)",    "(A",
                             "A1",       "A B", "",     "F",   "a",   "AB",  "(-A+B)", "A))+((B", "-",
                             "A)",       "(A+B",
                             // brackets that close before they open
                             "A)+(B",    "(A))+((B)"};
    for (const char* formula : invalid) EXPECT_FALSE(CheckLogicFormula(QString::fromLatin1(formula))) << formula;
}

TEST(LogicTruthTable, TheHighestLetterGivesItsSize) {
    const std::pair<const char*, int> cases[] = {{"A", 1}, {"-A", 1}, {"C", 3}, {"D+A", 4}, {"E", 5}, {"B+A", 2}};
    for (const auto& [formula, n] : cases) {
        const TruthTable table = BuildTruthTable(QString::fromLatin1(formula));
        EXPECT_EQ(table.VariableCount, n) << formula;
        EXPECT_EQ(table.Lines.size(), 1 << n) << formula;
        for (int k = 0; k < 5; ++k) EXPECT_EQ(table.Columns[std::size_t(k)].size(), k < n ? 1 << n : 0) << formula;
        EXPECT_EQ(table.Columns[5].size(), 1 << n) << formula;
    }
}

// Row r gives variable k the value 1 - bit k of r: all 1 first, all 0 last.
TEST(LogicTruthTable, RowsRunFromAllTrueToAllFalse) {
    const TruthTable table = BuildTruthTable(QStringLiteral("C"));
    EXPECT_EQ(table.Columns[0].join(QString()), QStringLiteral("10101010"));
    EXPECT_EQ(table.Columns[1].join(QString()), QStringLiteral("11001100"));
    EXPECT_EQ(table.Columns[2].join(QString()), QStringLiteral("11110000"));
    EXPECT_EQ(table.Columns[5].join(QString()), QStringLiteral("11110000"));
}

// Rows (A, B) = (1, 1), (0, 1), (1, 0), (0, 0).
TEST(LogicTruthTable, EveryOperator) {
    const std::pair<const char*, const char*> cases[] = {
        {"A+B", "1000"},  {"A%B", "1110"}, {"A#B", "0110"},  {"A<B", "1101"},
        {"A=B", "1001"},  {"A\\B", "0111"}, {"A/B", "0001"}, {"A", "10"},
        {"-A", "01"},     {"-A+B", "0100"}, {"A+(-B)", "0010"}, {"(A)", "10"},
    };
    for (const auto& [formula, column] : cases)
        EXPECT_EQ(ResultColumn(QString::fromLatin1(formula)), QString::fromLatin1(column)) << formula;
}

TEST(LogicTruthTable, OperatorsShareOnePrecedenceFromLeftToRight) {
    // A+B%C is (A AND B) OR C; A+(B%C) differs in the row A = 0, B = 1, C = 1 (row 1).
    EXPECT_EQ(ResultColumn(QStringLiteral("A+B%C")), QStringLiteral("11111000"));
    EXPECT_EQ(ResultColumn(QStringLiteral("A+(B%C)")), QStringLiteral("10101000"));
    EXPECT_EQ(EvaluateLogicRow(QStringLiteral("A+B%C"), 1), 1);
    EXPECT_EQ(EvaluateLogicRow(QStringLiteral("A+(B%C)"), 1), 0);
    // A%B+C is (A OR B) AND C.
    EXPECT_EQ(ResultColumn(QStringLiteral("A%B+C")), QStringLiteral("11100000"));
    // A leading "-" negates the first operand only: (NOT (A AND B)) AND C.
    EXPECT_EQ(ResultColumn(QStringLiteral("-(A+B)+C")), QStringLiteral("01110000"));
}

// The examples of the window: A is 1 in the even rows; Example 3 is 0 only
// where A, C and D are 1.
TEST(LogicTruthTable, TheExamples) {
    EXPECT_EQ(ResultColumn(QStringLiteral("A+B+C")), QStringLiteral("10000000"));
    EXPECT_EQ(ResultColumn(QStringLiteral("B+C/A#D%A")), QStringLiteral("1110101010111111"));
    EXPECT_EQ(ResultColumn(QStringLiteral("(-D)/(-B)+C%((A)+(C<D))\\(C+A)")), QStringLiteral("0101111111111111"));
}

TEST(LogicTruthTable, ListLinesPutTheResultAfterARunOfBlanks) {
    const std::pair<const char*, int> gaps[] = {{"A", 74}, {"B", 61}, {"C", 47}, {"D", 35}, {"E", 26}};
    for (const auto& [formula, blanks] : gaps) {
        const TruthTable table = BuildTruthTable(QString::fromLatin1(formula));
        QStringList ones;
        for (int k = 0; k < table.VariableCount; ++k) ones << QStringLiteral("1");
        EXPECT_EQ(table.Lines.front(), u' ' + ones.join(u'\t') + u'\t' + QString(blanks, u' ') + u'1') << formula;
    }
    const TruthTable two = BuildTruthTable(QStringLiteral("A<B"));
    const QString gap(61, u' ');
    EXPECT_EQ(two.Lines, (QStringList{" 1\t1\t" + gap + "1", " 0\t1\t" + gap + "1", " 1\t0\t" + gap + "0",
                                      " 0\t0\t" + gap + "1"}));
}

}  // namespace
}  // namespace kv
