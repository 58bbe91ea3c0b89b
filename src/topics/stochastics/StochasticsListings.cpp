// The listings of the statistics and series of measurements windows: the
// lists their list boxes and series hold, one entry a row.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"

namespace kv {

namespace {

// The form variable is read at each call, not when the listings are registered, so a listing takes
// its rows from the window that exists when it is printed.
Strings& MeasuredValues() { return ListingItems(OpenedWindow(gMeasuredValuesWindow, "Form11").Lb_Werte, "Lb_Werte"); }
Strings& StatisticsResults() {
    return ListingItems(OpenedWindow(gMeasuredValuesWindow, "Form11").Lb_Ergebnisse, "Lb_Ergebnisse");
}
Strings& SeriesResults1() { return ListingItems(OpenedWindow(gMeasurementSeriesWindow, "Form179").Lb_Ergebnisse, "Lb_Ergebnisse"); }
Strings& SeriesResults2() {
    return ListingItems(OpenedWindow(gMeasurementSeriesWindow, "Form179").Lb_Ergebnisse2, "Lb_Ergebnisse2");
}

// The list source is a template argument, so each list gets a plain function of its own whose
// address fits the Count and ListingCell entries, which could not carry a captured list.
template <Strings& (*Source)()>
int ItemCount() {
    return Source().Count();
}

// A cell that prints item row - 1 of a list box, with the row as argument.
template <Strings& (*Source)()>
QString ItemCell(int row) {
    return ListingCellText(Source()[row - 1], row);
}

// Differs from ItemCell by cutting the blanks around the entry before it becomes a cell.
QString MeasuredValueCell(int row) { return ListingCellText(Trim(MeasuredValues()[row - 1]), row); }

// Takes the address of the owning pointer instead of the list, because the pointer is followed at
// each call: a series list created or replaced after registration is still found.
template <const std::unique_ptr<QStringList>* List>
int SeriesCount() {
    return static_cast<int>(ListingSet(*List, "MeasureSeries").size());
}

template <const std::unique_ptr<QStringList>* List>
QString SeriesCell(int row) {
    // The row count comes from the x list alone, so the y column can be asked for a row its own
    // list lacks. The entry is therefore fetched through ListingEntry and not by plain indexing.
    return ListingCellText(ListingEntry(ListingSet(*List, "MeasureSeries"), row - 1), row);
}

// Used by the listings with a single column; the two-column ones go through SeriesHeader.
void Titled(ListingSurface& page, const QString& title) {
    PlainListingHeader(page);
    page.SetLabelText(1, title);
}

// The two series lists print their x and y columns under the first heading.
void SeriesHeader(ListingSurface& page, const QString& title) {
    PlainListingHeader(page);
    page.SetLabelsEnabled({4}, true);
    page.SetLabelText(1, title);
}

// Nothing refers to these constants by name: they take effect by being constructed at program
// start. No window exists then, so they hold only function addresses and must not touch a list
// themselves.
const ReportRegistration kMeasuredValues{ListingReportKind{
    .Name = "Measured values (Form11)",
    .Kind = kListingMeasuredValues,
    .Count = &ItemCount<MeasuredValues>,
    .ListingHeader =
        [](ListingSurface& page) {
            Titled(page, QStringLiteral("Statistical analysis of measured values - measured values"));
        },
    .ListingCell = &ListingCells<&MeasuredValueCell>,
}};
const ReportRegistration kStatistics{ListingReportKind{
    .Name = "Statistical results (Form11)",
    .Kind = kListingStatistics,
    .Count = &ItemCount<StatisticsResults>,
    .ListingHeader =
        [](ListingSurface& page) { Titled(page, QStringLiteral("Statistical analysis of measured values")); },
    .ListingCell = &ListingCells<&ItemCell<StatisticsResults>>,
}};
// Both columns get the same row number, so row 3 prints entry 2 of the x list beside entry 2 of
// the y list.
const ReportRegistration kSeries1{ListingReportKind{
    .Name = "Series of measurements 1 (Form179)",
    .Kind = kListingSeries1,
    .Count = &SeriesCount<&MeasureSeries1X>,
    .ListingHeader = [](ListingSurface& page) { SeriesHeader(page, QStringLiteral("Series of measurements 1")); },
    .ListingCell = &ListingCells<&SeriesCell<&MeasureSeries1X>, &SeriesCell<&MeasureSeries1Y>>,
}};
const ReportRegistration kSeries2{ListingReportKind{
    .Name = "Series of measurements 2 (Form179)",
    .Kind = kListingSeries2,
    .Count = &SeriesCount<&MeasureSeries2X>,
    .ListingHeader = [](ListingSurface& page) { SeriesHeader(page, QStringLiteral("Series of measurements 2")); },
    .ListingCell = &ListingCells<&SeriesCell<&MeasureSeries2X>, &SeriesCell<&MeasureSeries2Y>>,
}};
// The result rows come from the list boxes of the window, unlike the series above, which are read
// from the MeasureSeries lists.
const ReportRegistration kSeries1Results{ListingReportKind{
    .Name = "Results of series 1 (Form179)",
    .Kind = kListingSeries1Results,
    .Count = &ItemCount<SeriesResults1>,
    .ListingHeader = [](ListingSurface& page) { Titled(page, QStringLiteral("Results - Series of measurements 1")); },
    .ListingCell = &ListingCells<&ItemCell<SeriesResults1>>,
}};
const ReportRegistration kSeries2Results{ListingReportKind{
    .Name = "Results of series 2 (Form179)",
    .Kind = kListingSeries2Results,
    .Count = &ItemCount<SeriesResults2>,
    .ListingHeader = [](ListingSurface& page) { Titled(page, QStringLiteral("Results - Series of measurements 2")); },
    .ListingCell = &ListingCells<&ItemCell<SeriesResults2>>,
}};

}  // namespace

}  // namespace kv
