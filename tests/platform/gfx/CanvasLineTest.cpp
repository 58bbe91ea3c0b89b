// Pixel probes of the line rules: end pixel, pattern, pen modes, clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasWrites.h"

namespace kv {
namespace {

// Pixels of row y from x0 to x1 (inclusive) as a string of '#' (colour) and '.'.
std::string Row(Bitmap& b, int y, int x0, int x1, TColor color) {
    // Pixels outside the picture read as -1 and so come out as '.' too.
    std::string s;
    for (int x = x0; x <= x1; ++x) s += b.Canvas().Pixel(x, y) == color ? '#' : '.';
    return s;
}

TEST(CanvasLine, LeavesOutTheEndPixel) {
    // Third case: x is the longer direction with 4 steps while y moves 2, so the offsets 0, 0.5, 1
    // and 1.5 round to 0, 1, 1 and 2. The fourth case is steep and runs to the left, so the same
    // offsets are subtracted from x = 3, giving 3, 2, 2 and 1.
    struct Case { QPoint from, to; std::array<QPoint, 4> drawn; QPoint notDrawn; };
    // Minor offsets by hand: round(i * minor / major), halves away from the start.
    constexpr Case kCases[] = {
        {{2, 2}, {6, 2}, {{{2, 2}, {3, 2}, {4, 2}, {5, 2}}}, {6, 2}},
        {{5, 9}, {5, 5}, {{{5, 9}, {5, 8}, {5, 7}, {5, 6}}}, {5, 5}},
        {{0, 0}, {4, 2}, {{{0, 0}, {1, 1}, {2, 1}, {3, 2}}}, {4, 2}},
        {{3, 0}, {1, 4}, {{{3, 0}, {2, 1}, {2, 2}, {1, 3}}}, {1, 4}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y());
        Bitmap b(12, 12);
        b.Canvas().MoveTo(c.from.x(), c.from.y());
        b.Canvas().LineTo(c.to.x(), c.to.y());
        int count = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) count += b.Canvas().Pixel(x, y) == clBlack;
        // Counting over the whole bitmap shows that nothing is drawn beyond the four pixels
        // checked next.
        EXPECT_EQ(count, 4);
        for (QPoint p : c.drawn) EXPECT_EQ(b.Canvas().Pixel(p.x(), p.y()), clBlack) << p.x() << "," << p.y();
        EXPECT_EQ(b.Canvas().Pixel(c.notDrawn.x(), c.notDrawn.y()), clWhite);
        // The pen still moves to the end point, so a following LineTo begins by drawing the pixel
        // left out here.
        EXPECT_EQ(b.Canvas().PenPos(), c.to);
    }
}

TEST(CanvasLine, NotXorPolylineKeepsItsJointsAndIsErasedByASecondDrawing) {
    Bitmap b(20, 20);
    b.Canvas().Brush.SetColor(RGB(30, 160, 90));
    // Only the left half is coloured, so the path crosses both this colour and white.
    b.Canvas().FillRect(0, 0, 10, 20);
    const QImage before = b.Image().copy();
    Canvas& c = b.Canvas();
    c.Pen.Mode = PenMode::NotXor;
    c.Pen.Color = clBlack;
    const QPoint path[] = {{2, 3}, {15, 3}, {15, 15}, {4, 9}};
    c.Polyline(path);
    // Not-xor with black inverts: the joint at (15, 3) is drawn once, so it is inverted.
    EXPECT_EQ(c.Pixel(15, 3), clBlack);
    // Inverting takes each channel from 255: 30, 160 and 90 become 225, 95 and 165.
    EXPECT_EQ(c.Pixel(2, 3), RGB(225, 95, 165));
    EXPECT_EQ(c.Pixel(4, 9), RGB(30, 160, 90)) << "the last point is not drawn";
    c.MoveTo(1, 1);
    c.LineTo(18, 18);
    // Drawing the path and the diagonal a second time inverts each touched pixel an even number of
    // times in all, also where the two cross, so the first picture must come back.
    c.Polyline(path);
    c.MoveTo(1, 1);
    c.LineTo(18, 18);
    EXPECT_EQ(b.Image(), before);
}

TEST(CanvasLine, PenModesCombinePenAndPixel) {
    struct Case { PenMode mode; TColor expected; };
    // Pixel 0x3366CC (as RGB 0xCC6633 in TColor order) combined with pen 0x0F0FF0.
    constexpr TColor kPixel = 0x3366CC, kPen = 0x0F0FF0;
    // Mask, channel by channel: 33 & 0F = 03, 66 & 0F = 06, CC & F0 = C0. The inverting modes are
    // cut to 24 bits because ~ also sets the bits above the colour, which a pixel read back does
    // not have.
    constexpr Case kCases[] = {
        {PenMode::Copy, 0x0F0FF0},
        {PenMode::Mask, 0x3366CC & 0x0F0FF0},
        {PenMode::Merge, 0x3366CC | 0x0F0FF0},
        {PenMode::Xor, 0x3366CC ^ 0x0F0FF0},
        {PenMode::NotXor, ~(0x3366CC ^ 0x0F0FF0) & 0xFFFFFF},
        {PenMode::Not, ~0x3366CC & 0xFFFFFF},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Bitmap b(10, 10);
        Canvas& canvas = b.Canvas();
        canvas.Brush.SetColor(kPixel);
        // Filled before the pen mode is set, so that each case starts from plain kPixel.
        canvas.FillRect(0, 0, 10, 10);
        canvas.Pen.Color = kPen;
        canvas.Pen.Mode = c.mode;
        canvas.MoveTo(0, 1);                 // our own line routine
        canvas.LineTo(10, 1);
        canvas.Brush.SetColor(kPen);
        // Without an outline the brush alone paints the rectangle, so (5, 6) shows the pen mode
        // applied to a fill.
        canvas.Pen.Style = PenStyle::Clear;
        canvas.Rectangle(0, 4, 11, 11);      // a brush fill through the painter
        EXPECT_EQ(canvas.Pixel(5, 1), c.expected);
        EXPECT_EQ(canvas.Pixel(5, 6), c.expected);
    }
}

TEST(CanvasLine, DashPatternsRunOnAcrossLineToAndFillGapsWithASolidBrush) {
    struct Case { PenStyle style; const char* pattern; };
    // Runs in pixels, on and off by turns: Dash 18 and 6, Dot 3 and 3, DashDot 9, 6, 3 and 6. The
    // strings stop after 50 pixels, inside a run.
    constexpr Case kCases[] = {
        {PenStyle::Dash, "##################......##################......##"},
        {PenStyle::Dot, "###...###...###...###...###...###...###...###...##"},
        {PenStyle::DashDot, "#########......###......#########......###......##"},
        {PenStyle::Solid, "##################################################"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        Bitmap b(60, 4);
        Canvas& canvas = b.Canvas();
        canvas.Pen.Style = c.style;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.MoveTo(0, 1);
        // The stops at 7 and 20 fall inside runs. In Dot, pixels 6 to 8 are on; a pattern starting
        // over at 7 would wrongly colour pixel 9 as well.
        canvas.LineTo(7, 1);                 // the pattern goes on after each LineTo
        canvas.LineTo(20, 1);
        canvas.LineTo(55, 1);
        EXPECT_EQ(Row(b, 1, 0, 49, clBlack), c.pattern);

        canvas.Brush.SetColor(clRed);        // solid: gaps in the brush colour
        // MoveTo starts the pattern over: the first row stopped 55 pixels along, yet this row has
        // to match from its first pixel.
        canvas.MoveTo(0, 2);
        canvas.LineTo(55, 2);
        std::string gaps = c.pattern;
        // Red must stand exactly where the first row had gaps; for Solid that is nowhere.
        for (char& ch : gaps) ch = ch == '#' ? '.' : '#';
        EXPECT_EQ(Row(b, 2, 0, 49, clRed), gaps);
    }
}

TEST(CanvasLine, AWideDashedPenDrawsSolid) {
    Bitmap b(60, 10);
    Canvas& canvas = b.Canvas();
    canvas.Pen.Style = PenStyle::Dash;
    canvas.Pen.Width = 3;
    canvas.MoveTo(5, 5);
    canvas.LineTo(50, 5);
    // Columns 5 to 50 are 46 pixels, so this wide line, unlike a thin one, covers its end pixel as
    // well.
    EXPECT_EQ(Row(b, 5, 5, 50, clBlack), std::string(46, '#'));
    // Width 3 reaches one row to each side of row 5, which is rows 4 to 6.
    EXPECT_EQ(canvas.Pixel(20, 4), clBlack);
    EXPECT_EQ(canvas.Pixel(20, 6), clBlack);
    EXPECT_EQ(canvas.Pixel(20, 8), clWhite);
}

TEST(CanvasLine, HugeCoordinatesAreClippedNotWalked) {
    Bitmap b(30, 30);
    Canvas& canvas = b.Canvas();
    canvas.MoveTo(-2147483647, 7);
    // The ends lie 4294967294 apart, more than an int holds, and stepping from the start would
    // take billions of steps before reaching the picture.
    canvas.LineTo(2147483647, 7);
    EXPECT_EQ(Row(b, 7, 0, 29, clBlack), std::string(30, '#'));
    canvas.MoveTo(-2147483647, -2147483647);
    canvas.LineTo(2147483647, 2147483647);
    EXPECT_EQ(canvas.Pixel(12, 12), clBlack);
    // A wider pen has to cope with the same far ends.
    canvas.Pen.Width = 2;
    canvas.MoveTo(20, -2147483647);
    canvas.LineTo(20, 2147483647);
    EXPECT_EQ(canvas.Pixel(20, 25), clBlack);
}

// Lines whose visible part starts anywhere along them, from short ones to
// ones reaching far past the picture: every pixel of the picture is black
// exactly where the rule puts a step of the line, step i at minor offset
// floor((2 i |minor| + n) / 2n), worked out here for each step on its own.
TEST(CanvasLine, VisiblePartsFollowTheRuleWhereverTheyStart) {
    constexpr int kSize = 24;
    // A fixed seed gives the same engine output in each run, so a failing line can be looked at
    // again.
    std::mt19937_64 random(41);
    for (std::int64_t reach : {std::int64_t{30}, std::int64_t{3000}, std::int64_t{2000000000}}) {
        // The largest value, 2000000024, still fits an int, so the casts below lose nothing.
        std::uniform_int_distribution<std::int64_t> coordinate(-reach, reach + kSize);
        for (int k = 0; k < 60; ++k) {
            const QPoint from(static_cast<int>(coordinate(random)), static_cast<int>(coordinate(random)));
            QPoint to(static_cast<int>(coordinate(random)), static_cast<int>(coordinate(random)));
            if (k % 5 == 0) {  // shallow ones, more of them across the picture
                // Worked out in 64 bits and then clamped, since a start near 2000000000 plus a
                // third of the width can pass the int range.
                const std::int64_t y = from.y() + (std::int64_t(to.x()) - from.x()) / 3;
                to.setY(static_cast<int>(std::clamp<std::int64_t>(y, -reach, reach + kSize)));
            }
            SCOPED_TRACE(testing::Message() << from.x() << "," << from.y() << " -> " << to.x() << "," << to.y());
            Bitmap b(kSize, kSize);
            b.Canvas().MoveTo(from.x(), from.y());
            b.Canvas().LineTo(to.x(), to.y());

            std::vector<bool> expected(kSize * kSize, false);
            // Differences reach about 4000000000, so the operands are widened before subtracting.
            const std::int64_t dx = std::int64_t(to.x()) - from.x(), dy = std::int64_t(to.y()) - from.y();
            // A tie between the two directions counts as x-major; on an exact diagonal both
            // choices give the same pixels.
            const bool xMajor = std::llabs(dx) >= std::llabs(dy);
            const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
            const std::int64_t major0 = xMajor ? from.x() : from.y(), minor0 = xMajor ? from.y() : from.x();
            const std::int64_t sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1, sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
            const std::int64_t aMinor = std::llabs(xMajor ? dy : dx);
            // Walks the 24 columns or rows of the picture instead of the line, so a line of any
            // length costs the same. A line of no length has n = 0, draws nothing and would divide
            // by zero below.
            for (std::int64_t major = 0; major < kSize && n > 0; ++major) {
                // The sign makes the step count upwards in either direction: from major0 = 10
                // going down, coordinate 7 is step 3. Step n is the end pixel and is left out.
                const std::int64_t i = (major - major0) * sMajor;   // the step at this major coordinate
                if (i < 0 || i >= n) continue;
                // With i and the minor length both near 4000000000 the product is about 3.2e19,
                // past 64 bits. For n = 4 and a minor length of 2, step 1 gives (4 + 4) / 8 = 1
                // and step 3 gives (12 + 4) / 8 = 2.
                const __int128 offset = (__int128(2) * i * aMinor + n) / (__int128(2) * n);
                const std::int64_t minor = minor0 + sMinor * static_cast<std::int64_t>(offset);
                if (minor < 0 || minor >= kSize) continue;
                // The index is y * kSize + x, so the two coordinates change places with the major
                // direction.
                expected[static_cast<std::size_t>(xMajor ? minor * kSize + major : major * kSize + minor)] = true;
            }
            // Mismatches are counted so that a wrong line gives one failure instead of up to 576.
            int wrong = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    wrong += (b.Canvas().Pixel(x, y) == clBlack) != expected[static_cast<std::size_t>(y * kSize + x)];
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(CanvasLine, OriginAndClipLimitDrawingToThePaintBoxRectangle) {
    QImage surface(40, 40, QImage::Format_RGB32);
    surface.fill(Qt::white);
    Canvas box;
    // Origin and clip are both given in image coordinates, while ClipRect answers in the canvas's
    // own, where the corner (10, 5) is (0, 0).
    box.SetImage(&surface, QPoint(10, 5), QRect(10, 5, 20, 10));
    Canvas whole(&surface);
    EXPECT_EQ(box.ClipRect(), QRect(0, 0, 20, 10));
    box.Brush.SetColor(clBlue);
    box.FillRect(-100, -100, 100, 100);
    whole.Pen.Color = clRed;             // a second canvas on the same image
    whole.MoveTo(0, 39);
    whole.LineTo(40, 39);
    // Draws on the first canvas again after the second has drawn, so both must work on the same
    // image by turns.
    box.MoveTo(0, 0);
    box.LineTo(5, 0);
    EXPECT_EQ(box.Pixel(0, 0), clBlack);
    // The last pixel inside the clip: (19, 9) plus the origin is image pixel (29, 14), which is
    // checked again below.
    EXPECT_EQ(box.Pixel(19, 9), clBlue);
    EXPECT_EQ(box.Pixel(20, 9), -1) << "outside the clip rectangle";
    QImage* image = whole.Image();
    EXPECT_EQ(image->pixel(10, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image->pixel(29, 14), qRgb(0, 0, 255));
    EXPECT_EQ(image->pixel(30, 14), qRgb(255, 255, 255));
    EXPECT_EQ(image->pixel(9, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image->pixel(20, 39), qRgb(255, 0, 0));
}

// A run of lines drawn in one call gives the pixels, the pen position, the
// written area and the change notices of the same lines drawn one by one:
// clipped, from outside, of no length, on a moved and clipped canvas, and
// with pens the one call hands back to LineTo.
TEST(CanvasLine, LinesToDrawsWhatLineToDrawsOneByOne) {
    struct Case {
        const char* name;
        std::vector<QPoint> points;
        PenStyle style = PenStyle::Solid;
        PenMode mode = PenMode::Copy;
        QPoint origin;
        QRect clip;   // image coordinates; empty: the whole image
    };
    const std::vector<QPoint> curve = {{3, 20}, {4, 18}, {5, 18}, {6, 25}, {7, 40}, {8, 2}, {9, 9}, {40, 11}, {41, 30}};
    // Holds (10, 10) twice in a row, a line of no length in the middle of the run, and several
    // ends outside the 64 by 48 picture.
    const std::vector<QPoint> outside = {{-30, -5}, {-10, 70}, {10, 10}, {10, 10}, {90, 12}, {100, 40}, {20, 45}};
    // The clip at x = 70 lies wholly beyond the picture, so that case must draw nothing and yet
    // move the pen.
    const Case cases[] = {
        {"curve", curve, PenStyle::Solid, PenMode::Copy, {}, {}},
        {"leaving and entering the picture", outside, PenStyle::Solid, PenMode::Copy, {}, {}},
        {"moved and clipped canvas", curve, PenStyle::Solid, PenMode::Copy, {5, 4}, QRect(8, 10, 30, 25)},
        {"everything outside the clip", outside, PenStyle::Solid, PenMode::Copy, {}, QRect(70, 0, 5, 5)},
        {"only points of no length", {{6, 6}, {6, 6}}, PenStyle::Solid, PenMode::Copy, {}, {}},
        {"dashed pen", outside, PenStyle::Dot, PenMode::Copy, {}, {}},
        {"not-xor pen", curve, PenStyle::Solid, PenMode::NotXor, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        struct Drawn {
            QImage pixels;
            QPoint pen;
            QRect written;
            int changes = 0;
        };
        auto draw = [&k](bool oneCall) {
            QImage image(64, 48, QImage::Format_RGB32);
            // A background that differs from pixel to pixel shows up a not-xor result taken from
            // the wrong place. The largest values, 63 * 4 = 252 and 47 * 5 = 235, fit a colour
            // channel.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, 200));
            Drawn d;
            Canvas canvas;
            canvas.SetImage(&image, k.origin, k.clip);
            canvas.OnChange = [&d] { ++d.changes; };
            canvas.Pen.Color = clRed;
            canvas.Pen.Style = k.style;
            canvas.Pen.Mode = k.mode;
            canvas.MoveTo(1, 1);
            // Started after MoveTo and just before the lines, so the noted area belongs to the
            // lines alone.
            StartNotingWrites(canvas);
            if (oneCall) {
                canvas.LinesTo(k.points);
            } else {
                for (const QPoint& p : k.points) canvas.LineTo(p.x(), p.y());
            }
            d.written = StopNotingWrites(canvas);
            d.pen = canvas.PenPos();
            // Noted area and pen position are read while the canvas still has its image; the
            // pixels are taken after End.
            canvas.End();
            d.pixels = image;
            return d;
        };
        const Drawn single = draw(false), run = draw(true);
        EXPECT_EQ(run.pixels, single.pixels);
        EXPECT_EQ(run.pen, single.pen);
        EXPECT_EQ(run.written, single.written);
        // Only whether a notice came is compared, since one call for the whole run may report
        // fewer times than separate lines.
        EXPECT_EQ(run.changes > 0, single.changes > 0);
    }
}

}  // namespace
}  // namespace kv
