// The defined pairs: the hand-over of the typed pairs to the graph window,
// the check that every pair is complete, the pair file, and the picture and
// legend lines the graph window draws of them.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;
struct LegendItem;

inline constexpr int kPairCount = 20;
inline constexpr int kPairEditCount = 2 * kPairCount;   // X1, Y1, X2, Y2, ... X20, Y20

// Handed to the graph window while it shows the pairs: the x and y texts of
// the complete pairs (blanks removed) in pair order, the pair numbers taken
// from the x edits and from the y edits, and the mean of the y values.
inline QStringList DefinedPairsX, DefinedPairsY, DefinedPairsKeys, DefinedPairsKeysY;
inline double DefinedPairsMean = 0;

// The catalogue message that refuses the pairs, or 0 when they can be shown:
// 163 when no pair is filled, 164 when the x and y edits filled differ.
int DefinedPairsRefusal(const QStringList& xs, const QStringList& ys, const QStringList& keysX,
                        const QStringList& keysY);

// The mean of the y texts; throws ConvertError for a text that is no number.
double DefinedPairsMeanOf(const QStringList& ys);

// The ten displays, in the order of their buttons.
enum class PairDisplay : std::uint8_t {
    Points = 1, PointsConnected, Arrows, PointsWithArrows, PositionVectors, Bars, Columns, ColumnsToMean,
    ArrowsToMean, BarsToMean
};

// The item list the graph window gets: "0" for the displays drawn with the
// line pen, "1" for those with the arrow pen, none for points and bars.
QStringList DefinedPairsItems(PairDisplay display);

// The lines of a pair file for the forty edit texts: the text without blanks,
// or one blank when it is empty or only the separator.
QStringList PairFileLines(const std::array<QString, kPairEditCount>& texts, QChar separator);
// The forty edit texts of a pair file's lines (trimmed; empty for a line of
// one blank); lines beyond the fortieth are ignored. Nothing when the file
// has fewer than forty lines or a line is neither one blank nor a number of
// at most six integer digits.
std::optional<std::array<QString, kPairEditCount>> PairFileEntries(const QStringList& lines);

// What the graph window draws of the pairs, read once a paint.
struct DefinedPairsPicture {
    bool Open = false;
    QStringList X, Y, Keys;
    double Mean = 0;
    PairDisplay Display = PairDisplay::Points;
    bool Labels = false;      // "Point designations"
    bool MeanLine = false;    // "Show mean value"
    TColor LineColour = clBlack, ArrowColour = clBlack;
    std::uint8_t LineStyle = 0, ArrowStyle = 0;
    bool LineBold = false, ArrowBold = false;
    TColor PointColour = clBlack, BarColour = clBlack;
};

// Draws the pairs on the curve canvas, `width` the plot box's width. Throws
// ConvertError at a text that is no number; what was drawn before stays.
void PaintDefinedPairs(Canvas& canvas, const DefinedPairsPicture& picture, int width);

// The legend's lines of the pairs.
struct DefinedPairsLegendValues {
    bool Open = false;
    PairDisplay Display = PairDisplay::Points;
    bool ShowValues = false;   // "Show values"
    QStringList X, Y;
    TColor PointColour = clBlack, BarColour = clBlack, LineColour = clBlack, ArrowColour = clBlack;
};
void AddDefinedPairsLegend(std::vector<LegendItem>& items, const DefinedPairsLegendValues& values);

}  // namespace kv
