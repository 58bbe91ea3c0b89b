// The report of "Polynomials I": the analysed function and one row per
// condition the polynomial was fitted to, as the window shows them.
#include "platform/base/NumberText.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialsIWindow.h"

namespace kv {

namespace {

// Builds the printed report of the conditions. PolynomialsLines turns each shown condition row
// into one text in ReportList1, the column registered at the end takes its cells from that list,
// and PolynomialsHeader sets the labels of the page. The registrations are namespace-scope
// objects, constructed without a call from elsewhere. Printed tests that the window exists and
// that its report is chosen; PolynomialsLines uses the window pointer untested and depends on
// that.
QString Fixed(long double v) { return FloatToStrF(v, ffFixed, 12, 3); }

bool PolynomialsLines(ReportSurface&) {
    const PolynomialsIWindow& w = *gPolynomialsIWindow;
    // isHidden reports the button's own hiding, which ShowRow sets, and not that of a parent. At
    // order 3, rows 0 to 3 are listed.
    for (int k = 0; k < 6; ++k) {
        // Conditions beyond the order stand in hidden rows.
        if (k >= 2 && w.RadioButtons[static_cast<std::size_t>(4 * k)]->isHidden()) continue;
        const QString x = Fixed(PolyConditionX[static_cast<std::size_t>(k + 1)]);
        const QString v = Fixed(PolyConditionValue[static_cast<std::size_t>(k + 1)]);
        int checked = -1;
        for (int b = 0; b < 4 && checked < 0; ++b)
            if (w.RadioButtons[static_cast<std::size_t>(4 * k + b)]->Checked()) checked = b;
        switch (checked) {
        // The + binds before <<, so a row becomes one list entry, such as f(3.000) = 1.000.
        case 0: *ReportList1 << QStringLiteral("f(") + x + QStringLiteral(") = ") + v; break;
        case 1: *ReportList1 << QStringLiteral("f`(") + x + QStringLiteral(") = ") + v; break;
        case 2: *ReportList1 << QStringLiteral("f``(") + x + QStringLiteral(") = ") + v; break;
        // This kind has no position to print; the row's label names the coefficient, as in a(3.0)
        // = 2.000.
        case 3: *ReportList1 << w.Lbl[static_cast<std::size_t>(k)]->Caption() + QStringLiteral(" = ") + v; break;
        default: break;
        }
    }
    return true;
}

void PolynomialsHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Polynomials"));
    page.SetLabelText(6, QStringLiteral("Conditions: "));
    if (const PolynomialsIWindow* w = gPolynomialsIWindow) page.SetLabelText(31, w->Label30->Caption() + w->Lbl_Funktion->Caption());
    page.SetLabelsEnabled({6, 2, 31}, true);
    page.SetLabelsEnabled({34, 5, 8, 4, 7, 9, 10, 32, 33, 35}, false);
}

constexpr const char* kTopic = "Polynomials I (Form297)";

bool Printed() { return IsFormAssigned(gPolynomialsIWindow) && ReportTopic == kReportPolynomialsI; }

const ReportRegistration kBlock{ContentBlock{kTopic, 5, &Printed, &PolynomialsLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportPolynomialsI, RowSource::WorkList1, nullptr, &PolynomialsHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 35, &Printed, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
