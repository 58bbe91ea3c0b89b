// The report of the Fourier series window: the analysed function over the
// coefficient list, one coefficient pair a row. Every text is what a control
// of the window shows when the report is made; the report computes nothing.
#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/TextControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/FourierSeriesWindow.h"

namespace kv {

namespace {

constexpr int kFunctionLineSize = 12;

// Each list line split at its tabs into index, a[i] and b[i]; a line with
// one tab gives no a[i] and the rest as b[i], one without tabs only b[i].
bool FourierCoefficientLines(ReportSurface&) {
    const Strings& items = gFourierSeriesWindow->Lb_Ausgabe->Items();
    for (int i = 0; i < items.Count(); ++i) ReportList1->append(items[i]);
    for (const QString& entry : *ReportList1) {
        const qsizetype first = entry.indexOf(u'\t');
        if (first < 0) {
            *ReportList2 << QString();
            *ReportList3 << QString();
            *ReportList4 << entry;
            continue;
        }
        *ReportList2 << entry.left(first);
        const QString rest = entry.mid(first + 1);
        const qsizetype second = rest.indexOf(u'\t');
        *ReportList3 << (second < 0 ? QString() : rest.left(second));
        *ReportList4 << (second < 0 ? rest : rest.mid(second + 1));
    }
    return true;
}

void FourierHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Harmonic Analysis"));
    page.SetLabelFontSize(31, kFunctionLineSize);
    if (gFourierSeriesWindow) page.SetLabelText(31, QStringLiteral("f(x) = ") + Trim(gFourierSeriesWindow->Ed_Analyse->Text()));
    page.SetLabelText(6, QStringLiteral("Index No."));
    page.SetLabelText(7, QStringLiteral("A[I]"));
    page.SetLabelText(8, QStringLiteral("B[I]"));
    page.SetLabelsEnabled({4, 5, 7, 8, 2, 6, 31}, true);
    page.SetLabelsEnabled({9, 10, 32, 33, 34, 35}, false);
}

constexpr const char* kTopic = "Fourier series (Form115)";

bool WindowOpen() { return IsFormAssigned(gFourierSeriesWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 135, &WindowOpen, &FourierCoefficientLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportFourierSeries, RowSource::WorkList1, nullptr, &FourierHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 325, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 65, &WindowOpen, &WorkList<&ReportList3>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 65, &WindowOpen, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
