// Mandelbrot and Julia sets: the view, the iteration and the colour rule.
#include "topics/numbers/FractalMath.h"

#include <cmath>

namespace kv {

namespace {

// The cycle value of colour band j: 0, 1, .. 12, -1, 0, 1, ..
int BandCycle(int j) {
    const int q = (j - 1) % 14;
    return q == 13 ? -1 : q;
}

// The band scan of the coloured picture without a black central body: the
// bands [w j, w j + w) for j = 1 .. count, their bounds built by adding w
// again and again; the last band holding `modulus` gives the colour index.
// `fallback` becomes the cycle value of the last band.
void ScanBands(double modulus, double width, int count, int& index, int& fallback) {
    double lower = 0;
    for (int j = 1; j <= count; ++j) {
        lower += width;
        const double upper = lower + width;
        if (modulus >= lower && modulus < upper) index = BandCycle(j);
    }
    fallback = BandCycle(count);
}

// The step count alone, for pictures coloured by it: |z| < limit compared
// squared, the limit's square finite and positive.
// `modulus2` is left the squared modulus of the last z.
inline std::int32_t StepsOf(double zRe, double zIm, double cRe, double cIm, std::int32_t iterations, double limit2,
                            double& modulus2) {
    std::int32_t n = 0;
    double re2 = zRe * zRe, im2 = zIm * zIm;
    while (n < iterations && re2 + im2 < limit2) {
        zIm = 2 * zRe * zIm + cIm;
        zRe = re2 - im2 + cRe;
        re2 = zRe * zRe;
        im2 = zIm * zIm;
        ++n;
    }
    modulus2 = re2 + im2;
    return n;
}
inline std::int32_t StepsOf(double zRe, double zIm, double cRe, double cIm, std::int32_t iterations, double limit2) {
    double modulus2 = 0;
    return StepsOf(zRe, zIm, cRe, cIm, iterations, limit2, modulus2);
}

}  // namespace

FractalOrbit IterateFractal(double zRe, double zIm, double cRe, double cIm, std::int32_t iterations, double limit) {
    std::int32_t n = 0;
    const double limit2 = limit * limit;
    if (limit > 0 && std::isfinite(limit2)) {
        double modulus2 = 0;
        n = StepsOf(zRe, zIm, cRe, cIm, iterations, limit2, modulus2);
        return {n, std::sqrt(modulus2)};
    }
    // A limit of 0 or below lets no step run; one whose square overflows is
    // compared with |z| itself.
    while (n < iterations && std::hypot(zRe, zIm) < limit) {
        const double re = zRe * zRe - zIm * zIm + cRe;
        zIm = 2 * zRe * zIm + cIm;
        zRe = re;
        ++n;
    }
    return {n, std::hypot(zRe, zIm)};
}

TColor FractalPixelColour(const FractalSettings& s, const FractalOrbit& orbit) {
    const std::int32_t n = orbit.Steps;
    const bool mandelbrot = s.Set == FractalSet::Mandelbrot;
    if (s.BlackWhite) {
        if (mandelbrot) return n >= s.Iterations ? clBlack : clWhite;
        return n >= 1 && n <= 13 ? clWhite : clBlack;
    }
    int index = n > 13 ? -1 : static_cast<int>(n);
    int fallback = 0;
    if (!s.CentralBodyBlack) {
        if (mandelbrot) ScanBands(orbit.Modulus, 0.01, 100, index, fallback);
        else ScanBands(orbit.Modulus, 0.02, 50, index, fallback);
    }
    if (index >= 0 && index <= 13) return kFractalColourTable[index];
    return static_cast<TColor>(fallback);
}

int FractalHalfRows(int height) {
    const int e = static_cast<int>(std::nearbyint(height / 2.0));   // halves to even
    return e < 1 ? 1 : e;
}

FractalPoint FractalPixelPoint(const FractalSettings& s, int width, int height, int x, int y) {
    const double e = FractalHalfRows(height);
    const double edge = s.ViewEdge;
    if (s.Set == FractalSet::Mandelbrot) {
        const double step = -edge / e;
        const double r0 = std::abs(edge) >= 1 ? edge - std::abs(edge / 2) - 0.35 : edge + edge / 2 - 0.35;
        return {r0 + (x - 1) * step, edge + (y - 1) * step};
    }
    const double step = edge / e;
    const double h = height < 1 ? 1 : height;
    return {-edge * width / h + (x - 1) * step, -edge + (y - 1) * step};
}

bool DrawFractal(const FractalSettings& s, int width, int height, const FractalPixels& pixels,
                 const std::function<bool()>& stop, int pollEvery) {
    const int rows = 2 * FractalHalfRows(height);
    if (pollEvery < 1) pollEvery = 1;
    const bool mandelbrot = s.Set == FractalSet::Mandelbrot;
    // Without band colours a pixel's colour follows from its step count alone.
    const bool byCount = s.BlackWhite || s.CentralBodyBlack;
    std::uint32_t byCountValues[15];
    if (byCount && !s.BlackWhite) {
        for (int n = 0; n <= 13; ++n) byCountValues[n] = FractalPixelValue(kFractalColourTable[n]);
        byCountValues[14] = FractalPixelValue(clBlack);
    }
    const FractalPoint first = FractalPixelPoint(s, width, height, 1, 1);
    const double e = FractalHalfRows(height);
    const double step = mandelbrot ? -s.ViewEdge / e : s.ViewEdge / e;
    const double limit2 = s.Limit * s.Limit;
    const bool squared = s.Limit > 0 && std::isfinite(limit2);
    for (int x = 1; x <= width; ++x) {
        const double re = first.Re + (x - 1) * step;
        std::uint32_t* column = x < pixels.Width ? pixels.Bits + x : nullptr;
        for (int y = 1; y <= rows; ++y) {
            const double im = first.Im + (y - 1) * step;
            std::uint32_t value;
            if (byCount && !s.BlackWhite && squared) {
                const std::int32_t n = mandelbrot ? StepsOf(0, 0, re, im, s.Iterations, limit2)
                                                  : StepsOf(re, im, s.CRe, s.CIm, s.Iterations, limit2);
                value = byCountValues[n <= 13 ? n : 14];
            } else {
                const FractalOrbit orbit = mandelbrot ? IterateFractal(0, 0, re, im, s.Iterations, s.Limit)
                                                      : IterateFractal(re, im, s.CRe, s.CIm, s.Iterations, s.Limit);
                value = FractalPixelValue(FractalPixelColour(s, orbit));
            }
            if (column && y < pixels.Height) column[y * pixels.Stride] = value;
            if (stop && y % pollEvery == 0 && stop()) return false;
        }
        if (stop && stop()) return false;
    }
    return true;
}

}  // namespace kv
