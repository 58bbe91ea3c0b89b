// Text output: background by brush, no anti-aliasing, sizes, rotation.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <set>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace kv {
namespace {

// Checks canvas text by its pixels, its measured extent and the pen position it leaves behind. The
// first tests write on a white bitmap and look for exact colours; ColoursIn returns each colour
// once, so comparing sets reveals a stray colour as well as a missing one. The later tests take
// their reference from QFontMetrics and QPainter with the font from ToQFont(), so they follow
// whatever font the machine supplies and need no fixed widths.
std::set<TColor> ColoursIn(Canvas& c, const QRect& r) {
    std::set<TColor> colours;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) colours.insert(c.Pixel(x, y));
    return colours;
}

TEST(CanvasText, ASolidBrushFillsTheBackgroundAClearOneLeavesIt) {
    const QString text = QStringLiteral("Wg");
    for (bool solid : {true, false}) {
        SCOPED_TRACE(solid);
        Bitmap b(80, 40);
        Canvas& c = b.Canvas();
        c.Font.SetSize(14);
        c.Font.Color = clBlue;
        c.Brush.SetColor(clYellow);
        // The yellow set just before must then appear nowhere in the cell.
        if (!solid) c.Brush.SetStyle(BrushStyle::Clear);
        c.TextOut(5, 6, text);
        const QSize extent = c.TextExtent(text);
        // Stops the test here, since an empty extent would leave the cell below without pixels to
        // look at.
        ASSERT_GT(extent.width(), 5);
        const QRect cell(5, 6, extent.width(), extent.height());
        // No anti-aliasing: only text colour and background inside the cell.
        const std::set<TColor> expected = {clBlue, solid ? clYellow : clWhite};
        EXPECT_EQ(ColoursIn(c, cell), expected);
        EXPECT_EQ(ColoursIn(c, QRect(0, 0, 80, 6)), std::set<TColor>{clWhite});
        // TextOut moves the pen to the right end of the text but keeps the y of its top edge.
        EXPECT_EQ(c.PenPos(), QPoint(5 + extent.width(), 6));
    }
}

TEST(CanvasText, TransparentBackgroundLastsUntilTheBrushChanges) {
    Bitmap b(120, 30);
    Canvas& c = b.Canvas();
    c.Brush.SetColor(clYellow);
    c.SetTransparentBackground();
    c.TextOut(0, 0, QStringLiteral("i"));
    EXPECT_EQ(c.Pixel(0, 0), clWhite);
    // Sets the same yellow again: even an unchanged colour ends the transparent background.
    c.Brush.SetColor(clYellow);
    c.TextOut(60, 0, QStringLiteral("i"));
    EXPECT_EQ(c.Pixel(60, 0), clYellow);
}

TEST(CanvasText, FontSizeInPointsGivesPixelsRoundedHalfToEven) {
    struct Case { int dpi, points, height; };
    // Pixels are points * dpi / 72, so 10 points at 96 dpi are 13.33, rounded to 13. Height()
    // holds the result negated, while the pixel size of the QFont is positive.
    constexpr Case kCases[] = {
        {96, 8, -11}, {96, 10, -13}, {96, 12, -16}, {96, 14, -19},
        {300, 3, -12},    // 12.5 rounds to the even 12
        {300, 9, -38},    // 37.5 rounds to the even 38
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(testing::Message() << k.dpi << " dpi " << k.points << " pt");
        CanvasFont font;
        font.PixelsPerInch = k.dpi;
        font.SetSize(k.points);
        EXPECT_EQ(font.Height(), k.height);
        EXPECT_EQ(font.ToQFont().pixelSize(), -k.height);
    }
}

TEST(CanvasText, RotatedTextTurnsCounterClockwiseAboutItsCorner) {
    Bitmap b(100, 100);
    Canvas& c = b.Canvas();
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.SetSize(12);
    const QString text = QStringLiteral("HHHHHH");
    // Measured unturned; after the turn this width is how far the text reaches upwards.
    const int w = c.TextWidth(text);
    c.TextOutRotated(50, 90, 90, text);
    // Turned by 90 degrees the text runs upwards from (50, 90), to the right of x = 50.
    int above = 0, right = 0, left = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (c.Pixel(x, y) != clBlack) continue;
            above += y < 90 && y >= 90 - w;
            right += x >= 50;
            // Column 49 counts neither as left nor as right, which allows the turned glyphs one
            // pixel of rounding.
            left += x < 49;
        }
    EXPECT_GT(above, 20);
    EXPECT_GT(right, 0);
    EXPECT_EQ(left, 0);
    // Unlike TextOut, turned text leaves the pen where it was.
    EXPECT_EQ(c.PenPos(), QPoint(0, 0));
}

