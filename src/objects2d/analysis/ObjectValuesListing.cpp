// The column report of the plane object analysis: the window's object
// values, one a row, in the first column only.
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "platform/ui/Controls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"

namespace kv {

namespace {

Strings& ObjectValues() { return ListingItems(OpenedWindow(gObjectAnalysisWindow, "Form177").Lb_Objekte, "Lb_Objekte"); }

const ReportRegistration kObjectValues{ListingReportKind{
    .Name = "Plane object analysis (Form177)",
    .Kind = kListingObjectValues,
    .Count = [] { return ObjectValues().Count(); },
    .ColumnCell = [](int column, int row) -> std::optional<QString> {
        if (column == 0) return ListingCellText(ObjectValues()[row - 1], row);
        return std::nullopt;
    },
    .ColumnDetail = [](ListingSurface& page) { page.SetLabelsEnabled({27, 28, 29, 30, 31, 32, 33, 34, 35}, false); },
}};

// Last in the title rules: the object properties name the report whichever
// window is open beside.
const ReportRegistration kObjectValuesTitle{ColumnReportTitleRow{
    "Plane object analysis (Form177)", 70, [](TReportKind kind) { return kind == kListingObjectValues; },
    u"Object properties"}};

}  // namespace

}  // namespace kv
