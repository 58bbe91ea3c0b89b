// Matrix sums and products, inversion, determinants, cell texts, file lines
// and print rows of the matrices and determinants windows.
#include "topics/algebra/MatrixArithmetic.h"

#include <cmath>
#include <utility>

#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/algebra/LinearSystemText.h"

namespace kv {

namespace {

// Computes with square matrices that arrive either as 1-based number arrays or as grid cell texts
// behind a reader, and turns results into cell texts, file lines and print rows. The functions
// share no state and work on their arguments or on copies, so no call has to come before another.
// A determinant goes from MatrixDeterminant to GridDeterminant and there to a closed formula or to
// elimination. Printouts are stacked from text rows and matrix blocks on ten parallel columns.
// Failures come back as false, an empty optional, an error text or a ConvertError.
constexpr double kSmallestPivot = 1e-10;

using Matrix3 = std::array<std::array<long double, 4>, 4>;   // 1-based 3 x 3

// The rule of Sarrus, summed in this order.
long double Sarrus(const Matrix3& m) {
    return m[1][1] * m[2][2] * m[3][3] + m[1][2] * m[2][3] * m[3][1] + m[1][3] * m[2][1] * m[3][2] -
           m[1][3] * m[2][2] * m[3][1] - m[1][1] * m[2][3] * m[3][2] - m[1][2] * m[2][1] * m[3][3];
}

// A cell as the locale reads it: trimmed, ConvertError when it is no number.
long double LocaleCell(const CellTextReader& cell, int col, int row) { return StrToFloat(Trim(cell(col, row))); }

// Eliminates the first column of the n x n matrix m (n >= 4) until order 3
// is left; the result is the running factor times the Sarrus value of what
// is left, 0 when a first column has no nonzero entry.
long double EliminationDeterminant(TMatrix m, int n) {
    // Collects the sign changes and the pivots taken out so far: factor times the determinant of
    // the current m stays equal to the determinant of the original matrix.
    long double factor = 1;
    for (int order = n; order > 3; --order) {
        int pivotRow = 0;
        for (int r = 1; r <= order && pivotRow == 0; ++r)
            if (m[std::size_t(r)][1] != 0) pivotRow = r;
        if (pivotRow == 0) return 0;
        if (pivotRow != 1) {
            // Exchanging two rows flips the sign of a determinant. With a first column of 0, 2, 0,
            // 0 row 2 comes up, factor turns to -1, and the pivot 2 then makes it -2.
            std::swap(m[1], m[std::size_t(pivotRow)]);
            factor = -factor;
        }
        const long double pivot = m[1][1];
        // The smaller matrix needs storage of its own: its rows move up by one, and writing them
        // into m would overwrite row 1, which the later rows still need.
        TMatrix next{};
        for (int i = 2; i <= order; ++i) {
            const long double t = -m[std::size_t(i)][1] / pivot;
            for (int j = 2; j <= order; ++j) {
                const auto J = std::size_t(j);
                // The shift by one row and one column puts the next column to eliminate at index 1
                // again, so each pass uses the same indices.
                next[std::size_t(i - 1)][J - 1] = t * m[1][J] + m[std::size_t(i)][J];
            }
        }
        factor = factor * pivot;
        m = next;
    }
    Matrix3 last{};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) last[std::size_t(i)][std::size_t(j)] = m[std::size_t(i)][std::size_t(j)];
    return factor * Sarrus(last);
}

}  // namespace

