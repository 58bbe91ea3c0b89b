// The printed value tables of the 3D integrals window (gIntegral3DValuesWindow) and of the
// parametric curves (gCurveValuesWindow). Every text is what the table window holds
// when the report form is made; the report computes nothing.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/Integral3DValuesWindow.h"
#include "topics/forms3d/CurveValuesWindow.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "topics/forms3d/Forms3DState.h"

namespace kv {

namespace {

// Size of the formula labels, and also of title label 1 when the curve table belongs to the
// integrals window.
constexpr int kFunctionLineSize = 12;
constexpr int kListBandHeight = 113;   // the page header band of the list report as designed
// Extra height for the first page of the angle table, which puts a formula line above the position
// and radius line: the band becomes 113 + 30 = 143.
constexpr int kAngleBandGrowth = 30;

void CopyColumn(const std::unique_ptr<QStringList>& from, QStringList& to) {
    // Appends rather than replaces, so the target keeps what it already holds; a null column adds
    // nothing.
    if (from) to << *from;
}

// --- the integrals' table: the radius along x, or a circle by its angle ----------------------

bool IntegralValueLines(ReportSurface&) {
    // The columns go to lists 1 to 3 in the order in which the cell rows below print them, so list
    // and column numbers must stay paired.
    CopyColumn(IntegralValueColumns[0], *ReportList1);
    CopyColumn(IntegralValueColumns[1], *ReportList2);
    CopyColumn(IntegralValueColumns[2], *ReportList3);
    return true;
}

void IntegralValuesHeader(ReportSurface& page) {
    page.CentreLabel(1);
    // Without the values window the text is just the prefix before the formula.
    const QString formula = QStringLiteral("f(x) = ") + (gIntegral3DValuesWindow ? Trim(gIntegral3DValuesWindow->Ed_Formel->Text()) : QString());
    // Mode 1 prints two columns, position and radius, so the third heading, label 8, is switched
    // off and the angle layout below is skipped.
    if (IntegralTableMode == 1) {
        page.SetLabelText(1, QStringLiteral(" Integrals - Rotation by x-axis"));
        page.SetLabelFontSize(31, kFunctionLineSize);
        page.SetLabelText(31, formula);
        page.SetLabelText(6, QStringLiteral("Pos. x "));
        page.SetLabelText(7, QStringLiteral("Radius "));
        page.SetLabelsEnabled({6, 7, 2, 4, 31}, true);
        page.SetLabelsEnabled({8, 9, 5, 10, 32, 33, 34, 35}, false);
        return;
    }
    page.SetLabelText(1, QStringLiteral(" Integration - Rotation by x-axis"));
    // The geometry is set for page numbers up to 1, with absolute tops. The formula line goes to
    // 56, position and radius to 85, and the headings to 88 + 30 = 118, below both.
    if (page.ListPageNumber() <= 1) {
        page.SetPageHeaderHeight(kListBandHeight + kAngleBandGrowth);
        // Label 157 borrows the left edge of label 31, so the two lines start flush.
        page.SetLabelLeft(157, page.LabelPosition(31).x());
        page.SetLabelTop(157, 56);
        for (int n : {6, 7, 8, 9}) page.SetLabelTop(n, 88 + kAngleBandGrowth);
        page.SetLabelTop(31, 85);
        page.SetLabelTop(33, 85);
    }
    page.SetLabelText(157, formula);
    // Mode 3 means radians; any other mode that gets here is headed as degrees.
    page.SetLabelText(
        6, IntegralTableMode == 3 ? QStringLiteral("Angle pos. (rad) ") : QStringLiteral("Angle pos. (degree) "));
    page.SetLabelText(7, QStringLiteral("Y-Value "));
    page.SetLabelText(8, QStringLiteral("Z-Value "));
    if (gIntegral3DValuesWindow) {
        page.SetLabelText(31, QStringLiteral("Analysed pos. x = ") + Trim(gIntegral3DValuesWindow->Ed_X->Text()));
        page.SetLabelText(33, QStringLiteral("Radius at pos. x :   r =") + gIntegral3DValuesWindow->Lbl_Rad->Caption());
    }
    page.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 157, 31, 33}, true);
    page.SetLabelsEnabled({9, 10, 32, 34, 35}, false);
}

// --- the parametric curves' table: k and the three coordinates -------------------------------

bool CurveValueLines(ReportSurface&) {
    // List 1 takes the curve parameter and lists 2 to 4 the coordinates, which matches the
    // headings set by CoordinateHeadings.
    CopyColumn(ParamCurveValueColumns[0], *ReportList1);
    CopyColumn(ParamCurveValueColumns[1], *ReportList2);
    CopyColumn(ParamCurveValueColumns[2], *ReportList3);
    CopyColumn(ParamCurveValueColumns[3], *ReportList4);
    return true;
}

