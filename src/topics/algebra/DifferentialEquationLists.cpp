// Step tables of the differential equation and the non-linear system: every
// text is what the window shows when the report form is made; the report
// computes nothing.
#include "topics/algebra/DifferentialEquationLists.h"

#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/NonLinearSystemWindow.h"
#include "topics/algebra/OdeFormulaPicker.h"
#include "topics/algebra/NonLinearFormulaPicker.h"

namespace kv {

namespace {

// Both page kinds leave the same room under the column headings: 155 - 132 = 23 and 185 - 162 =
// 23. The system pages move band and headings down by 30, the distance from the second text line
// to the third (95 to 125), because they print three equations. Change a band height and its
// headings' top together.
constexpr int kEquationBandHeight = 155;
constexpr int kSystemBandHeight = 185;
constexpr int kFirstLineTop = 60, kSecondLineTop = 95, kThirdLineTop = 125;
constexpr int kLineLeft = 8;
constexpr int kEquationHeadingsTop = 132;
constexpr int kSystemHeadingsTop = 162;
// Left edges of the second to fourth column headings. The first-order header sets none of them and
// leaves its two headings at the left they already have.
constexpr int kSecondHeadingLeft = 215, kThirdHeadingLeft = 395, kFourthHeadingLeft = 585;
constexpr int kSystemLineSize = 12;

// The lines of a result list, each also split into the columns' work lists.
void SplitIntoColumns(ListBox* list, std::initializer_list<QStringList*> columns) {
    Strings& items = list->Items();
    // The loop below walks the whole of ReportList1, not just the lines added here, so the list
    // has to be empty on entry; lines already in it would go into the columns as well.
    for (int i = 0; i < items.Count(); ++i) *ReportList1 << items[i];
    for (const QString& line : *ReportList1) {
        // The part count is taken from the column list, so parts[k++] stays in range. Each line
        // adds one entry to each column, an empty one where a tab is missing, and so entry i of
        // the columns belongs to line i of ReportList1.
        const QStringList parts = SplitStepLine(line, static_cast<int>(columns.size()));
        qsizetype k = 0;
        for (QStringList* column : columns) *column << parts[k++];
    }
}

void CentredTitle(ReportSurface& page, const QString& title) {
    page.CentreLabel(1);
    page.SetLabelText(1, title);
}

void Place(ReportSurface& page, int number, int left, int top) {
    page.SetLabelLeft(number, left);
    page.SetLabelTop(number, top);
}

}  // namespace

// With count 3, "0\t1\t2" gives "0", "1", "2". The shorter "0\t1" gives "0", "", "1": the second
// pass finds no tab, leaves its column empty, and the rest lands in the last one. A line without
// tabs appears in the last column only. The result has count entries for a count of 1 or more.
QStringList SplitStepLine(const QString& line, int count) {
    QStringList columns;
    QString rest = line;
    for (int k = 0; k + 1 < count; ++k) {
        const qsizetype tab = rest.indexOf(u'\t');
        columns << (tab >= 0 ? rest.left(tab) : QString());
        if (tab >= 0) rest = rest.mid(tab + 1);
    }
    // The rest is not searched again, so surplus tabs stay in the text: with count 2, "0\t1\t2"
    // ends in the single column "1\t2".
    columns << rest;
    return columns;
}

// The window pointer is used without a test, so this may run only while the window is open; the
// block registered below pairs it with FirstOrderOpen for that reason. The two columns go to
// ReportList2 and ReportList3, the lists its CellRow entries print.
bool FirstOrderEquationLines(ReportSurface&) {
    SplitIntoColumns(gFirstOrderOdeWindow->Lb_Ausgabe, {ReportList2.get(), ReportList3.get()});
    return true;
}

// Unlike the line builder, the header tests the window: without one it still places the labels and
// sets the headings, but leaves the equation and initial value texts untouched.
void FirstOrderEquationHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kEquationBandHeight);
    CentredTitle(page, QStringLiteral("Differential equation 1. order"));
    constexpr int kEquation = 157, kStart = 31;
    Place(page, kEquation, kLineLeft, kFirstLineTop);
    page.SetLabelTop(kStart, kSecondLineTop);
    if (gFirstOrderOdeWindow) {
        const FirstOrderOdeWindow& w = *gFirstOrderOdeWindow;
        page.SetLabelText(kEquation, QStringLiteral("dy = ") + Trim(w.Ed_Formel->Text()));
        // A start position of 0 and a start value of 1 print as "Initial value:  y(0) = 1". The
        // texts are copied as typed, apart from outer blanks.
        page.SetLabelText(kStart, QStringLiteral("Initial value:  y(") + Trim(w.Ed_Von_Anz->Text()) +
                                      QStringLiteral(") = ") + Trim(w.Ed_Start->Text()));
    }
    for (int n : {7, 6}) page.SetLabelTop(n, kEquationHeadingsTop);
    page.SetLabelText(6, QStringLiteral("Pos. X"));
    page.SetLabelText(7, QStringLiteral("Y-Value"));
    // Each header in this file settles the same fourteen labels, some on and the rest off, so a
    // page does not depend on which report set the labels before it. A label newly used by one
    // header has to be switched off in the others.
    page.SetLabelsEnabled({4, 7, 2, 6, 157, 31}, true);
    page.SetLabelsEnabled({9, 10, 35, 8, 5, 32, 33, 34}, false);
}

