// Cell texts, result lines, system file lines and the printout rows of the
// linear system windows, with both decimal separators.
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "topics/algebra/LinearSystemText.h"

namespace kv {
namespace {

// Blanks are dropped wherever they stand, so "   9 9" reads as 99. Text that is no finite number
// counts as 0 without an error, and this includes "1e999", which is too large for a double.
TEST(SystemCells, ReadAsPointNumbersWithEmptyAndJunkAsZero) {
    struct Case {
        const char* text;
        double value;
    } const cases[] = {
        {"   0   .000000", 0},   {"     -3.000000", -3},   {"      4.500000", 4.5}, {"", 0},
        {"   -  ", 0},           {"12e2", 1200},            {"+7.25", 7.25},         {"1.2.3", 0},
        {"abc", 0},              {"inf", 0},                {"nan", 0},              {"1e999", 0},
        {"-.25", -0.25},        {"   9 9", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadSystemCell(QString::fromLatin1(c.text)), c.value);
    }
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_DOUBLE_EQ(ReadSystemCell(QStringLiteral("     -4,500000")), -4.5);
    // With a comma as the separator, a cell written with a point must still be read.
    EXPECT_DOUBLE_EQ(ReadSystemCell(QStringLiteral("      1.250000")), 1.25);
}

// The parameter is the decimal separator, which each test sets before it calls the functions under
// test.
class SystemCellTexts : public testing::TestWithParam<QChar> {};

TEST_P(SystemCellTexts, ExamplesAndLoadedValuesPutTheSeparatorInColumnEight) {
    test::ScopedDecimalSeparator separator(GetParam());
    const QString s = GetParam();
    // The whole part, with its sign, is set right in seven columns, so the separator falls in
    // column 8: five blanks and "-3", or six blanks and "4".
    EXPECT_EQ(ExampleCellText(-3), QStringLiteral("     -3") + s + "000000");
    EXPECT_EQ(ExampleCellText(4), QStringLiteral("      4") + s + "000000");
    EXPECT_EQ(ExampleCellText(0.5), QStringLiteral("      0") + s + "500000");

    struct Case {
        const char* line;
        // A loaded value keeps the decimals of its line, and "0" gets no separator at all. Padding
        // stops at seven columns: "-1234567" has eight characters, so it stays whole and is not
        // cut.
        const char* text;   // with "." for the locale's separator
    } const cases[] = {
        {"3.5", "      3.5"},          {"-0.25", "     -0.25"},         {"-12.000000", "    -12.000000"},
        {"0", "      0"},              {"123456.5", " 123456.5"},       {"-1234567", "-1234567"},
        {"  7.000000  ", "      7.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QString expected = QString::fromLatin1(c.text);
        expected.replace(u'.', GetParam());
        QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(LoadedCellText(line), expected);
    }
    // Junk in a loaded line throws, unlike in ReadSystemCell, where it counts as 0.
    EXPECT_THROW(LoadedCellText(QStringLiteral("x1")), ConvertError);
}

TEST_P(SystemCellTexts, FileValuesAndResultLinesUseThePoint) {
    test::ScopedDecimalSeparator separator(GetParam());
    const QString s = GetParam();
    // For the file the padding is removed and the local separator becomes a point, so a file
    // written under one separator can be read under the other.
    EXPECT_EQ(SystemFileValue(QStringLiteral("     -3") + s + "000000"), QStringLiteral("-3.000000"));
    EXPECT_EQ(SystemResultLine(1, -8.25L), QStringLiteral(" X 1  =  -8.250000"));
    EXPECT_EQ(SystemResultLine(2, 1), QStringLiteral(" X 2  =  1.000000"));
    EXPECT_EQ(SystemResultLine(12, 123456.5L), QStringLiteral(" X 12  =  123456.500000"));
}

INSTANTIATE_TEST_SUITE_P(Separators, SystemCellTexts, testing::Values(QChar(u'.'), QChar(u',')));

TEST(SystemFiles, AnOrderThreeSystemGivesFourteenLinesThatReadBack) {
    const std::vector<QStringList> rows = {{"     -3.000000", "     -1.000000", "     -4.000000"},
                                           {"      3.000000", "      3.000000", "      2.000000"},
                                           {"      4.000000", "      3.000000", "      5.000000"}};
    const QStringList lines = SquareSystemFileLines(rows, {"      4.000000", "      0.000000", "      3.000000"});
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral("3"));
    EXPECT_EQ(lines[1], QStringLiteral("3"));
    EXPECT_EQ(lines[2], QStringLiteral("-3.000000"));
    EXPECT_EQ(lines[10], QStringLiteral("5.000000"));
    EXPECT_EQ(lines[13], QStringLiteral("3.000000"));

    const SystemFileContent read = ReadSquareSystemLines(lines, 20);
    EXPECT_EQ(read.Order, 3);
    EXPECT_TRUE(read.Error.isEmpty());
    ASSERT_EQ(read.Cells.size(), 12u);
    EXPECT_FALSE(read.Cells[5].Constant);
    EXPECT_EQ(read.Cells[5].Col, 3);
    EXPECT_EQ(read.Cells[5].Row, 2);
    EXPECT_EQ(read.Cells[5].Text, QStringLiteral("      2.000000"));
    EXPECT_TRUE(read.Cells[11].Constant);
    EXPECT_EQ(read.Cells[11].Row, 3);
    EXPECT_EQ(read.Cells[11].Text, QStringLiteral("      3.000000"));
}

TEST(SystemFiles, DamagedFilesStopWithAMessageAndKeepWhatWasRead) {
    struct Case {
        const char* name;
        QStringList lines;
        int order;
        std::size_t cells;
        const char* error;
        // Set when lines run out, not when a value is bad. It defaults to false, so the other
        // cases can leave it out.
        bool incomplete = false;
    } const cases[] = {
        {"empty", {}, 0, 0, ""},
        {"order above the window's", {"21", "21", "1"}, 0, 0, "'21' is not a valid order of the system"},
        {"order one", {"1", "1", "5", "5"}, 0, 0, "'1' is not a valid order of the system"},
        {"a value that is no number", {"2", "2", "1", "x", "3", "4", "5", "6"}, 2, 1,
         "'x' is not a valid floating point value"},
        {"a constant that is no number", {"2", "2", "1", "2", "3", "4", "5", "?"}, 2, 5,
         "'?' is not a valid floating point value"},
        {"too few coefficient lines", {"2", "2", "1", "2"}, 2, 2, "List index out of bounds (4)", true},
        {"no constants", {"2", "2", "1", "2", "3", "4"}, 2, 4, "List index out of bounds (6)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemFileContent read = ReadSquareSystemLines(c.lines, 20);
        EXPECT_EQ(read.Order, c.order);
        EXPECT_EQ(read.Cells.size(), c.cells);
        EXPECT_EQ(read.Error, QString::fromLatin1(c.error));
        EXPECT_EQ(read.Incomplete, c.incomplete);
    }
    // An order that is no number throws, while a number out of range is reported in Error. The
    // second argument is the upper limit, so 9 fails against 8.
    EXPECT_THROW(ReadSquareSystemLines({"two", "2"}, 20), ConvertError);
    EXPECT_EQ(ReadSquareSystemLines({"9", "9"}, 8).Error, QStringLiteral("'9' is not a valid order of the system"));
}

TEST(SystemPrintout, RowsOfSizeTitleSystemAndNonBlankResults) {
    SystemPrintout p;
    p.SizeLine = QStringLiteral("Order of the system : 2");
    p.Title = QStringLiteral("LINEAR SET OF EQUATIONS");
    p.Coefficients = {{"a11", "a12", "", "", "", "", "", ""}, {"a21", "a22", "", "", "", "", "", ""}};
    p.Constants = {"b1", "b2"};
    p.Relation = QStringLiteral(" = ");
    p.ResultLines = {" X 1  =  1.000000", " ", " X 2  =  2.000000"};
    const PrintColumns10 rows = SystemPrintRows(p);
    // Size line, empty row and title make three rows, the system two, the RESULTS heading one and
    // the results two. The blank result line between them is left out.
    for (const QStringList& column : rows) ASSERT_EQ(column.size(), 8);
    const QStringList first = {"Order of the system : 2", "", "LINEAR SET OF EQUATIONS", "a11", "a21", "RESULTS",
                               " X 1  =  1.000000", " X 2  =  2.000000"};
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1][4], QStringLiteral("a22"));
    // The relation sign and the constants fill columns 9 and 10, and stand only in the rows of the
    // system.
    EXPECT_EQ(rows[8], (QStringList{"", "", "", " = ", " = ", "", "", ""}));
    EXPECT_EQ(rows[9], (QStringList{"", "", "", "b1", "b2", "", "", ""}));
}

}  // namespace
}  // namespace kv
