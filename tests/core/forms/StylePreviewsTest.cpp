// Style samples, list items, rotated text and the turned ellipse, probed pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/forms/StylePreviews.h"
#include "core/settings/GraphStyles.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Containers.h"

namespace kv {
namespace {

// Draws each style sample into a small bitmap and compares single pixels or whole rows with the
// expected picture. This helper turns a row from x0 to x1, both included, into a text of '#' for
// the wanted colour and '.' for anything else, so a wrong dash shows up in the failure message.
// Surfaces are often painted in a contrasting colour first, which makes clearing, gaps and
// transparent backgrounds visible. Some checks rely on the pen, brush or font state that an
// earlier call on the same canvas has left.
std::string Row(Canvas& c, int y, int x0, int x1, TColor color) {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += c.Pixel(x, y) == color ? '#' : '.';
    return s;
}

// The solid line runs from x 4 to 45. It is two rows thick, four with bold 1, and bold 2 draws
// nothing. An unknown style such as 9 still clears the sample but draws no line.
TEST(PenSample, SegmentsOfEachStyle) {
    struct Case { std::uint8_t style, bold; const char* rows[4]; };   // rows y = 6..9, x = 0..49
    const char* none = "..................................................";
    const char* solid = "....##########################################....";
    const char* dashed = "....############...############...############....";
    const char* dotted = "....######......######......######......######....";
    const Case cases[] = {
        {0, 0, {none, solid, solid, none}},
        {0, 1, {solid, solid, solid, solid}},
        {0, 2, {none, none, none, none}},
        {1, 0, {none, dashed, dashed, none}},
        {1, 1, {none, dashed, dashed, none}},     // bold thickens only the solid sample
        {2, 0, {none, dotted, dotted, none}},
        {3, 0, {none, ".....#############...##....############...###.....",
                ".....############....##....############....##.....", none}},
        {9, 0, {none, none, none, none}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "style " << int(k.style) << " bold " << int(k.bold));
        Bitmap b(50, 16);
        // The red ground shows whether the sample clears its area: a corner left untouched would
        // stay red and fail the white checks.
        b.Canvas().Brush.SetColor(clRed);
        b.Canvas().FillRect(0, 0, 50, 16);
        b.Canvas().Brush.SetColor(clWhite);
        DrawPenSample(b.Canvas(), 50, 16, clBlue, k.style, k.bold);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Row(b.Canvas(), 6 + i, 0, 49, clBlue), k.rows[i]) << "y " << 6 + i;
        EXPECT_EQ(b.Canvas().Pixel(0, 0), clWhite) << "cleared, the frame lies outside";
        EXPECT_EQ(b.Canvas().Pixel(49, 15), clWhite);
    }
}

TEST(PenSample, PreviewOfASlotOfTheCurrentTopicStyle) {
    GraphStyleIndex = 5;
    GraphStyles[5].Colors[2] = clRed;
    GraphStyles[5].Styles[2] = 1;
    GraphStyles[5].Bold[2] = 0;
    Image image;
    image.resize(50, 16);
    // Slots count from 1, so 0 has no entry and 25 lies past the end. Both must return before the
    // image gets a bitmap.
    for (std::uint8_t slot : {std::uint8_t(0), std::uint8_t(25)}) DrawPenPreview(image, slot);
    EXPECT_TRUE(image.PictureBitmap().Empty()) << "no slot 0 or 25";
    // Slot 3 reads index 2 of the arrays, the red dashed pen set above.
    DrawPenPreview(image, 3);
    ASSERT_EQ(image.Picture().size(), QSize(50, 16));
    // The first dash covers x 4 to 15 and the gap x 16 to 18, so x 5 is red and x 17 is white.
    EXPECT_EQ(image.Picture().pixel(5, 7), qRgb(255, 0, 0));
    EXPECT_EQ(image.Picture().pixel(17, 8), qRgb(255, 255, 255));
    EXPECT_TRUE(image.PictureBitmap().Transparent);
    // White is the transparent colour, so only the line remains visible where the image is drawn.
    EXPECT_EQ(image.PictureBitmap().EffectiveTransparentColor(), clWhite);
}

TEST(StyleListItems, LineStylesOnWhiteOrColourFromAFixedColumn) {
    Bitmap b(80, 60);
    Canvas& c = b.Canvas();
    c.Pen.Color = clNavy;
    // The line starts at column 6 of the canvas even though the item starts at 10; only its right
    // end follows the rectangle, at 70 - 5 = 65, which is not drawn.
    DrawPenStyleItem(1, QRect(10, 20, 60, 16), c);      // right edge 70: lines end before 65
    EXPECT_EQ(Row(c, 26, 0, 69, clNavy), "......##################......##################......###########.....");
    EXPECT_EQ(Row(c, 27, 0, 69, clNavy), Row(c, 26, 0, 69, clNavy));
    EXPECT_EQ(c.Pixel(26, 26), clWhite) << "a gap, in the white of the item";
    EXPECT_EQ(c.Pixel(30, 28), clWhite);
    EXPECT_EQ(c.Pen.Style, PenStyle::Dash);

    DrawColouredPenStyleItem(clYellow, 4, QRect(0, 40, 60, 16), c);
    // Style 4 is an unbroken line three rows thick. It covers x 6 to 54, which is 49 pixels, as
    // the right edge of 60 less 5 is left out.
    for (int y : {46, 47, 48}) EXPECT_EQ(Row(c, y, 0, 59, clNavy), "......" + std::string(49, '#') + ".....");
    EXPECT_EQ(c.Pixel(30, 49), clYellow);
    EXPECT_EQ(c.Pixel(3, 46), clYellow);
}

TEST(StyleListItems, FillStylesInsideAPolygonThreePixelsIn) {
    Bitmap b(40, 30);
    Canvas& c = b.Canvas();
    c.Brush.SetColor(clRed);
    DrawBrushStyleItem(0, QRect(0, 0, 40, 30), c);
    // The corners lie three pixels inside the edges: 30 - 3 = 27 at the bottom and 40 - 3 = 37 at
    // the right. The outline is black and the brush colour fills the inside.
    EXPECT_EQ(c.Pixel(3, 27), clBlack);
    EXPECT_EQ(c.Pixel(37, 3), clBlack);
    EXPECT_EQ(c.Pixel(2, 27), clWhite);
    EXPECT_EQ(c.Pixel(20, 15), clRed);

    Bitmap hatch(40, 30);
    hatch.Canvas().Brush.SetColor(clRed);
    DrawBrushStyleItem(3, QRect(0, 0, 40, 30), hatch.Canvas());
    EXPECT_EQ(hatch.Canvas().Brush.Style(), BrushStyle::BDiagonal);
    int red = 0, white = 0;
    // Counts from 6 to 33 across and 6 to 23 down, 504 pixels, which leaves out the black outline
    // so that only hatch lines and gaps are compared.
    for (int y = 6; y < 24; ++y)
        for (int x = 6; x < 34; ++x) (hatch.Canvas().Pixel(x, y) == clRed ? red : white) += 1;
    EXPECT_GT(red, 20);
    EXPECT_GT(white, red);
    // Uses the same canvas again on purpose: the diagonal style of the call before must still be
    // set.
    DrawBrushStyleItem(12, QRect(0, 0, 40, 30), hatch.Canvas());
    EXPECT_EQ(hatch.Canvas().Brush.Style(), BrushStyle::BDiagonal) << "other numbers keep the style";
}

TEST(RotatedText, WritesUpwardsAtNinetyDegreesAndLeavesTheBackgroundTransparent) {
    Bitmap b(120, 120);
    Canvas& c = b.Canvas();
    c.Font.Name = QStringLiteral("Arial");
    c.Font.SetSize(8);
    c.Font.Color = clRed;
    c.Brush.SetColor(clYellow);
    // An empty text must return before it touches the brush. Otherwise the next text would lose
    // its yellow background.
    TextOutRotated(c, 10, 10, 0, 0, false, QString());    // nothing at all
    c.TextOut(60, 100, QStringLiteral("x"));
    EXPECT_EQ(c.Pixel(60, 100), clYellow) << "the background is still opaque";

    TextOutRotated(c, 20, 90, 90, 24, true, QStringLiteral("HHH"));
    // The text was drawn 24 pixels high, yet the font is back at size 8 afterwards: 8 * 96 / 72 =
    // 10.67, rounded to 11 and negative as a character height.
    EXPECT_EQ(c.Font.Height(), -11);
    EXPECT_EQ(c.Font.Style, 0);
    // The limits start reversed, so the first red pixel sets all four. The scan stops at x 49 and
    // y 94, which keeps the x written at (60, 100) out of the box.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < 95; ++y)
        for (int x = 0; x < 50; ++x)
            if (c.Pixel(x, y) == clRed) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
    EXPECT_GE(minX, 19);
    EXPECT_LE(maxY, 90);
    EXPECT_GT(90 - minY, 2 * (maxX - minX)) << "the text runs up, its letters stand sideways";
    EXPECT_GE(maxX - minX, 12) << "24 pixels of character height";
    EXPECT_LE(maxX - minX, 24);

    // The brush is still clear after the rotated text, so this x gets no yellow box, unlike the
    // one at (60, 100).
    c.TextOut(60, 0, QStringLiteral("x"));                 // the brush has not changed since
    EXPECT_EQ(c.Pixel(60, 0), clWhite);
}

TEST(RotatedEllipse, VerticesRoundHalfToEvenAndTurnWithTheAngle) {
    // The 100 points share one full turn evenly, so index 50 is half a turn from index 0 and lies
    // at the other end of the long axis.
    const std::vector<QPoint> plain = RotatedEllipseVertices(100, 20.5, 7.5, 10, 4, 0);
    ASSERT_EQ(plain.size(), 100u);
    EXPECT_EQ(plain[0], QPoint(10, 8)) << "(CX - A, CY): 10.5 and 7.5 go to the even neighbours";
    EXPECT_EQ(plain[50], QPoint(30, 8));                    // t = pi: 30.5 rounds to 30

    const std::vector<QPoint> circle = RotatedEllipseVertices(100, 50, 50, 30, 30, 1.234);
    // With equal half axes the angle must not matter. Rounding moves each coordinate by at most
    // 0.5, so the distance is off by at most 0.71, just under the tolerance.
    for (const QPoint& p : circle) EXPECT_NEAR(std::hypot(p.x() - 50, p.y() - 50), 30.0, 0.75);

    Bitmap b(100, 100);
    b.Canvas().Brush.SetColor(clLime);
    // The angle is in radians. After a quarter turn the ellipse spans y 20 to 80 and x 40 to 60,
    // so (75, 50), which would lie inside without the turn, stays white.
    DrawRotatedEllipse(100, b.Canvas(), 50, 50, 30, 10, std::numbers::pi / 2);
    EXPECT_EQ(b.Canvas().Pixel(50, 25), clLime) << "turned a quarter: the long axis is vertical";
    EXPECT_EQ(b.Canvas().Pixel(50, 80), clBlack);
    EXPECT_EQ(b.Canvas().Pixel(75, 50), clWhite);
    // Zero points are allowed and give an empty list.
    EXPECT_TRUE(RotatedEllipseVertices(0, 1, 1, 1, 1, 0).empty());
}

}  // namespace
}  // namespace kv
