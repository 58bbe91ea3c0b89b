// Mandelbrot and Julia pictures pixel by pixel against an independent model
// (Python's complex numbers with abs(), the view and colour rules written
// out from the window's description): the step count and the colour of
// single pixels of a 760 x 520 picture in every colour mode.
#include <gtest/gtest.h>

#include <vector>
#include <cstdint>

#include "topics/numbers/FractalMath.h"

namespace kv {
namespace {

struct PixelCase {
    char Kind;
    double Edge;
    int Iterations;
    double Limit;
    bool BlackWhite, CentralBlack;
    double CRe, CIm;
    int X, Y, Steps;
    TColor Colour;
};

constexpr PixelCase kPixels[] = {
    // Coloured by the step count, the central body black.
    {'M', -2, 100, 4, false, true, 0, 0, 1, 1, 2, 0x008000},
    {'M', -2, 100, 4, false, true, 0, 0, 380, 260, 100, 0x000000},
    {'M', -2, 100, 4, false, true, 0, 0, 500, 261, 6, 0x808080},
    {'M', -2, 100, 4, false, true, 0, 0, 10, 400, 2, 0x008000},
    // Band colours by the final |z|; points without a band get the colour value 1 (Mandelbrot) or 7 (Julia).
    {'M', -2, 100, 4, false, false, 0, 0, 380, 200, 100, 0x008000},
    {'M', -2, 100, 4, false, false, 0, 0, 450, 300, 100, 0x000080},
    {'M', -2, 100, 4, false, false, 0, 0, 520, 250, 5, 0x808000},
    {'M', -2, 100, 4, false, false, 0, 0, 300, 217, 22, 0x000001},
    {'J', -2, 100, 4, false, true, -0.8, 1.3, 380, 260, 3, 0x800000},
    {'J', -2, 100, 4, false, true, -0.8, 1.3, 1, 1, 1, 0x000080},
    {'J', -2, 100, 4, false, false, -0.1, 1.0, 380, 260, 10, 0xFF0000},
    {'J', -2, 100, 4, false, false, -0.1, 1.0, 420, 280, 5, 0x808000},
    {'J', -2, 100, 4, false, false, -0.1, 1.0, 300, 343, 15, 0x000007},
    // Black and white.
    {'M', -1.5, 50, 4, true, true, 0, 0, 380, 260, 50, 0x000000},
    {'M', -1.5, 50, 4, true, true, 0, 0, 100, 100, 3, 0xFFFFFF},
    {'J', -2, 100, 4, true, true, -0.234, 1.123, 380, 260, 7, 0xFFFFFF},
    {'J', -2, 100, 4, true, true, -0.234, 1.123, 1, 1, 1, 0xFFFFFF},
};

// A picture of w x h pixels, all first 0x12345678.
struct Picture {
    Picture(int w, int h) : Width(w), Height(h), Bits(static_cast<std::size_t>(w) * h, 0x12345678u) {}
    FractalPixels Pixels() { return {Bits.data(), Width, Width, Height}; }
    std::uint32_t At(int x, int y) const { return Bits[static_cast<std::size_t>(y) * Width + x]; }
    int Width, Height;
    std::vector<std::uint32_t> Bits;
};

FractalSettings SettingsOf(const PixelCase& c) {
    FractalSettings s;
    s.Set = c.Kind == 'M' ? FractalSet::Mandelbrot : FractalSet::Julia;
    s.Iterations = c.Iterations;
    s.Limit = c.Limit;
    s.BlackWhite = c.BlackWhite;
    s.CentralBodyBlack = c.CentralBlack;
    s.CRe = c.CRe;
    s.CIm = c.CIm;
    s.ViewEdge = c.Edge;
    return s;
}

bool SamePicture(const PixelCase& a, const PixelCase& b) {
    return a.Kind == b.Kind && a.Edge == b.Edge && a.Iterations == b.Iterations && a.BlackWhite == b.BlackWhite &&
           a.CentralBlack == b.CentralBlack && a.CRe == b.CRe && a.CIm == b.CIm;
}

TEST(FractalMath, PixelsMatchAnIndependentModel) {
    Picture picture(760, 520);
    const PixelCase* drawn = nullptr;
    for (const PixelCase& c : kPixels) {
        SCOPED_TRACE(testing::Message() << c.Kind << " (" << c.X << ", " << c.Y << ") bw " << c.BlackWhite
                                        << " central " << c.CentralBlack);
        const FractalSettings s = SettingsOf(c);
        const FractalPoint p = FractalPixelPoint(s, 760, 520, c.X, c.Y);
        const FractalOrbit orbit = s.Set == FractalSet::Mandelbrot
                                       ? IterateFractal(0, 0, p.Re, p.Im, s.Iterations, s.Limit)
                                       : IterateFractal(p.Re, p.Im, s.CRe, s.CIm, s.Iterations, s.Limit);
        EXPECT_EQ(orbit.Steps, c.Steps);
        EXPECT_EQ(FractalPixelColour(s, orbit), c.Colour);
        // The drawing paints the same colour at that pixel.
        if (!drawn || !SamePicture(*drawn, c)) {
            EXPECT_TRUE(DrawFractal(s, picture.Width, picture.Height, picture.Pixels(), {}));
            drawn = &c;
        }
        EXPECT_EQ(picture.At(c.X, c.Y), FractalPixelValue(c.Colour));
    }
}

TEST(FractalMath, DegenerateViewsAndCounts) {
    // Rows 1 .. 2e with e = H / 2 rounded halves to even, at least one.
    EXPECT_EQ(FractalHalfRows(520), 260);
    EXPECT_EQ(FractalHalfRows(5), 2);
    EXPECT_EQ(FractalHalfRows(7), 4);
    EXPECT_EQ(FractalHalfRows(1), 1);
    EXPECT_EQ(FractalHalfRows(0), 1);

    // "Zoom in" twice from the start view: the step is 0 and the whole
    // picture has one colour.
    for (FractalSet set : {FractalSet::Mandelbrot, FractalSet::Julia}) {
        FractalSettings s;
        s.Set = set;
        s.ViewEdge = 0;
        Picture picture(40, 30);
        EXPECT_TRUE(DrawFractal(s, 40, 30, picture.Pixels(), {}));
        // Every pixel of columns 1 .. 39 and rows 1 .. 29 is drawn, in one colour.
        for (int y = 1; y < 30; ++y)
            for (int x = 1; x < 40; ++x) ASSERT_EQ(picture.At(x, y), picture.At(1, 1)) << x << ", " << y;
        EXPECT_EQ(picture.At(0, 0), 0x12345678u);
        EXPECT_NE(picture.At(1, 1), 0x12345678u);
    }
    // No iterations: black and white pictures are black everywhere.
    for (FractalSet set : {FractalSet::Mandelbrot, FractalSet::Julia}) {
        FractalSettings s;
        s.Set = set;
        s.Iterations = 0;
        s.BlackWhite = true;
        Picture picture(30, 20);
        DrawFractal(s, 30, 20, picture.Pixels(), {});
        for (int y = 1; y < 20; ++y)
            for (int x = 1; x < 30; ++x) ASSERT_EQ(picture.At(x, y), FractalPixelValue(clBlack));
    }
    // A limit of 0 or below lets no step run.
    EXPECT_EQ(IterateFractal(0, 0, 0.1, 0.1, 100, 0).Steps, 0);
    EXPECT_EQ(IterateFractal(0, 0, 0.1, 0.1, 100, -3).Steps, 0);
    // A huge orbit ends without overflowing into a wrong count.
    EXPECT_EQ(IterateFractal(0, 0, 1e200, 0, 100, 1e300).Steps, 2);
}

TEST(FractalMath, AStopRequestEndsTheDrawingAtOnce) {
    FractalSettings s;
    Picture picture(100, 100);
    int asked = 0;
    EXPECT_FALSE(DrawFractal(s, 100, 100, picture.Pixels(), [&] { return ++asked == 3; }, 10));
    // Asked after every 10 pixels of the first column: rows 1 .. 30 are drawn, no more.
    EXPECT_NE(picture.At(1, 30), 0x12345678u);
    EXPECT_EQ(picture.At(1, 31), 0x12345678u);
    EXPECT_EQ(picture.At(2, 1), 0x12345678u);
    EXPECT_TRUE(DrawFractal(s, 10, 10, Picture(10, 10).Pixels(), [] { return false; }));
}

}  // namespace
}  // namespace kv
