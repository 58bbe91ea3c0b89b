// The point-list file of the "Affine maps" window without the window: 25
// lines, x1..x12, y1..y12 and the point count, one number a line.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv {

inline constexpr int kPointFileLines = 25;

// The lines of the file from the 24 coordinate texts (each read as a number
// of the program's format, blanks removed) and the count; written in the
// general format (up to 15 digits, "8", "-12", "2.5"). Throws ConvertError
// for a text that is no number.
QStringList AffinePointFileLines(const std::array<QString, 24>& coordinates, int count);

// The texts a file's lines give the 24 edits (trimmed) and its count, or
// nothing for a damaged file: fewer than 25 lines, a coordinate that is no
// number the edits can hold (six integer digits), a count that is no integer.
struct AffinePointFileValues {
    std::array<QString, 24> Coordinates;
    int Count = 0;
};
std::optional<AffinePointFileValues> ReadAffinePointFile(const QStringList& lines);

}  // namespace kv