// Label 6 heads the parameter column, so the caller passes its letter, k or w; the coordinate
// headings are the same for all variants.
void CoordinateHeadings(ReportSurface& page, const char16_t* first) {
    page.SetLabelText(6, QString::fromUtf16(first));
    page.SetLabelText(7, QStringLiteral("X-Value "));
    page.SetLabelText(8, QStringLiteral("Y-Value "));
    page.SetLabelText(9, QStringLiteral("Z-Value "));
}

// Takes a pointer to member so that one null check on the window serves every formula field;
// without the window the result is an empty string.
QString TableFormula(Edit* CurveValuesWindow::*edit) { return gCurveValuesWindow ? Trim((gCurveValuesWindow->*edit)->Text()) : QString(); }

// The three variants follow one another; a later one overwrites what an
// earlier one set.
void CurveValuesHeader(ReportSurface& page) {
    page.CentreLabel(1);
    if (gParametricCurvesWindow) {
        page.SetLabelText(1, QStringLiteral(" Parametric functions "));
        for (int n : {31, 33, 34}) page.SetLabelFontSize(n, kFunctionLineSize);
        if (page.ListPageNumber() <= 1) page.SetLabelLeft(34, 440 + 30);
        CoordinateHeadings(page, u"k ");
        page.SetLabelText(31, QStringLiteral("f(k) = x =") + TableFormula(&CurveValuesWindow::Ed_X));
        page.SetLabelText(33, QStringLiteral("f(k) = y =") + TableFormula(&CurveValuesWindow::Ed_Y));
        page.SetLabelText(34, QStringLiteral("f(k) = z =") + TableFormula(&CurveValuesWindow::Ed_Z));
        page.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31, 33, 34, 9, 10}, true);
        page.SetLabelsEnabled({32, 35}, false);
    }
    // If the curves window exists too, this block replaces its title and the texts of 31 and 33,
    // and must switch off label 34, which the block above turned on.
    if (gIntegrals3DWindow && IntegralKind3D == 2) {
        page.SetLabelFontSize(1, kFunctionLineSize);
        page.SetLabelText(1, QStringLiteral(" Values of function in parametric form at rotation by x-axis"));
        CoordinateHeadings(page, u"k ");
        for (int n : {31, 33}) page.SetLabelFontSize(n, kFunctionLineSize);
        page.SetLabelText(31, QStringLiteral("f(k) = x =") + TableFormula(&CurveValuesWindow::Ed_X));
        page.SetLabelText(33, QStringLiteral("f(k) = y =") + TableFormula(&CurveValuesWindow::Ed_Y));
        page.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31, 33, 9, 10}, true);
        page.SetLabelsEnabled({32, 35, 34}, false);
    }
    // The polar form has a single formula, r, read from the same Ed_X field, so 33 and 34 are
    // switched off. IntegralKind3D cannot be 2 and 3 at once, so at most one of the two integral
    // blocks runs.
    if (gIntegrals3DWindow && IntegralKind3D == 3) {
        page.SetLabelFontSize(1, kFunctionLineSize);
        page.SetLabelText(1, QStringLiteral(" Values of function in polar form at rotation by x-axis"));
        CoordinateHeadings(page, u"w ");
        page.SetLabelFontSize(31, kFunctionLineSize);
        page.SetLabelText(31, QStringLiteral("f(w) = r =") + TableFormula(&CurveValuesWindow::Ed_X));
        page.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31, 9, 10}, true);
        page.SetLabelsEnabled({32, 35, 34, 33}, false);
    }
}

// The content block and the cell rows of one table carry the same name, so they must keep using
// the same constant.
constexpr const char* kIntegralTopic = "3D integrals: function values (Form181)";
constexpr const char* kCurveTopic = "3D curves: function values (Form183)";

// Both the window and the chosen report topic must match, so an open values window alone does not
// bring its table into another report.
bool IntegralTablePrinted() { return IsFormAssigned(gIntegral3DValuesWindow) && ReportTopic == kReportIntegrals3DValues; }
bool CurveTablePrinted() { return IsFormAssigned(gCurveValuesWindow) && ReportTopic == kReportParametricCurveValues; }

const ReportRegistration kIntegralBlock{ContentBlock{kIntegralTopic, 270, &IntegralTablePrinted, &IntegralValueLines}};
// The rows come from work list 1, which is the position or angle column that IntegralValueLines
// copies into ReportList1.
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
// The curve table alone has a fourth column; it prints the z values from ReportList4.
const ReportRegistration kCurveColumn4{
    CellRow{kCurveTopic, DetailColumn::Column4, 20, &CurveTablePrinted, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
