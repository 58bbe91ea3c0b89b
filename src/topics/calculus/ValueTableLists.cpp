// Result columns of the value tables window. Every text is what the window
// holds when the report form is made; the report computes nothing.
#include "topics/calculus/ValueTableLists.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MoreControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/calculus/ValueTablesCalc.h"

namespace kv {

namespace {

// Supplies the value table's report with its rows and its headings. ValueTableLines copies the
// window's stored lists into the three shared report lists and pads them to one length, and the
// column cells registered at the end read these same lists. ValueTableHeader chooses the headings
// and the formula line by the window's active tab.
constexpr int kFunctionLineSize = 12;
// Where the column headings stand in the form; the first page moves some of
// them over their values.
constexpr int kHeading2Left = 200;
constexpr int kHeading3Left = 384;

// A null edit gives an empty text, so the formula line then ends after its "f(x) = ".
QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

}  // namespace

bool ValueTableLines(ReportSurface&) {
    // A list that was never made adds nothing. Lines are appended, not replaced, so whatever a
    // report list already holds stays in front.
    const auto copy = [](const std::unique_ptr<QStringList>& from, QStringList& to) {
        if (from) to << *from;
    };
    copy(ValueTableX, *ReportList1);
    copy(ValueTableFx, *ReportList2);
    copy(ValueTableDerivative, *ReportList3);
    // Row i must mean the same position in each column. With 11 values of x, 11 of f(x) and no
    // derivative the longest is 11, and the third list gets 11 empty lines.
    const qsizetype longest = std::max({ReportList1->size(), ReportList2->size(), ReportList3->size()});
    for (QStringList* list : {ReportList1.get(), ReportList2.get(), ReportList3.get()})
        while (list->size() < longest) list->append(QString());
    return true;
}

void ValueTableHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Table of function values"));
    page.SetLabelFontSize(31, kFunctionLineSize);
    const bool firstPage = page.ListPageNumber() <= 1;
    const ValueTablesWindow* w = gValueTablesWindow;
    // Without a window or its page control the function tab is assumed: the headings are still
    // written, but with no window the formula line is left alone.
    const int tab = w && w->PageControl1 ? w->PageControl1->ActivePageIndex() : ValueTablesWindow::kPageFunction;
    switch (tab) {
    case ValueTablesWindow::kPageFunction:
        if (w) page.SetLabelText(31, QStringLiteral("f(x) = ") + Trimmed(w->Ed_Formel));
        if (firstPage) {
            // Placed, not shifted: a second generation puts them in the same place.
            page.SetLabelLeft(7, kHeading2Left + 20);
            page.SetLabelLeft(8, kHeading3Left + 20);
        }
        page.SetLabelText(6, QStringLiteral("Position x"));
        page.SetLabelText(7, QStringLiteral("f(x)"));
        // With no derivative values the heading is emptied as well, to go with the blank cells of
        // that column.
        page.SetLabelText(
            8, ValueTableDerivative && !ValueTableDerivative->isEmpty() ? QStringLiteral("f´(x)") : QString());
        break;
    case ValueTablesWindow::kPageParametric:
        if (w)
            page.SetLabelText(31, QStringLiteral("f(k) = x = ") + Trimmed(w->Ed_Formel_X) +
                                      QStringLiteral("     f(k) = y = ") + Trimmed(w->Ed_Formel_Y));
        page.SetLabelText(6, QStringLiteral("k"));
        if (firstPage) {
            // The headings go to 215 and 394 here, against 220 and 404 on the function tab.
            page.SetLabelLeft(7, kHeading2Left + 15);
            page.SetLabelLeft(8, kHeading3Left + 10);
        }
        page.SetLabelText(7, QStringLiteral("f(k) = x"));
        page.SetLabelText(8, QStringLiteral("f(k) = y"));
        break;
    case ValueTablesWindow::kPagePolar:
        if (w) page.SetLabelText(31, QStringLiteral("f(w) = ") + Trimmed(w->Ed_Formel_Polar));
        page.SetLabelText(6, QStringLiteral("k"));
        page.SetLabelText(7, QStringLiteral("x-value "));
        page.SetLabelText(8, QStringLiteral("y-value "));
        break;
    // Any other tab shows the chosen entry of Cbb_Sonderfkt as its formula line and leaves the
    // third heading empty.
    default:
        if (w && w->Cbb_Sonderfkt) page.SetLabelText(31, Trim(w->Cbb_Sonderfkt->Text()));
        page.SetLabelText(6, QStringLiteral("Position x"));
        page.SetLabelText(7, QStringLiteral("f(x)"));
        page.SetLabelText(8, QString());
        break;
    }
    // Both groups are set at each call, so the result does not depend on the state the labels had
    // before.
    page.SetLabelsEnabled({32, 33, 34, 35, 9, 10}, false);
    page.SetLabelsEnabled({4, 5, 7, 8, 31}, true);
}

namespace {

constexpr const char* kTopic = "Table of function values (Form67)";

// The block and the three column rows share this condition, so they apply or drop out together.
bool WindowOpen() { return IsFormAssigned(gValueTablesWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 230, &WindowOpen, &ValueTableLines}};
// The kind carries no such condition, so ValueTableHeader has to test the window pointer itself.
// Its rows come from the second work list, which the padding keeps as long as the others.
const ReportRegistration kKind{
    ResultsReportKind{kReportValueTable, RowSource::WorkList2, nullptr, &ValueTableHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 300, &WindowOpen, &WorkList<&ReportList1>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 60, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 60, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
