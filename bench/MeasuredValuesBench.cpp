// A statistics run over 1,000 measured values as the statistics window does
// it: the descriptive statistics, the sorted values, the classes of the
// histogram and the bars painted on a plot of 1000 x 600 pixels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "topics/stochastics/MeasuredValueStatistics.h"
#include "topics/stochastics/MeasuredValuesHistogram.h"

namespace {

// Values spread like measurements around 50 (a fixed pseudo-random sequence).
std::vector<double> MeasuredValues() {
    std::vector<double> values;
    unsigned state = 12345;
    for (int k = 0; k < 1000; ++k) {
        double sum = 0;
        for (int j = 0; j < 4; ++j) {
            state = state * 1103515245u + 12345u;
            sum += static_cast<double>((state >> 8) % 10000) / 1000.0;
        }
        values.push_back(30 + sum);
    }
    return values;
}

void BM_StatisticsWithHistogram(benchmark::State& state) {
    const std::vector<double> values = MeasuredValues();
    kv::Bitmap plot(1000, 600);
    const double width = 0.5;
    for (auto _ : state) {
        const kv::ValueStatistics s = kv::ComputeValueStatistics(values);
        benchmark::DoNotOptimize(kv::MeasuredValuesResultLines(s));
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const auto classes = kv::CountHistogramClasses(sorted, s.Minimum - width / 2, s.Maximum, width);
        kv::MeasuredValuesHistogram h;
        h.Shown = true;
        h.ShowValues = true;
        h.FirstClassLow = classes->FirstClassLow;
        h.UpperBounds = classes->UpperBounds;
        h.Counts.assign(classes->Counts.begin(), classes->Counts.end());
        h.Mean = s.Mean;
        h.Variance = s.Variance;
        h.BarColour = 0x00C08040;
        const kv::HistogramView view{500 - 60 / 0.05, 560, 0.05, 0.5, 4};   // x from 35 to 85, y from 0 to 280
        kv::Canvas& canvas = plot.Canvas();
        canvas.Brush.SetColor(kv::clWhite);
        canvas.FillRect(0, 0, 1000, 600);
        kv::PaintMeasuredValuesHistogram(canvas, h, view);
        canvas.End();
    }
}
BENCHMARK(BM_StatisticsWithHistogram)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
