// Texts of the conditional probability window as it shows them when the
// report form is made; the report computes nothing.
#include "topics/stochastics/ConditionalProbabilityLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "topics/stochastics/Unit227.h"

namespace kv {

namespace {

constexpr int kHeaderBandHeight = 213;

// One label of the grid: its number, place and text.
void Place(TForm21& form, int number, int left, int top, const QString& text) {
    ReportLabel& label = *form.QRLabel[static_cast<std::size_t>(number)];
    label.Left = left;
    label.Top = top;
    label.Caption = text;
}

}  // namespace

bool ConditionalProbabilityLines(TForm21&) {
    Strings& items = Form227->ListBox2->Items();
    for (int i = 0; i < items.Count(); ++i) *ReportList1 << items[i];
    SplitWorkList1AtFirstTab();
    return true;
}

void ConditionalProbabilityHeader(TForm21& form) {
    form.QRLabel[1]->Caption = QStringLiteral("Conditional probability");
    form.QRBand1->Height = kHeaderBandHeight;
    if (const TForm227* w = Form227) {
        // The four-field table as the window shows it: the event headings
        // across and down, the counts inside, the sums at the right and bottom.
        Place(form, 31, 8, 45, QString());
        Place(form, 158, 190, 45, w->Label8->Caption());
        Place(form, 162, 340, 45, w->Label9->Caption() + u' ' + Trim(w->Label2->Caption()));
        Place(form, 35, 540, 45, w->Label10->Caption());
        Place(form, 32, 8, 75, w->Label6->Caption());
        Place(form, 159, 210, 75, Trim(w->Ed_1->Text()));
        Place(form, 163, 390, 75, Trim(w->Ed_2->Text()));
        Place(form, 166, 560, 75, w->Lbl_5->Caption());
        Place(form, 33, 8, 105, w->Label7->Caption() + u' ' + Trim(w->Label1->Caption()));
        Place(form, 160, 210, 105, Trim(w->Ed_3->Text()));
        Place(form, 164, 390, 105, Trim(w->Ed_4->Text()));
        Place(form, 167, 560, 105, w->Lbl_4->Caption());
        Place(form, 34, 8, 150, w->Label11->Caption());
        Place(form, 161, 210, 150, w->Lbl_1->Caption());
        Place(form, 165, 390, 150, w->Lbl_2->Caption());
        Place(form, 168, 560, 150, w->Lbl_3->Caption());
    }
    ReportLabel& heading = *form.QRLabel[6];
    heading.Caption = QStringLiteral("Probabilities");
    heading.Top = 188;
    form.SetLabelsEnabled({158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 2, 31, 32, 33}, true);
    form.SetLabelsEnabled({5, 7, 8, 9, 10}, false);
}

namespace {

constexpr const char* kTopic = "Conditional probability (Form227)";

bool WindowOpen() { return IsFormAssigned(Form227); }

const ReportRegistration kBlock{ContentBlock{kTopic, 20, &WindowOpen, &ConditionalProbabilityLines}};
const ReportRegistration kKind{ResultsReportKind{kReportConditionalProbability, RowSource::WorkList2, nullptr,
                                                 &ConditionalProbabilityHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 10, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 10, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
