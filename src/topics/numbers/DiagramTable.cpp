/*
 * Converts typed text into counts and cell values, and turns the shared table into the data a
 * chart is drawn from. Control runs from the table globals through DiagramSeriesOf to a list of
 * series, which AreaBands can turn into lower and upper edges. The series are copies, so later
 * changes to the table don't reach them. The pie radius step stands apart and keeps its state in
 * the caller's variable.
 */
#include "topics/numbers/DiagramTable.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The text as a finite number; the conversion's own error otherwise.
long double FiniteNumber(const QString& text) {
    const QString plain = StripBlanks(text);
    // The result is tested after narrowing to double, the type of the table's cells. A value that
    // fits long double but not double becomes infinite there and is refused.
    const long double v = StrToFloat(plain);
    if (!std::isfinite(static_cast<double>(v)))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(plain));
    return v;
}

}  // namespace

// Limiting to 100 comes before rounding and the cast, so a huge number can't overflow int. 250
// gives 100, 2.5 gives 3, 0.4 rounds to 0 and then becomes 1, as does -7.
int DiagramCountOf(const QString& text) {
    long double v = FiniteNumber(text);
    if (v > kDiagramMaxCount) v = kDiagramMaxCount;
    if (v == 0) v = 1;
    v = std::round(v);
    // The edits hold digits only; a count below 1 read from elsewhere is
    // taken as the smallest table.
    return v < 1 ? 1 : static_cast<int>(v);
}

double DiagramCellValue(const QString& text) {
    // Tested before the conversion, which would refuse a blank cell with an error.
    if (text.trimmed().isEmpty()) return 0;
    return static_cast<double>(FiniteNumber(text));
}

const DiagramExample& TheDiagramExample() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DiagramExample example{
        .Values = {{1, 8, 12, 1, 16}, {7, 2, 9, 4, 5}, {4, 1, 11, 3, 8}, {2, 6, 3, 5, 10}, {9, 13, 2, 6, 14}},
        .RowNames = {u"China", u"Japan", u"Great Britain", u"France", u"Germany"},
        .ColumnNames = {u"1. year", u"2. year", u"3. year", u"4. year", u"5. year"},
    };
    return example;
}

std::vector<DiagramSeries> DiagramSeriesOf(DiagramKind kind) {
    // The counts are plain globals; clamping them keeps each index below within 0..99, inside the
    // arrays of 101.
    const int rows = std::clamp<int>(DiagramRowCount, 0, kDiagramMaxCount);
    const int columns = std::clamp<int>(DiagramColumnCount, 0, kDiagramMaxCount);
    std::vector<DiagramSeries> series;
    switch (kind) {
        case DiagramKind::Bar:
            for (int n = 1; n <= columns; ++n) {
                // With 3 columns the indexes run 2, 1, 0.
                DiagramSeries s{.Name = DiagramColumnNames[columns - n], .Points = {}};
                for (int r = 0; r < rows; ++r) s.Points.push_back({DiagramRowNames[r], DiagramValues[r][columns - n]});
                series.push_back(std::move(s));
            }
            break;
        case DiagramKind::Pie: {
            DiagramSeries s;
            // Without rows the pie still returns one series, but with no points, so callers find
            // exactly one entry in either case.
            if (rows > 0)
                for (int c = 0; c < columns; ++c) s.Points.push_back({DiagramColumnNames[c], DiagramValues[0][c]});
            series.push_back(std::move(s));
            break;
        }
        default:
            for (int r = 0; r < rows; ++r) {
                DiagramSeries s{.Name = DiagramRowNames[r], .Points = {}};
                for (int c = 0; c < columns; ++c) s.Points.push_back({DiagramColumnNames[c], DiagramValues[r][c]});
                series.push_back(std::move(s));
            }
            break;
    }
    return series;
}

// Stacking follows the order of the series. Values 2 and 3 at one position give 0..2 and 2..5 when
// Stacked, and 0..40 and 40..100 when Stacked100.
std::vector<AreaBand> AreaBands(const std::vector<DiagramSeries>& series, AreaArrangement arrangement) {
    std::size_t positions = 0;
    for (const DiagramSeries& s : series) positions = std::max(positions, s.Points.size());
    std::vector<double> totals(positions, 0.0);
    if (arrangement == AreaArrangement::Stacked100)
        for (const DiagramSeries& s : series)
            for (std::size_t p = 0; p < s.Points.size(); ++p) totals[p] += s.Points[p].Value;
    std::vector<double> base(positions, 0.0);
    std::vector<AreaBand> bands;
    for (const DiagramSeries& s : series) {
        AreaBand band{.Lower = std::vector<double>(positions, 0.0), .Upper = std::vector<double>(positions, 0.0)};
        for (std::size_t p = 0; p < positions; ++p) {
            // A series shorter than the longest one counts as 0 at its missing positions, so all
            // bands have the same length.
            const double v = p < s.Points.size() ? s.Points[p].Value : 0.0;
            switch (arrangement) {
                case AreaArrangement::Behind: band.Upper[p] = v; break;
                case AreaArrangement::Stacked:
                    band.Lower[p] = base[p];
                    band.Upper[p] = base[p] + v;
                    break;
                case AreaArrangement::Stacked100: {
                    // A total of 0 would otherwise divide by zero.
                    const double scaled = totals[p] == 0 ? 0.0 : 100.0 * v / totals[p];
                    band.Lower[p] = base[p];
                    band.Upper[p] = base[p] + scaled;
                    break;
                }
            }
            // The upper edge becomes the next band's lower edge; Behind doesn't read it and keeps
            // its lower edges at 0.
            base[p] = band.Upper[p];
        }
        bands.push_back(std::move(band));
    }
    return bands;
}

// The step is reversed before a limit would be passed, and the reversed step applies in the same
// click. With size 200, radius 95 and step 10, 105 exceeds 100, so the step becomes -10 and the
// radius 85. At radius 35 with step -10, 25 is below 30, so the step becomes 10 and the radius 45.
int NextPieRadius(int& step, int radius, int size) {
    int s = step;
    if (s > 0 && radius + s > size / 2)
        step = s = -s;
    else if (s <= 0 && radius + s < 30)
        step = s = -s;
    return radius + s;
}

}  // namespace kv
