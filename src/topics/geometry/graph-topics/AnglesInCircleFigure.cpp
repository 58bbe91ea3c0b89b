#include "topics/geometry/graph-topics/AnglesInCircleFigure.h"

#include <QString>
#include <array>
#include <cmath>

#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793238L;
// The radius of the angle sectors in world units.
constexpr long double kSector = 2.0L;

int PixelX(long double x, long double dx = 0) { return GuardedPixel(x / ViewScaleX + ViewOriginX + dx); }
int PixelY(long double y, long double dy = 0) { return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + dy); }

void SetBold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void Line(Canvas& c, CirclePoint from, CirclePoint to) {
    c.MoveTo(PixelX(from.x), PixelY(from.y));
    c.LineTo(PixelX(to.x), PixelY(to.y));
}

void Mark(Canvas& c, CirclePoint p) {
    const int x = PixelX(p.x), y = PixelY(p.y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
}

// The yellow marks of the five points, then a clear brush.
void Marks(Canvas& c, std::initializer_list<CirclePoint> points) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clYellow);
    for (CirclePoint p : points) Mark(c, p);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// The point 2 world units from the centre in the direction (radians).
CirclePoint Ray(CirclePoint centre, long double direction) {
    return {centre.x + kSector * std::cos(direction), centre.y + kSector * std::sin(direction)};
}
long double Direction(CirclePoint from, CirclePoint to) { return std::atan2(to.y - from.y, to.x - from.x); }

// A filled sector about the centre, counter-clockwise from one direction to
// the other (radians); its circle's box spans the radius in pixels about the
// centre's rounded pixel.
void Sector(Canvas& c, CirclePoint centre, TColor colour, long double from, long double to) {
    const int cx = PixelX(centre.x), cy = PixelY(centre.y);
    const std::array<int, 4> box{GuardedPixel(cx - kSector / ViewScaleX), GuardedPixel(cy - kSector / ViewScaleY),
                                 GuardedPixel(cx + kSector / ViewScaleX), GuardedPixel(cy + kSector / ViewScaleY)};
    const CirclePoint start = Ray(centre, from), end = Ray(centre, to);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    c.Pie(box[0], box[1], box[2], box[3], PixelX(start.x), PixelY(start.y), PixelX(end.x), PixelY(end.y));
}

}  // namespace

bool IsAnglesInCircleMode() { return GraphMode == kModeCircleAngles; }

void PaintAnglesInCircle(Canvas& c, const CircleAngleSettings& s) {
    // The angles of the last redraw stay where a triangle of this one
    // degenerates.
    static CircleAngleValues last;
    const long double r = s.Radius();
    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);
    c.Ellipse(PixelX(r), PixelY(r), PixelX(-r), PixelY(-r));

    const CirclePoint M{0, 0}, A = OnCircle(r, s.a), B = OnCircle(r, s.b), C = OnCircle(r, s.c),
                      D = OnCircle(r, s.d);
    Marks(c, {M, A, B, C, D});

    MeasureCircleAngles(s, last);
    const long double rA = std::sqrt(A.x * A.x + A.y * A.y);
    const long double theta = DirectionOfPoint(A);
    if (GraphShowText) {
        c.Font.Color = clBlack;
        const std::vector<CircleAngleRow> rows = CircleAngleRows(last, rA);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SetBold(c, true);
            c.TextOut(20, rows[i].y, rows[i].text);
            SetBold(c, false);
            if (i == 2) {
                // The colour keys of the four angles beside their rows.
                const std::pair<int, TColor> keys[] = {{22, clGreen}, {52, clPurple}, {82, clRed}, {112, clBlue}};
                c.Brush.SetStyle(BrushStyle::Solid);
                for (const auto& [top, colour] : keys) {
                    c.Brush.SetColor(colour);
                    c.Ellipse(6, top, 14, top + 8);
                }
                c.Brush.SetStyle(BrushStyle::Clear);
            }
        }
    }
    // The tangent at A, perpendicular to MA.
    DrawClippedLine(c, clBlack, 0, 1, -std::cos(theta) / std::sin(theta), rA / std::sin(theta), A.x, A.y);

    // With B on D the side BD becomes the tangent at B, towards D's side.
    const long double towardsD = BOnD(s) ? s.b * kPi / 180 - kPi / 2 : Direction(B, D);
    Sector(c, B, clGreen, Direction(B, A), towardsD);
    Sector(c, C, clPurple, Direction(C, D), Direction(C, A));
    Sector(c, M, clRed, Direction(M, A), Direction(M, D));
    const long double tangent = theta + kPi / 2;
    Sector(c, A, clBlue, tangent, tangent + last.chordTangent * kPi / 180);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Color = clBlack;

    Line(c, M, D);
    Line(c, D, B);
    Line(c, M, B);
    Line(c, M, C);
    c.Pen.Color = clGreen;
    Line(c, A, D);
    c.Pen.Color = clBlack;
    Line(c, A, C);
    Line(c, C, D);
    Line(c, M, A);
    Line(c, A, B);

    c.Font.Color = clBlack;
    SetBold(c, true);
    const std::pair<CirclePoint, std::pair<int, const char*>> labels[] = {
        {M, {10, "M"}}, {A, {-10, "A"}}, {B, {10, "B"}}, {C, {10, "C"}}, {D, {10, "D"}}};
    for (const auto& [p, label] : labels) c.TextOut(PixelX(p.x, label.first), PixelY(p.y), QLatin1String(label.second));
    SetBold(c, false);

    Marks(c, {M, A, B, C, D});
}

}  // namespace kv
