// The tables of the results report form, filled by the topics' registrations.
// A cascade is sorted by its places when it is first asked for and again
// after a later registration.
#include "reports/ResultsReportKinds.h"

#include <algorithm>
#include <vector>

namespace kv {

namespace {

struct ResultsTables {
    std::vector<ContentBlock> blocks;
    std::vector<ResultsReportKind> kinds;
    std::array<std::vector<CellRow>, 6> columns;
    bool sorted = false;
};

ResultsTables& Tables() {
    static ResultsTables tables;
    return tables;
}

ResultsTables& Sorted() {
    ResultsTables& t = Tables();
    if (!t.sorted) {
        std::stable_sort(t.blocks.begin(), t.blocks.end(),
                         [](const ContentBlock& a, const ContentBlock& b) { return a.Place < b.Place; });
        for (auto& rows : t.columns)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const CellRow& a, const CellRow& b) { return a.Place < b.Place; });
        t.sorted = true;
    }
    return t;
}

}  // namespace

ReportRegistration::ReportRegistration(const ContentBlock& block) {
    Tables().blocks.push_back(block);
    Tables().sorted = false;
}

ReportRegistration::ReportRegistration(const ResultsReportKind& kind) { Tables().kinds.push_back(kind); }

ReportRegistration::ReportRegistration(const CellRow& row) {
    Tables().columns.at(static_cast<std::size_t>(row.Column)).push_back(row);
    Tables().sorted = false;
}

std::span<const ContentBlock> ContentBlocks() { return Sorted().blocks; }

std::span<const ResultsReportKind> ResultsReportKinds() { return Tables().kinds; }

const ResultsReportKind* FindResultsReportKind(TReportKind kind) {
    const std::vector<ResultsReportKind>& kinds = Tables().kinds;
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [kind](const ResultsReportKind& k) { return k.Kind == kind; });
    return found == kinds.end() ? nullptr : &*found;
}

std::span<const CellRow> CellRows(DetailColumn column) {
    return Sorted().columns.at(static_cast<std::size_t>(column));
}

}  // namespace kv