bool SecondOrderEquationLines(ReportSurface&) {
    SplitIntoColumns(gSecondOrderOdeWindow->Lb_Ausgabe, {ReportList2.get(), ReportList3.get(), ReportList4.get()});
    return true;
}

// Same layout as the first-order page with a third column. Both initial values share label 31,
// because they hold at the same position.
void SecondOrderEquationHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kEquationBandHeight);
    CentredTitle(page, QStringLiteral("Differential equation 2. order"));
    constexpr int kEquation = 157, kStarts = 31;
    Place(page, kEquation, kLineLeft, kFirstLineTop);
    page.SetLabelTop(kStarts, kSecondLineTop);
    if (gSecondOrderOdeWindow) {
        const SecondOrderOdeWindow& w = *gSecondOrderOdeWindow;
        // Read once and used twice: with position 0 and start values 1 and 2 the line shows y(0) =
        // 1 and, after a gap, y1(0) = 2, where y1 stands for the first derivative.
        const QString from = Trim(w.Ed_Von_Anz->Text());
        page.SetLabelText(kEquation, QStringLiteral("y\u00B4\u00B4 = ") + Trim(w.Ed_Formel1->Text()));
        page.SetLabelText(kStarts, QStringLiteral("Initial value:  y(") + from + QStringLiteral(") = ") +
                                       Trim(w.Ed_Start1->Text()) + QStringLiteral("     Initial value:  y1(") + from +
                                       QStringLiteral(") = ") + Trim(w.Ed_Start2->Text()));
    }
    for (int n : {6, 7, 8}) page.SetLabelTop(n, kEquationHeadingsTop);
    page.SetLabelLeft(7, kSecondHeadingLeft);
    page.SetLabelLeft(8, kThirdHeadingLeft);
    page.SetLabelText(6, QStringLiteral("Pos. X"));
    page.SetLabelText(7, QStringLiteral("Y"));
    page.SetLabelText(8, QStringLiteral("Y1"));
    page.SetLabelsEnabled({4, 5, 7, 8, 2, 6, 157, 31}, true);
    page.SetLabelsEnabled({9, 10, 35, 32, 33, 34}, false);
}

bool DifferentialSystemLines(ReportSurface&) {
    // Four target lists, x and the three functions, so a complete result line carries three tabs.
    // The order here must match Column1 to Column4 in the registrations below.
    SplitIntoColumns(gOdeSystemWindow->Lb_Ausgabe,
                     {ReportList2.get(), ReportList3.get(), ReportList4.get(), ReportList5.get()});
    return true;
}

void DifferentialSystemHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kSystemBandHeight);
    CentredTitle(page, QStringLiteral("Set of differential equations "));
    constexpr int kStartLeft = 440;
    // Parallel arrays: entry i of both belongs to equation i + 1, so label 157 pairs with 32, 31
    // with 34 and 33 with 35. The label numbers do not rise in step, so reorder both arrays
    // together.
    constexpr int kEquations[] = {157, 31, 33}, kStarts[] = {32, 34, 35};
    Place(page, kEquations[0], kLineLeft, kFirstLineTop);
    page.SetLabelTop(kEquations[1], kSecondLineTop);
    // The third equation takes its left edge from the second, whose own left is not set here, so
    // the two stay aligned wherever label 31 stands.
    Place(page, kEquations[2], page.LabelPosition(kEquations[1]).x(), kThirdLineTop);
    for (int n : {kEquations[1], kEquations[2]}) page.SetLabelFontSize(n, kSystemLineSize);
    // Reads back the tops of the equation labels, so it has to follow their placement above;
    // earlier it would put the initial values at the old heights.
    for (int i = 0; i < 3; ++i) Place(page, kStarts[i], kStartLeft, page.LabelPosition(kEquations[i]).y());
    if (gOdeSystemWindow) {
        const OdeSystemWindow& w = *gOdeSystemWindow;
        const QString from = Trim(w.Ed_Von_Anz->Text());
        const Edit* formulas[] = {w.Ed_Formel1, w.Ed_Formel2, w.Ed_Formel3};
        const MaskEdit* starts[] = {w.Ed_Start1, w.Ed_Start2, w.Ed_Start3};
        for (int i = 0; i < 3; ++i) {
            page.SetLabelText(kEquations[i], QStringLiteral("dy = ") + Trim(formulas[i]->Text()));
            // The index starts at 0 and the printed names at y1, hence i + 1: the second start
            // value, 3 at position 0, prints as "Initial value:  y2(0) = 3".
            page.SetLabelText(kStarts[i], QStringLiteral("Initial value:  y") + IntToStr(i + 1) +
                                              QStringLiteral("(") + from + QStringLiteral(") = ") +
                                              Trim(starts[i]->Text()));
        }
    }
    for (int n : {6, 7, 8, 9}) page.SetLabelTop(n, kSystemHeadingsTop);
    page.SetLabelLeft(7, kSecondHeadingLeft);
    page.SetLabelLeft(8, kThirdHeadingLeft);
    page.SetLabelLeft(9, kFourthHeadingLeft);
    page.SetLabelText(6, QStringLiteral("Pos. X"));
    page.SetLabelText(7, QStringLiteral("Y1"));
    page.SetLabelText(8, QStringLiteral("Y2"));
    page.SetLabelText(9, QStringLiteral("Y3"));
    page.SetLabelsEnabled({4, 5, 7, 8, 2, 6, 157, 9, 10, 31, 33, 35, 34, 32}, true);
}

bool EquationSystemLines(ReportSurface&) {
    // The three columns are the unknowns u, v and w; no x column comes first, unlike in the
    // differential equation tables.
    SplitIntoColumns(gNonLinearSystemWindow->Lb_Ausgabe, {ReportList2.get(), ReportList3.get(), ReportList4.get()});
    return true;
}

// Uses the tall system band for its three equations but has no initial values, so labels 32, 34
// and 35, which the differential system fills, are switched off at the end.
void EquationSystemHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kSystemBandHeight);
    CentredTitle(page, QStringLiteral("Non-linear set of equations "));
    constexpr int kFirst = 157, kSecond = 31, kThird = 33;
    Place(page, kFirst, kLineLeft, kFirstLineTop);
    page.SetLabelTop(kSecond, kSecondLineTop);
    Place(page, kThird, page.LabelPosition(kSecond).x(), kThirdLineTop);
    for (int n : {kThird, kSecond}) page.SetLabelFontSize(n, kSystemLineSize);
    if (gNonLinearSystemWindow) {
        const NonLinearSystemWindow& w = *gNonLinearSystemWindow;
        // The window's fields hold only the left sides: a field with U+V-1 prints as "U+V-1 = 0".
        const QString zero = QStringLiteral(" = 0");
        page.SetLabelText(kFirst, Trim(w.Ed_Formel1->Text()) + zero);
        page.SetLabelText(kSecond, Trim(w.Ed_Formel2->Text()) + zero);
        page.SetLabelText(kThird, Trim(w.Ed_Formel3->Text()) + zero);
    }
    for (int n : {6, 7, 8, 9}) page.SetLabelTop(n, kSystemHeadingsTop);
    page.SetLabelLeft(7, kSecondHeadingLeft);
    page.SetLabelLeft(8, kThirdHeadingLeft);
    page.SetLabelLeft(9, kFourthHeadingLeft);
    page.SetLabelText(6, QStringLiteral("u"));
    page.SetLabelText(7, QStringLiteral("v"));
    page.SetLabelText(8, QStringLiteral("w"));
    page.SetLabelsEnabled({4, 5, 7, 8, 2, 6, 157, 31, 33}, true);
    page.SetLabelsEnabled({35, 34, 32, 9, 10}, false);
}

