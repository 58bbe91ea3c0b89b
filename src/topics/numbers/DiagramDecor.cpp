/*
 * Draws bars, 3D depth and value marks as a child item of the chart, on top of what the chart
 * itself paints. Each paint asks the callback for a fresh scene and hands it to the private
 * painters, so the item keeps no shapes between paints. One instance draws either the marks or the
 * slices, depth and bars, depending on the flag given at construction; showing both needs two
 * instances. Later drawing covers earlier drawing throughout, so the order of calls and the
 * direction of the loops decide what is seen in front.
 */
#include "topics/numbers/DiagramDecor.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kv {

namespace {

// Copies drawn between front and back. With an offset of (10, -8) each step moves 1 pixel right
// and 0.8 up, close enough that the copies merge into one solid body.
constexpr int kDepthSteps = 10;

// Part of the way from front to back: 1 gives (10, -8), 0.5 gives (5, -4). The negative y moves
// the back upwards, as y grows downwards on screen.
QPointF Depth(double share = 1) { return {kDepthX * share, kDepthY * share}; }

// The gradients run between corners of the outline's bounding box, so they must be built anew for
// each bar. An upright Gradient bar is white at the top and reaches its colour at the bottom,
// whichever way it grows; a horizontal one is white at the right.
QBrush FrontBrush(const DecorBar& bar, const QPainterPath& outline) {
    const QRectF r = outline.boundingRect();
    switch (bar.Style) {
        case BarStyle::Gradient: {
            QLinearGradient g(bar.Horizontal ? r.topRight() : r.topLeft(), bar.Horizontal ? r.topLeft() : r.bottomLeft());
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, bar.Colour);
            return QBrush(g);
        }
        // The shading runs across the bar, not along it: dark at both edges with the highlight at
        // 40 % of the thickness, which makes the flat shape look round.
        case BarStyle::Cylinder: {
            QLinearGradient g(bar.Horizontal ? r.topLeft() : r.topLeft(), bar.Horizontal ? r.bottomLeft() : r.topRight());
            g.setColorAt(0, bar.Colour.darker(150));
            g.setColorAt(0.4, bar.Colour.lighter(140));
            g.setColorAt(1, bar.Colour.darker(150));
            return QBrush(g);
        }
        default: return QBrush(bar.Colour);
    }
}

}  // namespace

