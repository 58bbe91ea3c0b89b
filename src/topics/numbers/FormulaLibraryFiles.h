// The five text files of a formula library, named after its variable file P
// (normally "*.fmv"): P without its last three characters, followed by
// "fmv" (variable names), "fmw" (their values), "fmt" (their designations),
// "fmf" (stored formulae) and "fmk" (the formulae's designations), one item
// a line. Also the content the two example libraries are given.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kv {

// The path of the list file in use; the formula designation dialog sets it
// to the designation file it rewrites.
inline constinit QString ListFilePath{};

// The five lists of a library, in file order.
enum LibraryList : std::uint8_t { kLibNames, kLibValues, kLibVariableTexts, kLibFormulae, kLibFormulaTexts };
using LibraryLists = std::array<QStringList, 5>;

// The paths of the five files of the library named by its variable file.
std::array<QString, 5> LibraryFilePaths(const QString& variableFile);

// The largest library file read: far beyond any library typed by hand; a
// larger file is taken for a damaged one.
inline constexpr qint64 kMaxLibraryFileBytes = 4 * 1024 * 1024;

// Reads one library file into `lines` (every comma turned into a point while
// the locale uses the point). A file that cannot be opened or is larger than
// kMaxLibraryFileBytes is refused: the message "File <PATH> is missing or
// damaged !" is shown and `lines` stays empty. So is a file with a line that
// no window writes (a null or other control character, two lines joined by
// a damaged line break, a line longer than an item), the message then
// naming that line.
bool ReadLibraryFile(const QString& path, QStringList& lines);

// True when every file of the library named by its variable file that is
// there can be read by ReadLibraryFile; false, with the message of the first
// that is refused, otherwise. The window's lists hold nothing of a refused
// file, so the library is written over its own files only when this holds.
bool LibraryFilesReadable(const QString& variableFile);

// Writes the lists to the five files, in file order. A file that cannot be
// saved keeps its previous content and ends the writing: its SaveError is
// thrown (the files before it are written).
void WriteLibraryFiles(const QString& variableFile, const LibraryLists& lists);

// Makes the lists that belong together equally long, as a library the
// program writes always is: a list shorter than its names (or formulae) is
// padded, values and variable texts with empty items, formula designations
// with " ".
void PadLibraryLists(LibraryLists& lists);

// The content of the example libraries, values and numbers in the formulae
// written with the locale's decimal separator (DecimalComma).
LibraryLists MathematicsExample();
LibraryLists PhysicsExample();

}  // namespace kv
