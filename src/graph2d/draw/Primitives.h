// Drawing primitives between the graph painters and the canvas: moves and
// lines to floating pixel positions with a guard against positions the canvas
// cannot take, a guarded ellipse, and an infinite straight line in world
// coordinates clipped to the view.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace kv {

// MoveTo / LineTo at the guarded, rounded position (see GuardedPixel).
void ClampedMoveTo(Canvas& canvas, const long double& X, const long double& Y);
void ClampedLineTo(Canvas& canvas, const long double& X, const long double& Y);

// The guarded bounding rectangle of an ellipse: values above 32767 become
// 32767, then values not at least -32767 (NaN too) become -32767, then all are
// rounded half to even. Returns x1, y1, x2, y2.
std::array<int, 4> GuardedEllipseBox(long double X1, long double Y1, long double X2, long double Y2);

// Ellipse of the bounding rectangle with each value guarded to -32767..32767
// (NaN to -32767) and rounded; current pen and brush.
void EllipseZeichnen(Canvas& canvas, long double X1, long double Y1, long double X2, long double Y2);

// The canvas pen from a stored style: colour, style number (0 solid, 1 dash,
// 2 dot, 3 dash-dot; unknown numbers draw solid) and width.
void SetCanvasPen(Canvas& canvas, TColor color, std::uint8_t penStyle, std::uint8_t penWidth);

struct WorldPoint {
    long double x = 0, y = 0;
};
// The segments that show the line y = Intercept + Slope * x in the view: all
// start at the returned start (P, or the right edge for a horizontal line)
// and end at the returned ends.
struct ClippedLinePlan {
    WorldPoint start;
    std::vector<WorldPoint> ends;
};
ClippedLinePlan PlanClippedLine(long double Slope, long double Intercept, long double PX, long double PY);

// Sets the pen (colour, style, width) and draws the line as far as it crosses
// the view, as segments from (PX, PY). Without usable scales, or when a value
// is not finite, nothing more is drawn; the pen stays set.
void DrawClippedLine(Canvas& canvas, TColor Colour, std::uint8_t PenStyleNo, std::uint8_t PenWidth,
                     long double Slope, long double Intercept, long double PX, long double PY);

}  // namespace kv