// a is a copy, so the caller's matrix is kept and inv may even be the same object. Example [[0,
// 2], [4, 0]]: step 1 takes the 2 from column 2, step 2 takes the 4, which leaves [[0.5, 0], [0,
// 0.25]]; swapping the rows at the end gives the inverse [[0, 0.25], [0.5, 0]].
bool InvertByExchangeSteps(int n, TInverseMatrix a, TInverseMatrix& inv) {
    // perm[i] is the original column now standing at place i. It must follow each column swap,
    // being the sole record from which the rows are put back.
    std::array<int, kMaxMatrixOrder + 1> perm{};
    for (int i = 1; i <= n; ++i) perm[std::size_t(i)] = i;
    for (int k = 1; k <= n; ++k) {
        const auto K = std::size_t(k);
        double pivot = a[K][K];
        int column = k;
        for (int j = k + 1; j <= n; ++j) {
            if (std::fabs(a[K][std::size_t(j)]) > std::fabs(pivot)) {
                pivot = a[K][std::size_t(j)];
                column = j;
            }
        }
        // Has to come before the division by pivot. The bound is absolute, not relative to the
        // entries, so a matrix with the single entry 1e-11 is refused too.
        if (std::fabs(pivot) < kSmallestPivot) return false;
        const auto C = std::size_t(column);
        for (int i = 1; i <= n; ++i) std::swap(a[std::size_t(i)][K], a[std::size_t(i)][C]);
        std::swap(perm[K], perm[C]);

        const double q = 1 / pivot;
        // The formulas of a step need the values from before it; read from a itself, entries of
        // row k and column k would already be replaced for the later rows.
        const TInverseMatrix before = a;
        for (int i = 1; i <= n; ++i) {
            const auto I = std::size_t(i);
            for (int j = 1; j <= n; ++j) {
                const auto J = std::size_t(j);
                if (i != k && j != k) a[I][J] = before[I][J] - before[I][K] * before[K][J] * q;
                else if (i == k && j != k) a[I][J] = before[K][J] * q;
                else if (i != k && j == k) a[I][J] = -before[I][K] * q;
                else a[I][J] = q;
            }
        }
    }
    // Each swap brings row d to its final place, so the inner loop ends. For perm 2, 3, 1 it goes
    // to 3, 2, 1 and then to 1, 2, 3.
    for (int i = 1; i <= n; ++i) {
        while (perm[std::size_t(i)] != i) {
            const int d = perm[std::size_t(i)];
            std::swap(a[std::size_t(i)], a[std::size_t(d)]);
            std::swap(perm[std::size_t(i)], perm[std::size_t(d)]);
        }
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) inv[std::size_t(i)][std::size_t(j)] = a[std::size_t(i)][std::size_t(j)];
    return true;
}

long double GridDeterminant(const CellTextReader& cell, int n) {
    // The loop has no early exit: the whole first column is converted, so a text there that is no
    // number throws even when a nonzero entry came before it.
    bool allZero = true;
    for (int i = 1; i <= n; ++i)
        if (LocaleCell(cell, 1, i) != 0) allZero = false;
    if (allZero) return 0;
    if (n == 2)
        return LocaleCell(cell, 1, 1) * LocaleCell(cell, 2, 2) - LocaleCell(cell, 1, 2) * LocaleCell(cell, 2, 1);
    if (n == 3) {
        Matrix3 m{};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) m[std::size_t(i)][std::size_t(j)] = LocaleCell(cell, j, i);
        return Sarrus(m);
    }
    TMatrix m{};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) m[std::size_t(i)][std::size_t(j)] = ReadSystemCell(cell(j, i));
    return EliminationDeterminant(m, n);
}

bool MatrixCellsAreNumbers(const CellTextReader& cell, int n, QString& message) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const QString text = cell(j, i);
            if (IsSystemCellNumber(text)) continue;
            // The message of the number conversion, as the determinant gives it.
            message = QStringLiteral("'%1' is not a valid floating point value").arg(Trim(text));
            // Run just for the text of its error. Should the conversion accept what
            // IsSystemCellNumber refused, the message set above stays.
            try {
                (void)StrToFloat(Trim(text));
            } catch (const ConvertError& error) {
                message = error.Message();
            }
            return false;
        }
    }
    return true;
}

long double MatrixDeterminant(const CellTextReader& cell, int n) {
    // Order 1 must be caught here: GridDeterminant would place the entry in a 3 x 3 matrix with
    // zeros elsewhere and return 0.
    if (n == 1) return LocaleCell(cell, 1, 1);
    return GridDeterminant(cell, n);
}

