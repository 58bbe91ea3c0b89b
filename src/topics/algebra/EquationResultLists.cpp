// Result list of the equations of 2nd to 4th degree: every text is what the
// window shows when the report form is made; only the equation line is
// rebuilt from the coefficient edits.
#include "topics/algebra/EquationResultLists.h"

#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/PolynomialRoots.h"
#include "topics/algebra/PolynomialEquationsWindow.h"

namespace kv {

namespace {

// Prints the result list of the polynomial equation window as a report with one column. The
// content block first copies the rows of the window's list box into ReportList1, and the column
// then prints from that work list. The header callback sets the title and rebuilds the equation
// from the coefficient edits, so it shows what they hold at that moment.
constexpr int kEquationBandHeight = 80;

}  // namespace

bool EquationRootLines(ReportSurface&) {
    const ListBox* list = gPolynomialEquationsWindow->Lb_Gleichung;
    // The cast is needed to call Items() through a pointer to const; the list is only read here.
    Strings& items = const_cast<ListBox*>(list)->Items();
    for (int i = 0; i < items.Count(); ++i) *ReportList1 << items[i];
    return true;
}

void EquationRootsHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Equations of 2. to 4. degree"));
    page.SetPageHeaderHeight(kEquationBandHeight);
    if (gPolynomialEquationsWindow) {
        const PolynomialEquationsWindow& w = *gPolynomialEquationsWindow;
        // The order runs from the x^4 coefficient down to the constant. Text that is no number
        // throws here, before label 31 is set and before the labels are switched on and off below.
        const QString equation =
            EquationPolynomialText({Trim(w.Ed_4->Text()), Trim(w.Ed_3->Text()), Trim(w.Ed_2->Text()),
                                    Trim(w.Ed_1->Text()), Trim(w.Ed_0->Text())}) +
            QStringLiteral(" = 0");
        page.SetLabelText(31, QStringLiteral("Results of the equation ") + equation + QStringLiteral(" :"));
    }
    page.SetLabelsEnabled({31, 2}, true);
    page.SetLabelsEnabled({4, 5, 6, 7, 8, 9, 10, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Equations of 2nd to 4th degree (Form107)";

bool WindowOpen() { return IsFormAssigned(gPolynomialEquationsWindow); }

// Without an open window the block's condition is false; EquationRootLines relies on it, as it
// uses the window pointer untested.
const ReportRegistration kBlock{ContentBlock{kTopic, 40, &WindowOpen, &EquationRootLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportEquationRoots, RowSource::WorkList1, nullptr, &EquationRootsHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 80, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
