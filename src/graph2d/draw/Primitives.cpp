// Guarded moves, lines and ellipses, and the clipped straight line.
#include "graph2d/draw/Primitives.h"

#include <cmath>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Rounding.h"

namespace kv {

// Brings floating positions into the range the canvas takes and draws moves, lines, ellipses and a
// straight line across the view. The clipped line is done in two steps: PlanClippedLine works
// purely in world coordinates and finds where the line leaves the view, then DrawClippedLine
// checks the points and maps them to pixels. The view limits and scales are shared state and must
// be set before that.
void ClampedMoveTo(Canvas& canvas, const long double& X, const long double& Y) {
    canvas.MoveTo(GuardedPixel(X), GuardedPixel(Y));
}

void ClampedLineTo(Canvas& canvas, const long double& X, const long double& Y) {
    canvas.LineTo(GuardedPixel(X), GuardedPixel(Y));
}

std::array<int, 4> GuardedEllipseBox(long double X1, long double Y1, long double X2, long double Y2) {
    long double v[4] = {X1, Y1, X2, Y2};
    for (long double& x : v) {
        if (x > 32767) x = 32767;
    }
    for (long double& x : v) {
        // Written as a negation because every comparison with NaN is false: NaN passes the loop
        // above unchanged and is caught here.
        if (!(x >= -32767)) x = -32767;
    }
    std::array<int, 4> box{};
    for (int i = 0; i < 4; ++i) box[i] = static_cast<int>(Round(v[i]));
    return box;
}

void EllipseZeichnen(Canvas& canvas, long double X1, long double Y1, long double X2, long double Y2) {
    const auto box = GuardedEllipseBox(X1, Y1, X2, Y2);
    canvas.Ellipse(box[0], box[1], box[2], box[3]);
}

void SetCanvasPen(Canvas& canvas, TColor color, std::uint8_t penStyle, std::uint8_t penWidth) {
    canvas.Pen.Color = color;
    canvas.Pen.Style = penStyle <= 3 ? static_cast<PenStyle>(penStyle) : PenStyle::Solid;
    canvas.Pen.Width = penWidth;
}

ClippedLinePlan PlanClippedLine(long double Slope, long double Intercept, long double PX, long double PY) {
    ClippedLinePlan plan;
    // Narrowed before the test for 0, so a slope too small for a double takes the horizontal path
    // and does not become a zero divisor.
    const double m = static_cast<double>(Slope);
    const double c = static_cast<double>(Intercept);
    if (m == 0) {
        // The height comes from PY here, not from the intercept, and one segment across the whole
        // view is enough.
        plan.start = {ViewXMax, PY};
        plan.ends.push_back({ViewXMin, PY});
        return plan;
    }
    plan.start = {PX, PY};
    // For y = 2x + 1 in a view of -10 to 10 both ways, xTop is 4.5 and xBottom -5.5, so the plan
    // ends at (4.5, 10) and (-5.5, -10). A crossing beyond a side edge is replaced by the point on
    // that edge. A NaN slope enters neither branch below and leaves the plan without ends.
    const double xTop = (ViewYMax - c) / m;
    const double xBottom = (ViewYMin - c) / m;
    const double yRight = m * ViewXMax + c;
    const double yLeft = m * ViewXMin + c;
    auto within = [](double x) { return ViewXMin <= x && x <= ViewXMax; };
    // The rising ray leaves through the top or one side, the falling ray
    // through the bottom or the other side.
    if (m > 0) {
        if (within(xTop)) plan.ends.push_back({xTop, ViewYMax});
        if (xTop > ViewXMax) plan.ends.push_back({ViewXMax, yRight});
        if (within(xBottom)) plan.ends.push_back({xBottom, ViewYMin});
        if (xBottom < ViewXMin) plan.ends.push_back({ViewXMin, yLeft});
    } else if (m < 0) {
        if (within(xTop)) plan.ends.push_back({xTop, ViewYMax});
        if (xTop < ViewXMin) plan.ends.push_back({ViewXMin, yLeft});
        if (within(xBottom)) plan.ends.push_back({xBottom, ViewYMin});
        if (xBottom > ViewXMax) plan.ends.push_back({ViewXMax, yRight});
    }
    return plan;
}

void DrawClippedLine(Canvas& canvas, TColor Colour, std::uint8_t PenStyleNo, std::uint8_t PenWidth,
                     long double Slope, long double Intercept, long double PX, long double PY) {
    SetCanvasPen(canvas, Colour, PenStyleNo, PenWidth);
    if (!UsableScale(ViewScaleX) || !UsableScale(ViewScaleY)) return;
    const ClippedLinePlan plan = PlanClippedLine(Slope, Intercept, PX, PY);
    auto finite = [](const WorldPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (!finite(plan.start)) return;
    for (const WorldPoint& end : plan.ends) {
        // Segments drawn before a non-finite end stay on the canvas.
        if (!finite(end)) return;
        // Goes back to the common start, since the previous segment left the pen position at its
        // end.
        canvas.MoveTo(WorldToPlotX(plan.start.x), WorldToPlotY(plan.start.y));
        canvas.LineTo(WorldToPlotX(end.x), WorldToPlotY(end.y));
    }
}

}  // namespace kv
