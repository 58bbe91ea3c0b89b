// Step tables of the differential equation and the non-linear system: every
// text is what the window shows when the report form is made; the report
// computes nothing.
#include "topics/algebra/DifferentialEquationLists.h"

#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit233.h"
#include "topics/calculus/Unit23.h"
#include "topics/calculus/Unit236.h"

namespace kv {

namespace {

constexpr int kEquationBandHeight = 155;
constexpr int kSystemBandHeight = 185;
constexpr int kFirstLineTop = 60, kSecondLineTop = 95, kThirdLineTop = 125;
constexpr int kLineLeft = 8;
constexpr int kEquationHeadingsTop = 132;
constexpr int kSystemHeadingsTop = 162;
constexpr int kSecondHeadingLeft = 215, kThirdHeadingLeft = 395, kFourthHeadingLeft = 585;
constexpr int kSystemLineSize = 12;

// The lines of a result list, each also split into the columns' work lists.
void SplitIntoColumns(ListBox* list, std::initializer_list<QStringList*> columns) {
    Strings& items = list->Items();
    for (int i = 0; i < items.Count(); ++i) *ReportList1 << items[i];
    for (const QString& line : *ReportList1) {
        const QStringList parts = SplitStepLine(line, static_cast<int>(columns.size()));
        qsizetype k = 0;
        for (QStringList* column : columns) *column << parts[k++];
    }
}

void CentredTitle(TForm21& form, const QString& title) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[1]->Caption = title;
}

void Place(ReportLabel& label, int left, int top) {
    label.Left = left;
    label.Top = top;
}

}  // namespace

QStringList SplitStepLine(const QString& line, int count) {
    QStringList columns;
    QString rest = line;
    for (int k = 0; k + 1 < count; ++k) {
        const qsizetype tab = rest.indexOf(u'\t');
        columns << (tab >= 0 ? rest.left(tab) : QString());
        if (tab >= 0) rest = rest.mid(tab + 1);
    }
    columns << rest;
    return columns;
}

bool FirstOrderEquationLines(TForm21&) {
    SplitIntoColumns(Form116->Lb_Ausgabe, {ReportList2.get(), ReportList3.get()});
    return true;
}

void FirstOrderEquationHeader(TForm21& form) {
    form.QRBand1->Height = kEquationBandHeight;
    CentredTitle(form, QStringLiteral("Differential equation 1. order"));
    ReportLabel& equation = *form.QRLabel[157];
    ReportLabel& start = *form.QRLabel[31];
    Place(equation, kLineLeft, kFirstLineTop);
    start.Top = kSecondLineTop;
    if (Form116) {
        const TForm116& w = *Form116;
        equation.Caption = QStringLiteral("dy = ") + Trim(w.Ed_Formel->Text());
        start.Caption = QStringLiteral("Initial value:  y(") + Trim(w.Ed_Von_Anz->Text()) + QStringLiteral(") = ") +
                        Trim(w.Ed_Start->Text());
    }
    form.QRLabel[6]->Top = form.QRLabel[7]->Top = kEquationHeadingsTop;
    form.QRLabel[6]->Caption = QStringLiteral("Pos. X");
    form.QRLabel[7]->Caption = QStringLiteral("Y-Value");
    form.SetLabelsEnabled({4, 7, 2, 6, 157, 31}, true);
    form.SetLabelsEnabled({9, 10, 35, 8, 5, 32, 33, 34}, false);
}

bool EquationSystemLines(TForm21&) {
    SplitIntoColumns(Form233->Lb_Ausgabe, {ReportList2.get(), ReportList3.get(), ReportList4.get()});
    return true;
}

void EquationSystemHeader(TForm21& form) {
    form.QRBand1->Height = kSystemBandHeight;
    CentredTitle(form, QStringLiteral("Non-linear set of equations "));
    ReportLabel& first = *form.QRLabel[157];
    ReportLabel& second = *form.QRLabel[31];
    ReportLabel& third = *form.QRLabel[33];
    Place(first, kLineLeft, kFirstLineTop);
    second.Top = kSecondLineTop;
    Place(third, second.Left, kThirdLineTop);
    second.Font.Size = third.Font.Size = kSystemLineSize;
    if (Form233) {
        const TForm233& w = *Form233;
        const QString zero = QStringLiteral(" = 0");
        first.Caption = Trim(w.Ed_Formel1->Text()) + zero;
        second.Caption = Trim(w.Ed_Formel2->Text()) + zero;
        third.Caption = Trim(w.Ed_Formel3->Text()) + zero;
    }
    for (int n : {6, 7, 8, 9}) form.QRLabel[n]->Top = kSystemHeadingsTop;
    form.QRLabel[7]->Left = kSecondHeadingLeft;
    form.QRLabel[8]->Left = kThirdHeadingLeft;
    form.QRLabel[9]->Left = kFourthHeadingLeft;
    form.QRLabel[6]->Caption = QStringLiteral("u");
    form.QRLabel[7]->Caption = QStringLiteral("v");
    form.QRLabel[8]->Caption = QStringLiteral("w");
    form.SetLabelsEnabled({4, 5, 7, 8, 2, 6, 157, 31, 33}, true);
    form.SetLabelsEnabled({35, 34, 32, 9, 10}, false);
}

namespace {

constexpr const char* kFirstOrder = "Differential equation 1st order (Form116)";
constexpr const char* kSystem = "Non-linear equation system (Form233)";

// While the formula picker of a window is open, its listing prints instead.
bool FirstOrderOpen() { return IsFormAssigned(Form116) && !IsFormAssigned(Form23); }
bool SystemOpen() { return IsFormAssigned(Form233) && !IsFormAssigned(Form236); }

const ReportRegistration kFirstOrderBlock{ContentBlock{kFirstOrder, 120, &FirstOrderOpen, &FirstOrderEquationLines}};
const ReportRegistration kFirstOrderKind{ResultsReportKind{kReportFirstOrderEquation, RowSource::WorkList2, nullptr,
                                                           &FirstOrderEquationHeader, nullptr}};
const ReportRegistration kFirstOrderColumn1{
    CellRow{kFirstOrder, DetailColumn::Column1, 330, &FirstOrderOpen, &WorkList<&ReportList2>}};
const ReportRegistration kFirstOrderColumn2{
    CellRow{kFirstOrder, DetailColumn::Column2, 70, &FirstOrderOpen, &WorkList<&ReportList3>}};

const ReportRegistration kSystemBlock{ContentBlock{kSystem, 130, &SystemOpen, &EquationSystemLines}};
const ReportRegistration kSystemKind{
    ResultsReportKind{kReportEquationSystem, RowSource::WorkList2, nullptr, &EquationSystemHeader, nullptr}};
const ReportRegistration kSystemColumn1{
    CellRow{kSystem, DetailColumn::Column1, 340, &SystemOpen, &WorkList<&ReportList2>}};
const ReportRegistration kSystemColumn2{
    CellRow{kSystem, DetailColumn::Column2, 80, &SystemOpen, &WorkList<&ReportList3>}};
const ReportRegistration kSystemColumn3{
    CellRow{kSystem, DetailColumn::Column3, 70, &SystemOpen, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
