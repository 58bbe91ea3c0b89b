/*
 * Draws a circle with its centre M, a point P given by radius and angle, the two legs between them
 * and the arc of the angle. The geometry is computed in graph units by CircleCoordinatesOf, and
 * the small helpers turn it into pixels using the shared view scale and origin. Pen, brush and
 * bold font are canvas state, so each drawing step sets what it needs and the text steps switch
 * bold off again.
 */
#include "topics/conics/CircleCoordinatesFigure.h"

#include <QString>
#include <cmath>

#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/conics/CircleCoordinatesMath.h"

namespace kv {

namespace {

// The scales are graph units per pixel. With a scale of 0.02 and an origin at 300, x = 2 lands on
// pixel 400.
long double PixelX(long double x) { return Round(x / ViewScaleX + ViewOriginX); }
// Pixels count downwards, so y is subtracted. With a scale of 0.02 and an origin at 200, y = 1
// gives 150, and the top offset is added after rounding.
long double PixelY(long double y) { return Round(ViewOriginY - y / ViewScaleY) + GraphTopOffset; }
int Px(long double x) { return static_cast<int>(PixelX(x)); }
int Py(long double y) { return static_cast<int>(PixelY(y)); }
int Rounded(long double v) { return static_cast<int>(Round(v)); }

void Bold(Canvas& c, bool on) {
    // Changes the bold bit alone and keeps any other style of the font.
    c.Font.Style = static_cast<FontStyles>(on ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void Mark(Canvas& c, CirclePoint p) {
    const int x = Px(p.x), y = Py(p.y);
    // The mark is measured in pixels, three to each side, so it keeps its size at every zoom.
    c.Ellipse(x + 3, y + 3, x - 3, y - 3);
}

// The Greek letters the text block writes: phi for the angle, Delta for the legs.
const QString& Phi() {
    static const QString text = QString(QChar(0x03C6));
    return text;
}
const QString& Delta() {
    static const QString text = QString(QChar(0x0394));
    return text;
}

void WriteTextBlock(Canvas& c, const CircleCoordinates& cc) {
    // Entries 0 to 7 are read below, so the list must hold at least eight texts.
    const QStringList v = CircleCoordinatesTexts(cc);
    Bold(c, true);
    c.TextOut(20, 20, v[0]);
    c.TextOut(20, 40, Phi() + QStringLiteral(" ="));
    c.TextOut(40, 40, v[1]);
    c.TextOut(20, 60, Delta());
    c.TextOut(30, 60, v[2]);
    c.TextOut(20, 80, Delta());
    c.TextOut(30, 80, v[3]);
    c.TextOut(20, 100, v[4]);
    c.TextOut(20, 120, v[5]);
    // The angle is written into the parentheses of each formula, whatever
    // the width of the font.
    c.TextOut(20, 140, QStringLiteral("x = xm + r*cos(") + Phi() + u')');
    c.TextOut(20, 160, v[6]);
    c.TextOut(20, 180, QStringLiteral("y = ym + r*sin(") + Phi() + u')');
    c.TextOut(20, 200, v[7]);
    Bold(c, false);
}

}  // namespace

bool IsCircleCoordinatesMode() { return GraphMode == kModeCircleCoordinates; }

void PaintCircleCoordinates(Canvas& c, const CircleCoordinatesOptions& o) {
    // The first stored point is the centre M; P follows from the radius and the angle in degrees.
    const CircleCoordinates cc = CircleCoordinatesOf({PointX[1], PointY[1]}, o.Radius, o.Degrees);
    const CirclePoint m = cc.m, p = cc.p;
    const long double r = cc.r;

    // Without a clear brush the ellipse would be filled and cover what lies beneath it.
    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);
    c.Ellipse(Px(m.x + r), Py(m.y + r), Px(m.x - r), Py(m.y - r));

    Pfeil(0, 0, c, static_cast<double>(m.x), static_cast<double>(p.x), static_cast<double>(m.y),
          static_cast<double>(p.y), 5, 15, clBlue, clBlack, 1, 1, 1, 0);
    // The arrow is drawn with colours of its own, so the pen is set again for the marks, legs and
    // arc.
    SetCanvasPen(c, clBlack, 0, 1);

    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clYellow);
    Mark(c, p);
    Mark(c, m);
    c.Brush.SetStyle(BrushStyle::Clear);

    // The legs: dy at the x of P, then dx along the height of M.
    c.MoveTo(Px(p.x), Py(m.y));
    c.LineTo(Px(p.x), Py(p.y));
    c.MoveTo(Px(m.x), Py(m.y));
    c.LineTo(Px(p.x), Py(m.y));

    // The arc from the direction of the x axis to the radius vector.
    const long double rho = cc.arcRadius, cx = PixelX(m.x), cy = PixelY(m.y);
    // The radius of the arc is in graph units and is divided by each axis's scale separately. If
    // the scales differ, the arc becomes part of an ellipse, just like the circle itself.
    const long double rx = rho / ViewScaleX, ry = rho / ViewScaleY;
    const long double phi = o.Degrees * 3.14159265358979323846264338327950288L / 180;
    // The first four values are the bounding box, the next two the start on the x direction and
    // the last two the end at the angle. For 90 degrees the end lies straight above M.
    c.Arc(Rounded(cx - rx), Rounded(cy - ry), Rounded(cx + rx), Rounded(cy + ry), Rounded(cx + rx), Rounded(cy),
          Px(m.x + rho * std::cos(phi)), Py(m.y + rho * std::sin(phi)));

    if (GraphShowText) WriteTextBlock(c, cc);

    // This option governs only the labels in the drawing; the text block above depends on
    // GraphShowText and is already written.
    if (!o.Texts) return;
    Bold(c, true);
    // The midpoint of the radius also gives the middle of both legs: its x for the horizontal one,
    // its y for the vertical one.
    const CirclePoint h{(p.x + m.x) / 2, (p.y + m.y) / 2};
    c.TextOut(Px(h.x), Py(m.y), Delta());
    c.TextOut(Px(h.x) + 10, Py(m.y), QStringLiteral("x"));
    c.TextOut(Px(p.x) + 10, Py(h.y), Delta());
    c.TextOut(Px(p.x) + 20, Py(h.y), QStringLiteral("y"));
    c.TextOut(Px(h.x), Py(h.y), QStringLiteral("r"));
    // Points are counted from 1 and limited by both counts. Without any points, neither M nor P
    // gets a label.
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        const CirclePoint at{PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]};
        c.TextOut(Px(at.x) + 15, Py(at.y) - 5, CirclePointLabel(u"M", at, o.Coordinates));
        // With coordinates the label of P stands five pixels lower.
        c.TextOut(Px(p.x) + 15, Py(p.y) - (o.Coordinates ? 0 : 5), CirclePointLabel(u"P", p, o.Coordinates));
    }
    Bold(c, false);
}

}  // namespace kv
