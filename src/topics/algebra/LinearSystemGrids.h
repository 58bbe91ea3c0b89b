// The two grids of the square linear system windows (coefficients and
// constants): building them for an order, aligning and resetting their
// cells, reading the system, writing examples and the file lines, and
// loading a system file into them.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "core/numeric/LinearSolvers.h"

namespace kv {

class Form;
class OpenDialog;
class SaveDialog;
class SpinEdit;
class StringGrid;

// The cell sizes and options both grids share: columns wide enough for a
// whole cell text, rows 20 high, editing on.
void SetUpSystemGrid(StringGrid* grid);
// Sizes the grids for order n, writes the headers (" a j" over the
// coefficients, i before each equation, "b" over the constants) and
// empties the cells.
void BuildSquareSystemGrids(StringGrid* coefficients, StringGrid* constants, int n);
// Aligns the cells of both grids (coefficients from row 1 and column 1,
// constants from row 1 and column 0).
void AlignSystemGrids(StringGrid* coefficients, StringGrid* constants);
// Every cell of both grids the zero text, aligned.
void ResetSystemGrids(StringGrid* coefficients, StringGrid* constants);
// The cells of order n as a system: A[i][j] from column j, row i; B[i] from
// row i of the constants.
void ReadSquareSystem(const StringGrid* coefficients, const StringGrid* constants, int n, TLinSysMatrix& A,
                      TLinSysVector& B);
// Writes an example: rows of n coefficients followed by the constant.
void WriteSystemExample(StringGrid* coefficients, StringGrid* constants, int n, const std::vector<double>& rows);
// The lines of the system file of the grids' order n.
QStringList SystemFileLinesOf(const StringGrid* coefficients, const StringGrid* constants, int n);

// The save command: the dialog in the program's Files folder, the question
// before an existing file is replaced, then the lines written. fileLines
// keeps what was written.
void SaveSystemFile(SaveDialog* dialog, QStringList& fileLines, const QStringList& lines);

// Puts a read system file into the grids: the order control set first (its
// change handler rebuilds and resets the grids), then the cells. A damaged
// file stops with the platform's error box, the cells written so far kept.
void PutSystemFileIntoGrids(const QStringList& fileLines, int maxOrder, SpinEdit* order, StringGrid* coefficients,
                            StringGrid* constants);

// The folder the file dialogs of these windows open in.
QString SystemFilesFolder();

}  // namespace kv
