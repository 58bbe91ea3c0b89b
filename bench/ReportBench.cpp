// A listing of 740 formulas, one a row, on 20 A4 pages (37 rows a page under
// a title band of 40 units): generating the pages alone, and generating them
// and writing them into a PDF file, as printing from the preview does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/print/report/Report.h"

namespace {

constexpr int kRows = 740;
constexpr int kPages = 20;

// The list report's layout: a centred title, one Courier column of cells and
// the footer with the page number, driven by a row counter.
class Listing {
public:
    Listing() : report_(QStringLiteral("Listing")) {
        using namespace kv;
        Band* header = report_.AddBand(QStringLiteral("Header"), BandType::PageHeader, 40);
        ReportLabel* title = header->AddLabel(QStringLiteral("Title"), 0, 8, QStringLiteral("Saved formulae"));
        title->Font.Size = 16;
        title->Font.Style = fsBold | fsUnderline;
        title->AlignToBand = true;
        title->Alignment = ReportAlignment::Center;
        Band* detail = report_.AddBand(QStringLiteral("Detail"), BandType::Detail, 26);
        ReportLabel* cell = detail->AddLabel(QStringLiteral("Cell"), 0, 8);
        cell->Font.Name = QStringLiteral("Courier New");
        cell->Font.Style = fsBold;
        cell->OnPrint = [this](QObject*, QString& value) {
            value = QStringLiteral(" 2*SIN(X)+X^2/") + QString::number(row_);
        };
        Band* footer = report_.AddBand(QStringLiteral("Footer"), BandType::PageFooter, 41);
        footer->AddLabel(QStringLiteral("Page"), 605, 16, QStringLiteral("Seite : "));
        footer->AddSysData(QStringLiteral("Number"), 656, 16, ReportSysDataKind::PageNumber);
        report_.BeforePrint = [this](QObject*, bool&) { row_ = 0; };
        report_.OnNeedData = [this](QObject*, bool& more) {
            more = row_ < kRows;
            ++row_;
        };
    }
    kv::Report& Report() { return report_; }

private:
    kv::Report report_;
    int row_ = 0;
};

void BM_GeneratePages(benchmark::State& state) {
    Listing listing;
    for (auto _ : state) {
        const kv::ReportDocument document = listing.Report().Generate();
        if (document.PageCount() != kPages) state.SkipWithError("not 20 pages");
        benchmark::DoNotOptimize(document.Pages.data());
    }
}
BENCHMARK(BM_GeneratePages)->Unit(benchmark::kMillisecond);

void BM_ListingToPdf(benchmark::State& state) {
    Listing listing;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listing.pdf"));
    for (auto _ : state) {
        const kv::ReportDocument document = listing.Report().Generate();
        if (document.PageCount() != kPages) state.SkipWithError("not 20 pages");
        document.SaveAsPdf(path);
    }
}
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
