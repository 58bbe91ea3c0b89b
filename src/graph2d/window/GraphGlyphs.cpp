// Graph window glyphs: plain line drawings on a 20 x 20 picture.
#include "graph2d/window/GraphGlyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace kv {

namespace {

// Colours shared by the drawings below. QColor is a plain value that needs no running application,
// so these can be built before main starts.
const QColor kInk(0, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kRed(200, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kGrey(128, 128, 128);
const QColor kPaper(255, 255, 240);

// Also switches filling off, so a fill colour must be set after this call, not before it. Shapes
// drawn straight after it are outlines.
void Pen(QPainter& p, const QColor& c, double width = 1.5) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// A magnifying glass with a sign (+1, -1) or with the view's corners (0).
void Magnifier(QPainter& p, int sign) {
    Pen(p, kInk, 1.5);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    Pen(p, kInk, 2.5);
    // The handle starts about 6.4 units from the lens centre, just past the radius of 5.5, so that
    // its round cap joins the ring.
    p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
    Pen(p, kBlue, 1.5);
    // The frame is centred in the lens, from 5.5 to 10.5 both ways. Returning here keeps the bar
    // of the plus and minus signs out of it.
    if (sign == 0) {
        p.drawRect(QRectF(5.5, 5.5, 5, 5));
        return;
    }
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
    // The bar above is already the minus sign; the second stroke turns it into a plus.
    if (sign > 0) p.drawLine(QPointF(8, 5), QPointF(8, 11));
}

void Sheet(QPainter& p) {
    Pen(p, kInk, 1);
    p.setBrush(kPaper);
    // With antialiasing on, a line one unit wide fills a single pixel row when it runs along a
    // half coordinate; on a whole one it would blur over two. The thin frames in the other
    // pictures use halves for the same reason.
    p.drawRect(QRectF(4.5, 2.5, 11, 15));
}

// An object (a circle) with a badge: hidden objects grey and dashed, shown ones
// blue; count 1 one object, 2 the last one (an arrow), 3 a group, 4 all.
void ObjectBadge(QPainter& p, bool show, int count) {
    // Pen() makes solid lines only, so the dashed variant sets its pen directly and has to clear
    // the brush itself.
    p.setPen(QPen(show ? kBlue : kGrey, 1.5, show ? Qt::SolidLine : Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Counts 1 and 2 draw one circle, 3 draws two and 4 draws three. Each further circle moves by
    // 2 both ways, so the third is centred on (11, 12) and still fits the picture.
    const int n = count >= 3 ? count - 1 : 1;
    for (int i = 0; i < n; ++i) p.drawEllipse(QPointF(7 + 2 * i, 8 + 2 * i), 5, 5);
    if (count == 2) {
        Pen(p, kInk, 1.5);
        p.drawLine(QPointF(12, 17), QPointF(18, 17));
        p.drawLine(QPointF(15, 14), QPointF(18, 17));
    }
    // The sign is drawn last to lie over the circles: a red minus for hiding, completed to a green
    // plus for showing.
    Pen(p, show ? kGreen : kRed, 2);
    p.drawLine(QPointF(12, 14), QPointF(18, 14));
    if (show) p.drawLine(QPointF(15, 11), QPointF(15, 17));
}

void Draw(QPainter& p, GraphGlyph glyph) {
    switch (glyph) {
    case GraphGlyph::Settings:
    case GraphGlyph::SettingsLocked:
        // Three sliders; locked: the knobs grey and a bar across.
        Pen(p, kInk, 1);
        for (int y : {5, 10, 15}) p.drawLine(QPointF(2, y + 0.5), QPointF(18, y + 0.5));
        p.setBrush(glyph == GraphGlyph::Settings ? QColor(kBlue) : QColor(kGrey));
        // The knob is centred on its bar: for 12 and 5 it spans 10.5 to 14.5 across and 2.5 to 8.5
        // down, around the line at 5.5.
        for (auto [x, y] : {std::pair{12, 5}, std::pair{6, 10}, std::pair{14, 15}})
            p.drawRect(QRectF(x - 1.5, y - 2.5, 4, 6));
        if (glyph == GraphGlyph::SettingsLocked) {
            Pen(p, kRed, 2);
            p.drawLine(QPointF(3, 18), QPointF(17, 2));
        }
        break;
    case GraphGlyph::SaveObjectsEnabled:
    case GraphGlyph::SaveObjects:
    case GraphGlyph::SaveBlockEnabled:
    // The braces limit the two constants to this case; without them the later case labels would
    // jump past their initialisation, which does not compile.
    case GraphGlyph::SaveBlock: {
        // A disk; the disabled look is grey.
        const bool enabled = glyph == GraphGlyph::SaveObjectsEnabled || glyph == GraphGlyph::SaveBlockEnabled;
        const bool objects = glyph == GraphGlyph::SaveObjectsEnabled || glyph == GraphGlyph::SaveObjects;
        Pen(p, kInk, 1);
        p.setBrush(enabled ? QColor(70, 90, 160) : QColor(kGrey));
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        // Pen() drops the white fill, so the mark is an outline. Its shape separates objects from
        // a block, and the disabled look gives up the colour but keeps the shape.
        Pen(p, !enabled ? QColor(kInk) : objects ? kRed : kGreen, 1.5);
        if (objects) p.drawEllipse(QPointF(10, 13.5), 2.5, 2.5);
        else p.drawRect(QRectF(7.5, 11.5, 5, 4));
        break;
    }
    case GraphGlyph::HideOne: ObjectBadge(p, false, 1); break;
    case GraphGlyph::HideLast: ObjectBadge(p, false, 2); break;
    case GraphGlyph::HideGroup: ObjectBadge(p, false, 3); break;
    case GraphGlyph::HideAll: ObjectBadge(p, false, 4); break;
    case GraphGlyph::ShowOne: ObjectBadge(p, true, 1); break;
    case GraphGlyph::ShowLast: ObjectBadge(p, true, 2); break;
    case GraphGlyph::ShowGroup: ObjectBadge(p, true, 3); break;
    case GraphGlyph::ShowAll: ObjectBadge(p, true, 4); break;
    case GraphGlyph::PropertiesOne:
    case GraphGlyph::PropertiesLast:
    case GraphGlyph::GroupProperties:
        // The three property pictures share this sheet with three lines; the last object adds a
        // red underline, the group a red ring, and the single object nothing.
        Sheet(p);
        Pen(p, kBlue, 1);
        for (int y : {6, 9, 12}) p.drawLine(QPointF(7, y + 0.5), QPointF(13, y + 0.5));
        if (glyph == GraphGlyph::PropertiesLast) {
            Pen(p, kRed, 1.5);
            p.drawLine(QPointF(12, 16), QPointF(18, 16));
        }
        if (glyph == GraphGlyph::GroupProperties) {
            Pen(p, kRed, 1.5);
            p.drawEllipse(QPointF(15, 15), 3, 3);
        }
        break;
    case GraphGlyph::Operations:
        Pen(p, kBlue, 1.5);
        p.drawRect(QRectF(2.5, 10.5, 6, 6));
        Pen(p, kGreen, 1.5);
        p.drawRect(QRectF(11.5, 3.5, 6, 6));
        Pen(p, kInk, 1);
        p.drawLine(QPointF(7, 9), QPointF(12, 11));
        break;
    case GraphGlyph::Analysis:
        Magnifier(p, 0);
        // The red line separates this picture from ResetView, which uses the same magnifier.
        Pen(p, kRed, 1);
        p.drawLine(QPointF(3, 18), QPointF(9, 18));
        break;
    case GraphGlyph::DeleteAll:
    case GraphGlyph::DeleteGroup:
        Pen(p, kBlue, 1.5);
        p.drawEllipse(QPointF(6, 7), 4, 4);
        p.drawRect(QRectF(9.5, 3.5, 7, 7));
        // The third object appears only for deleting all; the cross follows so that it covers the
        // objects.
        if (glyph == GraphGlyph::DeleteAll) p.drawLine(QPointF(3, 15), QPointF(9, 12));
        Pen(p, kRed, 2);
        p.drawLine(QPointF(8, 11), QPointF(17, 18));
        p.drawLine(QPointF(17, 11), QPointF(8, 18));
        break;
    case GraphGlyph::Close:
        Pen(p, kRed, 2.5);
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case GraphGlyph::ZoomIn: Magnifier(p, 1); break;
    case GraphGlyph::ZoomOut: Magnifier(p, -1); break;
    case GraphGlyph::ResetView: Magnifier(p, 0); break;
    case GraphGlyph::Print:
        Pen(p, kInk, 1);
        // The brush changes while the thin black pen stays. Later shapes cover earlier ones, so
        // the body must come before the lower sheet, which overlaps it from 13.5 to 15.5.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(2.5, 8.5, 15, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 13.5, 9, 5));
        break;
    case GraphGlyph::Help:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(10, 10), 8, 8);
        // Text is drawn in the pen colour, so the pen that was off for the borderless disc must be
        // set again.
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case GraphGlyph::Text:
        Sheet(p);
        Pen(p, kBlue, 1);
        for (int y : {6, 9, 12, 15}) p.drawLine(QPointF(7, y + 0.5), QPointF(13, y + 0.5));
        break;
    case GraphGlyph::OperationForm:
        Pen(p, kInk, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        p.setBrush(kBlue);
        p.drawRect(QRectF(2.5, 3.5, 15, 3));
        Pen(p, kGrey, 1);
        p.drawLine(QPointF(5, 10.5), QPointF(15, 10.5));
        p.drawLine(QPointF(5, 13.5), QPointF(12, 13.5));
        break;
    case GraphGlyph::LastOperation:
        Pen(p, kGreen, 2);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. The arc
        // therefore starts at the top, (10, 4), and runs 270 degrees by way of the left side to
        // (16, 10); the two strokes below form an arrowhead at its start.
        p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, 270 * 16);
        p.drawLine(QPointF(10, 4), QPointF(13, 1.5));
        p.drawLine(QPointF(10, 4), QPointF(13, 6.5));
        break;
    case GraphGlyph::DeleteObjects:
        Pen(p, kBlue, 1.5);
        p.drawEllipse(QPointF(8, 9), 5, 5);
        Pen(p, kRed, 2);
        p.drawLine(QPointF(10, 11), QPointF(17, 18));
        p.drawLine(QPointF(17, 11), QPointF(10, 18));
        break;
    case GraphGlyph::AuxLines:
        p.setPen(QPen(kGrey, 1, Qt::DashLine));
        p.drawLine(QPointF(2, 15), QPointF(18, 5));
        p.drawLine(QPointF(4, 2), QPointF(12, 18));
        break;
    case GraphGlyph::ReferencePoints:
        Pen(p, kInk, 1);
        p.setBrush(kRed);
        for (auto [x, y] : {std::pair{5, 14}, std::pair{10, 5}, std::pair{15, 13}}) p.drawEllipse(QPointF(x, y), 2, 2);
        break;
    case GraphGlyph::ObjectLabels:
        Pen(p, kInk, 1);
        p.setFont(QFont(QStringLiteral("Times New Roman"), 11, QFont::Bold));
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
        break;
    case GraphGlyph::Pickers:
        Pen(p, kInk, 1);
        p.drawRect(QRectF(3.5, 3.5, 5, 5));
        p.drawRect(QRectF(11.5, 11.5, 5, 5));
        Pen(p, kBlue, 1);
        p.drawLine(QPointF(6, 6), QPointF(14, 14));
        break;
    case GraphGlyph::ObjectSnap:
        Pen(p, kBlue, 1.5);
        p.drawLine(QPointF(2, 16), QPointF(18, 4));
        Pen(p, kRed, 1.5);
        // The circle sits on the midpoint of the line, (10, 10).
        p.drawEllipse(QPointF(10, 10), 4, 4);
        break;
    }
}

}  // namespace

QIcon GraphGlyphIcon(GraphGlyph glyph) {
    QPixmap picture(20, 20);
    // A new pixmap has undefined contents, so it must be cleared before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A value without a case draws nothing and leaves the picture fully transparent.
    Draw(painter, glyph);
    // Painting ends before the icon takes the pixmap, so that it is not copied while a painter is
    // active on it.
    painter.end();
    return QIcon(picture);
}

}  // namespace kv
