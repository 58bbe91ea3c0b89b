// Result lists of the integration methods window: what its method boxes,
// tables and edits show when the report form is made.
#include "topics/calculus/IntegrationMethodLists.h"

#include "core/forms/ReportKind.h"
#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "topics/calculus/CalculusResultLists.h"
#include "topics/calculus/Unit223.h"

namespace kv {

namespace {

constexpr int kBandHeight = 145;
constexpr int kFunctionLineSize = 12;
constexpr int kRangeLineSize = 10;

QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

}  // namespace

bool IntegrationMethodLines(TForm21&) {
    const TForm223& w = *Form223;
    const ListBox* table = ReportTopic == kReportIntegrationMethod1   ? w.Lb_Links
                           : ReportTopic == kReportIntegrationMethod2 ? w.Lb_Rechts
                                                                      : nullptr;
    if (table) {
        Strings& items = const_cast<ListBox*>(table)->Items();
        for (int i = 0; i < items.Count(); ++i) *ReportList1 << items[i];
    }
    SplitWorkList1AtFirstTab();
    return true;
}

void IntegrationMethodHeader(TForm21& form) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[1]->Caption = QStringLiteral("Integration methods");
    ReportLabel& function = *form.QRLabel[31];
    function.Font.Size = kFunctionLineSize;
    if (Form223) function.Caption = QStringLiteral("f(x) = ") + Trimmed(Form223->Ed_Verfahren);
    if (form.Rep_1.PageNumber() <= 1) {
        PlaceRangeLineOnFirstPage(form, kBandHeight, kRangeLineSize);
        form.QRLabel[8]->Left = 384 - 70;
    }
    form.QRLabel[6]->Caption = QStringLiteral("Step count");
    form.QRLabel[7]->Caption = QStringLiteral("Value");
    // The method's name stands to the right of the headings, the values
    // under "Value", on every page.
    form.QRLabel[34]->Left = 400;
    form.QRLabel[7]->Left = 215;
    form.QRLabel[5]->Left = 200;
    if (Form223) {
        const ComboBox* method = ReportTopic == kReportIntegrationMethod2 ? Form223->Cbb_Rechts : Form223->Cbb_Links;
        form.QRLabel[34]->Caption = QStringLiteral("Method : ") + (method ? method->Text() : QString());
        form.QRLabel[157]->Caption = QStringLiteral("Range from x = ") + Trimmed(Form223->Ed_Verfahren_Von) +
                                     QStringLiteral("  to x =  ") + Trimmed(Form223->Ed_Verfahren_Bis);
    }
    form.SetLabelsEnabled({9, 10, 4, 32, 35, 33, 8}, false);
    form.SetLabelsEnabled({5, 7, 31, 34, 157}, true);
}

namespace {

constexpr const char* kTopic = "Integration methods (Form223)";

bool WindowOpen() { return IsFormAssigned(Form223); }

const ReportRegistration kBlock{ContentBlock{kTopic, 220, &WindowOpen, &IntegrationMethodLines}};
const ReportRegistration kKind1{
    ResultsReportKind{kReportIntegrationMethod1, RowSource::WorkList1, nullptr, &IntegrationMethodHeader, nullptr}};
const ReportRegistration kKind2{
    ResultsReportKind{kReportIntegrationMethod2, RowSource::WorkList1, nullptr, &IntegrationMethodHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 320, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 40, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
