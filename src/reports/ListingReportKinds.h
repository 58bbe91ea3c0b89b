// What the listing report form reads for each report kind, from the entries
// the topics registered (ReportRegistry.h): how many rows the data loop
// runs, the page headers and the text of every cell. The form's handlers ask
// these functions; they never look at a topic window themselves.
#pragma once
#include <QString>
#include <optional>
#include <span>

#include "reports/ReportRegistry.h"

namespace kv {

// The entry of a kind, or nullptr for a kind this form does not know.
const ListingReportKind* FindListingReportKind(TReportKind kind);

// The kinds in the order they were registered.
std::span<const ListingReportKind> ListingReportKinds();

// The number of rows the data loop of a kind runs, or nothing for a kind this
// form does not know (the engine then makes one detail pass). A topic window
// or list that is needed and missing throws kv::Error, which ends the
// generation.
std::optional<int> ListingRowCount(TReportKind kind);

// The text of cell `column` (0: QRLabel2, 1: QRLabel4, 2: QRLabel5) of the
// listing while `row` prints; nothing where the kind gives that cell no text.
// An entry past the end of its list throws kv::Error.
std::optional<QString> ListingCell(TReportKind kind, int column, int row);

// The truth table's cell of column `column` (0 to 4: A to E, 5: the result F)
// while `row` prints; nothing for a kind without a truth table.
std::optional<QString> TruthTableCell(TReportKind kind, int column, int row);

// The column report: cell `column` (0 to 9: QRLabel26 to QRLabel35).
std::optional<QString> ColumnReportCell(TReportKind kind, int column, int row);

// The rules of the column report's title in the order they are tried.
std::span<const ColumnReportTitleRow> ColumnReportTitleRows();

// The title of the column report, or nothing to keep the design caption.
std::optional<QString> ColumnReportTitle(TReportKind kind);

}  // namespace kv
