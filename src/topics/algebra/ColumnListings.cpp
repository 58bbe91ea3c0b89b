// The column reports of the matrices, determinants, linear systems and the
// Gaussian algorithm: the print columns the window filled before it printed,
// one line a row, under the title of the window that is open.
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/LinearSystemWindow.h"
#include "topics/algebra/ComplexSystemWindow.h"
#include "topics/algebra/OverdeterminedSystemWindow.h"
#include "topics/algebra/MatrixResultWindow.h"
#include "topics/algebra/DeterminantsWindow.h"

namespace kv {

namespace {

// The rows of a set: the entries of its first column.
template <class Columns, const std::unique_ptr<Columns>* Set>
int SetRows(const char* what) {
    return static_cast<int>(ListingSet(*Set, what)[0].size());
}

template <class Columns, const std::unique_ptr<Columns>* Set>
std::optional<QString> SetCell(int column, int row, const char* what) {
    const Columns& set = ListingSet(*Set, what);
    if (column < 0 || std::size_t(column) >= set.size()) return std::nullopt;
    return ListingCellText(ListingEntry(set[std::size_t(column)], row - 1), row);
}

// The last line of the matrices and determinants columns is not printed.
const ReportRegistration kMatrices{ListingReportKind{
    .Name = "Matrices (Form34)",
    .Kind = kListingMatrices,
    .Count = [] { return SetRows<PrintColumns10, &MatrixPrintColumns>("MatrixPrintColumns") - 1; },
    .ColumnCell = [](int column, int row) {
        return SetCell<PrintColumns10, &MatrixPrintColumns>(column, row, "MatrixPrintColumns");
    },
}};
const ReportRegistration kDeterminants{ListingReportKind{
    .Name = "Determinants (Form82)",
    .Kind = kListingDeterminants,
    .Count = [] { return SetRows<PrintColumns10, &DeterminantPrintColumns>("DeterminantPrintColumns") - 1; },
    .ColumnCell = [](int column, int row) {
        return SetCell<PrintColumns10, &DeterminantPrintColumns>(column, row, "DeterminantPrintColumns");
    },
}};
const ReportRegistration kLinearSystem{ListingReportKind{
    .Name = "Linear set of equations (Form15)",
    .Kind = kListingLinearSystem,
    .Count = [] { return SetRows<PrintColumns10, &LinSysPrintColumns>("LinSysPrintColumns"); },
    .ColumnCell = [](int column, int row) {
        return SetCell<PrintColumns10, &LinSysPrintColumns>(column, row, "LinSysPrintColumns");
    },
}};
// The Gaussian algorithm has nine columns: the tenth cell stays out.
const ReportRegistration kGauss{ListingReportKind{
    .Name = "Gaussian algorithm (Form235)",
    .Kind = kListingGauss,
    .Count = [] { return SetRows<PrintColumns9, &GaussPrintColumns>("GaussPrintColumns"); },
    .ColumnCell = [](int column, int row) {
        return SetCell<PrintColumns9, &GaussPrintColumns>(column, row, "GaussPrintColumns");
    },
    .ColumnDetail = [](ListingSurface& page) { page.SetLabelsEnabled({35}, false); },
}};

// The title of the column report: the window that is open names it.
const ReportRegistration kGaussTitle{ColumnReportTitleRow{
    "Gaussian algorithm (Form235)", 10, [](TReportKind kind) { return kind == kListingGauss; },
    u"Gaussian algorithm"}};
const ReportRegistration kMatricesTitle{ColumnReportTitleRow{
    "Matrices (Form34)", 20, [](TReportKind) { return IsFormAssigned(gMatrixResultWindow); }, u"Matrices"}};
const ReportRegistration kDeterminantsTitle{ColumnReportTitleRow{
    "Determinants (Form82)", 30, [](TReportKind) { return IsFormAssigned(gDeterminantsWindow); }, u"Determinants"}};
const ReportRegistration kLinearSystemTitle{ColumnReportTitleRow{
    "Linear set of equations (Form15)", 40, [](TReportKind) { return IsFormAssigned(gLinearSystemWindow); },
    u"Linear set of equations"}};
const ReportRegistration kComplexSystemTitle{ColumnReportTitleRow{
    "Complex set of equations (Form202)", 50, [](TReportKind) { return IsFormAssigned(gComplexSystemWindow); },
    u"Complex set of equations"}};
const ReportRegistration kOverdeterminedTitle{ColumnReportTitleRow{
    "Overdetermined linear set of equations (Form232)", 60, [](TReportKind) { return IsFormAssigned(gOverdeterminedSystemWindow); },
    u"Overdetermined linear set of equations"}};

}  // namespace

}  // namespace kv
