#include "graph2d/draw/UnitCircleAnimation.h"

#include <cmath>
#include <numbers>

#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kAxis = -kPi / 2;   // the graphs' vertical axis

// World to pixel with a fixed row offset of 5.
long double X(long double x) { return ViewOriginX + x / static_cast<long double>(ViewScaleX); }
long double Y(long double y) { return ViewOriginY - y / static_cast<long double>(ViewScaleY) + 5; }
int R(long double v) { return GuardedPixel(v); }

void Pen(Canvas& c, TColor colour, int width, PenStyle style = PenStyle::Solid) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Pen.Style = style;
}

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    ClampedMoveTo(c, x1, y1);
    ClampedLineTo(c, x2, y2);
}

void WorldLine(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    Line(c, X(x1), Y(y1), X(x2), Y(y2));
}

// The quarter arc about (-1.5, 3.5) of radius 1 + s, from the horizontal
// through the circle counter-clockwise down to the graphs' vertical axis.
void QuarterArc(Canvas& c, long double s) {
    c.Arc(R(X(-2.5L - s)), R(Y(4.5L + s)), R(X(-0.5L + s)), R(Y(2.5L - s)), R(X(-2.5L - s)), R(Y(3.5L)), R(X(kAxis)),
          R(Y(2.5L - s)));
}

// The angle's arc of radius 0.3 about the centre, up to the end vector e.
void AngleArc(Canvas& c, long double cx, long double cy, long double ex, long double ey) {
    const long double rx = 0.3L / ViewScaleX, ry = 0.3L / ViewScaleY;
    c.Arc(R(cx - rx), R(cy - ry), R(cx + rx), R(cy + ry), R(cx + rx), R(cy), R(cx + ex / ViewScaleX),
          R(cy - ey / ViewScaleY));
}

void Arrowhead(Canvas& c, long double x, long double y, long double d) {
    Line(c, x, y, x - 5, y + d);
    Line(c, x, y, x + 5, y + d);
}

// The heads of a projection: at the graph point, pointing away from the axis
// row, and at the foot, pointing towards it.
void ProjectionHeads(Canvas& c, long double gx, long double gy, long double fx, long double axisRow) {
    const bool onOrAbove = axisRow >= gy;
    Arrowhead(c, gx, gy, onOrAbove ? 10 : -10);
    Arrowhead(c, fx, axisRow, onOrAbove ? -10 : 10);
}

// A projection in not-xor: takes away the one drawn before, when there is
// one, then draws from (fromX, fromY) across to the graph at column toX and
// from there to the row footY, and keeps its start, corner and foot in st at
// the indices start, corner and foot (x, then y).
void Project(Canvas& c, std::array<double, 17>& st, int start, int corner, int foot, long double fromX,
             long double fromY, long double toX, long double footY) {
    if (st[corner] != 0 || st[corner + 1] != 0) {
        Line(c, st[corner], st[corner + 1], st[foot], st[foot + 1]);
        Line(c, st[start], st[start + 1], st[corner], st[corner + 1]);
        ProjectionHeads(c, st[corner], st[corner + 1], st[foot], st[foot + 1]);
    }
    st[start] = static_cast<double>(fromX);
    st[start + 1] = static_cast<double>(fromY);
    st[corner] = static_cast<double>(toX);
    st[corner + 1] = static_cast<double>(fromY);
    Line(c, fromX, fromY, toX, fromY);
    st[foot] = static_cast<double>(toX);
    st[foot + 1] = static_cast<double>(footY);
    Line(c, toX, fromY, toX, footY);
    ProjectionHeads(c, toX, fromY, toX, footY);
}

QString Fixed(long double v) { return FloatToStrF(v, ffFixed, 8, 5); }

void StaticFrame(Canvas& c, int alpha, long double cx, long double cy) {
    c.Pen.Mode = PenMode::Copy;
    Pen(c, clBlack, 1);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Ellipse(R(cx - 1 / static_cast<long double>(ViewScaleX)), R(cy - 1 / static_cast<long double>(ViewScaleY)),
              R(cx + 1 / static_cast<long double>(ViewScaleX)), R(cy + 1 / static_cast<long double>(ViewScaleY)));
    Pen(c, clBlack, 1, PenStyle::Dash);
    WorldLine(c, -5, 3.5L, -2.5L, 3.5L);
    const bool fullTurn = alpha == 0 || alpha == 360;
    if (fullTurn) Pen(c, clGreen, 2);
    WorldLine(c, -2.5L, 3.5L, kAxis, 3.5L);
    Pen(c, clBlack, 1);
    WorldLine(c, kAxis, 3.5L, 5, 3.5L);
    Pen(c, clBlack, 1, PenStyle::Dash);
    Line(c, R(cx), R(Y(4.75L)), R(cx), R(Y(2)));
    Pen(c, clBlack, 2);
    WorldLine(c, kAxis, 4.75L, kAxis, 0.5L);
    Pen(c, clBlack, 1);
    for (long double x : {0.0L, kPi / 2, kPi, 3 * kPi / 2}) WorldLine(c, x, 4.75L, x, 0.5L);
    Pen(c, clBlack, 2);
    WorldLine(c, kAxis, 1.5L, 5, 1.5L);
    // The transfer arc lies on one of the static arcs at 0, 90, 180, 270 and 360 degrees.
    const struct {
        long double spread;
        bool coincides;
    } arcs[] = {{0, fullTurn}, {1, alpha == 90 || alpha == 270}, {2, alpha == 180}};
    for (const auto& arc : arcs) {
        if (arc.coincides) Pen(c, clBlue, 2);
        else Pen(c, clBlack, 1, PenStyle::Dash);
        QuarterArc(c, arc.spread);
    }
    Pen(c, clBlack, 1, PenStyle::Dash);
    WorldLine(c, -3.5L, 4.5L, 5, 4.5L);
    WorldLine(c, -3.5L, 2.5L, 5, 2.5L);
    WorldLine(c, kAxis, 0.5L, 5, 0.5L);
    Pen(c, clBlack, 2);
    WorldLine(c, kAxis, 3.5L, 5, 3.5L);
    Pen(c, clBlack, 1);
}

}  // namespace

