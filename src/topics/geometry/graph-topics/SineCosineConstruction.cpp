#include "topics/geometry/graph-topics/SineCosineConstruction.h"

#include <cmath>
#include <numbers>

#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/SymbolText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kAxis = -kPi / 2;   // the graphs' vertical axis

long double SX() { return ViewScaleX; }
long double SY() { return ViewScaleY; }
long double X(long double x) { return x / SX() + ViewOriginX; }
long double Y(long double y) { return ViewOriginY - y / SY() + 5; }
int R(long double v) { return GuardedPixel(v); }

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    ClampedMoveTo(c, x1, y1);
    ClampedLineTo(c, x2, y2);
}

void WorldLine(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    Line(c, X(x1), Y(y1), X(x2), Y(y2));
}

void Text(Canvas& c, long double x, long double y, const QString& text) { c.TextOut(R(x), R(y), text); }

// The marks of multiples of pi: "P" of the symbol face is the capital pi.
QString Pi(const char* text) { return SymbolToUnicode(QString::fromLatin1(text)); }

// A quarter arc about (-1.5, 3.5) of radius r, from the point left of the
// centre counter-clockwise down to the radial through (-pi/2, 3.5 - r).
void QuarterArc(Canvas& c, long double r) {
    c.Arc(R(X(-1.5L - r)), R(Y(3.5L + r)), R(X(-1.5L + r)), R(Y(3.5L - r)), R(X(-1.5L - r)), R(Y(3.5L)), R(X(kAxis)),
          R(Y(3.5L - r)));
}

}  // namespace

void PaintSineCosineConstruction(Canvas& c) {
    const long double mx = std::round(X(-3.5L)), my = std::round(Y(3.5L));

    // The unit circle about M.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 2;
    c.Ellipse(R(mx - 1 / SX()), R(my - 1 / SY()), R(mx + 1 / SX()), R(my + 1 / SY()));
    c.Pen.Width = 1;
    c.Font.SetSize(10);
    c.Font.Style = fsBold;

    // The circle's values on its two diameters.
    Text(c, std::round(mx + 1 / SX()) + 10, my - 15, QStringLiteral("1"));
    Text(c, std::round(mx - 1 / SX()) - 20, my - 15, QStringLiteral("-1"));
    Text(c, mx + 10, std::round(my - 1 / SY()) - 20, QStringLiteral("1"));
    Text(c, mx + 10, std::round(my + 1 / SY()) + 15, QStringLiteral("-1"));

    // The values 1 and 0 of both graphs at their vertical axis.
    const long double axisX = X(kAxis);
    Text(c, std::round(axisX - 15), std::round(my - 1 / SY()) - 15, QStringLiteral("1"));
    Text(c, std::round(axisX + 10), std::round(ViewOriginY - 3.5L / SY() + 10), QStringLiteral("0"));
    Text(c, std::round(axisX - 15), std::round(ViewOriginY - 2.5L / SY()) - 15, QStringLiteral("1"));
    Text(c, std::round(axisX + 10), std::round(ViewOriginY - 1.5L / SY()) + 10, QStringLiteral("0"));

    // The angles pi/2 .. 2pi under both axes.
    const long double originX = std::round(static_cast<long double>(ViewOriginX));
    Text(c, originX + 10, my + 5, Pi("P/2"));
    Text(c, std::round(X(kPi / 2) + 20), my + 5, Pi("P"));
    Text(c, std::round(X(kPi) + 5), my + 5, Pi("3P/2"));
    Text(c, std::round(X(3 * kPi / 2) + 5), my + 5, Pi("2P"));
    const long double cosineRow = std::round(ViewOriginY - 1.5L / SY()) + 10;
    Text(c, originX + 20, cosineRow, Pi("P/2"));
    Text(c, std::round(X(kPi / 2) + 5), cosineRow, Pi("P"));
    Text(c, std::round(X(kPi) + 5), cosineRow, Pi("3P/2"));
    Text(c, std::round(X(3 * kPi / 2) + 5), cosineRow, Pi("2P"));

    // The arrow heads of the vertical axis and of the two horizontal axes.
    c.Pen.Width = 2;
    const long double topY = Y(4.75L);
    Line(c, axisX, topY, axisX - 5, topY + 10);
    Line(c, axisX, topY, axisX + 5, topY + 10);
    for (long double row : {3.5L, 1.5L}) {
        const long double ex = X(5), ey = Y(row);
        Line(c, ex, ey, ex - 10, ey + 5);
        Line(c, ex, ey, ex - 10, ey - 5);
    }

    // The axes, the vertical through M and the grid at the quarter turns.
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Solid;
    WorldLine(c, kAxis, 3.5L, 5, 3.5L);
    c.Pen.Style = PenStyle::Dash;
    Line(c, mx, Y(4.75L), mx, Y(2));
    c.Pen.Style = PenStyle::Solid;
    for (long double x : {kAxis, 0.0L, kPi / 2, kPi, 3 * kPi / 2}) WorldLine(c, x, 4.75L, x, -0.5L);
    WorldLine(c, kAxis, 1.5L, 5, 1.5L);

    // The quarter arcs: the radius in blue, twice and three times it dashed.
    c.Pen.Color = clBlue;
    c.Pen.Width = 2;
    c.Pen.Style = PenStyle::Solid;
    QuarterArc(c, 1);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Dash;
    QuarterArc(c, 2);
    QuarterArc(c, 3);

    // The guide lines at the graphs' extreme values.
    WorldLine(c, -3.5L, 4.5L, 5, 4.5L);
    WorldLine(c, kAxis, 0.5L, 5, 0.5L);
    WorldLine(c, -3.5L, 2.5L, 5, 2.5L);

    // The graphs, each from its start on the vertical axis back to -pi/2 -
    // 0.2 and then every 0.01 up to just below 4.9, at rounded rows:
    // 3.5 + sin t is 3.5 + cos x, 1.5 + cos t is 1.5 - sin x.
    c.Pen.Style = PenStyle::Solid;
    ClampedMoveTo(c, X(kAxis), Y(3.5L));
    c.Pen.Color = clGreen;
    c.Pen.Width = 2;
    for (long double x = kAxis - 0.2L; x < 4.9L; x += 0.01L) ClampedLineTo(c, X(x), std::round(Y(3.5L + std::cos(x))));
    ClampedMoveTo(c, X(kAxis), Y(2.5L));
    c.Pen.Color = clBlue;
    for (long double x = kAxis - 0.2L; x < 4.9L; x += 0.01L) ClampedLineTo(c, X(x), std::round(Y(1.5L - std::sin(x))));

    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
}

}  // namespace kv
