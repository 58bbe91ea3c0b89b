// Mandelbrot and Julia sets, pixel by pixel: the view, the iteration
// z := z^2 + c of one pixel and its colour. Widget-free.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"

namespace kv {

enum class FractalSet : std::uint8_t { Mandelbrot = 1, Julia = 2 };

struct FractalSettings {
    FractalSet Set = FractalSet::Mandelbrot;
    std::int32_t Iterations = 100;   // the most steps per pixel
    double Limit = 4;                // a pixel escapes once |z| reaches it
    double CRe = -0.8, CIm = 1.3;    // the constant of the Julia set
    bool BlackWhite = false;         // "Display black / white"
    bool CentralBodyBlack = true;    // "Central body black"
    // Minus the half height of the visible part of the plane; -2 shows the
    // plane from -2 to 2 upwards.
    double ViewEdge = -2;
};

// The colours of the step counts 0 .. 13: black, the dark and the light
// primaries and secondaries, grey, silver, white.
inline constexpr TColor kFractalColourTable[14] = {
    0x000000, 0x000080, 0x008000, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Where one pixel ends: its steps and the final |z|.
struct FractalOrbit {
    std::int32_t Steps = 0;
    double Modulus = 0;
};

// The iteration of one point: z0 the start (0 for the Mandelbrot set), c the
// constant; stops after `iterations` steps or once |z| >= limit.
FractalOrbit IterateFractal(double z0Re, double z0Im, double cRe, double cIm, std::int32_t iterations, double limit);

// The colour of a pixel whose orbit ended as given.
TColor FractalPixelColour(const FractalSettings& settings, const FractalOrbit& orbit);

// The picture's rows 1 .. 2e with e = height / 2 rounded (halves to even),
// at least 1.
int FractalHalfRows(int height);

// The plane point of pixel (x, y), x and y counted from 1: the constant c of
// the Mandelbrot set, the start z0 of the Julia set.
struct FractalPoint {
    double Re = 0, Im = 0;
};
FractalPoint FractalPixelPoint(const FractalSettings& settings, int width, int height, int x, int y);

// The 32-bit pixels (0xFFRRGGBB) the picture is drawn into: `Stride`
// pixels from one row to the next; pixels outside width x height are left.
struct FractalPixels {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;
    int Width = 0, Height = 0;
};

// A colour as a 32-bit pixel.
inline std::uint32_t FractalPixelValue(TColor colour) {
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

// Draws the picture of a width x height paint box column by column from the
// left, each column from the top, pixels (x, y) with x = 1 .. width and
// y = 1 .. 2e. `stop` is asked after every column and, within a column,
// every `pollEvery` pixels; when it answers true the drawing ends there.
// Returns false when it was stopped.
bool DrawFractal(const FractalSettings& settings, int width, int height, const FractalPixels& pixels,
                 const std::function<bool()>& stop, int pollEvery = 64);

}  // namespace kv