// The comparison is exact, so a sign with a blank beside it gives nothing.
std::optional<MatrixOperation> MatrixOperationOf(const QString& text) {
    if (text == QLatin1String("+")) return MatrixOperation::Sum;
    if (text == QLatin1String("-")) return MatrixOperation::Difference;
    if (text == QLatin1String("*")) return MatrixOperation::Product;
    return std::nullopt;
}

TMatrix CombineMatrices(MatrixOperation operation, long double f1, const TMatrix& a, long double f2,
                        const TMatrix& b, int n) {
    TMatrix c{};
    for (int d = 1; d <= n; ++d) {
        const auto D = std::size_t(d);
        for (int p = 1; p <= n; ++p) {
            const auto P = std::size_t(p);
            switch (operation) {
            case MatrixOperation::Sum: c[D][P] = f1 * a[D][P] + f2 * b[D][P]; break;
            case MatrixOperation::Difference: c[D][P] = f1 * a[D][P] - f2 * b[D][P]; break;
            case MatrixOperation::Product: {
                long double sum = 0;
                // Both factors enter each term. For n = 1, f1 = 2, a = 1, f2 = 3 and b = 4 the
                // product is 24, while Sum would give 2 + 12 = 14.
                for (int l = 1; l <= n; ++l) sum = sum + f1 * a[D][std::size_t(l)] * f2 * b[std::size_t(l)][P];
                c[D][P] = sum;
                break;
            }
            }
        }
    }
    return c;
}

QString MatrixResultCellText(long double value) {
    if (value == 0) return QStringLiteral("   0   ") + NumberSeparator() + QStringLiteral("000");
    return RepeatBlank(5) + FloatToStrF(value, TFloatFormat::ffFixed, 8, 6);
}

std::optional<QString> AlignedMatrixCellText(long double value) {
    // The lower bound of each range and the blanks that go before its values.
    struct Range {
        long double From;
        std::uint16_t Blanks;
    };
    static constexpr Range kRanges[] = {
        {-1000000.0L, 0}, {-100000.0L, 1}, {-10000.0L, 2}, {-1000.0L, 3}, {-100.0L, 4}, {-10.0L, 5},
        {0.0L, 6},        {10.0L, 5},      {100.0L, 4},    {1000.0L, 3}, {10000.0L, 2}, {100000.0L, 1},
        {1000000.0L, 0},
    };
    // Written as negated comparisons so that a NaN, which fails both, also yields nothing.
    if (!(value >= kRanges[0].From) || !(value < 10000000.0L)) return std::nullopt;
    // The bounds ascend and the last one reached wins, so the table must stay sorted. 12.5 gets as
    // far as 10.0 and takes 5 blanks; with its two digits that makes 7 characters before the
    // separator. -5 also takes 5, as the minus fills a place.
    std::uint16_t blanks = 0;
    for (const Range& range : kRanges)
        if (value >= range.From) blanks = range.Blanks;
    return RepeatBlank(blanks) + FloatToStrF(value, TFloatFormat::ffFixed, 8, 6);
}

QStringList OutOfRangeArguments(int col, int row, bool tooGreat) {
    return {QStringLiteral("in cell [") + IntToStr(col) + u'/' + IntToStr(row) + QStringLiteral("] "),
            tooGreat ? QStringLiteral("too great") : QStringLiteral("too small")};
}

QStringList MatrixFileLinesOf(const std::vector<QStringList>& rows) {
    const QString order = IntToStr(static_cast<std::int64_t>(rows.size()));
    // The order is the number of rows; each row must hold as many cells, which is not checked
    // here. A 2 x 2 matrix gives 6 lines.
    QStringList lines{order, order};
    for (const QStringList& row : rows)
        for (const QString& cell : row) lines << SystemFileValue(cell);
    return lines;
}

