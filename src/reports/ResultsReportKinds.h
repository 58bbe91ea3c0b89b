// What the results report form does for each report kind, read from the
// entries the topics registered (ReportRegistry.h): the content blocks that
// fill the work lists when the form is made, the row source and page header
// of each kind, and the row tables of the detail cells. The form's handlers
// ask these functions; they never look at a topic window themselves.
#pragma once
#include <span>

#include "reports/ReportRegistry.h"

namespace kv {

// The blocks in the order the creation runs them (rising places).
std::span<const ContentBlock> ContentBlocks();

// The entry of a kind, or nullptr for a kind no topic window prints yet.
const ResultsReportKind* FindResultsReportKind(TReportKind kind);

// The kinds in the order they were registered.
std::span<const ResultsReportKind> ResultsReportKinds();

// The rows of a detail cell in the order they are tried (rising places).
std::span<const CellRow> CellRows(DetailColumn column);

}  // namespace kv