TrigonometryReadouts TrigonometryReadoutsOf(int alpha) {
    const long double a = alpha * kPi / 180;
    const long double s = std::sin(a), k = std::cos(a);
    TrigonometryReadouts r;
    r.Degrees = IntToStr(alpha) + QStringLiteral("°");
    r.Radians = Fixed(a);
    r.Sine = Fixed(s);
    r.Cosine = Fixed(k);
    r.Tangent = alpha == 90 || alpha == 270 ? QStringLiteral("Not defined") : Fixed(s / k);
    r.Cotangent = alpha == 0 || alpha == 180 || alpha == 360 ? QStringLiteral("Not defined") : Fixed(k / s);
    return r;
}

void AnimateUnitCircle(Canvas& c, int alpha) {
    AnimateUnitCircle(c, alpha, TrigAnimState, TrigAnimCosineFoot);
}

void AnimateUnitCircle(Canvas& c, int alpha, std::array<double, 17>& st, std::array<double, 2>& TrigAnimCosineFoot) {
    const long double a = alpha * kPi / 180;
    const long double cx = R(X(-3.5L)), cy = R(Y(3.5L));
    const long double px = cx + std::cos(a) / ViewScaleX, py = cy - std::sin(a) / ViewScaleY;
    // Whether the elements of an earlier angle are on the screen to be taken away.
    const bool old = st[0] > 1 && st[1] > 1;
    c.Pen.Mode = PenMode::NotXor;

    // The radius and the sine segment.
    Pen(c, clBlack, 1);
    ClampedMoveTo(c, cx, cy);
    if (old) {
        ClampedLineTo(c, st[0], st[1]);
        Pen(c, clGreen, 2);
        ClampedLineTo(c, st[0], cy);
    }
    Pen(c, clBlack, 1);
    Line(c, cx, cy, px, py);
    Pen(c, clGreen, 2);
    ClampedLineTo(c, px, cy);

    // The cosine segment on the horizontal diameter.
    Pen(c, clBlue, 2);
    if (old) Line(c, TrigAnimCosineFoot[0], TrigAnimCosineFoot[1], cx, cy);
    Line(c, px, cy, cx, cy);
    TrigAnimCosineFoot = {static_cast<double>(px), static_cast<double>(cy)};

    // The arc that carries the cosine to the graphs' axis.
    const long double l = std::abs(1 - std::cos(a));
    if (old) QuarterArc(c, st[12]);
    QuarterArc(c, l);
    Pen(c, clBlack, 1);
    st[12] = static_cast<double>(l);
    st[0] = static_cast<double>(px);
    st[1] = static_cast<double>(py);

    // The angle's arc.
    Pen(c, clBlack, 1);
    if (st[15] != 0 && st[16] != 0) AngleArc(c, cx, cy, st[15], st[16]);
    const long double ex = 0.3L * std::cos(a), ey = 0.3L * std::sin(a);
    AngleArc(c, cx, cy, ex, ey);
    st[15] = static_cast<double>(ex);
    st[16] = static_cast<double>(ey);

    // The sine projection: from P across to the sine graph and down to its axis.
    // (After the state was cleared there is no old projection to take away.)
    Pen(c, clGreen, 2);
    Project(c, st, 10, 2, 6, px, py, R(X(a + kAxis)), cy);

    // The cosine projection: from the end of the arc across to the cosine
    // graph (at 1.5 + cos a) and to its axis.
    Pen(c, clBlack, 1);
    c.Pen.Mode = PenMode::NotXor;
    Pen(c, clBlue, 2);
    Project(c, st, 13, 4, 8, X(kAxis), Y(2.5L - l), R(X(a + kAxis)), Y(1.5L));

    StaticFrame(c, alpha, cx, cy);
}

}  // namespace kv
