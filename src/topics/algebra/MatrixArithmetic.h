// The arithmetic of the matrices and determinants windows without their
// widgets: the sum, difference and product of two matrices with their
// factors, the inversion by exchange steps, the determinant of a grid's
// cells, the cell texts these write, the lines of the .lma and .ldt files,
// and the print rows of the matrix and determinant printouts.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "topics/algebra/PrintColumns.h"

namespace kv {

inline constexpr int kMaxMatrixOrder = 10;

// Square matrices of up to order 10, used 1-based: [row][column], entry 0
// never read. The inversion works in 64-bit floats, everything else in
// extended precision.
using TInverseMatrix = std::array<std::array<double, kMaxMatrixOrder + 1>, kMaxMatrixOrder + 1>;
using TMatrix = std::array<std::array<long double, kMaxMatrixOrder + 1>, kMaxMatrixOrder + 1>;

// Gauss-Jordan inversion of the n x n matrix a by exchange steps with column
// pivoting: step k takes the largest entry of row k from column k on (the
// first of equal ones), swaps it into column k and exchanges at (k, k); the
// column swaps are undone on the rows at the end. False, with inv left as it
// was, when a pivot is below 1e-10 in magnitude.
bool InvertByExchangeSteps(int n, TInverseMatrix a, TInverseMatrix& inv);

// The text of grid cell (col, row).
using CellTextReader = std::function<QString(int col, int row)>;

// The determinant of the n x n cells (n from 2 to 10), a(i, j) in cell
// (column j, row i). 0 at once when the first column is all zero. Orders 2
// and 3 by the closed formulas, higher orders by elimination down to order
// 3 (the first row with a nonzero first entry as pivot, no tolerance) and
// the rule of Sarrus. The first column and the cells of orders 2 and 3 are
// read trimmed in the locale's number form and throw ConvertError when they
// are no number; the other cells of higher orders read as the linear system
// grids read them (a cell that is no number is 0).
long double GridDeterminant(const CellTextReader& cell, int n);

// Whether every one of the n x n cells is a number as the grids read them
// (ReadSystemCell), not the 0 that an empty cell or one that is no number
// reads as. When one is not, the conversion message of the first such cell,
// row by row, is put into `message`: the matrices window then refuses the
// command instead of taking the cell as 0.
bool MatrixCellsAreNumbers(const CellTextReader& cell, int n, QString& message);

// The value of the determinant label of an n x n matrix: for order 1 the
// single entry, otherwise GridDeterminant.
long double MatrixDeterminant(const CellTextReader& cell, int n);

enum class MatrixOperation : std::uint8_t { Sum, Difference, Product };
// "+", "-" or "*"; nothing for any other text.
std::optional<MatrixOperation> MatrixOperationOf(const QString& text);

// C = f1*A + f2*B, f1*A - f2*B, or the product (f1*A)*(f2*B) summed over
// l = 1..n from 0, for the n x n matrices a and b.
TMatrix CombineMatrices(MatrixOperation operation, long double f1, const TMatrix& a, long double f2,
                        const TMatrix& b, int n);

// The text a result entry gets: five blanks and the value in fixed notation
// (8 significant digits, 6 decimals, the locale's separator); a zero is
// "   0   ,000" ("   0   .000" with the point).
QString MatrixResultCellText(long double value);

// The text an inverted entry or a taken-over result gets: the fixed text (8
// significant digits, 6 decimals) after the blanks that put its separator
// in column 8. Nothing for a value below -1000000 or from 10000000 up, which
// that column cannot hold.
std::optional<QString> AlignedMatrixCellText(long double value);

// The arguments of the message that a result entry is out of range: "in
// cell [col/row] " and "too great" or "too small".
QStringList OutOfRangeArguments(int col, int row, bool tooGreat);

// The lines of a matrix or determinant file from the cell texts, row by
// row: the order twice, then every cell with its first comma a point and
// its blanks removed.
QStringList MatrixFileLinesOf(const std::vector<QStringList>& rows);

// A matrix or determinant read from the lines of its file.
struct MatrixFileCell {
    int Col = 0;     // 1-based
    int Row = 0;     // 1-based
    QString Text;    // the cell text (the loading layout of the system grids)
};
struct MatrixFileContent {
    int Order = 0;                       // 0: nothing to put into the grid
    std::vector<MatrixFileCell> Cells;   // the cells read, in file order
    QString Error;                       // empty, or why reading stopped
    bool Incomplete = false;             // lines are missing: the file was cut short
};

// Reads the lines of a .lma or .ldt file: line 1 the order, which must be a
// whole number from minOrder to maxOrder (else nothing is read and Error
// says why), line 2 not read, then the values row by row. A line that is no
// number stops reading with the conversion message, the cells before it
// kept; a file with fewer than n x n values is Incomplete, with a message;
// lines beyond the n x n values are not read. An empty list gives Order 0
// and no error.
MatrixFileContent ReadMatrixFileLines(const QStringList& lines, int minOrder, int maxOrder);

// Print rows in ten columns: a text row holds its text in column 1; a
// matrix block holds row r of the matrix in rows r = 1..n (cell texts in
// columns 1..n, the others empty), then one empty row.
void AppendPrintText(PrintColumns10& columns, const QString& text);
void AppendPrintBlock(PrintColumns10& columns, const std::vector<QStringList>& rows);

// What the matrix results window prints.
struct MatrixPrintout {
    std::vector<QStringList> A, B, C;   // the cell texts, row by row
    QString Factor1, Factor2;           // the factor edits' texts
    QString Operation;                  // "+", "-" or "*"
    QStringList Steps;                  // what was done to C, in order
    QString Determinant;                // the caption of det C
};
// "MATRIX A" and its block, "MATRIX B" and its block, an empty row, the
// operation line, the steps, an empty row, "RESULT MATRIX C ", the
// determinant line, two empty rows and the block of C.
PrintColumns10 MatrixPrintRows(const MatrixPrintout& printout);

// The determinant printout: the order line, the value line, an empty row,
// "DETERMINANT" and the block of the cells.
PrintColumns10 DeterminantPrintRows(int order, const QString& value, const std::vector<QStringList>& rows);

}  // namespace kv
