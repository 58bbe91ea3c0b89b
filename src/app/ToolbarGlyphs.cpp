// Tool bar pictures: small line drawings of each topic.
#include "app/ToolbarGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace kv {

namespace {

// Draws the tool bar pictures on demand as strokes and fills on a transparent square pixmap.
// ToolbarGlyph checks the number, prepares the painter and hands it to Draw, one switch that uses
// small helpers for axes, pens and sampled curves. Picture coordinates are pixels with y growing
// downwards, so graph formulas subtract from the y of their axis. The painter's pen and brush are
// shared state: a case that fills sets the brush back afterwards, or the next closed shape would
// be filled too.
constexpr int kSize = 20;
constexpr double kPi = 3.14159265358979323846;

const QColor kInk(0, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kRed(200, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kAxis(128, 128, 128);

// A curve y = f(x) over the picture, x and y in picture coordinates.
QPainterPath Curve(const std::function<double(double)>& f, double x0 = 1, double x1 = 19) {
    QPainterPath path;
    // Half-pixel steps; the small slack keeps the end point in if rounding carries x just past x1.
    // The default range 1 to 19 gives 37 points.
    for (double x = x0; x <= x1 + 1e-9; x += 0.5) {
        const QPointF p(x, f(x));
        // The first point needs moveTo, because lineTo on an empty path starts at (0, 0) and would
        // add a stray line from the corner.
        if (path.elementCount() == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// A closed curve (x(t), y(t)), t from 0 to 2 pi.
QPainterPath Closed(const std::function<QPointF(double)>& f, int steps = 72) {
    QPainterPath path;
    path.moveTo(f(0));
    // The loop includes i = steps, so the last point is f(2 pi) and meets f(0) without
    // closeSubpath, provided f has that period. With 120 steps each segment covers 3 degrees of t.
    for (int i = 1; i <= steps; ++i) path.lineTo(f(2 * kPi * i / steps));
    return path;
}

void Axes(QPainter& p, int y = 10, int x = 10) {
    p.setPen(QPen(kAxis, 1));
    // The half pixel puts the 1 wide line in the middle of a pixel row: y = 10 covers 10 to 11
    // exactly, where a whole number would smear over two rows under antialiasing.
    p.drawLine(QPointF(1, y + 0.5), QPointF(19, y + 0.5));
    p.drawLine(QPointF(x + 0.5, 1), QPointF(x + 0.5, 19));
}

void Pen(QPainter& p, const QColor& c, double width = 1.4) { p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap)); }

void Draw(QPainter& p, int glyph) {
    switch (glyph) {
    case kGlyphFunctions1:
        Axes(p);
        Pen(p, kBlue);
        // Crosses the axis at x = 10 and peaks near x = 14.7 at y = 4, six pixels above it.
        p.drawPath(Curve([](double x) { return 10 - 6 * std::sin((x - 10) / 3.0); }));
        break;
    case kGlyphFunctions2:
        Axes(p);
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 10 - 6 * std::sin((x - 10) / 3.0); }));
        Pen(p, kRed);
        p.drawPath(Curve([](double x) { return 10 - 6 * std::cos((x - 10) / 3.0); }));
        break;
    case kGlyphPolar:
        Axes(p);
        Pen(p, kBlue);
        p.drawPath(Closed([](double t) {
            // r turns negative for part of the turn, which puts the point on the opposite side and
            // gives four petals in one pass. At t = pi / 2, r is -7 and the point is (10, 17).
            const double r = 7 * std::cos(2 * t);
            return QPointF(10 + r * std::cos(t), 10 - r * std::sin(t));
        }, 120));
        break;
    case kGlyphDerivative:
        Axes(p, 15, 3);
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 15 - 0.04 * (x - 3) * (x - 3); }, 3, 19));
        Pen(p, kRed, 1.2);
        // Fixed by hand to suit the parabola: its slope, 11.2 / 13 or about 0.86, equals the
        // curve's near x = 13.8. Changing the curve means moving this line as well.
        p.drawLine(QPointF(6, 16.6), QPointF(19, 5.4));
        break;
    case kGlyphIntegral: {
        Axes(p, 16, 3);
        QPainterPath area = Curve([](double x) { return 10 - 4 * std::sin((x - 3) / 3.0); }, 6, 15);
        // Curve returns an open path ending at x = 15. These lines drop to the axis at y = 16 and
        // run back to x = 6, and closing adds the left side.
        area.lineTo(15, 16);
        area.lineTo(6, 16);
        area.closeSubpath();
        // Filled without a pen and before the curve, so the area gets no border and the blue line
        // lies on top.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 190, 255));
        p.drawPath(area);
        p.setBrush(Qt::NoBrush);
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 10 - 4 * std::sin((x - 3) / 3.0); }, 3, 19));
        break;
    }
    case kGlyphAffine:
        Pen(p, kBlue);
        p.drawPolygon(QPolygonF({{2, 17}, {9, 17}, {9, 10}, {2, 10}}));
        Pen(p, kRed);
        p.drawPolygon(QPolygonF({{10, 11}, {18, 7}, {17, 2}, {9, 4}}));
        break;
    case kGlyphPolygon:
        Pen(p, kBlue);
        p.setBrush(QColor(255, 235, 150));
        p.drawPolygon(QPolygonF({{3, 14}, {6, 3}, {14, 2}, {18, 10}, {11, 18}}));
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphSolid:
        Pen(p, kInk, 1.1);
        p.setBrush(QColor(180, 220, 180));
        p.drawPolygon(QPolygonF({{10, 2}, {17, 6}, {17, 14}, {10, 18}, {3, 14}, {3, 6}}));
        // Three edges from the centre (10, 10) to every second corner turn the hexagon into a
        // cube.
        p.drawLine(QPointF(10, 2), QPointF(10, 10));
        p.drawLine(QPointF(10, 10), QPointF(3, 14));
        p.drawLine(QPointF(10, 10), QPointF(17, 14));
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphCone:
        Pen(p, kInk, 1.1);
        p.drawEllipse(QRectF(3, 13, 14, 5));
        // 15.5 is half the height of the ellipse's box, 13 to 18, so the sides start at its
        // outermost points.
        p.drawLine(QPointF(3, 15.5), QPointF(10, 2));
        p.drawLine(QPointF(17, 15.5), QPointF(10, 2));
        break;
    case kGlyphConic:
        Axes(p);
        Pen(p, kBlue);
        p.drawEllipse(QRectF(2, 5, 16, 10));
        Pen(p, kRed);
        p.drawPath(Curve([](double x) { return 18 - 0.2 * (x - 10) * (x - 10); }, 3, 17));
        break;
    case kGlyphCircleLine:
        Pen(p, kBlue);
        p.drawEllipse(QRectF(3, 3, 12, 12));
        Pen(p, kRed);
        p.drawLine(QPointF(1, 17), QPointF(19, 5));
        p.setBrush(kGreen);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(15, 14, 3.5, 3.5));
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphConstruction:
        Pen(p, kInk, 1.1);
        p.drawLine(QPointF(3, 17), QPointF(17, 17));
        p.drawLine(QPointF(3, 17), QPointF(10, 4));
        p.drawLine(QPointF(17, 17), QPointF(10, 4));
        Pen(p, kBlue, 1.0);
        // The radius is close to that of the triangle's inscribed circle: area 91 over half the
        // perimeter, about 21.8, gives 4.2.
        p.drawEllipse(QPointF(10, 12.5), 4.2, 4.2);
        p.setBrush(kRed);
        p.setPen(Qt::NoPen);
        for (const QPointF& c : {QPointF(3, 17), QPointF(17, 17), QPointF(10, 4)}) p.drawEllipse(c, 1.6, 1.6);
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphHypocycloid:
        Pen(p, kAxis, 1.0);
        p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
        Pen(p, kBlue);
        p.drawPath(Closed([](double t) {
            // With r = R / 4 the inner factor (R - r) / r is 3, a whole number, so the curve
            // closes after one turn and has four cusps. At t = 0 the point is (18.5, 10), on the
            // grey circle.
            const double R = 8.5, r = R / 4;
            return QPointF(10 + (R - r) * std::cos(t) + r * std::cos((R - r) / r * t),
                           10 - ((R - r) * std::sin(t) - r * std::sin((R - r) / r * t)));
        }, 160));
        break;
    case kGlyphEquations:
        // a parabola and its two zeros
        Axes(p);
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 4 + 0.15 * (x - 10) * (x - 10); }, 2, 18));
        p.setBrush(kRed);
        p.setPen(Qt::NoPen);
        // The zeros solve 4 + 0.15 d * d = 10, so d is the root of 40, about 6.32. The dots sit at
        // 10.5 because Axes draws the line there.
        p.drawEllipse(QPointF(10 - std::sqrt(40.0), 10.5), 1.6, 1.6);
        p.drawEllipse(QPointF(10 + std::sqrt(40.0), 10.5), 1.6, 1.6);
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphStatistics:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(120, 160, 240));
        // The bars share the base 18.5 and touch at their sides; edges on half pixels keep the 1
        // wide outline sharp.
        p.drawRect(QRectF(2.5, 11.5, 4, 7));
        p.drawRect(QRectF(6.5, 5.5, 4, 13));
        p.drawRect(QRectF(10.5, 8.5, 4, 10));
        p.drawRect(QRectF(14.5, 14.5, 4, 4));
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphNormal:
        Axes(p, 17, 10);
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 17 - 13 * std::exp(-(x - 10) * (x - 10) / 14.0); }));
        break;
    case kGlyphBinomial:
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        for (int k = 0; k < 6; ++k) {
            static const double kHeights[6] = {2, 6, 12, 14, 8, 3};
            p.drawRect(QRectF(2 + 3 * k, 18 - kHeights[k], 2, kHeights[k]));
        }
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphIntegral3D:
    case kGlyphIntegral3DParam: {
        Pen(p, kAxis, 1.0);
        p.drawLine(QPointF(4, 16), QPointF(19, 16));
        p.drawLine(QPointF(4, 16), QPointF(4, 1));
        p.drawLine(QPointF(4, 16), QPointF(0.5, 19.5));
        // Both glyphs share one picture, and only the colours tell them apart.
        Pen(p, glyph == kGlyphIntegral3D ? kBlue : kRed, 1.2);
        p.setBrush(glyph == kGlyphIntegral3D ? QColor(170, 200, 255) : QColor(255, 200, 170));
        p.drawPolygon(QPolygonF({{6, 8}, {15, 5}, {17, 12}, {8, 15}}));
        p.setBrush(Qt::NoBrush);
        break;
    }
    case kGlyphSurface:
        Pen(p, kBlue, 1.0);
        for (int i = 0; i <= 4; ++i) {
            p.drawPath(Curve([i](double x) { return 6 + 2.5 * i - 2 * std::sin((x - 2) / 2.5 + i); }, 2, 18));
        }
        // Joins the first and the last of the five curves, so its numbers must follow the formula
        // above: 6 with phase 0 for i = 0, and 6 + 2.5 * 4 = 16 with phase 4 for i = 4.
        for (int x = 2; x <= 18; x += 4) p.drawLine(QPointF(x, 6 - 2 * std::sin((x - 2) / 2.5)),
                                                   QPointF(x, 16 - 2 * std::sin((x - 2) / 2.5 + 4)));
        break;
    case kGlyphSpaceCurve:
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 10 - 5 * std::sin((x - 2) * 0.9); }, 2, 18));
        Pen(p, kAxis, 1.0);
        p.drawLine(QPointF(2, 17), QPointF(18, 17));
        p.drawLine(QPointF(2, 17), QPointF(2, 2));
        break;
    case kGlyphSelfbuild:
        Pen(p, kRed);
        p.drawLine(QPointF(3, 16), QPointF(9, 4));
        p.drawLine(QPointF(9, 4), QPointF(17, 9));
        p.drawLine(QPointF(17, 9), QPointF(12, 17));
        p.setBrush(kBlue);
        p.setPen(Qt::NoPen);
        for (const QPointF& c : {QPointF(3, 16), QPointF(9, 4), QPointF(17, 9), QPointF(12, 17)})
            p.drawEllipse(c, 1.7, 1.7);
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphParabola:
        Axes(p, 14, 10);
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 3 + 0.18 * (x - 10) * (x - 10); }, 2, 18));
        Pen(p, kRed);
        p.drawLine(QPointF(1, 18), QPointF(19, 4));
        break;
    case kGlyphSums:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(255, 220, 120));
        for (int k = 0; k < 4; ++k) {
            const double x = 3 + 4 * k;
            // The height is read off the curve at x + 4, the bar's right end, where the rising
            // curve is highest. For k = 0, x is 3 and y is 16 - 0.04 * 36 = 14.56.
            const double y = 16 - 0.04 * (x + 4 - 1) * (x + 4 - 1);
            p.drawRect(QRectF(x + 0.5, y, 4, 17.5 - y));
        }
        p.setBrush(Qt::NoBrush);
        Pen(p, kBlue);
        p.drawPath(Curve([](double x) { return 16 - 0.04 * (x - 1) * (x - 1); }, 2, 19));
        break;
    case kGlyphDiagram:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(240, 120, 120));
        // drawPie counts in sixteenths of a degree, counter-clockwise from three o'clock. The
        // slices 130, 90 and 140 add up to 360, each starting where the one before ends.
        p.drawPie(QRectF(2, 2, 16, 16), 90 * 16, 130 * 16);
        p.setBrush(QColor(120, 200, 120));
        p.drawPie(QRectF(2, 2, 16, 16), 220 * 16, 90 * 16);
        p.setBrush(QColor(120, 150, 240));
        p.drawPie(QRectF(2, 2, 16, 16), 310 * 16, 140 * 16);
        p.setBrush(Qt::NoBrush);
        break;
    case kGlyphHelp: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(QRectF(1, 1, 18, 18));
        QFont f(QStringLiteral("DejaVu Sans"));
        // A size in pixels, not points, keeps the sign fitting the disc at any screen resolution
        // setting.
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default: break;
    }
}

}  // namespace

QIcon ToolbarGlyph(int glyph) {
    // Relies on the enum running without gaps from 1 to kGlyphHelp, now 26. A glyph added behind
    // kGlyphHelp would be refused here.
    if (glyph < kGlyphFunctions1 || glyph > kGlyphHelp) return QIcon();
    QPixmap pixmap(kSize, kSize);
    // A new pixmap has undefined content, so it is cleared before the painter starts.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, glyph);
    // Painting ends before the pixmap is passed on, so the icon takes a finished picture.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace kv
