// Report of "Parabola - Straight line": every text is taken from the window
// when the report form is made.
#include "topics/algebra/ParabolaLineLists.h"

#include "reports/ReportRegistry.h"
#include "topics/algebra/Unit80.h"

namespace kv {

namespace {

constexpr int kParabolaLineBandHeight = 60;

}  // namespace

bool ParabolaLineLines(TForm21& form) {
    Strings& lines = Form80->Memo1->Lines();
    for (int i = 0; i < lines.Count(); ++i) *ReportList1 << lines[i];
    form.QRBand1->Height = kParabolaLineBandHeight;
    QString first, second;
    FormatFirstQuadratic(first);
    FormatSecondQuadratic(second);
    ReportList1->insert(0, QStringLiteral("f1(x) = ") + first + QStringLiteral("   f2(x) = ") + second);
    ReportList1->insert(1, QString());
    return true;
}

void ParabolaLineHeader(TForm21& form) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[1]->Caption = QStringLiteral("Quadratic functions");
    form.QRLabel[6]->Caption = QString();
    form.SetLabelsEnabled({2, 6}, true);
    form.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Parabola - Straight line (Form80)";

bool WindowOpen() { return IsFormAssigned(Form80); }

const ReportRegistration kBlock{ContentBlock{kTopic, 150, &WindowOpen, &ParabolaLineLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportParabolaLine, RowSource::WorkList1, nullptr, &ParabolaLineHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 140, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
