// Texts of the binomial coefficients window as it shows them when the
// report form is made; the single value is not printed.
#include "topics/stochastics/BinomialCoefficientLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/stochastics/BinomialCoefficientsWindow.h"

namespace kv {

bool BinomialCoefficientLines(ReportSurface&) {
    Strings& items = gBinomialCoefficientsWindow->ListBox1->Items();
    for (int i = 0; i < items.Count(); ++i) {
        const QString line = Trim(items[i]);
        const qsizetype tab = line.indexOf(u'\t');
        const QString k = tab < 0 ? QString() : line.left(tab);
        const QString coefficient = tab < 0 ? line : line.mid(tab + 1);
        // A coefficient longer than its column is wide goes on over the
        // following rows, so that no digit falls off the page.
        qsizetype at = 0;
        do {
            const QString piece = coefficient.mid(at, kBinomialDigitsPerRow);
            const QString head = at == 0 ? k : QString();
            *ReportList1 << head + u'\t' + piece;
            *ReportList2 << head;
            *ReportList3 << piece;
            at += kBinomialDigitsPerRow;
        } while (at < coefficient.size());
    }
    return true;
}

void BinomialCoefficientsHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Binomial coefficients"));
    if (gBinomialCoefficientsWindow) page.SetLabelText(31, QStringLiteral("n = ") + Trim(gBinomialCoefficientsWindow->Ed_n->Text()));
    page.SetLabelsEnabled({2, 4, 31}, true);
    page.SetLabelsEnabled({5, 6, 7, 8, 9, 10, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Binomial coefficients (Form338)";

bool WindowOpen() { return IsFormAssigned(gBinomialCoefficientsWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 80, &WindowOpen, &BinomialCoefficientLines}};
const ReportRegistration kKind{ResultsReportKind{kReportBinomialCoefficients, RowSource::WorkList1, nullptr,
                                                 &BinomialCoefficientsHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 20, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 30, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
