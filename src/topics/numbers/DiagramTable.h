// The table of the diagram tool: what the data window reads from its grids
// and the diagram windows build their charts from, with the rules of reading
// it and the series each kind of diagram makes of it.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace kv {

inline constexpr int kDiagramTableSize = 101;   // rows and columns 0..100
inline constexpr int kDiagramMaxCount = 100;    // at most 100 rows and 100 columns are read

// Written only by the data window; every diagram window reads it once, when
// it is made. Entries beyond the counts keep older contents.
inline double DiagramValues[kDiagramTableSize][kDiagramTableSize] = {};
inline QString DiagramRowNames[kDiagramTableSize];
inline QString DiagramColumnNames[kDiagramTableSize];
inline std::int32_t DiagramRowCount = 0;
inline std::int32_t DiagramColumnCount = 0;

// The kinds of diagram, one window each.
enum class DiagramKind : std::uint8_t { Pie, Bar, Area, Line, Point, HorizontalBar };

// A row or column count typed into a count edit: above 100 it becomes 100,
// 0 becomes 1, and it is rounded. Throws ConvertError when the text is blank
// or no number.
int DiagramCountOf(const QString& text);

// A value cell: blank gives 0, otherwise the text without blanks read as a
// number with the current decimal separator. Throws ConvertError when it is
// no number or too large for the table.
double DiagramCellValue(const QString& text);

// The example table: 5 rows (countries) by 5 columns (years).
struct DiagramExample {
    double Values[5][5];
    const char16_t* RowNames[5];
    const char16_t* ColumnNames[5];
};
const DiagramExample& TheDiagramExample();

// One series of a chart: its designation and its points (label, value) in
// the order they are added.
struct DiagramPoint {
    QString Label;
    double Value = 0;
};
struct DiagramSeries {
    QString Name;
    std::vector<DiagramPoint> Points;
};

// The series a diagram of `kind` makes of the shared table, in chart order:
// the bar diagram one per table column, the last column first, with a point
// per row; the pie one series of the first row; the others one per row with
// a point per column.
std::vector<DiagramSeries> DiagramSeriesOf(DiagramKind kind);

// How the areas of the area diagram stand: each from the axis, stacked on
// each other, or stacked and scaled to 100 %.
enum class AreaArrangement : std::uint8_t { Behind, Stacked, Stacked100 };
// The lower and upper edge of each area at each position; for Stacked100 a
// position whose values add up to 0 gives 0 for every edge there.
struct AreaBand {
    std::vector<double> Lower, Upper;
};
std::vector<AreaBand> AreaBands(const std::vector<DiagramSeries>& series, AreaArrangement arrangement);

// One click of a pie stretch button: `step` is the button's step (its sign
// flips at the limits and is kept), `radius` the current radius, `size` the
// chart's width (height) in pixels. Returns the new radius.
int NextPieRadius(int& step, int radius, int size);

// One click of "&Rotate": the angle turned by 5 degrees, modulo 360.
inline int NextPieRotation(int angle) { return (angle + 5) % 360; }

}  // namespace kv
