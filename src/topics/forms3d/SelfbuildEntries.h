// The rules of the self-built lines and points apart from the window: the
// list texts of the entries, the scene range of the Graph command, the line
// and point files, the printed listing and the prepared examples.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "view3d/builders/SelfbuildLinesPoints.h"

namespace kv {

// The six coordinate lists of one scene: start points x, y, z, then end
// points x, y, z (empty in the points mode).
struct SelfbuildLists {
    std::array<QStringList, 6> Values;
    int Count() const { return static_cast<int>(Values[0].size()); }
    void Append(const QStringList& entry);   // three or six texts
    void Clear();
};

// How an entry's list text is written: by the entry commands and the
// examples, by the automatic renumbering after a deletion, or when a file
// is read.
enum class SelfbuildTextKind : std::uint8_t { Numbered, Renumbered, FromFile };

// The list text of entry `entry` of the lists, showing the number `number`
// (lines: the points 2n and 2n + 1).
QString SelfbuildEntryText(const SelfbuildLists& lists, int entry, int number, bool lines, SelfbuildTextKind kind);
// The list texts of every entry, numbered by position.
QStringList SelfbuildEntryTexts(const SelfbuildLists& lists, bool lines, SelfbuildTextKind kind);

// The range of the Graph command: the largest magnitude of the coordinates in
// use, or the typed range when "Coordinate range" is ticked and the range is
// not smaller; a smaller typed range, or none (an empty field, which a raised
// range too big for it leaves), is raised to the largest magnitude (to three
// decimals) + 0.01, which the window writes back. Throws ConvertError for a
// text that is no number.
struct SelfbuildRange {
    double Extent = 0;
    bool Raised = false;      // the typed range was too small
    QString RangeText;        // the raised range, fixed with three decimals
};
SelfbuildRange SelfbuildSceneRange(const SelfbuildLists& lists, bool lines, bool ownRange, const QString& typedRange);

// Files: one line per entry, " x1 y1 z1 x2 y2 z2 " (points " x y z "), CRLF.
QStringList SelfbuildFileLines(const SelfbuildLists& lists, bool lines);
// Writes them; throws InOutError, keeping an existing file, when it fails.
void WriteSelfbuildLines(const QString& path, const SelfbuildLists& lists, bool lines);

// Files larger than this are refused before they are read, and so are lines
// of this many characters or more.
inline constexpr qint64 kMaxSelfbuildFileBytes = 4 * 1024 * 1024;
inline constexpr qsizetype kMaxSelfbuildLineLength = 256;

enum class SelfbuildReadResult : std::uint8_t { Read, CannotOpen, Damaged };
// Reads a file of the mode (decimal commas become points when the locale uses
// the point). A line without values is passed over. A file is damaged when
// it is too large, a line is too long, a line does not hold exactly the
// three (points) or six (lines) values of the mode, or it has lines but no
// entry (the empty list is an empty file); `lists` is then left as it was.
SelfbuildReadResult ReadSelfbuildLines(const QString& path, bool lines, SelfbuildLists& out);
// The same on lines already in memory.
SelfbuildReadResult ParseSelfbuildLines(const QStringList& fileLines, bool lines, SelfbuildLists& out);

// The printed listing: the first and the second row of each entry.
std::array<QStringList, 2> SelfbuildPrintRows(const SelfbuildLists& lists, bool lines);

// The prepared scenes of the examples menu.
enum class SelfbuildExample : std::uint8_t {
    Pyramid,       // line example 1: a square pyramid, 8 lines
    House,         // line example 2: a gable-roofed box, 24 lines
    ConeLines,     // line example 3: the computed cone, 288 lines
    Points,        // point example 1: 8 points
    BaseCircle,    // point example 2: the base circle of the cone, 24 points
    ConePoints,    // point example 3: the ten rings of the cone, 240 points
};
// The entries of an example, each value fixed with three decimals in the
// locale's separator (a value that rounds to zero without a sign).
SelfbuildLists SelfbuildExampleLists(SelfbuildExample example);

// A coordinate as the lists hold it: fixed with three decimals.
QString SelfbuildNumberText(double value);

// The entries as numbers, for the scene builder. Throws ConvertError for a
// text that is no number.
std::vector<SelfbuildEntry3D> SelfbuildEntryNumbers(const SelfbuildLists& lists, bool lines);

}  // namespace kv
