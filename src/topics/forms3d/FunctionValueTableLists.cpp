// The printed value tables of the 3D integrals window (Form181) and of the
// parametric curves (Form183). Every text is what the table window holds
// when the report form is made; the report computes nothing.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/Unit118.h"
#include "topics/forms3d/Unit181.h"
#include "topics/forms3d/Unit183.h"
#include "topics/forms3d/Unit90.h"
#include "topics/forms3d/Forms3DState.h"

namespace kv {

namespace {

constexpr int kFunctionLineSize = 12;
constexpr int kListBandHeight = 113;   // the page header band of the list report as designed
constexpr int kAngleBandGrowth = 30;

void CopyColumn(const std::unique_ptr<QStringList>& from, QStringList& to) {
    if (from) to << *from;
}

// --- the integrals' table: the radius along x, or a circle by its angle ----------------------

bool IntegralValueLines(TForm21&) {
    CopyColumn(IntegralValueColumns[0], *ReportList1);
    CopyColumn(IntegralValueColumns[1], *ReportList2);
    CopyColumn(IntegralValueColumns[2], *ReportList3);
    return true;
}

void IntegralValuesHeader(TForm21& form) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    const QString formula = QStringLiteral("f(x) = ") + (Form181 ? Trim(Form181->Ed_Formel->Text()) : QString());
    if (IntegralTableMode == 1) {
        form.QRLabel[1]->Caption = QStringLiteral(" Integrals - Rotation by x-axis");
        form.QRLabel[31]->Font.Size = kFunctionLineSize;
        form.QRLabel[31]->Caption = formula;
        form.QRLabel[6]->Caption = QStringLiteral("Pos. x ");
        form.QRLabel[7]->Caption = QStringLiteral("Radius ");
        form.SetLabelsEnabled({6, 7, 2, 4, 31}, true);
        form.SetLabelsEnabled({8, 9, 5, 10, 32, 33, 34, 35}, false);
        return;
    }
    form.QRLabel[1]->Caption = QStringLiteral(" Integration - Rotation by x-axis");
    if (form.Rep_1.PageNumber() <= 1) {
        form.QRBand1->Height = kListBandHeight + kAngleBandGrowth;
        form.QRLabel[157]->Left = form.QRLabel[31]->Left;
        form.QRLabel[157]->Top = 56;
        for (int n : {6, 7, 8, 9}) form.QRLabel[n]->Top = 88 + kAngleBandGrowth;
        form.QRLabel[31]->Top = 85;
        form.QRLabel[33]->Top = 85;
    }
    form.QRLabel[157]->Caption = formula;
    form.QRLabel[6]->Caption =
        IntegralTableMode == 3 ? QStringLiteral("Angle pos. (rad) ") : QStringLiteral("Angle pos. (degree) ");
    form.QRLabel[7]->Caption = QStringLiteral("Y-Value ");
    form.QRLabel[8]->Caption = QStringLiteral("Z-Value ");
    if (Form181) {
        form.QRLabel[31]->Caption = QStringLiteral("Analysed pos. x = ") + Trim(Form181->Ed_X->Text());
        form.QRLabel[33]->Caption = QStringLiteral("Radius at pos. x :   r =") + Form181->Lbl_Rad->Caption();
    }
    form.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 157, 31, 33}, true);
    form.SetLabelsEnabled({9, 10, 32, 34, 35}, false);
}

// --- the parametric curves' table: k and the three coordinates -------------------------------

bool CurveValueLines(TForm21&) {
    CopyColumn(ParamCurveValueColumns[0], *ReportList1);
    CopyColumn(ParamCurveValueColumns[1], *ReportList2);
    CopyColumn(ParamCurveValueColumns[2], *ReportList3);
    CopyColumn(ParamCurveValueColumns[3], *ReportList4);
    return true;
}

void CoordinateHeadings(TForm21& form, const char16_t* first) {
    form.QRLabel[6]->Caption = QString::fromUtf16(first);
    form.QRLabel[7]->Caption = QStringLiteral("X-Value ");
    form.QRLabel[8]->Caption = QStringLiteral("Y-Value ");
    form.QRLabel[9]->Caption = QStringLiteral("Z-Value ");
}

QString TableFormula(Edit* TForm183::*edit) { return Form183 ? Trim((Form183->*edit)->Text()) : QString(); }

