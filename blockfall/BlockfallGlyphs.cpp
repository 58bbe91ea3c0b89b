/*
 * Draws an arrow and a turn sign in code as 16 x 16 icons. Each starts as a white image, is
 * painted through a Canvas and ends in ToIcon, which makes the white pixels transparent, so white
 * cannot serve as a drawing colour. The Canvas is ended and destroyed before the image is read.
 */
#include "blockfall/BlockfallGlyphs.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <array>

#include "platform/gfx/Canvas.h"

namespace kv::blockfall {

namespace {
constexpr int kSize = 16;
constexpr TColor kTransparent = clWhite;   // the glyphs' background colour, left out

QImage BlankGlyph() {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(ToQColor(kTransparent));
    return image;
}

QIcon ToIcon(const QImage& image) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(ToQColor(kTransparent).rgb())));
    return QIcon(pixmap);
}

// An arrow pointing right, turned to the direction, in points of a 16 x 16 box.
std::array<QPoint, 7> ArrowPoints(ArrowDirection direction) {
    std::array<QPoint, 7> p{{{2, 6}, {8, 6}, {8, 2}, {14, 8}, {8, 14}, {8, 10}, {2, 10}}};
    for (QPoint& q : p) {
        switch (direction) {
        case ArrowDirection::Right: break;
        // Mirrors about x = 8: the tip (14, 8) goes to (2, 8).
        case ArrowDirection::Left: q = {16 - q.x(), q.y()}; break;
        // Swapping x and y puts the tip at (8, 14); as the arrow is symmetric about y = 8, this
        // equals a quarter turn.
        case ArrowDirection::Down: q = {q.y(), q.x()}; break;
        }
    }
    return p;
}
}  // namespace

QIcon ArrowGlyph(ArrowDirection direction) {
    QImage image = BlankGlyph();
    {
        Canvas canvas(&image);
        canvas.Pen.Color = clMaroon;
        canvas.Brush.SetColor(clRed);
        const auto points = ArrowPoints(direction);
        canvas.Polygon(points);
        canvas.End();
    }
    return ToIcon(image);
}

QIcon TurnGlyph() {
    QImage image = BlankGlyph();
    {
        Canvas canvas(&image);
        canvas.Pen.Color = clGreen;
        canvas.Pen.Width = 2;
        // Two half circles, each ending in an arrow head: a turn about the centre.
        canvas.Arc(2, 2, 14, 14, 14, 8, 2, 8);
        canvas.Arc(2, 2, 14, 14, 2, 8, 14, 8);
        // A pen of 2 would thicken the outlines of the small heads.
        canvas.Pen.Width = 1;
        canvas.Brush.SetColor(clGreen);
        const std::array<QPoint, 3> upper{{{0, 7}, {6, 7}, {3, 11}}};
        // The other head turned half round, (x, y) to (16 - x, 15 - y): its tip (3, 11) becomes
        // (13, 4).
        const std::array<QPoint, 3> lower{{{10, 8}, {16, 8}, {13, 4}}};
        canvas.Polygon(upper);
        canvas.Polygon(lower);
        canvas.End();
    }
    return ToIcon(image);
}

}  // namespace kv::blockfall
