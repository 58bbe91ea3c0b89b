// The reports of "Newton interpolation": the data pairs with the polynomial,
// and the function analysis in three columns under the polynomial and the
// range. Every text is what the window shows when the report is made.
#include <algorithm>

#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/NewtonInterpolationWindow.h"

namespace kv {

namespace {

// Builds two reports from the open Newton interpolation window and registers them. A line function
// fills the shared work lists from the window's controls, one list to a column, and a header
// function sets the numbered page labels. The registrations at the end tie these functions to a
// report topic, a condition and the column cells. Both reports read the window through its global
// pointer, and both keep their lists equally long, since one row of print takes the same index
// from each list.
constexpr int kFunctionLineSize = 12;
constexpr int kAnalysisBandHeight = 220;
constexpr int kHeadingTop = 190;   // the headings' designed top 88, moved down by 102
// Tops for labels 32 to 35 in that order: 80, 104 and 130 for polynomial lines two to four, 155
// for the range.
constexpr int kFunctionLineTops[] = {80, 104, 130, 155};

// Copies the memo, so the callers can index a plain list. Without a memo the list is empty and
// they print no polynomial.
QStringList MemoLines(const NewtonInterpolationWindow& w) {
    QStringList lines;
    if (!w.Memo1) return lines;
    Strings& memo = w.Memo1->Lines();
    for (int i = 0; i < memo.Count(); ++i) lines << memo[i];
    return lines;
}

// The upper bound of 6 is the size of Ed_X and Ed_Y, so a loop up to this count stays inside them;
// a spin value of 8 would give 6. A missing control counts as 0 and gives 1.
int PairCountShown(const NewtonInterpolationWindow& w) { return std::clamp(w.Sp_Anz ? w.Sp_Anz->Value() : 0, 1, 6); }

// Appends to lists 2 and 3 in step. With 3 pairs and a polynomial of 2 memo lines, each gets 3 + 1
// + 1 + 2 = 7 entries. The window is used with no null test, so it must exist, which
// InterpolationPrinted checks.
bool InterpolationLines(ReportSurface&) {
    const NewtonInterpolationWindow& w = *gNewtonInterpolationWindow;
    const int n = PairCountShown(w);
    for (int k = 0; k < n; ++k) {
        ReportList2->append(Trim(w.Ed_X[static_cast<std::size_t>(k)]->Text()));
        ReportList3->append(Trim(w.Ed_Y[static_cast<std::size_t>(k)]->Text()));
    }
    ReportList2->append(QString());
    ReportList2->append(QStringLiteral("Function equation with ") + IntToStr(n) + QStringLiteral(" data pairs:"));
    // Two empty cells stand beside the blank row and the caption row of list 2.
    ReportList3->append(QString());
    ReportList3->append(QString());
    const QStringList lines = MemoLines(w);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Both prefixes are five characters long, so continuation lines start under the first
        // term.
        ReportList2->append((i == 0 ? QStringLiteral(" Y = ") : QStringLiteral("     ")) + lines[i]);
        ReportList3->append(QString());
    }
    return true;
}

void InterpolationHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Newton interpolation"));
    page.SetLabelFontSize(31, kFunctionLineSize);
    page.SetLabelText(31, QStringLiteral("Data pairs:"));
    page.SetLabelText(6, QStringLiteral("X-value"));
    page.SetLabelText(7, QStringLiteral("Y-value"));
    // The two label sets do not overlap: what this report does not use goes off here, the rest
    // comes on in the next call.
    page.SetLabelsEnabled({5, 8, 9, 10, 32, 33, 34, 35}, false);
    page.SetLabelsEnabled({31, 2, 6, 4, 7}, true);
}

// Adds to what the list already holds. A missing box adds nothing, and the padding in
// AnalysisLines then fills its column.
void AppendTrimmed(QStringList& list, ListBox* box) {
    if (!box) return;
    const Strings& items = box->Items();
    for (int i = 0; i < items.Count(); ++i) list << Trim(items[i]);
}

// The three result boxes may differ in length, so each goes into its own list first and the lists
// are evened out afterwards.
bool AnalysisLines(ReportSurface&) {
    const NewtonInterpolationWindow& w = *gNewtonInterpolationWindow;
    AppendTrimmed(*ReportList2, w.Lb_Nullstellen);
    AppendTrimmed(*ReportList3, w.Lb_Hochpunkte);
    AppendTrimmed(*ReportList4, w.Lb_Wendepunkte);
    // A shorter column gets empty cells so that every row can be read.
    const qsizetype rows = std::max({ReportList2->size(), ReportList3->size(), ReportList4->size()});
    // With 3 zeros, 2 extrema and 1 inflection point, lists 3 and 4 get one and two empty cells.
    for (QStringList* list : {ReportList2.get(), ReportList3.get(), ReportList4.get()})
        while (list->size() < rows) list->append(QString());
    return true;
}

