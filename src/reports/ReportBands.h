// Layouts and text rules the report rows of several topics share: the page
// headers of the results report that only differ in their title, the work
// list sources of the detail cells, and the sources of the listing report's
// cells, which end the generation when what they read is missing.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/base/Error.h"
#include "platform/ui/Form.h"
#include "reports/ResultsReportState.h"

namespace kv {

class Strings;
class ListBox;
class ListingSurface;
class ReportSurface;

// --- the results report form ----------------------------------------------

// The one-column page header: the title centred, every other header label,
// heading and cell hidden but the first cell.
void SingleColumnHeader(ReportSurface& page);

// The title and one column of formulas without a heading.
void TitleAndColumn(ReportSurface& page, const QString& title);

// The page of a saved-formula listing: the centred title in a band of its own
// height over one column of formulas.
void SavedFormulasHeader(ReportSurface& page, const QString& title);

// The headings of a function analysis: the title centred over "Zeros",
// "Extrema" and "Inflection points", the last heading and its cells further
// right than the design puts them.
void FunctionAnalysisHeadings(ReportSurface& page, const QString& title);

// A result line with its first tab taken out, as the single column prints it.
QString WithoutFirstTab(const QString& entry);

// Every entry of the first work list split at its first tab into the second
// (before; empty without a tab) and the third (after; the whole entry
// without a tab).
void SplitWorkList1AtFirstTab();

// The point tables of the solid windows: every line of a point list into the
// first work list, then each split at its first three tabs into the second
// to fifth (a missing tab gives an empty part and hands the whole rest on,
// so the last part keeps any further tabs).
void SplitIntoFourColumns(const QStringList& lines);

// The header of a point table: the title centred over the four columns
// QRLabel2, QRLabel4, QRLabel5 and QRLabel10 without headings (the list's
// own first line is the heading row).
void PointTableHeader(ReportSurface& page, const QString& title);

// A detail cell's source: entry `index` of a work list.
template <std::unique_ptr<QStringList>* List>
QString WorkList(int index) {
    return WorkListEntry(*List, index);
}

// Entry `index` of the first work list with its first tab taken out.
QString WorkList1WithoutTab(int index);

// --- the listing report form ----------------------------------------------

// The plain one-column listing: every heading and the second and third cell
// hidden.
void PlainListingHeader(ListingSurface& page);

// A source of the listing that is missing ends the generation, as reading
// past a list's end would.
[[noreturn]] void ListingSourceMissing(const char* what);

template <class F>
F& OpenedWindow(F* form, const char* what) {
    if (!IsFormAssigned(form)) ListingSourceMissing(what);
    return *form;
}

// The items of a list box; a missing box ends the generation.
Strings& ListingItems(ListBox* box, const char* what);

// The lists a window keeps for printing; missing ones end the generation.
template <class Lists>
Lists& ListingSet(const std::unique_ptr<Lists>& lists, const char* what) {
    if (!lists) ListingSourceMissing(what);
    return *lists;
}

// Entry `index` of a list; past its end the generation ends.
QString ListingEntry(const QStringList& list, int index);

// Every listing cell prints a blank and its source entry, used as a format
// pattern whose one argument is the row number, so an entry without "%"
// prints as it is, and so does one that is no valid pattern.
QString ListingCellText(const QString& entry, int argument);

// The cells of one row: cell `column` is the column-th source, nothing where
// that source is nullptr or past the last one.
using ListingCellSource = QString (*)(int row);

template <ListingCellSource... Sources>
std::optional<QString> ListingCells(int column, int row) {
    constexpr ListingCellSource kSources[] = {Sources...};
    if (column < 0 || column >= static_cast<int>(sizeof...(Sources))) return std::nullopt;
    const ListingCellSource source = kSources[column];
    if (!source) return std::nullopt;
    return source(row);
}

}  // namespace kv