// The sign of Front's width or height tells the direction of growth, and normalized() removes it.
// The geometry therefore comes from the normalized copy and the direction from bar.Front itself.
QPainterPath BarOutline(const DecorBar& bar) {
    const QRectF r = bar.Front.normalized();
    QPainterPath path;
    // The end is the side away from the base line: the top of a vertical bar
    // (the bottom when it grows downwards), the right of a horizontal one.
    const bool down = bar.Front.height() < 0;
    const bool left = bar.Front.width() < 0;
    switch (bar.Style) {
        case BarStyle::Rectangle:
        case BarStyle::Gradient: path.addRect(r); break;
        case BarStyle::Ellipse: path.addEllipse(r); break;
        case BarStyle::Cylinder: {
            // A cylinder: the body with half ellipses at both ends.
            if (bar.Horizontal) {
                // The end caps are a quarter of the thickness deep, but at most half the length,
                // so they can't overlap. A bar 40 high and 100 wide gets 10; one only 12 wide gets
                // 6, and its two caps meet in the middle.
                const double e = std::min(r.height() / 4, r.width() / 2);
                path.addRoundedRect(r, e, r.height() / 2);
            } else {
                const double e = std::min(r.width() / 4, r.height() / 2);
                path.addRoundedRect(r, r.width() / 2, e);
            }
            break;
        }
        case BarStyle::Pyramid:
        case BarStyle::InvertedPyramid: {
            const bool apexAtEnd = bar.Style == BarStyle::Pyramid;
            if (bar.Horizontal) {
                // The inequality works as an exclusive or: growing left swaps the ends, and so
                // does the inverted style. A Pyramid growing left gives true != true, so the apex
                // is on the left, away from the base line.
                const bool apexRight = apexAtEnd != left;
                const double base = apexRight ? r.left() : r.right(), apex = apexRight ? r.right() : r.left();
                path.moveTo(base, r.top());
                path.lineTo(apex, r.center().y());
                path.lineTo(base, r.bottom());
            } else {
                // Same rule for upright bars. An InvertedPyramid growing up gives false != false,
                // so its apex is at the bottom, on the base line.
                const bool apexTop = apexAtEnd != down;
                const double base = apexTop ? r.bottom() : r.top(), apex = apexTop ? r.top() : r.bottom();
                path.moveTo(r.left(), base);
                path.lineTo(r.center().x(), apex);
                path.lineTo(r.right(), base);
            }
            path.closeSubpath();
            break;
        }
        case BarStyle::Arrow: {
            if (bar.Horizontal) {
                const bool right = !left;
                // The head is as long as the bar is thick, but at most half the bar, so a shaft
                // remains. For height 20, a width of 100 gives a head of 20 and a width of 30
                // gives 15.
                const double head = std::min(r.height(), r.width() / 2);
                const double neck = right ? r.right() - head : r.left() + head;
                const double tip = right ? r.right() : r.left(), base = right ? r.left() : r.right();
                // A quarter of the thickness is left free on both sides, so the shaft takes the
                // middle half and the head the full thickness.
                const double q = r.height() / 4;
                path.moveTo(base, r.top() + q);
                path.lineTo(neck, r.top() + q);
                path.lineTo(neck, r.top());
                path.lineTo(tip, r.center().y());
                path.lineTo(neck, r.bottom());
                path.lineTo(neck, r.bottom() - q);
                path.lineTo(base, r.bottom() - q);
            } else {
                const bool up = !down;
                const double head = std::min(r.width(), r.height() / 2);
                const double neck = up ? r.top() + head : r.bottom() - head;
                const double tip = up ? r.top() : r.bottom(), base = up ? r.bottom() : r.top();
                const double q = r.width() / 4;
                path.moveTo(r.left() + q, base);
                path.lineTo(r.left() + q, neck);
                path.lineTo(r.left(), neck);
                path.lineTo(r.center().x(), tip);
                path.lineTo(r.right(), neck);
                path.lineTo(r.right() - q, neck);
                path.lineTo(r.right() - q, base);
            }
            // Closing adds the edge along the base line; the pen would otherwise leave the arrow
            // open there.
            path.closeSubpath();
            break;
        }
    }
    return path;
}

// As a child of the chart the item uses the chart's coordinates and is deleted with it. The
// callback is kept for the item's whole life, so whatever it captures must stay valid that long.
DiagramDecor::DiagramDecor(QGraphicsItem* chart, bool above, std::function<DecorScene()> describe)
    : QGraphicsItem(chart), above_(above), describe_(std::move(describe)) {
    // Below the series (3.5) or above them and below the legend (10.5).
    setZValue(above ? 10.5 : 3.5);
    // Mouse presses pass through to the items beneath, although this item covers the whole chart.
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF DiagramDecor::boundingRect() const { return parentItem() ? parentItem()->boundingRect() : QRectF(); }

void DiagramDecor::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // Calling an empty std::function would throw in the middle of painting.
    if (!describe_) return;
    const DecorScene scene = describe_();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (above_) {
        PaintMarks(*painter, scene);
    } else {
        PaintSlices(*painter, scene);
        PaintDepth(*painter, scene);
        PaintBars(*painter, scene);
    }
    painter->restore();
}

