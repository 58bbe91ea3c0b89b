// Report of "Parabola - Straight line": every text is taken from the window
// when the report form is made.
#include "topics/algebra/ParabolaLineLists.h"

#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/ParabolaLineWindow.h"

namespace kv {

namespace {

// Fills the report's work list from the result memo of the open window and sets the title and
// labels of the page. The registrations at the end tie both functions to the topic; WindowOpen is
// registered beside ParabolaLineLines, which uses the window pointer without a test of its own.
constexpr int kParabolaLineBandHeight = 60;

}  // namespace

bool ParabolaLineLines(ReportSurface& page) {
    Strings& lines = gParabolaLineWindow->Memo1->Lines();
    for (int i = 0; i < lines.Count(); ++i) *ReportList1 << lines[i];
    page.SetPageHeaderHeight(kParabolaLineBandHeight);
    QString first, second;
    FormatFirstQuadratic(first);
    FormatSecondQuadratic(second);
    // Inserted at the front after the memo lines were appended, so the equations lead the list;
    // the empty text at index 1 then separates them from the analysis.
    ReportList1->insert(0, QStringLiteral("f1(x) = ") + first + QStringLiteral("   f2(x) = ") + second);
    ReportList1->insert(1, QString());
    return true;
}

void ParabolaLineHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Quadratic functions"));
    page.SetLabelText(6, QString());
    page.SetLabelsEnabled({2, 6}, true);
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Parabola - Straight line (Form80)";

bool WindowOpen() { return IsFormAssigned(gParabolaLineWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 150, &WindowOpen, &ParabolaLineLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportParabolaLine, RowSource::WorkList1, nullptr, &ParabolaLineHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 140, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
