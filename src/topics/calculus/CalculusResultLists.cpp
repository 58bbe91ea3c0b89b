// Result lists of the calculus windows. Every text is what a control of the
// window shows when the report form is made; the report computes nothing.
#include "topics/calculus/CalculusResultLists.h"

#include <QTabWidget>

#include "core/forms/ReportKind.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/RootFindingWindow.h"

namespace kv {

namespace {

constexpr int kResultsBandHeight = 50;
constexpr int kZerosBandHeight = 145;
constexpr int kFunctionLineSize = 12;
constexpr int kRangeLineSize = 10;

// Appends to what the list already holds; a null box adds nothing. The cast is there only to call
// Items() on a const box, whose entries are just read.
void AppendItems(QStringList& lines, const ListBox* box) {
    if (!box) return;
    const Strings& items = const_cast<ListBox*>(box)->Items();
    for (int i = 0; i < items.Count(); ++i) lines << items[i];
}

// A null edit reads as empty text, so callers need no test of their own.
QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

}  // namespace

// Dereferences gIntegralsWindow without a test and relies on the condition registered with
// kIntegralsBlock, which asks whether the window is assigned. Returns false, with ReportList1
// untouched, when the page in front has no function.
bool IntegralsLines(ReportSurface&) {
    const IntegralsWindow& w = *gIntegralsWindow;
    QStringList& lines = *ReportList1;
    // A missing page control counts as the explicit page.
    const bool polarPage = w.PageControl1 && w.PageControl1->currentIndex() == 1;
    if (!polarPage) {
        const QString upper = Trimmed(w.Ed_Oben);
        const QString lower = Trimmed(w.Ed_Unten);
        if (upper.isEmpty() && lower.isEmpty()) return false;
        AppendItems(lines, w.Lb_Ausgabe);
        QStringList head;
        // The heading takes three lines in both cases: two functions and a blank line, or one
        // function between two blank lines. The results therefore start at the same height.
        if (!upper.isEmpty() && !lower.isEmpty())
            head << QStringLiteral(" f1(x) = ") + upper << QStringLiteral(" f2(x) = ") + lower << QString();
        else
            head << QString() << QStringLiteral(" f(x) = ") + (upper.isEmpty() ? lower : upper) << QString();
        // The heading goes in front of everything in ReportList1, not just of the items appended
        // above.
        lines = head + lines;
        return true;
    }
    const QString polar = Trimmed(w.Ed_Polar);
    if (polar.isEmpty()) return false;
    AppendItems(lines, w.Lb_Polar);
    lines = QStringList{QString(), QStringLiteral(" f(x) = ") + polar, QString()} + lines;
    return true;
}

void IntegralsHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kResultsBandHeight);
    page.SetLabelText(1, QStringLiteral("Integrals"));
    SingleColumnHeader(page);
}

// Makes room for label 157 above the column titles: the titles 6 to 9 go down to 118, while 157
// sits at 85, flush with the left edge that label 31 has at this moment.
void PlaceRangeLineOnFirstPage(ReportSurface& page, int bandHeight, int rangeSize) {
    for (int n : {6, 7, 8, 9}) page.SetLabelTop(n, 118);
    page.SetLabelTop(157, 85);
    page.SetLabelFontSize(157, rangeSize);
    page.SetLabelLeft(157, page.LabelPosition(31).x());
    page.SetPageHeaderHeight(bandHeight);
}

bool ZerosLines(ReportSurface&) {
    const RootFindingWindow& w = *gRootFindingWindow;
    if (ReportTopic == kReportZerosMethod1) AppendItems(*ReportList1, w.Lb_Links);
    if (ReportTopic == kReportZerosMethod2) AppendItems(*ReportList1, w.Lb_Rechts);
    // Has to follow the appending, since the zeros columns registered below read ReportList2 and
    // ReportList3 rather than ReportList1.
    SplitWorkList1AtFirstTab();
    return true;
}

void ZerosHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Zeros"));
    page.SetLabelFontSize(31, kFunctionLineSize);
    if (gRootFindingWindow) page.SetLabelText(31, QStringLiteral("f(x) = ") + Trimmed(gRootFindingWindow->Ed_Formel));
    // The range line and the taller band belong to the first list page only; later pages skip
    // these moves.
    if (page.ListPageNumber() <= 1) {
        PlaceRangeLineOnFirstPage(page, kZerosBandHeight, kRangeLineSize);
        // Labels 5 and 8 end up at 306 and 314, label 7 at 115.
        page.SetLabelLeft(5, 376 - 70);
        page.SetLabelLeft(8, 384 - 70);
        page.SetLabelLeft(7, 200 - 85);
    }
    page.SetLabelText(6, QStringLiteral("No."));
    page.SetLabelText(7, QStringLiteral("X-value"));
    page.SetLabelText(8, QStringLiteral("Y-value"));
    if (gRootFindingWindow) {
        // Only the second method's topic reads the right box; every other topic value falls to the
        // left one.
        const ComboBox* method = ReportTopic == kReportZerosMethod2 ? gRootFindingWindow->Cbb_Rechts : gRootFindingWindow->Cbb_Links;
        page.SetLabelText(34, QStringLiteral("Method : ") + (method ? method->Text() : QString()));
        page.SetLabelText(157, QStringLiteral("Range from x = ") + Trimmed(gRootFindingWindow->Ed_Von) +
                                   QStringLiteral("  to x =  ") + Trimmed(gRootFindingWindow->Ed_Bis));
    }
    // Label 9 is switched off here although the first page has moved it along with the other
    // titles.
    page.SetLabelsEnabled({9, 10, 4, 32, 35, 33}, false);
    page.SetLabelsEnabled({5, 7, 8, 31, 34, 157}, true);
}

namespace {

constexpr const char* kIntegrals = "Integrals (Form108)";
constexpr const char* kZeros = "Calculation of zeros (Form39)";

bool ZerosOpen() { return IsFormAssigned(gRootFindingWindow); }

// These objects are not called by name: they take effect through their constructors during static
// initialisation. The lambda reads gIntegralsWindow only when it is called, so a window opened
// later is still found.
const ReportRegistration kIntegralsBlock{
    ContentBlock{kIntegrals, 170, [] { return IsFormAssigned(gIntegralsWindow); }, &IntegralsLines}};
const ReportRegistration kIntegralsKind{
    ResultsReportKind{kReportIntegrals, RowSource::WorkList1, nullptr, &IntegralsHeader, nullptr}};
// While the listing of all saved formulae is open, it prints instead.
const ReportRegistration kIntegralsColumn1{
    CellRow{kIntegrals, DetailColumn::Column1, 260,
            [] { return IsFormAssigned(gIntegralsWindow) && !IsFormAssigned(gFormulaListingWindow); }, &WorkList1WithoutTab}};

const ReportRegistration kZerosBlock{ContentBlock{kZeros, 210, &ZerosOpen, &ZerosLines}};
// Both kinds share one header and one block; ZerosHeader and ZerosLines tell the methods apart by
// ReportTopic.
const ReportRegistration kZerosKind1{
    ResultsReportKind{kReportZerosMethod1, RowSource::WorkList1, nullptr, &ZerosHeader, nullptr}};
const ReportRegistration kZerosKind2{
    ResultsReportKind{kReportZerosMethod2, RowSource::WorkList1, nullptr, &ZerosHeader, nullptr}};
const ReportRegistration kZerosColumn1{
    CellRow{kZeros, DetailColumn::Column1, 310, &ZerosOpen, &WorkList<&ReportList2>}};
const ReportRegistration kZerosColumn3{CellRow{kZeros, DetailColumn::Column3, 30, &ZerosOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
