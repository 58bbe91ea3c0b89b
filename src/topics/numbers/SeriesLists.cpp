// The report of the series window: its table in three columns under the
// title, the five quantities and the term formula; the report computes nothing.
#include "core/forms/NumberFieldText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "reports/ReportTextRules.h"
#include "topics/numbers/SequenceLists.h"
#include "topics/numbers/NumberSeriesWindow.h"

namespace kv {

namespace {

constexpr int kHeaderHeight = 143;   // the detail band follows it
// The tops must stay below the header height of 143: the headings at 118 leave 25 units for their
// text before the detail band starts.
constexpr int kHeadingsTop = 118;
constexpr int kFormulaTop = 88;
constexpr int kFormulaSize = 10;

// Fills the same four work lists as the sequences report, with the same split into columns. The
// window is read without a null test, so this relies on Printed(), which is registered with it.
bool SeriesLines(ReportSurface&) {
    const QStringList lines = gNumberSeriesWindow->Lb_Folgen->Items().ToStringList();
    *ReportList1 << lines;
    // Appends one entry to each list per line and gives empty parts for missing tabs, so the rows
    // of the three columns stay aligned.
    SplitIntoThree(lines, *ReportList2, *ReportList3, *ReportList4);
    return true;
}

void SeriesHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(6, QStringLiteral("Term No. "));
    page.SetLabelText(7, QStringLiteral("Value"));
    page.SetLabelText(8, QStringLiteral("Partial sum"));
    // The quantities need the window; the headings above and the placing and switching of labels
    // below are done without it.
    if (gNumberSeriesWindow) {
        const bool geometric = gNumberSeriesWindow->Rb_2->Checked();
        page.SetLabelText(1, geometric ? QStringLiteral("Geometric series") : QStringLiteral("Arithmetic series"));
        // The five pointers are picked by one flag, so the labels below cannot mix arithmetic and
        // geometric fields. They only borrow the window's controls and are used straight away.
        const MaskEdit* a1 = geometric ? gNumberSeriesWindow->Ed_A1_Geom : gNumberSeriesWindow->Ed_A1;
        const MaskEdit* an = geometric ? gNumberSeriesWindow->Ed_An_Geom : gNumberSeriesWindow->Ed_An;
        const MaskEdit* n = geometric ? gNumberSeriesWindow->Ed_N_Geom : gNumberSeriesWindow->Ed_n;
        const MaskEdit* dq = geometric ? gNumberSeriesWindow->Ed_Q : gNumberSeriesWindow->Ed_d;
        const MaskEdit* s = geometric ? gNumberSeriesWindow->Ed_Sn_Geom : gNumberSeriesWindow->Ed_Sn;
        page.SetLabelText(31, QStringLiteral("a(1) :  ") + StripBlanks(a1->Text()));
        page.SetLabelText(32, QStringLiteral("a(n) :  ") + StripBlanks(an->Text()));
        page.SetLabelText(33, QStringLiteral("n :  ") + StripBlanks(n->Text()));
        page.SetLabelText(34,
                          (geometric ? QStringLiteral("q :   ") : QStringLiteral("d :   ")) + StripBlanks(dq->Text()));
        page.SetLabelText(35, QStringLiteral("s(n) :  ") + StripBlanks(s->Text()));
        // When there is no computed formula and the label's caption is still the control's own
        // name in any letter case, label 157 shows just "a(K) = ". Otherwise the text gets the
        // longer prefix: a formula "2*K" is printed as "Series a(K) = 2*K".
        const QString formula = ComputedLabelText(*gNumberSeriesWindow->Lbl_Gleichung);
        page.SetLabelText(157, formula.isEmpty() && gNumberSeriesWindow->Lbl_Gleichung->Caption().compare(
                                                        QStringLiteral("Lbl_Gleichung"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("a(K) = ")
                                   : QStringLiteral("Series a(K) = ") + formula);
    }
    page.SetPageHeaderHeight(kHeaderHeight);
    for (int k : {6, 7, 8}) page.SetLabelTop(k, kHeadingsTop);
    page.SetLabelTop(157, kFormulaTop);
    // The formula takes its left edge from label 31 as that label stands now, so any move of label
    // 31 has to come before this line.
    page.SetLabelLeft(157, page.LabelPosition(31).x());
    page.SetLabelFontSize(157, kFormulaSize);
    // A print flag of 1 turns the three column headings off; any other value shows them.
    page.SetLabelsEnabled({6, 7, 8}, SeriesPrintFlag != 1);
    page.SetLabelsEnabled({157}, true);
    page.SetLabelsEnabled({9, 10}, false);
}

constexpr const char* kTopic = "Arithmetic and geometric series (Form222)";

// The window test alone would not do: the window can exist while another topic's report is
// printed, and that report may fill the same lists.
bool Printed() { return IsFormAssigned(gNumberSeriesWindow) && ReportTopic == kReportSeries; }

const ReportRegistration kBlock{ContentBlock{kTopic, 310, &Printed, &SeriesLines}};
// The rows are counted from ReportList1, the unsplit lines, while SeriesHeader supplies the labels
// above them.
const ReportRegistration kKind{ResultsReportKind{kReportSeries, RowSource::WorkList1, nullptr, &SeriesHeader, nullptr}};
// Column 1 takes ReportList2, the term number; the next two take the value and the partial sum
// from ReportList3 and ReportList4. The order must match that of the arguments to SplitIntoThree
// in SeriesLines.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 410, &Printed, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 140, &Printed, &WorkList<&ReportList3>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 120, &Printed, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