void AnalysisHeader(ReportSurface& page) {
    // The shared headings come first, so the heights, places, texts and switches set below have
    // the last word.
    FunctionAnalysisHeadings(page, QStringLiteral("Newton Interpolation - Function analysis"));
    // The polynomial takes up to four lines above the column headings.
    page.SetPageHeaderHeight(kAnalysisBandHeight);
    if (page.ListPageNumber() <= 1) {
        // Placed, not moved: the header is laid out again for every pass
        // over the pages (the preview, then the printout).
        for (int n : {6, 7, 8, 9}) page.SetLabelTop(n, kHeadingTop);
        for (int i = 0; i < 4; ++i) {
            page.SetLabelTop(32 + i, kFunctionLineTops[i]);
            // The lines take their left edge from label 6, so they follow it if its place changes.
            page.SetLabelLeft(32 + i, page.LabelPosition(6).x());
        }
    }
    for (int n : {31, 32, 33, 34}) page.SetLabelFontSize(n, kFunctionLineSize);
    if (const NewtonInterpolationWindow* w = gNewtonInterpolationWindow) {
        const QStringList lines = MemoLines(*w);
        // An index past the end gives an empty text, so a shorter polynomial also overwrites the
        // labels it does not need. With two memo lines, labels 33 and 34 hold only blanks.
        const auto line = [&lines](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
        page.SetLabelText(31, QStringLiteral("f(x) = ") + line(0));
        // Seven blanks match the length of "f(x) = ".
        for (int i = 1; i <= 3; ++i) page.SetLabelText(31 + i, QStringLiteral("       ") + line(i));
        page.SetLabelText(35, QStringLiteral("Analysed range : ") + Trim(w->Ed_Von->Text()) +
                                  QStringLiteral(" <= x <= ") + Trim(w->Ed_Bis->Text()));
    }
    page.SetLabelsEnabled({9, 10}, false);
    page.SetLabelsEnabled({31, 4, 5, 7, 8, 2, 35, 34, 6, 32, 33}, true);
}

// The block and its column cells take the same constant, so their topic names cannot drift apart.
constexpr const char* kInterpolationTopic = "Newton interpolation (Form86)";
constexpr const char* kAnalysisTopic = "Newton interpolation analysis (Form86)";

// This test and the next differ only in the topic, so at most one of them is true at a time.
bool InterpolationPrinted() { return IsFormAssigned(gNewtonInterpolationWindow) && ReportTopic == kReportNewtonInterpolation; }
bool AnalysisPrinted() { return IsFormAssigned(gNewtonInterpolationWindow) && ReportTopic == kReportNewtonAnalysis; }

const ReportRegistration kInterpolationBlock{
    ContentBlock{kInterpolationTopic, 320, &InterpolationPrinted, &InterpolationLines}};
const ReportRegistration kAnalysisBlock{ContentBlock{kAnalysisTopic, 325, &AnalysisPrinted, &AnalysisLines}};
// Both kinds name work list 2 as the row source, which is why the line functions must not let
// another column grow longer than ReportList2.
const ReportRegistration kInterpolationKind{ResultsReportKind{kReportNewtonInterpolation, RowSource::WorkList2,
                                                              nullptr, &InterpolationHeader, nullptr}};
const ReportRegistration kAnalysisKind{
    ResultsReportKind{kReportNewtonAnalysis, RowSource::WorkList2, nullptr, &AnalysisHeader, nullptr}};
// The template argument is the address of the list variable, not a list, so this can be set up at
// program start, before a report has filled anything.
const ReportRegistration kInterpolationColumn1{
    CellRow{kInterpolationTopic, DetailColumn::Column1, 430, &InterpolationPrinted, &WorkList<&ReportList2>}};
const ReportRegistration kInterpolationColumn2{
    CellRow{kInterpolationTopic, DetailColumn::Column2, 430, &InterpolationPrinted, &WorkList<&ReportList3>}};
const ReportRegistration kAnalysisColumn1{
    CellRow{kAnalysisTopic, DetailColumn::Column1, 435, &AnalysisPrinted, &WorkList<&ReportList2>}};
const ReportRegistration kAnalysisColumn2{
    CellRow{kAnalysisTopic, DetailColumn::Column2, 435, &AnalysisPrinted, &WorkList<&ReportList3>}};
const ReportRegistration kAnalysisColumn3{
    CellRow{kAnalysisTopic, DetailColumn::Column3, 435, &AnalysisPrinted, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
