// The full picture of the Mandelbrot window (760 x 520 pixels, 100
// iterations, limit 4, the start view) as the drawing window makes it: the
// pixel loop with its colour rule, the pixels set into the window's picture
// and the stop poll it asks between pixels; side by side with the same
// iteration and colour rule written as one plain loop over an array.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <vector>

#include "SideBySide.h"
#include "topics/numbers/FractalMath.h"

namespace {

constexpr int kW = 760, kH = 520;

QImage& Picture() {
    static QImage image(kW, kH, QImage::Format_RGB32);
    return image;
}

void WindowDrawing() {
    kv::FractalSettings s;
    QImage& image = Picture();
    QElapsedTimer shown;
    shown.start();
    bool stopRequested = false;
    const kv::FractalPixels pixels{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4,
                                   image.width(), image.height()};
    const auto stop = [&]() {
        if (shown.elapsed() < 40) return false;
        shown.restart();
        return stopRequested;
    };
    kv::DrawFractal(s, kW, kH, pixels, stop);
    benchmark::DoNotOptimize(image.bits());
}

std::vector<std::uint32_t>& Plain() {
    static std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kW) * kH);
    return pixels;
}

// The same picture without the window's pieces: one loop, z squared by hand,
// the colour table indexed directly.
void PlainLoop() {
    static constexpr std::uint32_t table[14] = {0x000000, 0x800000, 0x008000, 0x000080, 0x800080, 0x008080, 0x808080,
                                                0xC0C0C0, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::vector<std::uint32_t>& out = Plain();
    const double edge = -2, e = kH / 2, step = -edge / e;
    const double r0 = edge - std::abs(edge / 2) - 0.35;
    for (int x = 1; x < kW; ++x) {
        const double cr = r0 + (x - 1) * step;
        for (int y = 1; y < kH; ++y) {
            const double ci = edge + (y - 1) * step;
            double zr = 0, zi = 0;
            int n = 0;
            while (n < 100 && zr * zr + zi * zi < 16) {
                const double t = zr * zr - zi * zi + cr;
                zi = 2 * zr * zi + ci;
                zr = t;
                ++n;
            }
            out[static_cast<std::size_t>(y) * kW + x] = n <= 13 ? table[n] : 0;
        }
    }
    benchmark::DoNotOptimize(out.data());
}

void BM_MandelbrotWindowPicture(benchmark::State& state) {
    for (auto _ : state) WindowDrawing();
}
BENCHMARK(BM_MandelbrotWindowPicture)->Unit(benchmark::kMillisecond);

void BM_MandelbrotPlainLoop(benchmark::State& state) {
    for (auto _ : state) PlainLoop();
}
BENCHMARK(BM_MandelbrotPlainLoop)->Unit(benchmark::kMillisecond);

void BM_SideBySide(benchmark::State& state) {
    for (auto _ : state) {
        const kv::bench::Medians m = kv::bench::SideBySideMedians(15, WindowDrawing, PlainLoop);
        state.counters["window_ms"] = m.first;
        state.counters["plain_ms"] = m.second;
        state.counters["ratio"] = m.first / m.second;
    }
}
BENCHMARK(BM_SideBySide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
