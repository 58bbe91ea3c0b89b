// Result lists of the calculus windows. Every text is what a control of the
// window shows when the report form is made; the report computes nothing.
#include "topics/calculus/CalculusResultLists.h"

#include <QTabWidget>

#include "core/forms/ReportKind.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "reports/ReportRegistry.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit14.h"
#include "topics/calculus/Unit39.h"

namespace kv {

namespace {

constexpr int kResultsBandHeight = 50;
constexpr int kZerosBandHeight = 145;
constexpr int kFunctionLineSize = 12;
constexpr int kRangeLineSize = 10;

void AppendItems(QStringList& lines, const ListBox* box) {
    if (!box) return;
    const Strings& items = const_cast<ListBox*>(box)->Items();
    for (int i = 0; i < items.Count(); ++i) lines << items[i];
}

QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

}  // namespace

bool IntegralsLines(TForm21&) {
    const TForm108& w = *Form108;
    QStringList& lines = *ReportList1;
    const bool polarPage = w.PageControl1 && w.PageControl1->currentIndex() == 1;
    if (!polarPage) {
        const QString upper = Trimmed(w.Ed_Oben);
        const QString lower = Trimmed(w.Ed_Unten);
        if (upper.isEmpty() && lower.isEmpty()) return false;
        AppendItems(lines, w.Lb_Ausgabe);
        QStringList head;
        if (!upper.isEmpty() && !lower.isEmpty())
            head << QStringLiteral(" f1(x) = ") + upper << QStringLiteral(" f2(x) = ") + lower << QString();
        else
            head << QString() << QStringLiteral(" f(x) = ") + (upper.isEmpty() ? lower : upper) << QString();
        lines = head + lines;
        return true;
    }
    const QString polar = Trimmed(w.Ed_Polar);
    if (polar.isEmpty()) return false;
    AppendItems(lines, w.Lb_Polar);
    lines = QStringList{QString(), QStringLiteral(" f(x) = ") + polar, QString()} + lines;
    return true;
}

void IntegralsHeader(TForm21& form) {
    form.QRBand1->Height = kResultsBandHeight;
    form.QRLabel[1]->Caption = QStringLiteral("Integrals");
    SingleColumnHeader(form);
}

void PlaceRangeLineOnFirstPage(TForm21& form, int bandHeight, int rangeSize) {
    for (int n : {6, 7, 8, 9}) form.QRLabel[n]->Top = 118;
    ReportLabel& range = *form.QRLabel[157];
    range.Top = 85;
    range.Font.Size = rangeSize;
    range.Left = form.QRLabel[31]->Left;
    form.QRBand1->Height = bandHeight;
}

bool ZerosLines(TForm21&) {
    const TForm39& w = *Form39;
    if (ReportTopic == kReportZerosMethod1) AppendItems(*ReportList1, w.Lb_Links);
    if (ReportTopic == kReportZerosMethod2) AppendItems(*ReportList1, w.Lb_Rechts);
    SplitWorkList1AtFirstTab();
    return true;
}

void ZerosHeader(TForm21& form) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[1]->Caption = QStringLiteral("Zeros");
    ReportLabel& function = *form.QRLabel[31];
    function.Font.Size = kFunctionLineSize;
    if (Form39) function.Caption = QStringLiteral("f(x) = ") + Trimmed(Form39->Ed_Formel);
    if (form.Rep_1.PageNumber() <= 1) {
        PlaceRangeLineOnFirstPage(form, kZerosBandHeight, kRangeLineSize);
        form.QRLabel[5]->Left = 376 - 70;
        form.QRLabel[8]->Left = 384 - 70;
        form.QRLabel[7]->Left = 200 - 85;
    }
    form.QRLabel[6]->Caption = QStringLiteral("No.");
    form.QRLabel[7]->Caption = QStringLiteral("X-value");
    form.QRLabel[8]->Caption = QStringLiteral("Y-value");
    if (Form39) {
        const ComboBox* method = ReportTopic == kReportZerosMethod2 ? Form39->Cbb_Rechts : Form39->Cbb_Links;
        form.QRLabel[34]->Caption = QStringLiteral("Method : ") + (method ? method->Text() : QString());
        form.QRLabel[157]->Caption = QStringLiteral("Range from x = ") + Trimmed(Form39->Ed_Von) +
                                     QStringLiteral("  to x =  ") + Trimmed(Form39->Ed_Bis);
    }
    form.SetLabelsEnabled({9, 10, 4, 32, 35, 33}, false);
    form.SetLabelsEnabled({5, 7, 8, 31, 34, 157}, true);
}

namespace {

constexpr const char* kIntegrals = "Integrals (Form108)";
constexpr const char* kZeros = "Calculation of zeros (Form39)";

bool ZerosOpen() { return IsFormAssigned(Form39); }

const ReportRegistration kIntegralsBlock{
    ContentBlock{kIntegrals, 170, [] { return IsFormAssigned(Form108); }, &IntegralsLines}};
const ReportRegistration kIntegralsKind{
    ResultsReportKind{kReportIntegrals, RowSource::WorkList1, nullptr, &IntegralsHeader, nullptr}};
// While the listing of all saved formulae is open, it prints instead.
const ReportRegistration kIntegralsColumn1{
    CellRow{kIntegrals, DetailColumn::Column1, 260,
            [] { return IsFormAssigned(Form108) && !IsFormAssigned(Form14); }, &WorkList1WithoutTab}};

const ReportRegistration kZerosBlock{ContentBlock{kZeros, 210, &ZerosOpen, &ZerosLines}};
const ReportRegistration kZerosKind1{
    ResultsReportKind{kReportZerosMethod1, RowSource::WorkList1, nullptr, &ZerosHeader, nullptr}};
const ReportRegistration kZerosKind2{
    ResultsReportKind{kReportZerosMethod2, RowSource::WorkList1, nullptr, &ZerosHeader, nullptr}};
const ReportRegistration kZerosColumn1{
    CellRow{kZeros, DetailColumn::Column1, 310, &ZerosOpen, &WorkList<&ReportList2>}};
const ReportRegistration kZerosColumn3{CellRow{kZeros, DetailColumn::Column3, 30, &ZerosOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
