// The tables of the listing report form, filled by the topics' registrations.
#include "reports/ListingReportKinds.h"

#include <algorithm>
#include <vector>

namespace kv {

namespace {

struct ListingTables {
    std::vector<ListingReportKind> kinds;
    std::vector<ColumnReportTitleRow> titles;
    bool sorted = false;
};

// The tables are a local static, built at the first call, so a registration object at namespace
// scope in another source file can add its entry whatever the order in which the files' globals
// are initialised.
ListingTables& Tables() {
    static ListingTables tables;
    return tables;
}

const std::vector<ColumnReportTitleRow>& SortedTitles() {
    // Sorting waits for the first read, because titles arrive one by one in an unspecified order
    // across source files; each new title clears the flag again. The sort is stable, so equal
    // places would stay in order of registration.
    ListingTables& t = Tables();
    if (!t.sorted) {
        std::stable_sort(
            t.titles.begin(), t.titles.end(),
            [](const ColumnReportTitleRow& a, const ColumnReportTitleRow& b) { return a.Place < b.Place; });
        t.sorted = true;
    }
    return t.titles;
}

}  // namespace

ReportRegistration::ReportRegistration(const ListingReportKind& kind) { Tables().kinds.push_back(kind); }

ReportRegistration::ReportRegistration(const ColumnReportTitleRow& title) {
    Tables().titles.push_back(title);
    Tables().sorted = false;
}

std::span<const ListingReportKind> ListingReportKinds() { return Tables().kinds; }

const ListingReportKind* FindListingReportKind(TReportKind kind) {
    const std::vector<ListingReportKind>& kinds = Tables().kinds;
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [kind](const ListingReportKind& k) { return k.Kind == kind; });
    // The pointer leads into the vector itself, so a kind registered later may reallocate the
    // storage and leave it dangling. Were a kind listed twice, the first entry would be found.
    return found == kinds.end() ? nullptr : &*found;
}

std::optional<int> ListingRowCount(TReportKind kind) {
    // A known kind with an empty source gives 0, which is not the same as the empty optional of an
    // unknown kind.
    if (const ListingReportKind* k = FindListingReportKind(kind)) return k->Count();
    return std::nullopt;
}

std::optional<QString> ListingCell(TReportKind kind, int column, int row) {
    const ListingReportKind* k = FindListingReportKind(kind);
    // Columns outside 0 to 2 end here, before the entry's function sees them; the two lookups
    // below pass their column on as it comes.
    if (!k || !k->ListingCell || column < 0 || column >= 3) return std::nullopt;
    return k->ListingCell(column, row);
}

std::optional<QString> TruthTableCell(TReportKind kind, int column, int row) {
    const ListingReportKind* k = FindListingReportKind(kind);
    if (!k || !k->TruthTableCell) return std::nullopt;
    return k->TruthTableCell(column, row);
}

std::optional<QString> ColumnReportCell(TReportKind kind, int column, int row) {
    const ListingReportKind* k = FindListingReportKind(kind);
    if (!k || !k->ColumnCell) return std::nullopt;
    return k->ColumnCell(column, row);
}

std::span<const ColumnReportTitleRow> ColumnReportTitleRows() { return SortedTitles(); }

std::optional<QString> ColumnReportTitle(TReportKind kind) {
    // The rules run in their order; the last that holds names the report.
    std::optional<QString> title;
    // No early exit, since a later rule overrides: if the rules at places 10 and 30 hold and 20
    // does not, the title of 10 is set first and that of 30 replaces it.
    for (const ColumnReportTitleRow& row : SortedTitles())
        if (row.Holds(kind)) title = QString::fromUtf16(row.Title);
    return title;
}

}  // namespace kv