MatrixFileContent ReadMatrixFileLines(const QStringList& lines, int minOrder, int maxOrder) {
    MatrixFileContent content;
    if (lines.isEmpty()) return content;
    std::int32_t order = 0;
    try {
        order = StrToInt(Trim(lines[0]));
    } catch (const ConvertError& error) {
        content.Error = error.Message();
        return content;
    }
    if (order < minOrder || order > maxOrder) {
        content.Error = QStringLiteral("'%1' is not a valid order of the matrix").arg(Trim(lines[0]));
        return content;
    }
    // From here on Order stays set even if reading stops, so a caller can receive an order, some
    // cells and an Error together.
    content.Order = order;
    const auto lineCount = static_cast<int>(lines.size());
    for (int k = 0; k < order * order; ++k) {
        // Guards the access to lines[2 + k]. Order 3 needs 11 lines; with 10 of them reading stops
        // at k = 8, after eight cells.
        if (2 + k >= lineCount) {
            content.Error = QStringLiteral("List index out of bounds (%1)").arg(2 + k);
            content.Incomplete = true;
            return content;
        }
        try {
            // For order 3, k = 5 is column 3 of row 2, from lines[7]. If the conversion throws,
            // nothing is appended for this line.
            content.Cells.push_back({k % order + 1, k / order + 1, LoadedCellText(lines[2 + k])});
        } catch (const ConvertError& error) {
            content.Error = error.Message();
            return content;
        }
    }
    return content;
}

void AppendPrintText(PrintColumns10& columns, const QString& text) {
    columns[0] << text;
    // The other columns get an empty entry so that all ten keep the same length; entry r of each
    // column belongs to print row r.
    for (std::size_t k = 1; k < columns.size(); ++k) columns[k] << QString();
}

// Rows shorter than ten cells are filled with empty texts, and cells after the tenth would be left
// out.
void AppendPrintBlock(PrintColumns10& columns, const std::vector<QStringList>& rows) {
    for (const QStringList& row : rows)
        for (std::size_t k = 0; k < columns.size(); ++k)
            columns[k] << (qsizetype(k) < row.size() ? row[qsizetype(k)] : QString());
    AppendPrintText(columns, QString());
}

// Two matrices of order 2 and their result, without steps, make 18 print rows; each step adds one.
PrintColumns10 MatrixPrintRows(const MatrixPrintout& printout) {
    PrintColumns10 columns;
    AppendPrintText(columns, QStringLiteral("MATRIX A"));
    AppendPrintBlock(columns, printout.A);
    AppendPrintText(columns, QStringLiteral("MATRIX B"));
    AppendPrintBlock(columns, printout.B);
    AppendPrintText(columns, QString());
    // Factors 2 and 3 with "+" give "OPERATION : 2*A+3*B".
    AppendPrintText(columns, QStringLiteral("OPERATION : ") + TrimTrailingZeros(Trim(printout.Factor1)) +
                                 QStringLiteral("*A") + TrimTrailingZeros(Trim(printout.Operation)) +
                                 TrimTrailingZeros(Trim(printout.Factor2)) + QStringLiteral("*B"));
    for (const QString& step : printout.Steps) AppendPrintText(columns, step);
    AppendPrintText(columns, QString());
    AppendPrintText(columns, QStringLiteral("RESULT MATRIX C "));
    AppendPrintText(columns, QStringLiteral("DETERMINANT : det C = ") + printout.Determinant);
    AppendPrintText(columns, QString());
    AppendPrintText(columns, QString());
    AppendPrintBlock(columns, printout.C);
    return columns;
}

// The height of the block comes from rows alone; order is just printed.
PrintColumns10 DeterminantPrintRows(int order, const QString& value, const std::vector<QStringList>& rows) {
    PrintColumns10 columns;
    AppendPrintText(columns, QStringLiteral("Value of the determinant : ") + IntToStr(order));
    AppendPrintText(columns, QStringLiteral("Value of the determinant : det A = ") + value);
    AppendPrintText(columns, QString());
    AppendPrintText(columns, QStringLiteral("DETERMINANT"));
    AppendPrintBlock(columns, rows);
    return columns;
}

}  // namespace kv
