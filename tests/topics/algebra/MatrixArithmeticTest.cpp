// The arithmetic of the matrices and determinants windows against hand
// calculations: inverses, determinants of orders 2 to 10 with their
// reading rules, sums and products, the cell texts, and the matrix files.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "topics/algebra/MatrixArithmetic.h"

namespace kv {
namespace {

using Rows = std::vector<std::vector<double>>;

// Moves rows counted from 0 into a matrix counted from 1: rows[0][0] goes to m[1][1]. The braces
// set every element to zero first, so row 0, column 0 and the places beyond the given order hold
// 0.
TInverseMatrix InverseMatrixOf(const Rows& rows) {
    TInverseMatrix m{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) m[i + 1][j + 1] = rows[i][j];
    return m;
}

// The same shift of indices for the matrix type that CombineMatrices takes.
TMatrix MatrixOf(const Rows& rows) {
    TMatrix m{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) m[i + 1][j + 1] = rows[i][j];
    return m;
}

// The upper bidiagonal matrix with ones on the diagonal and above it; its
// inverse has (-1)^(j-i) on and above the diagonal.
Rows Bidiagonal(int n) {
    Rows rows(std::size_t(n), std::vector<double>(std::size_t(n), 0));
    for (int i = 0; i < n; ++i) {
        rows[std::size_t(i)][std::size_t(i)] = 1;
        // The last row has no neighbour to the right; without the check the write would go past
        // the end of the row. For order 3 the rows are (1, 1, 0), (0, 1, 1), (0, 0, 1).
        if (i + 1 < n) rows[std::size_t(i)][std::size_t(i + 1)] = 1;
    }
    return rows;
}

TEST(MatrixInversion, GivesTheInversesWorkedByHand) {
    struct Case {
        const char* name;
        Rows a;
        Rows inverse;
    } const cases[] = {
        {"example matrix A", {{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}},
         {{-1.125, 0.875, -1.25}, {0.875, -0.125, 0.75}, {0.375, -0.625, 0.75}}},
        {"example matrix B", {{1, 5, 2}, {0, 3, 2}, {2, 3, 2}},
         {{0, -0.5, 0.5}, {0.5, -0.25, -0.25}, {-0.75, 0.875, 0.375}}},
        {"order 1", {{4}}, {{0.25}}},
        {"a zero on the diagonal: the pivot comes from column 2", {{0, 2}, {4, 0}}, {{0, 0.25}, {0.5, 0}}},
        {"order 2", {{2, 3}, {1, 4}}, {{0.8, -0.6}, {-0.2, 0.4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TInverseMatrix inv{};
        const int n = static_cast<int>(c.a.size());
        // Asserted, since the entries of inv say nothing about a matrix that was refused.
        ASSERT_TRUE(InvertByExchangeSteps(n, InverseMatrixOf(c.a), inv));
        // inv counts from 1 and the expected rows from 0, hence the shift by one. The streamed row
        // and column name the entry that failed.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                EXPECT_NEAR(inv[std::size_t(i)][std::size_t(j)], c.inverse[std::size_t(i - 1)][std::size_t(j - 1)],
                            1e-12)
                    << i << "," << j;
    }
    // Order 10, and its transpose, whose pivots all lie on the diagonal.
    for (bool transposed : {false, true}) {
        SCOPED_TRACE(transposed);
        Rows a = Bidiagonal(10);
        // Swaps each pair across the diagonal once. With j running over the whole row, every pair
        // would be swapped twice and the matrix would end up unchanged.
        if (transposed)
            for (std::size_t i = 0; i < 10; ++i)
                for (std::size_t j = 0; j < i; ++j) std::swap(a[i][j], a[j][i]);
        TInverseMatrix inv{};
        ASSERT_TRUE(InvertByExchangeSteps(10, InverseMatrixOf(a), inv));
        for (int i = 1; i <= 10; ++i) {
            for (int j = 1; j <= 10; ++j) {
                // The distance from the diagonal on the side where the entries lie; the inverse of
                // the transpose is the transposed inverse. In the plain matrix row 2, column 5 has
                // distance 3 and expects -1, while row 5, column 2 has -3 and expects 0.
                const int above = transposed ? i - j : j - i;
                const double expected = above < 0 ? 0 : (above % 2 == 0 ? 1 : -1);
                EXPECT_NEAR(inv[std::size_t(i)][std::size_t(j)], expected, 1e-12) << i << "," << j;
            }
        }
    }
}

TEST(MatrixInversion, RefusesSingularMatricesAndLeavesTheResultAlone) {
    const Rows cases[] = {
        {{1, 2, 3}, {1, 2, 3}, {0, 1, 4}},         // two equal rows
        {{1, 2, 3}, {0, 0, 0}, {4, 5, 6}},         // a zero row
        {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},         // dependent rows
        {{0}},
        {{1e-11, 0}, {0, 1}},                      // the bound is absolute
    };
    for (const Rows& a : cases) {
        TInverseMatrix inv{};
        // A marker that none of the inputs contains. Together with the zero at [2][2] it shows
        // that a refused matrix leaves the caller's result untouched, with no half-finished steps
        // in it.
        inv[1][1] = 42;
        EXPECT_FALSE(InvertByExchangeSteps(static_cast<int>(a.size()), InverseMatrixOf(a), inv));
        EXPECT_EQ(inv[1][1], 42);
        EXPECT_EQ(inv[2][2], 0);
    }
}

// Cells as the windows hold them: row i, column j is rows[i-1][j-1].
CellTextReader Cells(const std::vector<QStringList>& rows) {
    // The reader keeps its own copy of the rows, so it stays valid when they were a temporary, as
    // in Cells(TextsOf(...)). It takes the column first and counts from 1: (2, 1) reads
    // rows[0][1].
    return [rows](int col, int row) {
        return rows.at(std::size_t(row - 1)).at(col - 1);
    };
}

std::vector<QStringList> TextsOf(const Rows& rows) {
    std::vector<QStringList> texts;
    for (const auto& row : rows) {
        QStringList line;
        // Puts six blanks in front of each number, so the determinant has to read padded texts as
        // the grids hold them. "%1" writes a point whatever the locale, so these texts suit only
        // tests that run with the point.
        for (double v : row) line << QStringLiteral("      %1").arg(v);
        texts.push_back(line);
    }
    return texts;
}

// 2 on the diagonal and -1 on both sides of it. The determinant is n + 1, by D(n) = 2 * D(n-1) -
// D(n-2): 2, 3, 4 and so on, which gives 6, 8 and 11 for the orders 5, 7 and 10.
Rows Tridiagonal(int n) {
    Rows rows(std::size_t(n), std::vector<double>(std::size_t(n), 0));
    for (int i = 0; i < n; ++i) {
        rows[std::size_t(i)][std::size_t(i)] = 2;
        if (i > 0) rows[std::size_t(i)][std::size_t(i - 1)] = -1;
        if (i + 1 < n) rows[std::size_t(i)][std::size_t(i + 1)] = -1;
    }
    return rows;
}

// The diagonal runs 1, 2, ..., n with 7 in each place above it. The determinant of a triangle is
// the product of its diagonal, so it is n!: 720 for order 6 and 3628800 for order 10. The sevens
// must not affect it.
Rows UpperTriangle(int n) {
    Rows rows(std::size_t(n), std::vector<double>(std::size_t(n), 0));
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j) rows[std::size_t(i)][std::size_t(j)] = i == j ? i + 1 : 7;
    return rows;
}

TEST(GridDeterminant, MatchesHandCalculationsFromOrderTwoToTen) {
    // Besides plain values the cases cover the places where elimination can go wrong: a zero in
    // the first pivot place, where the exchange of rows turns the sign (-(2 * 3 * 1 * 4) = -24), a
    // first column of zeros, and first columns that depend on each other, so that no pivot is left
    // in the second.
    struct Case {
        const char* name;
        Rows a;
        long double det;
    } const cases[] = {
        {"order 2", {{2, 3}, {1, 4}}, 5},
        {"order 2 example", {{2, -1}, {3, -2}}, -1},
        {"order 3 example", {{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}}, -8},
        {"order 3 second example", {{1, 5, 2}, {0, 3, 2}, {2, 3, 2}}, 8},
        {"order 3 singular", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0},
        {"first column zero", {{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}, {0, 1, 1, 1}}, 0},
        {"one row exchange", {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, -1},
        {"first row starts with 0", {{0, 2, 0, 0}, {3, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 4}}, -24},
        {"order 5, equal first columns",
         {{1, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}, {0, 0, 1, 1, 1}}, 0},
        {"order 5, second column twice the first",
         {{1, 2, 3, 0, 1}, {2, 4, 1, 1, 0}, {0, 0, 2, 5, 1}, {3, 6, 0, 1, 1}, {1, 2, 1, 1, 4}}, 0},
        {"order 5 tridiagonal", Tridiagonal(5), 6},
        {"order 7 tridiagonal", Tridiagonal(7), 8},
        {"order 10 tridiagonal", Tridiagonal(10), 11},
        {"order 6 triangle", UpperTriangle(6), 720},
        {"order 10 triangle", UpperTriangle(10), 3628800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The numbers go through their texts first, so reading the cells is tested along with the
        // arithmetic.
        EXPECT_NEAR(static_cast<double>(GridDeterminant(Cells(TextsOf(c.a)), static_cast<int>(c.a.size()))),
                    static_cast<double>(c.det), 1e-9);
    }
}

TEST(GridDeterminant, ReadsTheCellsAsTheLocaleWritesThem) {
    test::ScopedDecimalSeparator comma(u',');
    // Written by hand with commas, because TextsOf writes points. The determinant is 0.5 * 4 - 2 *
    // (-1.25) = 4.5.
    const std::vector<QStringList> cells{{"      0,500000", "      2,000000"}, {"     -1,250000", "      4,000000"}};
    EXPECT_NEAR(static_cast<double>(GridDeterminant(Cells(cells), 2)), 0.5 * 4 + 1.25 * 2, 1e-15);
}

TEST(GridDeterminant, ANonNumberFailsInTheFirstColumnAndInOrdersTwoAndThreeOnly) {
    // First column: any order.
    std::vector<QStringList> four = TextsOf(UpperTriangle(4));
    // Row 3, column 1: a place below the diagonal whose number was 0. The throw shows that the
    // text itself is refused and not quietly read as that 0.
    four[2][0] = QStringLiteral("abc");
    EXPECT_THROW(GridDeterminant(Cells(four), 4), ConvertError);
    // Orders 2 and 3: any cell, an empty one too.
    std::vector<QStringList> two = TextsOf({{2, 3}, {1, 4}});
    two[1][1] = QString();
    EXPECT_THROW(GridDeterminant(Cells(two), 2), ConvertError);
    // Order 4 and more: a cell outside the first column reads as 0.
    four = TextsOf(UpperTriangle(4));   // diagonal 1, 2, 3, 4
    // The last diagonal entry. Read as 0 it makes the product 1 * 2 * 3 * 0 = 0, where the number
    // 4 would have given 24.
    four[3][3] = QStringLiteral("abc");
    EXPECT_NEAR(static_cast<double>(GridDeterminant(Cells(four), 4)), 0, 1e-12);
    four[3][3] = QString();
    EXPECT_NEAR(static_cast<double>(GridDeterminant(Cells(four), 4)), 0, 1e-12);
}

TEST(MatrixOperations, SumDifferenceAndProductOfTheExamples) {
    const TMatrix a = MatrixOf({{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}});
    const TMatrix b = MatrixOf({{1, 5, 2}, {0, 3, 2}, {2, 3, 2}});
    // The two factors work differently by operation. For "+" and "-" each scales its own matrix,
    // so 2 and 3 give 2 * A - 3 * B. For "*" they multiply each other: 2 and 0.5 give plain A * B,
    // while -1 and 3 give -3 times it, with the first entry -3 * -11 = 33.
    struct Case {
        const char* op;
        long double f1, f2;
        Rows c;
    } const cases[] = {
        {"+", 1, 1, {{-2, 4, -2}, {3, 6, 4}, {6, 6, 7}}},
        {"*", 1, 1, {{-11, -30, -16}, {7, 30, 16}, {14, 44, 24}}},
        {"-", 2, 3, {{-9, -17, -14}, {6, -3, -2}, {2, -3, 4}}},
        {"*", 2, 0.5L, {{-11, -30, -16}, {7, 30, 16}, {14, 44, 24}}},
        {"*", -1, 3, {{33, 90, 48}, {-21, -90, -48}, {-42, -132, -72}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        const std::optional<MatrixOperation> op = MatrixOperationOf(QString::fromLatin1(c.op));
        // The text of the operation turns into a value only if it is known; "/" at the end of the
        // test gives an empty optional, so a caller has to check before using it.
        ASSERT_TRUE(op);
        const TMatrix result = CombineMatrices(*op, c.f1, a, c.f2, b, 3);
        // Compared without a tolerance: the entries and factors are whole numbers or 0.5, which
        // binary floating point holds exactly.
        for (std::size_t i = 1; i <= 3; ++i)
            for (std::size_t j = 1; j <= 3; ++j) EXPECT_EQ(result[i][j], c.c[i - 1][j - 1]) << i << "," << j;
    }
    EXPECT_FALSE(MatrixOperationOf(QStringLiteral("/")));
}

// The parameter is the decimal separator, so each expected text is checked with the point and with
// the comma.
class MatrixCellTexts : public testing::TestWithParam<QChar> {};

TEST_P(MatrixCellTexts, ResultsAndAlignedEntriesWithTheLocaleSeparator) {
    test::ScopedDecimalSeparator separator(GetParam());
    // The expected texts are written once with a point and get the current separator here.
    auto local = [this](const char* text) { return QString::fromLatin1(text).replace(u'.', GetParam()); };
    EXPECT_EQ(MatrixResultCellText(0), local("   0   .000"));
    // Texts for the result window: five blanks and then the number with six decimals. The length
    // follows the number, 15 characters for -11 and 13 for 7, unlike the aligned texts below.
    EXPECT_EQ(MatrixResultCellText(-11), local("     -11.000000"));
    EXPECT_EQ(MatrixResultCellText(7), local("     7.000000"));
    EXPECT_EQ(MatrixResultCellText(0.125), local("     0.125000"));

    // The aligned layout and its limits. 1.5 and -20 both fill 14 characters, with the blanks
    // giving way to the digits. -1000000 and 9999999 still have a text, -1000000.5 and 10000000
    // have none. The negative powers of ten -10, -100000 and -1000000 take one character more, 15,
    // and that is pinned here too.
    struct Case {
        long double value;
        const char* text;   // nullptr: no layout
    } const cases[] = {
        {1.5, "      1.500000"},        {-20, "    -20.000000"},       {300, "    300.000000"},
        {0, "      0.000000"},          {-1.125, "     -1.125000"},     {-10, "     -10.000000"},
        {-100.5, "   -100.500000"},     {-5000, "  -5000.000000"},      {-99999, " -99999.000000"},
        {-100000, " -100000.000000"},   {-100000.5, "-100000.500000"},  {-1000000, "-1000000.000000"},
        {9.5, "      9.500000"},        {10, "     10.000000"},         {12345.25, "  12345.250000"},
        {999999, " 999999.000000"},     {1000000, "1000000.000000"},    {9999999, "9999999.000000"},
        {10000000, nullptr},
        {-1000000.5L, nullptr},         {1e20L, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        const std::optional<QString> text = AlignedMatrixCellText(c.value);
        // No text in the table means that the value must be refused with an empty optional; there
        // is nothing further to compare.
        if (!c.text) {
            EXPECT_FALSE(text);
            continue;
        }
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, local(c.text));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, MatrixCellTexts, testing::Values(QChar(u'.'), QChar(u',')));

TEST(MatrixFiles, WriteTheOrderTwiceAndTheCellsWithAPoint) {
    test::ScopedDecimalSeparator comma(u',');
    // The lines are the order, the order again, and then the cells row by row. The locale's comma
    // becomes a point and the blanks go, even those inside a number: "   0   ,000000" is written
    // as "0.000000".
    EXPECT_EQ(MatrixFileLinesOf({{"     -3,000000", "      1,500000"}, {"   0   ,000000", "     12,250000"}}),
              (QStringList{"2", "2", "-3.000000", "1.500000", "0.000000", "12.250000"}));
}

TEST(MatrixFiles, ReadWholeFilesAndRefuseDamagedOnes) {
    // The lines of a file and what reading them must yield. The values start at the third line and
    // run row by row, so the third value of an order 2 file is column 1, row 2. In the cell texts
    // the whole part ends at the seventh character and the decimals stay as the file has them: "
    // 1.5", "    -12".
    struct Case {
        const char* name;
        QStringList lines;
        int order;
        std::vector<MatrixFileCell> cells;
        QString error;
        // Set only for a file that ends too early. The number in its message is the index of the
        // first absent line, counted from 0: two order lines and one value leave index 3 open. A
        // value that is no number gives an error but does not count as incomplete.
        bool incomplete = false;
    } const cases[] = {
        {"a whole file", {"2", "2", "1.5", "-0.25", "3", "-12"}, 2,
         {{1, 1, "      1.5"}, {2, 1, "     -0.25"}, {1, 2, "      3"}, {2, 2, "    -12"}}, ""},
        {"line 2 is not read", {"2", "7", "1", "2", "3", "4"}, 2,
         {{1, 1, "      1"}, {2, 1, "      2"}, {1, 2, "      3"}, {2, 2, "      4"}}, ""},
        {"lines past the matrix are not read", {"1", "1", "5", "6", "7"}, 1, {{1, 1, "      5"}}, ""},
        {"a short file is incomplete", {"2", "2", "8"}, 2, {{1, 1, "      8"}}, "List index out of bounds (3)", true},
        {"empty", {}, 0, {}, ""},
        {"an order that is no whole number", {"2.5", "2", "1"}, 0, {}, "'2.5' is not a valid integer value"},
        {"an order above 10", {"11", "11", "1"}, 0, {}, "'11' is not a valid order of the matrix"},
        {"an order below the least", {"0", "0"}, 0, {}, "'0' is not a valid order of the matrix"},
        {"a value that is no number stops the reading", {"2", "2", "1", "x", "3", "4"}, 2, {{1, 1, "      1"}},
         "'x' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 1 and 10 are the least and greatest order accepted. An order that is refused comes back
        // as 0 with a message and no cells; an empty file gives 0 without a message.
        const MatrixFileContent content = ReadMatrixFileLines(c.lines, 1, 10);
        EXPECT_EQ(content.Order, c.order);
        EXPECT_EQ(content.Error, c.error);
        EXPECT_EQ(content.Incomplete, c.incomplete);
        // Asserted because the loop below indexes both lists. After a failure the cells read up to
        // that point are still delivered, so the "x" case expects the one before it.
        ASSERT_EQ(content.Cells.size(), c.cells.size());
        for (std::size_t k = 0; k < c.cells.size(); ++k) {
            EXPECT_EQ(content.Cells[k].Col, c.cells[k].Col) << k;
            EXPECT_EQ(content.Cells[k].Row, c.cells[k].Row) << k;
            EXPECT_EQ(content.Cells[k].Text, c.cells[k].Text) << k;
        }
    }
    // A determinant file needs at least order 2.
    EXPECT_EQ(ReadMatrixFileLines({"1", "1", "5"}, 2, 10).Order, 0);
}

}  // namespace
}  // namespace kv
