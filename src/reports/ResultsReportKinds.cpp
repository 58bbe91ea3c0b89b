// The tables of the results report form. Only kinds whose topic windows exist
// have rows; each table keeps the order in which its rows must be tried.
#include "reports/ResultsReportKinds.h"

#include <algorithm>

#include "graph2d/modes/Unit1.h"
#include "reports/FormulaListings.h"
#include "reports/PlaneFigureLists.h"
#include "reports/ResultsReportState.h"
#include "topics/calculus/Unit113.h"
#include "topics/calculus/Unit14.h"
#include "topics/geometry/Unit70.h"

namespace kv {

namespace {

template <std::unique_ptr<QStringList>* List>
QString WorkList(int index) {
    return WorkListEntry(*List, index);
}

// The content blocks in the order of the collection: with two windows open,
// the entries of the earlier block come first.
constexpr ContentBlock kBlocks[] = {
    {[] { return IsFormAssigned(Form113); }, &FormulaLibraryLines},
    {[] { return IsFormAssigned(Form70); }, &EllipsePolygonLines},
};

constexpr ResultsReportKind kKinds[] = {
    {1, RowSource::FormulaList, &FunctionsIFormulas, &FunctionsIListingHeader, nullptr},
    {15, RowSource::WorkList1, nullptr, &EllipsePolygonHeader, nullptr},
    {56, RowSource::WorkList1, nullptr, &FormulaLibraryHeader, nullptr},
    {61, RowSource::FormulaList, &AllSavedFormulas, &AllSavedFormulasHeader, nullptr},
};

// Column 1. With several windows open the later row wins.
constexpr CellRow kColumn1[] = {
    {[] { return IsFormAssigned(Form70); }, &WorkList<&ReportList1>},
    {[] { return IsFormAssigned(Form1); }, &FunctionsIFormula},
    {[] { return IsFormAssigned(Form14); }, &AllSavedFormula},
    {[] { return IsFormAssigned(Form113); }, &WorkList<&ReportList1>},
};

}  // namespace

std::span<const ContentBlock> ContentBlocks() { return kBlocks; }

const ResultsReportKind* FindResultsReportKind(TReportKind kind) {
    const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                     [kind](const ResultsReportKind& k) { return k.Kind == kind; });
    return found == std::end(kKinds) ? nullptr : found;
}

std::span<const CellRow> CellRows(DetailColumn column) {
    switch (column) {
    case DetailColumn::Column1: return kColumn1;
    default: return {};
    }
}

}  // namespace kv
