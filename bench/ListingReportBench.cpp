// The listing report of the measured values: 680 values, 34 rows a page
// under the header of 113 units, on 20 A4 pages. Generating the pages alone,
// and generating them and writing them into a PDF file, as printing from the
// preview does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/forms/FormHelpers.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"
#include "reports/ListingReportForm.h"
#include "topics/stochastics/MeasuredValuesWindow.h"

namespace {

constexpr int kRows = 680;
constexpr int kPages = 20;

// The statistics window with its measured values, and the listing form.
class MeasuredValuesListing {
public:
    MeasuredValuesListing() {
        using namespace kv;
        CreateFormIfNeeded(gMeasuredValuesWindow);
        gMeasuredValuesWindow->Lb_Werte = Make<ListBox>(gMeasuredValuesWindow, "Lb_Werte");
        QStringList values;
        for (int n = 1; n <= kRows; ++n) values << FloatToStr(n / 8.0L);
        gMeasuredValuesWindow->Lb_Werte->Items().Assign(values);
        CreateReportForm(gListingReportForm, 13);
    }
    ~MeasuredValuesListing() {
        kv::gListingReportForm->Free();
        kv::gMeasuredValuesWindow->Free();
    }
    kv::Report& Report() { return kv::gListingReportForm->Rep; }
};

void BM_ListingPages(benchmark::State& state) {
    MeasuredValuesListing listing;
    for (auto _ : state) {
        const kv::ReportDocument document = listing.Report().Generate();
        if (document.PageCount() != kPages) state.SkipWithError("not 20 pages");
        benchmark::DoNotOptimize(document.Pages.data());
    }
}
BENCHMARK(BM_ListingPages)->Unit(benchmark::kMillisecond);

void BM_ListingReportToPdf(benchmark::State& state) {
    MeasuredValuesListing listing;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listing.pdf"));
    for (auto _ : state) {
        const kv::ReportDocument document = listing.Report().Generate();
        if (document.PageCount() != kPages) state.SkipWithError("not 20 pages");
        document.SaveAsPdf(path);
    }
}
BENCHMARK(BM_ListingReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