// The three variants follow one another; a later one overwrites what an
// earlier one set.
void CurveValuesHeader(TForm21& form) {
    ReportLabel& title = *form.QRLabel[1];
    title.AlignToBand = true;
    title.Alignment = ReportAlignment::Center;
    if (Form118) {
        title.Caption = QStringLiteral(" Parametric functions ");
        for (int n : {31, 33, 34}) form.QRLabel[n]->Font.Size = kFunctionLineSize;
        if (form.Rep_1.PageNumber() <= 1) form.QRLabel[34]->Left = 440 + 30;
        CoordinateHeadings(form, u"k ");
        form.QRLabel[31]->Caption = QStringLiteral("f(k) = x =") + TableFormula(&TForm183::Ed_X);
        form.QRLabel[33]->Caption = QStringLiteral("f(k) = y =") + TableFormula(&TForm183::Ed_Y);
        form.QRLabel[34]->Caption = QStringLiteral("f(k) = z =") + TableFormula(&TForm183::Ed_Z);
        form.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31, 33, 34, 9, 10}, true);
        form.SetLabelsEnabled({32, 35}, false);
    }
    if (Form90 && IntegralKind3D == 2) {
        title.Font.Size = kFunctionLineSize;
        title.Caption = QStringLiteral(" Values of function in parametric form at rotation by x-axis");
        CoordinateHeadings(form, u"k ");
        for (int n : {31, 33}) form.QRLabel[n]->Font.Size = kFunctionLineSize;
        form.QRLabel[31]->Caption = QStringLiteral("f(k) = x =") + TableFormula(&TForm183::Ed_X);
        form.QRLabel[33]->Caption = QStringLiteral("f(k) = y =") + TableFormula(&TForm183::Ed_Y);
        form.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31, 33, 9, 10}, true);
        form.SetLabelsEnabled({32, 35, 34}, false);
    }
    if (Form90 && IntegralKind3D == 3) {
        title.Font.Size = kFunctionLineSize;
        title.Caption = QStringLiteral(" Values of function in polar form at rotation by x-axis");
        CoordinateHeadings(form, u"w ");
        form.QRLabel[31]->Font.Size = kFunctionLineSize;
        form.QRLabel[31]->Caption = QStringLiteral("f(w) = r =") + TableFormula(&TForm183::Ed_X);
        form.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31, 9, 10}, true);
        form.SetLabelsEnabled({32, 35, 34, 33}, false);
    }
}

constexpr const char* kIntegralTopic = "3D integrals: function values (Form181)";
constexpr const char* kCurveTopic = "3D curves: function values (Form183)";

bool IntegralTablePrinted() { return IsFormAssigned(Form181) && ReportTopic == kReportIntegrals3DValues; }
bool CurveTablePrinted() { return IsFormAssigned(Form183) && ReportTopic == kReportParametricCurveValues; }

const ReportRegistration kIntegralBlock{ContentBlock{kIntegralTopic, 270, &IntegralTablePrinted, &IntegralValueLines}};
const ReportRegistration kIntegralKind{
    ResultsReportKind{kReportIntegrals3DValues, RowSource::WorkList1, nullptr, &IntegralValuesHeader, nullptr}};
const ReportRegistration kIntegralColumn1{
    CellRow{kIntegralTopic, DetailColumn::Column1, 380, &IntegralTablePrinted, &WorkList<&ReportList1>}};
const ReportRegistration kIntegralColumn2{
    CellRow{kIntegralTopic, DetailColumn::Column2, 110, &IntegralTablePrinted, &WorkList<&ReportList2>}};
const ReportRegistration kIntegralColumn3{
    CellRow{kIntegralTopic, DetailColumn::Column3, 90, &IntegralTablePrinted, &WorkList<&ReportList3>}};

const ReportRegistration kCurveBlock{ContentBlock{kCurveTopic, 280, &CurveTablePrinted, &CurveValueLines}};
const ReportRegistration kCurveKind{
    ResultsReportKind{kReportParametricCurveValues, RowSource::WorkList1, nullptr, &CurveValuesHeader, nullptr}};
const ReportRegistration kCurveColumn1{
    CellRow{kCurveTopic, DetailColumn::Column1, 390, &CurveTablePrinted, &WorkList<&ReportList1>}};
const ReportRegistration kCurveColumn2{
    CellRow{kCurveTopic, DetailColumn::Column2, 120, &CurveTablePrinted, &WorkList<&ReportList2>}};
const ReportRegistration kCurveColumn3{
    CellRow{kCurveTopic, DetailColumn::Column3, 100, &CurveTablePrinted, &WorkList<&ReportList3>}};
const ReportRegistration kCurveColumn4{
    CellRow{kCurveTopic, DetailColumn::Column4, 20, &CurveTablePrinted, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
