// The texts of the linear system windows without their widgets: how a grid
// cell reads as a number, the cell texts the examples and file loads write,
// the result lines, and the lines of the system files (.lga and its kin).
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "topics/algebra/PrintColumns.h"

namespace kv {

// A cell text as a number: first comma to a point, blanks removed, then a
// decimal number with a point (sign, digits, point, digits, exponent). An
// empty text, or one that is no such number, reads as 0.
double ReadSystemCell(const QString& cellText);
// Whether ReadSystemCell reads the text as the number it shows, rather than
// as the 0 it gives an empty text or one that is no number.
bool IsSystemCellNumber(const QString& cellText);

// The cell text an example writes: fixed notation, 8 significant digits and
// 6 decimals with the locale's separator, after five blanks for a negative
// value and six otherwise.
QString ExampleCellText(double value);

// The cell text of a value line of a system file: the line with its point
// turned into the locale's separator and trimmed, after as many blanks as
// put the separator in column 8. Throws ConvertError when the line is not a
// number in the locale's form.
QString LoadedCellText(const QString& line);

// The result line of unknown k: " X k  =  " and the value with 6 decimals and
// a point, right-aligned in 8 characters.
QString SystemResultLine(int k, long double value);
// The same with another relation between name and value (" X k  ~  ...").
QString SystemResultLine(int k, long double value, const QString& relation);

// The value line a cell gives in a system file: its first comma a point and
// every blank removed.
QString SystemFileValue(const QString& cellText);

// A system read from the lines of a file. Line 1 gives the column count (the
// order), line 2 the row count; then the coefficients row by row, then the
// constants (the last Rows lines).
struct SystemFileCell {
    bool Constant = false;   // a constant (column 0 of the constants grid) or a coefficient
    int Col = 0;             // 1-based coefficient column; 0 for a constant
    int Row = 0;             // 1-based equation
    QString Text;            // the cell text, as LoadedCellText makes it
};
struct SystemFileContent {
    int Order = 0;                        // line 1
    std::vector<SystemFileCell> Cells;    // the cells read, in file order
    QString Error;                        // empty, or why reading stopped at a line
    bool Incomplete = false;              // lines are missing: the file was cut short
};

// Reads the lines of a square system file (n, n, n*n coefficients, n
// constants). An empty list gives Order 0 and no cells. Line 1 must be a
// whole number from 1 to maxOrder, or nothing is read and Error says why; a
// value line that is no number stops reading with the conversion message,
// the cells before it kept; missing lines stop reading with a message too
// and mark the content Incomplete.
SystemFileContent ReadSquareSystemLines(const QStringList& lines, int maxOrder);

// The value lines of a system file whose grids have `rows` equation rows of
// `columns` coefficients: the coefficients row by row from line 3, the
// constants the last `rows` lines. Order is left as it is; errors as above.
void ReadSystemCells(const QStringList& lines, int columns, int rows, SystemFileContent& content);

// The lines of a square system file from the cell texts: n, n, then the
// coefficients row by row (coefficients[i][j] is equation i+1, unknown j+1),
// then the constants.
QStringList SquareSystemFileLines(const std::vector<QStringList>& coefficients, const QStringList& constants);
// The lines of a system file with the two header values given.
QStringList SystemFileLines(int header1, int header2, const std::vector<QStringList>& coefficients,
                            const QStringList& constants);

}  // namespace kv

namespace kv {

// What the results window prints of a system: the size line, the title, the
// grid rows (the coefficient texts of each row, at most eight used, the
// relation and the constant) and the result lines.
struct SystemPrintout {
    QString SizeLine;                          // "Order of the system : 3"
    QString Title;                             // "LINEAR SET OF EQUATIONS"
    std::vector<QStringList> Coefficients;     // one list a grid row
    QStringList Constants;                     // one entry a grid row
    QString Relation;                          // " = " or " ~ "
    QStringList ResultLines;                   // the results list, blank lines included
};

// The ten print columns of the printout: the size row, an empty row, the
// title row, one row a grid row (coefficients in columns 1 to 8, the
// relation in 9, the constant in 10), "RESULTS", then every result line
// that is not blank.
PrintColumns10 SystemPrintRows(const SystemPrintout& printout);

}  // namespace kv
