/*
 * Draws the mouse cursors of the paint tools from vector paths, so no image files are needed.
 * ToolCursor goes through MakeCursor, which strokes the path from ToolFigure onto a transparent
 * pixmap and turns it into a QCursor. Both MakeCursor and ToolFigure ask ToolCursorHotSpot for the
 * active point, which keeps the drawn cross and the point that clicks in step. Nothing is cached:
 * each call builds a new cursor.
 */
#include "paint/ToolCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kv::paint {

namespace {

// Side of the square pixmap; the fixed coordinates in ToolFigure have to fit into 0 to 31,
// including the white rim.
constexpr int kSize = 32;

// A small cross centred on the hot spot.
void Cross(QPainterPath& path, QPoint at, int arm) {
    // The arm should not be longer than the hot spot's distance from the edge: at (3, 3) an arm of
    // 3 reaches exactly from 0 to 6.
    path.moveTo(at.x() - arm, at.y());
    path.lineTo(at.x() + arm, at.y());
    path.moveTo(at.x(), at.y() - arm);
    path.lineTo(at.x(), at.y() + arm);
}

}  // namespace

QPainterPath ToolFigure(TPaintTool tool) {
    QPainterPath p;
    const QPoint hot = ToolCursorHotSpot(tool);
    switch (tool) {
    case TPaintTool::Select:   // cross and a pair of scissors
        Cross(p, hot, 3);
        p.addEllipse(QRectF(10, 20, 6, 6));
        p.addEllipse(QRectF(20, 20, 6, 6));
        p.moveTo(15, 21); p.lineTo(24, 8);
        p.moveTo(21, 21); p.lineTo(12, 8);
        break;
    case TPaintTool::Freehand:   // pencil, tip at the hot spot
        // The tip is fixed at (3, 3) and does not follow hot, so it must be moved by hand if the
        // default hot spot changes.
        p.moveTo(3, 3); p.lineTo(10, 6); p.lineTo(26, 22); p.lineTo(22, 26); p.lineTo(6, 10); p.closeSubpath();
        p.moveTo(8, 5); p.lineTo(5, 8);
        p.moveTo(23, 19); p.lineTo(19, 23);
        break;
    case TPaintTool::Line:
        Cross(p, hot, 5);
        p.moveTo(12, 26); p.lineTo(26, 12);
        break;
    case TPaintTool::Circle:
        Cross(p, hot, 6);
        p.addEllipse(QRectF(14, 16, 14, 10));
        break;
    case TPaintTool::Rectangle:
        Cross(p, hot, 3);
        p.addRect(QRectF(12, 12, 14, 14));
        break;
    case TPaintTool::RoundRect:
        Cross(p, hot, 3);
        p.addRoundedRect(QRectF(12, 12, 14, 14), 4, 4);
        break;
    case TPaintTool::Spray:   // bottle with its dotted jet towards the hot spot
        Cross(p, hot, 3);
        p.addRect(QRectF(18, 16, 8, 12));
        p.addRect(QRectF(20, 12, 4, 4));
        for (const QPoint dot : {QPoint(16, 11), QPoint(13, 9), QPoint(11, 12), QPoint(9, 8), QPoint(14, 6)})
            p.addRect(QRectF(dot, QSizeF(1, 1)));
        break;
    case TPaintTool::Eraser:   // small square at the hot spot, eraser block beside it
        // The square runs from 1 to 8 on both axes, which puts the hot spot (4, 4) about in its
        // middle.
        p.addRect(QRectF(1, 1, 7, 7));
        p.moveTo(12, 20); p.lineTo(20, 12); p.lineTo(28, 18); p.lineTo(20, 26); p.closeSubpath();
        p.moveTo(16, 16); p.lineTo(24, 22);
        break;
    case TPaintTool::Text:   // cross and the letter A
        Cross(p, hot, 5);
        p.moveTo(14, 28); p.lineTo(20, 12); p.lineTo(26, 28);
        p.moveTo(16, 23); p.lineTo(24, 23);
        break;
    }
    return p;
}

namespace {

QCursor MakeCursor(TPaintTool tool) {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap has undefined content, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPainterPath figure = ToolFigure(tool);
    // A white rim under the black figure keeps it visible on dark pictures.
    painter.strokePath(figure, QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Drawn last and 1 wide over the 3 wide white, it leaves one white pixel on either side.
    painter.strokePath(figure, QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Painting has to be finished before the pixmap is handed to the cursor.
    painter.end();
    const QPoint hot = ToolCursorHotSpot(tool);
    return QCursor(pixmap, hot.x(), hot.y());
}

}  // namespace

// Points are in pixmap pixels from the top left corner. The default serves Select, Freehand,
// Rectangle, RoundRect and Spray; a new tool gets it too unless it has its own case.
QPoint ToolCursorHotSpot(TPaintTool tool) {
    switch (tool) {
    case TPaintTool::Line: return {5, 5};
    case TPaintTool::Circle: return {8, 8};
    case TPaintTool::Eraser: return {4, 4};
    case TPaintTool::Text: return {7, 7};
    default: return {3, 3};
    }
}

QCursor ToolCursor(TPaintTool tool) { return MakeCursor(tool); }

}  // namespace kv::paint
