// Texts of the conditional probability window as it shows them when the
// report form is made; the report computes nothing.
#include "topics/stochastics/ConditionalProbabilityLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/stochastics/ConditionalProbabilityWindow.h"

namespace kv {

namespace {

constexpr int kHeaderBandHeight = 213;

// One label of the grid: its number, place and text.
void Place(ReportSurface& page, int number, int left, int top, const QString& text) {
    page.SetLabelLeft(number, left);
    page.SetLabelTop(number, top);
    page.SetLabelText(number, text);
}

}  // namespace

bool ConditionalProbabilityLines(ReportSurface&) {
    Strings& items = gConditionalProbabilityWindow->ListBox2->Items();
    for (int i = 0; i < items.Count(); ++i) *ReportList1 << items[i];
    SplitWorkList1AtFirstTab();
    return true;
}

void ConditionalProbabilityHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Conditional probability"));
    page.SetPageHeaderHeight(kHeaderBandHeight);
    if (const ConditionalProbabilityWindow* w = gConditionalProbabilityWindow) {
        // The four-field table as the window shows it: the event headings
        // across and down, the counts inside, the sums at the right and bottom.
        Place(page, 31, 8, 45, QString());
        Place(page, 158, 190, 45, w->Label8->Caption());
        Place(page, 162, 340, 45, w->Label9->Caption() + u' ' + Trim(w->Label2->Caption()));
        Place(page, 35, 540, 45, w->Label10->Caption());
        Place(page, 32, 8, 75, w->Label6->Caption());
        Place(page, 159, 210, 75, Trim(w->Ed_1->Text()));
        Place(page, 163, 390, 75, Trim(w->Ed_2->Text()));
        Place(page, 166, 560, 75, w->Lbl_5->Caption());
        Place(page, 33, 8, 105, w->Label7->Caption() + u' ' + Trim(w->Label1->Caption()));
        Place(page, 160, 210, 105, Trim(w->Ed_3->Text()));
        Place(page, 164, 390, 105, Trim(w->Ed_4->Text()));
        Place(page, 167, 560, 105, w->Lbl_4->Caption());
        Place(page, 34, 8, 150, w->Label11->Caption());
        Place(page, 161, 210, 150, w->Lbl_1->Caption());
        Place(page, 165, 390, 150, w->Lbl_2->Caption());
        Place(page, 168, 560, 150, w->Lbl_3->Caption());
    }
    page.SetLabelText(6, QStringLiteral("Probabilities"));
    page.SetLabelTop(6, 188);
    page.SetLabelsEnabled({158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 2, 31, 32, 33}, true);
    page.SetLabelsEnabled({5, 7, 8, 9, 10}, false);
}

namespace {

constexpr const char* kTopic = "Conditional probability (Form227)";

bool WindowOpen() { return IsFormAssigned(gConditionalProbabilityWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 20, &WindowOpen, &ConditionalProbabilityLines}};
const ReportRegistration kKind{ResultsReportKind{kReportConditionalProbability, RowSource::WorkList2, nullptr,
                                                 &ConditionalProbabilityHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 10, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 10, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
