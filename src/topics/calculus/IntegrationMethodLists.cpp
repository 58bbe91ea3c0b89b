// Result lists of the integration methods window: what its method boxes,
// tables and edits show when the report form is made.
#include "topics/calculus/IntegrationMethodLists.h"

#include "core/forms/ReportKind.h"
#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/CalculusResultLists.h"
#include "topics/calculus/IntegrationMethodsWindow.h"

namespace kv {

namespace {

constexpr int kBandHeight = 145;
constexpr int kFunctionLineSize = 12;
constexpr int kRangeLineSize = 10;

QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

}  // namespace

// The window pointer is used without a test here; kBlock registers this function together with
// WindowOpen, which checks that the form is assigned.
bool IntegrationMethodLines(ReportSurface&) {
    const IntegrationMethodsWindow& w = *gIntegrationMethodsWindow;
    // Method 1 takes the left table, method 2 the right one. Any other topic gives null, so no
    // rows are added.
    const ListBox* table = ReportTopic == kReportIntegrationMethod1   ? w.Lb_Links
                           : ReportTopic == kReportIntegrationMethod2 ? w.Lb_Rechts
                                                                      : nullptr;
    if (table) {
        // Items() can't be called on a const list box, hence the cast; the rows are only read.
        Strings& items = const_cast<ListBox*>(table)->Items();
        for (int i = 0; i < items.Count(); ++i) *ReportList1 << items[i];
    }
    // Has to follow the copying, since it works on the rows in ReportList1. The columns registered
    // below print from ReportList2 and ReportList3.
    SplitWorkList1AtFirstTab();
    return true;
}

void IntegrationMethodHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Integration methods"));
    page.SetLabelFontSize(31, kFunctionLineSize);
    if (gIntegrationMethodsWindow) page.SetLabelText(31, QStringLiteral("f(x) = ") + Trimmed(gIntegrationMethodsWindow->Ed_Verfahren));
    // Only the first page gets the range line placed; the headings that follow are set on later
    // pages too.
    if (page.ListPageNumber() <= 1) {
        PlaceRangeLineOnFirstPage(page, kBandHeight, kRangeLineSize);
        page.SetLabelLeft(8, 384 - 70);
    }
    page.SetLabelText(6, QStringLiteral("Step count"));
    page.SetLabelText(7, QStringLiteral("Value"));
    // The method's name stands to the right of the headings, the values
    // under "Value", on every page.
    page.SetLabelLeft(34, 400);
    page.SetLabelLeft(7, 215);
    page.SetLabelLeft(5, 200);
    if (gIntegrationMethodsWindow) {
        // Whatever is not method 2 takes the left box, and a missing box leaves the name empty
        // after "Method : ".
        const ComboBox* method = ReportTopic == kReportIntegrationMethod2 ? gIntegrationMethodsWindow->Cbb_Rechts : gIntegrationMethodsWindow->Cbb_Links;
        page.SetLabelText(34, QStringLiteral("Method : ") + (method ? method->Text() : QString()));
        page.SetLabelText(157, QStringLiteral("Range from x = ") + Trimmed(gIntegrationMethodsWindow->Ed_Verfahren_Von) +
                                   QStringLiteral("  to x =  ") + Trimmed(gIntegrationMethodsWindow->Ed_Verfahren_Bis));
    }
    // The two lists share no label, so their order doesn't matter. A label added to this header
    // must be enabled here to be sure to show.
    page.SetLabelsEnabled({9, 10, 4, 32, 35, 33, 8}, false);
    page.SetLabelsEnabled({5, 7, 31, 34, 157}, true);
}

namespace {

constexpr const char* kTopic = "Integration methods (Form223)";

bool WindowOpen() { return IsFormAssigned(gIntegrationMethodsWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 220, &WindowOpen, &IntegrationMethodLines}};
// Both kinds share the row source and the header; ReportTopic alone decides between left and
// right.
const ReportRegistration kKind1{
    ResultsReportKind{kReportIntegrationMethod1, RowSource::WorkList1, nullptr, &IntegrationMethodHeader, nullptr}};
const ReportRegistration kKind2{
    ResultsReportKind{kReportIntegrationMethod2, RowSource::WorkList1, nullptr, &IntegrationMethodHeader, nullptr}};
// Both columns carry the same WindowOpen condition as the block that fills their lists, so they
// apply only while the window exists.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 320, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 40, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
