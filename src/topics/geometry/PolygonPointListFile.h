// The point-list file of the polygon windows: 25 lines, one number a line,
// each ended by CR LF: x1 .. x12, y1 .. y12 and the point count. Numbers are
// written in the general format (15 significant digits, no needless zeros or
// separator) with the program's decimal separator.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

inline constexpr int kPointListLines = 25;
inline constexpr qint64 kPointListMaxBytes = 4096;   // far more than 25 numbers of the edits take
// The largest magnitude a coordinate edit holds ("#99999,999").
inline constexpr long double kPointListMaxValue = 99999.999L;

// The 25 lines of the 24 coordinates (x1 .. x12, then y1 .. y12) and the count.
QStringList PointListFileLines(const std::array<long double, 24>& coordinates, int count);

// What a file gives the window: the 24 coordinate texts as written (trimmed),
// with the program's decimal separator, and the count held within
// [minCount, maxCount].
struct PointListContent {
    std::array<QString, 24> Texts{};
    int Count = 0;
};

// Reads the lines of a point-list file. A file of another number of lines, a
// coordinate that is no number or more than an edit holds, or a count that
// is no whole number gives false and changes nothing of `content`.
bool ReadPointListLines(const QStringList& lines, int minCount, int maxCount, PointListContent& content);

}  // namespace kv