// Bars are drawn in list order, each with its whole body before its front face, so a later bar's
// depth can cover an earlier bar's front.
void DiagramDecor::PaintBars(QPainter& p, const DecorScene& scene) const {
    for (const DecorBar& bar : scene.Bars) {
        const QPainterPath outline = BarOutline(bar);
        if (scene.Depth) {
            // The body behind the front face: the outline pushed back step by step.
            p.setPen(Qt::NoPen);
            p.setBrush(bar.Colour.darker(150));
            // Runs from the back (k = 10) towards the front (k = 1), and the front face drawn last
            // covers the nearest copies.
            for (int k = kDepthSteps; k >= 1; --k) p.drawPath(outline.translated(Depth(double(k) / kDepthSteps)));
            p.setPen(QPen(bar.Colour.darker(220), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(outline.translated(Depth()));
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(FrontBrush(bar, outline));
        p.drawPath(outline);
    }
}

void DiagramDecor::PaintDepth(QPainter& p, const DecorScene& scene) const {
    if (!scene.Depth) return;
    for (const DecorSeries& s : scene.Series) {
        const QPointF d = Depth();
        switch (scene.Kind) {
            case DecorScene::SeriesKind::Line:
                // A ribbon behind the line.
                p.setPen(QPen(s.Colour.darker(160), 1));
                p.setBrush(s.Colour.lighter(130));
                // Each pair of neighbouring points gives one slanted quad, so a series with fewer
                // than two points draws nothing. Points (0, 50) and (20, 30) give the corners (0,
                // 50), (20, 30), (30, 22), (10, 42).
                for (std::size_t i = 1; i < s.Points.size(); ++i) {
                    const QPointF a = s.Points[i - 1], b = s.Points[i];
                    p.drawPolygon(QPolygonF{a, b, b + d, a + d});
                }
                break;
            case DecorScene::SeriesKind::Area: {
                QPolygonF area;
                for (const QPointF& q : s.Points) area << q + d;
                // The lower edge is walked backwards so that the polygon runs round the area.
                // Taking it forwards would make the outline cross itself.
                for (auto it = s.Lower.rbegin(); it != s.Lower.rend(); ++it) area << *it + d;
                p.setPen(QPen(s.Colour.darker(180), 1));
                p.setBrush(s.Colour.darker(140));
                p.drawPolygon(area);
                // The strip joining the upper edge to its pushed-back copy, drawn after the back
                // face so that it lies over it.
                for (std::size_t i = 1; i < s.Points.size(); ++i) {
                    const QPointF a = s.Points[i - 1], b = s.Points[i];
                    p.drawPolygon(QPolygonF{a, b, b + d, a + d});
                }
                break;
            }
            case DecorScene::SeriesKind::Point:
                p.setPen(Qt::NoPen);
                p.setBrush(s.Colour.darker(170));
                for (const QPointF& q : s.Points) p.drawEllipse(q + Depth(0.5), 6, 6);
                break;
            case DecorScene::SeriesKind::None: break;
        }
    }
}

void DiagramDecor::PaintSlices(QPainter& p, const DecorScene& scene) const {
    if (!scene.Depth) return;
    // The pie's edge: each slice drawn again below the pie, step by step.
    for (int k = static_cast<int>(kPieThickness); k >= 1; --k) {
        for (const DecorSlice& s : scene.Slices) {
            p.setPen(k == static_cast<int>(kPieThickness) ? QPen(s.Colour.darker(220), 1) : QPen(Qt::NoPen));
            p.setBrush(s.Colour.darker(150));
            // drawPie counts sixteenths of a degree anticlockwise from three o'clock, so the
            // clockwise end of the slice becomes the start. Start 0 and Span 90 give start 0 and
            // span 1440, the quarter from three up to twelve o'clock.
            const int start = static_cast<int>(std::lround((90 - s.Start - s.Span) * 16));
            const int span = static_cast<int>(std::lround(s.Span * 16));
            p.drawPie(s.Ellipse.translated(0, k), start, span);
        }
    }
}

void DiagramDecor::PaintMarks(QPainter& p, const DecorScene& scene) const {
    const QFontMetricsF metrics(scene.MarksFont);
    p.setFont(scene.MarksFont);
    for (const DecorMark& mark : scene.Marks) {
        const QSizeF size(metrics.horizontalAdvance(mark.Text) + 8, metrics.height() + 2);
        // Centred over the point with its lower edge 6 pixels above it. For a point at (100, 80)
        // and a text 20 wide and 15 high the box is 28 by 17 and reaches from (86, 57) to (114,
        // 74).
        const QRectF box(mark.At.x() - size.width() / 2, mark.At.y() - 6 - size.height(), size.width(), size.height());
        // Set again for each mark, because the text below changes the pen to the marks colour.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(scene.MarksBack);
        p.drawRect(box);
        p.setPen(scene.MarksColour);
        p.drawText(box, Qt::AlignCenter, mark.Text);
    }
}

}  // namespace kv
