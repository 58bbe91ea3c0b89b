// The printed list of "Triangle - Pyramid - Parallelepiped in space": every
// line of the window's result text under the title of the figure worked on;
// the report computes nothing.
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/solids/SpaceFiguresWindow.h"

namespace kv {

namespace {

// The band that holds only the title.
constexpr int kTitleBandHeight = 60;

constexpr const char* kTopic = "Triangle - Pyramid - Parallelepiped in space (Form98)";

bool WindowOpen() { return IsFormAssigned(gSpaceFiguresWindow); }

bool SpaceFigureLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    ReportList1->append(gSpaceFiguresWindow->Memo_Ausgabe->Lines().ToStringList());
    return true;
}

void SpaceFigureHeader(ReportSurface& page) {
    if (gSpaceFiguresWindow) page.SetLabelText(1, gSpaceFiguresWindow->ReportTitle());
    SingleColumnHeader(page);
}

const ReportRegistration kBlock{ContentBlock{kTopic, 87, &WindowOpen, &SpaceFigureLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportSpaceFigures, RowSource::WorkList1, nullptr, &SpaceFigureHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 87, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
