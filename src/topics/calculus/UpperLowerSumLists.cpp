// Result lists of the upper and lower sums. Every text is what a control of
// the window shows when the report form is made; the report computes nothing.
#include "topics/calculus/UpperLowerSumLists.h"

#include "core/forms/NumberFieldText.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"

namespace kv {

namespace {

constexpr int kResultsBandHeight = 50;

void AppendItems(QStringList& lines, ListBox* box) {
    for (int i = 0; i < box->Items().Count(); ++i) lines << box->Items()[i];
}

}  // namespace

bool UpperLowerSumLines(ReportSurface&) {
    UpperLowerSumsWindow& w = *gUpperLowerSumsWindow;
    QStringList& lines = *ReportList1;
    lines << QStringLiteral("Integration from x1 = ") + Trim(w.Ed_Darst_Von->Text()) + QStringLiteral(" to x2 = ") +
                 Trim(w.Ed_Darst_Bis->Text())
          << QString() << QStringLiteral("Upper and lower sums:")
          // The count of the rectangles the window's sums were formed with.
          << QStringLiteral(" Step count n = ") + StripBlanks(w.Ed_Anzahl->Text()) << QString();
    AppendItems(lines, w.Lb_Oben);
    lines << QString() << QStringLiteral("Numerical integration:")
          << QStringLiteral(" Step count n = ") + w.Lbl_Anz->Caption() << QString();
    AppendItems(lines, w.Lb_Ausgabe);
    lines = QStringList{QString(), QStringLiteral("f(x) = ") + Trim(w.Ed_Oben->Text()), QString()} + lines;
    return true;
}

void UpperLowerSumHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kResultsBandHeight);
    page.SetLabelText(1, QStringLiteral("Integrals - Upper and lower sums"));
    SingleColumnHeader(page);
}

namespace {

constexpr const char* kTopic = "Upper and lower sums (Form32)";

const ReportRegistration kBlock{ContentBlock{kTopic, 190, [] { return IsFormAssigned(gUpperLowerSumsWindow); }, &UpperLowerSumLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportUpperLowerSums, RowSource::WorkList1, nullptr, &UpperLowerSumHeader, nullptr}};
// While the listing of all saved formulae is open, it prints instead.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 270,
                                          [] { return IsFormAssigned(gUpperLowerSumsWindow) && !IsFormAssigned(gFormulaListingWindow); },
                                          &WorkList1WithoutTab}};

}  // namespace

}  // namespace kv