namespace {

// Each name is shared by a content block and its column rows, so it is kept in one constant. Mind
// the short ones: kSystem and SystemOpen belong to the non-linear system, kDifferentialSystem and
// DifferentialSystemOpen to the differential one.
constexpr const char* kFirstOrder = "Differential equation 1st order (Form116)";
constexpr const char* kSystem = "Non-linear equation system (Form233)";
constexpr const char* kSecondOrder = "Differential equation 2nd order (Form132)";
constexpr const char* kDifferentialSystem = "Differential equation system (Form133)";

// While the formula picker of a window is open, its listing prints instead.
bool FirstOrderOpen() { return IsFormAssigned(gFirstOrderOdeWindow) && !IsFormAssigned(gOdeFormulaPicker); }
// The first-order, second-order and system windows share gOdeFormulaPicker, so an open picker
// turns off all three conditions at once.
bool SecondOrderOpen() { return IsFormAssigned(gSecondOrderOdeWindow) && !IsFormAssigned(gOdeFormulaPicker); }
bool DifferentialSystemOpen() { return IsFormAssigned(gOdeSystemWindow) && !IsFormAssigned(gOdeFormulaPicker); }
// The non-linear window has a picker of its own; an open gOdeFormulaPicker does not affect it.
bool SystemOpen() { return IsFormAssigned(gNonLinearSystemWindow) && !IsFormAssigned(gNonLinearFormulaPicker); }

// Nothing refers to these objects by name; they act through their construction at program start. A
// report consists of a block that fills the lists, a kind that names its row source and header,
// and one cell row for each column, the block and rows under the same open condition.
const ReportRegistration kFirstOrderBlock{ContentBlock{kFirstOrder, 120, &FirstOrderOpen, &FirstOrderEquationLines}};
// The rows come from work list 2, the first column. The other columns have the same number of
// entries because SplitIntoColumns fills them together.
const ReportRegistration kFirstOrderKind{ResultsReportKind{kReportFirstOrderEquation, RowSource::WorkList2, nullptr,
                                                           &FirstOrderEquationHeader, nullptr}};
// The template argument is the address of the list pointer, not the list, so the registration can
// be made before any list exists.
const ReportRegistration kFirstOrderColumn1{
    CellRow{kFirstOrder, DetailColumn::Column1, 330, &FirstOrderOpen, &WorkList<&ReportList2>}};
const ReportRegistration kFirstOrderColumn2{
    CellRow{kFirstOrder, DetailColumn::Column2, 70, &FirstOrderOpen, &WorkList<&ReportList3>}};

const ReportRegistration kSecondOrderBlock{
    ContentBlock{kSecondOrder, 122, &SecondOrderOpen, &SecondOrderEquationLines}};
const ReportRegistration kSecondOrderKind{ResultsReportKind{kReportSecondOrderEquation, RowSource::WorkList2, nullptr,
                                                            &SecondOrderEquationHeader, nullptr}};
const ReportRegistration kSecondOrderColumn1{
    CellRow{kSecondOrder, DetailColumn::Column1, 332, &SecondOrderOpen, &WorkList<&ReportList2>}};
const ReportRegistration kSecondOrderColumn2{
    CellRow{kSecondOrder, DetailColumn::Column2, 72, &SecondOrderOpen, &WorkList<&ReportList3>}};
const ReportRegistration kSecondOrderColumn3{
    CellRow{kSecondOrder, DetailColumn::Column3, 72, &SecondOrderOpen, &WorkList<&ReportList4>}};

const ReportRegistration kDifferentialSystemBlock{
    ContentBlock{kDifferentialSystem, 124, &DifferentialSystemOpen, &DifferentialSystemLines}};
const ReportRegistration kDifferentialSystemKind{ResultsReportKind{
    kReportDifferentialEquationSystem, RowSource::WorkList2, nullptr, &DifferentialSystemHeader, nullptr}};
const ReportRegistration kDifferentialSystemColumn1{
    CellRow{kDifferentialSystem, DetailColumn::Column1, 334, &DifferentialSystemOpen, &WorkList<&ReportList2>}};
const ReportRegistration kDifferentialSystemColumn2{
    CellRow{kDifferentialSystem, DetailColumn::Column2, 74, &DifferentialSystemOpen, &WorkList<&ReportList3>}};
const ReportRegistration kDifferentialSystemColumn3{
    CellRow{kDifferentialSystem, DetailColumn::Column3, 74, &DifferentialSystemOpen, &WorkList<&ReportList4>}};
const ReportRegistration kDifferentialSystemColumn4{
    CellRow{kDifferentialSystem, DetailColumn::Column4, 74, &DifferentialSystemOpen, &WorkList<&ReportList5>}};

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
