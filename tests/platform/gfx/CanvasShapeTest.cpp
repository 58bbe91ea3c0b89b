// Pixel probes of rectangles, ellipses, polygons, arcs, brushes and flood fill.
#include <gtest/gtest.h>

#include <set>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace kv {
namespace {

// Draws shapes on small bitmaps and reads pixels back, so that the tests fix which pixels an
// outline, a fill or a gap covers. Each test sets pen and brush, draws, then compares single
// pixels or counts a colour with CountInRect. The expected values rest on a new bitmap being white
// and on a black, one pixel wide pen until a test changes it. CountInRect includes r.right() and
// r.bottom(), which QRect defines as left + width - 1 and top + height - 1, so QRect(3, 3, 4, 2)
// means eight pixels.
int CountInRect(Canvas& c, const QRect& r, TColor color) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += c.Pixel(x, y) == color;
    return n;
}

TEST(CanvasShape, RectangleAndEllipseExcludeTheirRightAndBottomEdges) {
    Bitmap b(30, 30);
    Canvas& c = b.Canvas();
    c.Brush.SetColor(clRed);
    // Covers x 2 .. 7 and y 2 .. 5. The outline takes the outer ring, which leaves 4 x 2 red
    // pixels inside.
    c.Rectangle(2, 2, 8, 6);
    for (QPoint corner : {QPoint(2, 2), QPoint(7, 2), QPoint(7, 5), QPoint(2, 5)}) {
        EXPECT_EQ(c.Pixel(corner.x(), corner.y()), clBlack) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(c.Pixel(8, 2), clWhite);
    EXPECT_EQ(c.Pixel(2, 6), clWhite);
    EXPECT_EQ(CountInRect(c, QRect(3, 3, 4, 2), clRed), 8);

    c.Pen.Style = PenStyle::Clear;       // without a pen the fill ends one pixel earlier
    c.Rectangle(10, 2, 16, 6);
    // The fill covers x 10 .. 14 and y 2 .. 4. The counted area reaches two pixels further each
    // way, so a fill that is too large fails as well.
    EXPECT_EQ(CountInRect(c, QRect(10, 2, 7, 5), clRed), 5 * 3);
    EXPECT_EQ(c.Pixel(14, 4), clRed);
    EXPECT_EQ(c.Pixel(15, 4), clWhite);

    c.Pen.Style = PenStyle::Solid;
    c.Brush.SetColor(clLime);
    c.Ellipse(2, 10, 13, 21);            // circle through the pixels 2 .. 12
    EXPECT_EQ(c.Pixel(12, 15), clBlack);
    EXPECT_EQ(c.Pixel(13, 15), clWhite);
    EXPECT_EQ(c.Pixel(7, 20), clBlack);
    EXPECT_EQ(c.Pixel(7, 21), clWhite);
    EXPECT_EQ(c.Pixel(2, 15), clBlack);
    EXPECT_EQ(c.Pixel(7, 15), clLime);
}

TEST(CanvasShape, FrameRectAndFillRectUseTheBrushAlone) {
    Bitmap b(20, 20);
    Canvas& c = b.Canvas();
    c.Pen.Mode = PenMode::NotXor;        // does not apply to brush rectangles
    c.Brush.SetColor(clBlue);
    c.FrameRect(2, 2, 10, 8);
    // The frame spans x 2 .. 9 and y 2 .. 7: two rows of 8, plus two columns of 4 once the corners
    // are counted with the rows.
    EXPECT_EQ(CountInRect(c, QRect(0, 0, 20, 20), clBlue), 2 * 8 + 2 * 4);
    EXPECT_EQ(c.Pixel(9, 7), clBlue);
    EXPECT_EQ(c.Pixel(10, 7), clWhite);
    c.FillRect(12, 12, 15, 14);
    EXPECT_EQ(CountInRect(c, QRect(12, 12, 5, 5), clBlue), 6);
}

TEST(CanvasShape, PolygonFillsAndOutlinesThroughAllVertices) {
    Bitmap b(30, 30);
    Canvas& c = b.Canvas();
    c.Brush.SetColor(clYellow);
    const QPoint triangle[] = {{2, 2}, {22, 2}, {2, 22}};
    c.Polygon(triangle);
    for (QPoint v : triangle) EXPECT_EQ(c.Pixel(v.x(), v.y()), clBlack);
    EXPECT_EQ(c.Pixel(12, 2), clBlack);
    // Lies on the edge from the last vertex back to the first, which the array doesn't repeat: the
    // polygon has to close itself.
    EXPECT_EQ(c.Pixel(2, 12), clBlack);
    EXPECT_EQ(c.Pixel(6, 6), clYellow);
    EXPECT_EQ(c.Pixel(18, 18), clWhite);
}

TEST(CanvasShape, ArcsRunCounterClockwise) {
    struct Case { QPoint start, end; bool topRight, topLeft, bottomLeft, bottomRight; };
    // Box 0..40 around the centre (20, 20); rays towards the four compass points.
    const QPoint east(40, 20), north(20, 0), west(0, 20), south(20, 40);
    // East to north sweeps the top right quarter alone, while north to east takes the other three.
    // Equal rays give the whole ellipse, not an empty arc.
    const Case cases[] = {
        {east, north, true, false, false, false},
        {north, east, false, true, true, true},
        {west, east, false, false, true, true},
        {east, east, true, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.start.x() << "," << k.start.y() << " to " << k.end.x() << "," << k.end.y());
        Bitmap b(41, 41);
        Canvas& c = b.Canvas();
        c.Arc(0, 0, 41, 41, k.start.x(), k.start.y(), k.end.x(), k.end.y());
        // The four probe boxes leave out a strip along both axes, so the end of an arc at a
        // compass point can't count for the neighbouring quarter.
        EXPECT_EQ(CountInRect(c, QRect(25, 0, 16, 15), clBlack) > 0, k.topRight);
        EXPECT_EQ(CountInRect(c, QRect(0, 0, 16, 15), clBlack) > 0, k.topLeft);
        EXPECT_EQ(CountInRect(c, QRect(0, 26, 16, 15), clBlack) > 0, k.bottomLeft);
        EXPECT_EQ(CountInRect(c, QRect(25, 26, 16, 15), clBlack) > 0, k.bottomRight);
    }
    Bitmap b(41, 41);
    Canvas& c = b.Canvas();
    c.Brush.SetColor(clRed);
    c.Pie(0, 0, 41, 41, east.x(), east.y(), north.x(), north.y());
    EXPECT_EQ(c.Pixel(28, 12), clRed);
    EXPECT_EQ(c.Pixel(12, 12), clWhite);
    // Counter-clockwise from west to east passes through the south, so the chord fills the lower
    // half, where (20, 30) lies.
    c.Chord(0, 0, 41, 41, west.x(), west.y(), east.x(), east.y());
    EXPECT_EQ(c.Pixel(20, 30), clRed);
    (void)south;
}

TEST(CanvasShape, HatchBrushesDrawTheirLinesAndLeaveTheGapsAlone) {
    struct Case { BrushStyle style; int dx, dy; };   // (x, y) set implies (x + dx, y + dy) set
    constexpr Case kCases[] = {
        {BrushStyle::Horizontal, 1, 0},
        {BrushStyle::Vertical, 0, 1},
        {BrushStyle::BDiagonal, 1, -1},   // rising to the right
        {BrushStyle::FDiagonal, 1, 1},    // falling to the right
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(static_cast<int>(k.style));
        Bitmap b(24, 24);
        Canvas& c = b.Canvas();
        c.Brush.SetColor(clNavy);
        c.Brush.SetStyle(k.style);
        c.FillRect(0, 0, 24, 24);
        const int set = CountInRect(c, QRect(0, 0, 24, 24), clNavy);
        // A single full row or column has 24 pixels; more than that means the pattern repeats.
        EXPECT_GT(set, 24);
        EXPECT_EQ(set + CountInRect(c, QRect(0, 0, 24, 24), clWhite), 24 * 24);
        // Keeps a margin, so that the neighbour at (x + dx, y + dy) is inside the bitmap for every
        // style.
        for (int y = 4; y < 20; ++y) {
            for (int x = 4; x < 20; ++x) {
                if (c.Pixel(x, y) == clNavy) {
                    EXPECT_EQ(c.Pixel(x + k.dx, y + k.dy), clNavy) << x << "," << y;
                }
            }
        }
    }
}

TEST(CanvasShape, FloodFillBySurfaceColourOrUpToABorder) {
    for (FillStyle style : {FillStyle::Surface, FillStyle::Border}) {
        SCOPED_TRACE(static_cast<int>(style));
        Bitmap b(30, 30);
        Canvas& c = b.Canvas();
        c.Brush.SetStyle(BrushStyle::Clear);
        c.Rectangle(5, 5, 20, 20);
        c.Pen.Color = clGreen;
        c.MoveTo(8, 12);
        c.LineTo(16, 12);                // a green line inside the frame
        c.Brush.SetColor(clRed);
        // Surface replaces connected pixels of the given colour, hence white; Border spreads over
        // everything up to the given colour, hence the black of the frame.
        c.FloodFill(10, 8, style == FillStyle::Surface ? clWhite : clBlack, style);
        EXPECT_EQ(c.Pixel(6, 6), clRed);
        // Below the green line, which stops short of the frame: a surface fill gets here by going
        // round its ends.
        EXPECT_EQ(c.Pixel(18, 18), clRed);
        EXPECT_EQ(c.Pixel(5, 5), clBlack);
        EXPECT_EQ(c.Pixel(4, 4), clWhite);
        EXPECT_EQ(c.Pixel(25, 25), clWhite);
        EXPECT_EQ(c.Pixel(10, 12), style == FillStyle::Surface ? clGreen : clRed);
    }
}


TEST(CanvasShape, SlantedAndCurvedEdgesAreNotAntiAliased) {
    // Anti-aliasing would blend pen, brush and background along the edges;
    // xor-erasing relies on every pixel being one of the three.
    Bitmap b(60, 60);
    Canvas& c = b.Canvas();
    c.Pen.Color = clBlack;
    c.Brush.SetColor(clRed);
    c.Ellipse(3, 3, 28, 20);
    const QPoint triangle[] = {{32, 2}, {57, 9}, {38, 27}};
    c.Polygon(triangle);
    c.Pie(2, 30, 27, 57, 27, 30, 2, 50);
    c.RoundRect(32, 32, 57, 50, 9, 7);
    // The wide line comes last and crosses the red round rectangle as well as white ground, so
    // blending with either would show.
    c.Pen.Width = 3;
    c.MoveTo(5, 58);
    c.LineTo(55, 29);
    std::set<TColor> colours;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) colours.insert(c.Pixel(x, y));
    // A single blended pixel would add a fourth colour to the set.
    EXPECT_EQ(colours, (std::set<TColor>{clBlack, clRed, clWhite}));
}

}  // namespace
}  // namespace kv
