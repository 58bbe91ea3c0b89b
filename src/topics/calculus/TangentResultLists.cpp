// Result list of the tangent window: what its memo shows when the report
// form is made, headed by the function as the user typed it.
#include "topics/calculus/TangentResultLists.h"

#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {

namespace {

constexpr int kResultsBandHeight = 50;

}  // namespace

bool TangentLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kResultsBandHeight);
    const TangentNormalWindow& w = *gTangentNormalWindow;
    QStringList& lines = *ReportList1;
    if (w.Memo) lines << w.Memo->Lines().ToStringList();
    // The function text keeps the blanks the user typed around it.
    const QString typed = w.Ed_Formel ? w.Ed_Formel->Text() : QString();
    lines.insert(0, QStringLiteral(" f(x) = ") + typed);
    lines.insert(1, QString());
    return true;
}

void TangentHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Tangent - Normal - Secant"));
    SingleColumnHeader(page);
}

namespace {

constexpr const char* kTopic = "Tangent - Normal - Secant (Form55)";

bool WindowOpen() { return IsFormAssigned(gTangentNormalWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 200, &WindowOpen, &TangentLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportTangent, RowSource::WorkList1, nullptr, &TangentHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 290, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
