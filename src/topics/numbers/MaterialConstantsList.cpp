// The report of the material constants window: the table of the chosen
// quantity, one row per material with its name and value, under the
// quantity as title and the unit in the value column's heading.
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/numbers/MaterialConstantsWindow.h"

namespace kv {

namespace {

constexpr const char* kMaterialsTopic = "Material constants (Form331)";
constexpr int kMaterialsPlace = 1130;

bool MaterialsOpen() { return IsFormAssigned(gMaterialConstantsWindow); }

// Every row goes whole to the first work list and, split at its first tab
// into name and value, to the second and third.
bool MaterialLines(ReportSurface&) {
    Strings& rows = gMaterialConstantsWindow->Lb_Rechts->Items();
    for (int i = 0; i < rows.Count(); ++i) {
        const QString row = rows[i];
        *ReportList1 << row;
        const qsizetype tab = row.indexOf(u'\t');
        *ReportList2 << (tab < 0 ? QString() : row.left(tab));
        *ReportList3 << (tab < 0 ? row : row.mid(tab + 1));
    }
    return true;
}

void MaterialsHeader(ReportSurface& page) {
    if (gMaterialConstantsWindow) {
        const int k = gMaterialConstantsWindow->Lb_Links->ItemIndex();
        page.SetLabelText(1, k < 0 ? QString() : gMaterialConstantsWindow->Lb_Links->Items()[k]);
        page.SetLabelText(7, QStringLiteral("Value ") + gMaterialConstantsWindow->Lbl_Einheit->Caption());
    }
    page.SetLabelText(6, QStringLiteral("Material"));
    page.SetLabelsEnabled({2, 6, 7, 4}, true);
    page.SetLabelsEnabled({5, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

const ReportRegistration kMaterialsBlock{ContentBlock{kMaterialsTopic, kMaterialsPlace, &MaterialsOpen, &MaterialLines}};
const ReportRegistration kMaterialsKind{
    ResultsReportKind{kReportMaterialConstants, RowSource::WorkList2, nullptr, &MaterialsHeader, nullptr}};
const ReportRegistration kMaterialsColumn1{
    CellRow{kMaterialsTopic, DetailColumn::Column1, kMaterialsPlace, &MaterialsOpen, &WorkList<&ReportList2>}};
const ReportRegistration kMaterialsColumn2{
    CellRow{kMaterialsTopic, DetailColumn::Column2, kMaterialsPlace, &MaterialsOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