// Extents measured once are kept: the same text in another font, size or
// style is measured afresh.
TEST(CanvasText, ExtentFollowsTheFont) {
    const QString text = QStringLiteral("Wide text 123");
    // Measures with Qt directly, past any kept extent, and against the canvas image so that both
    // use the same device.
    auto fresh = [&](Canvas& c) {
        const QFontMetrics metrics(c.Font.ToQFont(), c.Image());
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    };
    Bitmap b(10, 10);
    Canvas& c = b.Canvas();
    c.Font.SetSize(8);
    const QSize small = c.TextExtent(text);
    EXPECT_EQ(small, fresh(c));
    struct Case { const char* name; void (*change)(Canvas&); };
    const Case cases[] = {
        {"larger", [](Canvas& c) { c.Font.SetSize(20); }},
        {"bold", [](Canvas& c) { c.Font.Style = fsBold; }},
        {"another family", [](Canvas& c) { c.Font.Name = QStringLiteral("Monospace"); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Bitmap other(10, 10);
        Canvas& d = other.Canvas();
        d.Font.SetSize(8);
        k.change(d);
        // Makes sure the change really alters the extent; otherwise a stale value would pass the
        // next check unnoticed.
        EXPECT_NE(fresh(d), small);
        EXPECT_EQ(d.TextExtent(text), fresh(d));
        EXPECT_EQ(d.TextWidth(text), fresh(d).width());
    }
    // Measuring the other fonts must not have replaced the extent belonging to the first one.
    EXPECT_EQ(c.TextExtent(text), small);
}

// Unturned text is drawn by setting the pixels its glyphs cover, kept from
// its first drawing: the pixels must be those the painter gives, over any
// background, at any place, clipped and moved as the canvas is.
TEST(CanvasText, TextSetByItsPixelsMatchesThePainter) {
    struct Case {
        const char* name;
        QString text;
        int points;
        FontStyles style;
        bool opaque;
        QPoint at;
        QPoint origin;
        QRect clip;   // image coordinates; empty: the whole image
        bool shows = true;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("-12.5"), 8, 0, false, {10, 10}, {}, {}},
        {"opaque background", QStringLiteral("f(x) = 2*SIN(X)"), 8, 0, true, {3, 20}, {}, {}},
        {"large bold", QStringLiteral("Wg|Äq"), 20, fsBold, false, {5, 5}, {}, {}},
        {"italic leaning out", QStringLiteral("ffj"), 16, fsItalic, true, {0, 0}, {}, {}},
        {"underlined and struck out", QStringLiteral("Ab 12"), 11, fsUnderline | fsStrikeOut, false, {8, 30}, {}, {}},
        {"moved canvas", QStringLiteral("x-axis"), 9, 0, true, {-4, 12}, {17, 9}, {}},
        {"clipped", QStringLiteral("clipped text"), 12, 0, true, {2, 25}, {5, 3}, QRect(20, 30, 40, 9)},
        {"partly outside", QStringLiteral("outside"), 10, fsBold, false, {-20, -6}, {}, {}},
        {"wholly outside the clip", QStringLiteral("gone"), 10, 0, true, {2, 2}, {}, QRect(90, 60, 10, 10), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A background of many colours, so that a pixel left alone shows.
        QImage background(120, 80, QImage::Format_RGB32);
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) & 255));
        // Both copies start from the same picture, and background itself stays untouched for the
        // last comparison.
        QImage drawn = background, expected = background;
        Canvas canvas;
        // Text positions are relative to the origin, the clip is not: the clipped case starts at
        // (2 + 5, 25 + 3) = (7, 28) and shows only inside x 20 .. 59, y 30 .. 38.
        canvas.SetImage(&drawn, k.origin, k.clip);
        canvas.Font.SetSize(k.points);
        canvas.Font.Style = k.style;
        canvas.Font.Color = clMaroon;
        canvas.Brush.SetColor(clAqua);
        if (!k.opaque) canvas.Brush.SetStyle(BrushStyle::Clear);
        // The second drawing takes the kept pixels, in another colour.
        canvas.TextOut(k.at.x(), k.at.y(), k.text);
        canvas.Font.Color = clNavy;
        canvas.TextOut(k.at.x(), k.at.y(), k.text);
        // Ends the drawing before the pixels of drawn are read.
        canvas.End();
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            // Has to come before translate(): QPainter takes a clip in its current coordinates, so
            // afterwards it would be shifted by the origin.
            if (!k.clip.isEmpty()) painter.setClipRect(k.clip);
            painter.translate(k.origin);
            const QFont font = canvas.Font.ToQFont();
            const QFontMetrics metrics(font, &expected);
            // Repeats both drawings in order, so that the background and glyphs of the second lie
            // over the first as on the canvas.
            for (const TColor colour : {clMaroon, clNavy}) {
                if (k.opaque)
                    painter.fillRect(QRect(k.at.x(), k.at.y(), metrics.horizontalAdvance(k.text), metrics.height()),
                                     ToQColor(clAqua));
                painter.setFont(font);
                painter.setPen(ToQColor(colour));
                // drawText() places the baseline, TextOut the top edge; the ascent makes up the
                // difference.
                painter.drawText(QPoint(k.at.x(), k.at.y() + metrics.ascent()), k.text);
            }
        }
        // Counts the differences, so a mismatch gives one failure per case instead of up to 9600.
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Two pictures without any text would also be equal. This demands a visible change, except
        // where the clip hides the text entirely.
        EXPECT_EQ(expected != background, k.shows);
    }
}

}  // namespace
}  // namespace kv
