/*
 * Paints tool bar icons at run time on transparent square pixmaps. One function draws fixed shapes
 * in pixel coordinates, the other strokes the figure of a drawing tool, scaled down. Both clear
 * the pixmap, paint, end the painter and then build the icon, in that order, and keep nothing
 * between calls.
 */
#include "paint/PaintGlyphs.h"

#include <QPainter>
#include <QPixmap>

#include "paint/ToolCursors.h"

namespace kv::paint {

namespace {

constexpr int kGlyph = 20;

}  // namespace

QIcon PaintGlyphIcon(PaintGlyph glyph) {
    QPixmap pixmap(kGlyph, kGlyph);
    // A new pixmap has undefined content until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    switch (glyph) {
    case PaintGlyph::NewFile:   // a white page with a folded corner
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(12, 2), QPoint(16, 6), QPoint(16, 18), QPoint(4, 18)}));
        p.drawPolyline(QPolygon({QPoint(12, 2), QPoint(12, 6), QPoint(16, 6)}));
        break;
    case PaintGlyph::SaveFile:   // a disk with label and shutter
        p.setBrush(QColor(0, 0, 128));
        // With a pen 1 wide, drawRect covers one pixel more than its size: this outline runs from
        // 2 to 17.
        p.drawRect(2, 2, 15, 15);
        p.setBrush(Qt::white);
        p.drawRect(5, 3, 9, 6);
        p.setBrush(Qt::lightGray);
        p.drawRect(6, 12, 7, 5);
        break;
    case PaintGlyph::Erase:   // scissors
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(3, 12, 5, 5);
        p.drawEllipse(11, 12, 5, 5);
        p.drawLine(7, 12, 14, 2);
        p.drawLine(12, 12, 5, 2);
        break;
    case PaintGlyph::Copy:   // two pages
        p.setBrush(Qt::white);
        p.drawRect(2, 2, 9, 11);
        // Drawn second so that its white fill hides the corner of the page behind it.
        p.drawRect(8, 7, 9, 11);
        break;
    case PaintGlyph::Insert:   // a clipboard with a page
        p.setBrush(QColor(160, 110, 50));
        // Board, clip and page are painted from back to front.
        p.drawRect(3, 3, 12, 15);
        p.setBrush(Qt::lightGray);
        p.drawRect(6, 1, 6, 4);
        p.setBrush(Qt::white);
        p.drawRect(9, 8, 8, 10);
        break;
    case PaintGlyph::PenStyle:   // a solid, a dashed and a dotted line
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(2, 5, 17, 5);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(2, 10, 17, 10);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawLine(2, 15, 17, 15);
        break;
    case PaintGlyph::Raster:   // a grid of dots
        // The dots fall on 3, 7, 11, 15 and 19 both ways, 25 in all.
        for (int y = 3; y < kGlyph; y += 4)
            for (int x = 3; x < kGlyph; x += 4) p.drawPoint(x, y);
        break;
    }
    // The painter has to let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}

QIcon ToolGlyphIcon(TPaintTool tool) {
    QPixmap pixmap(kGlyph, kGlyph);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The factor 20 / 32 = 0.625 applies to the pen as well, so its width of 1.6 comes out as 1
    // pixel.
    p.scale(kGlyph / 32.0, kGlyph / 32.0);
    p.strokePath(ToolFigure(tool), QPen(Qt::black, 1.6));
    p.end();
    return QIcon(pixmap);
}

}  // namespace kv::paint
