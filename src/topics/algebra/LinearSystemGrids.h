// The two grids of the square linear system windows (coefficients and
// constants): building them for an order, aligning and resetting their
// cells, reading the system, writing examples and the file lines, and
// loading a system file into them.
#pragma once
#include <functional>

#include <QString>
#include <QStringList>
#include <vector>

#include "core/numeric/LinearSolvers.h"
#include "platform/ui/Events.h"
#include "topics/algebra/LinearSystemText.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

// The client area `width` x `height` of a system window: "Pan_Unten",
// `bottomHeight` high, aligned to its bottom, then "Pan_Oben" over the
// rest; both without bevel.
void BuildSystemWindowPanels(Form& form, int width, int height, int bottomHeight, Panel*& top, Panel*& bottom);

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
// The same for grids of `rows` equation rows of `columns` coefficients.
void WriteGridExample(StringGrid* coefficients, StringGrid* constants, int rows, int columns,
                      const std::vector<double>& values);
// The lines of the system file of the grids' order n.
QStringList SystemFileLinesOf(const StringGrid* coefficients, const StringGrid* constants, int n);
// The lines of a system file of every cell the grids hold, under the two
// header values given.
QStringList GridFileLinesOf(const StringGrid* coefficients, const StringGrid* constants, int header1, int header2);
// Writes the cells read from a system file into the grids.
void PutFileCellsIntoGrids(const SystemFileContent& content, StringGrid* coefficients, StringGrid* constants);

// The save command: the dialog in the program's Files folder, the question
// before an existing file is replaced, then the lines written. fileLines
// keeps what was written.
void SaveSystemFile(SaveDialog* dialog, QStringList& fileLines, const QStringList& lines);

// The most lines of a file of these windows: a system of the largest order
// (20 unknowns: 2 + 400 + 20 lines); a matrix file has fewer. And the most
// bytes these lines may take.
inline constexpr qsizetype kMaxSystemFileLines = 2 + 20 * 20 + 20;
inline constexpr qint64 kMaxSystemFileBytes = 256 * 1024;

// Reads a system, matrix or determinant file into lines of its own, at most
// maxLines of them. A file that cannot be read, an empty one, one larger
// than kMaxSystemFileBytes and, unless longerFiles, one with lines beyond
// maxLines give "File <NAME> is missing or damaged !" and false; with
// longerFiles the lines beyond are not read.
bool ReadSystemFile(const QString& fileName, qsizetype maxLines, bool longerFiles, QStringList& lines);
// The message for a file whose lines cannot be put into the grids: a file
// cut short is one that cannot be read; any other fault shows its error.
void ShowSystemFileFault(const QString& fileName, bool incomplete, const QString& error);
// Reads a system file's lines into content by `read`, which throws
// ConvertError for a header that is no whole number. That error, a fault
// read leaves in content, or no order read shows its message; false then.
bool ReadSystemFileContent(const QString& fileName, const std::function<void(SystemFileContent&)>& read,
                           SystemFileContent& content);

// Puts the lines of a system file into the grids when the whole file can be
// read: the order control set first (its change handler rebuilds and resets
// the grids), then the cells. A file with a fault (a header that is no
// order, a value that is no number, lines missing) changes nothing and
// shows its message; false then.
bool PutSystemFileIntoGrids(const QString& fileName, const QStringList& fileLines, int maxOrder, SpinEdit* order,
                            StringGrid* coefficients, StringGrid* constants);

// The "&File" menu of these windows: "&Load" and the save item under the
// given caption, each calling its handler.
void BuildSystemFileMenu(MainMenu* bar, const QString& saveCaption, MenuItem*& file, MenuItem*& load, MenuItem*& save,
                         NotifyEvent onLoad, NotifyEvent onSave);

// The folder the file dialogs of these windows open in.
QString SystemFilesFolder();

}  // namespace kv
