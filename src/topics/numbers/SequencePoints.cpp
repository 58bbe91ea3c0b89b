/*
 * Draws the terms of a sequence or series as small discs on the graph canvas, followed by an
 * optional dashed strip. Each point passes through the same path: its two texts are parsed, very
 * large values are dropped on request, the pen and brush are set, and points outside the view are
 * skipped. The pixel helpers turn graph coordinates into canvas coordinates with the shared view
 * scale and origin, so those must be set for the current view before drawing.
 */
#include "topics/numbers/SequencePoints.h"

#include <algorithm>
#include <cmath>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// A pixel coordinate kept inside the range a canvas can take.
int Guarded(long double v) {
    // The negated comparison also sends NaN to the lower bound, because a comparison with NaN is
    // false.
    if (!(v > -32767)) return -32767;
    // The clamp comes before the cast, since converting a floating value outside the range of int
    // is undefined.
    return static_cast<int>(Round(std::min<long double>(v, 32767)));
}

int PixelX(long double x) { return Guarded(x / ViewScaleX + ViewOriginX); }
// Pixel rows grow downwards, so y is subtracted from the origin. The top offset is added after the
// clamp.
int PixelY(long double y) { return Guarded(ViewOriginY - y / ViewScaleY) + GraphTopOffset; }

}  // namespace

void PaintSequencePoints(Canvas& canvas, const SequencePointsFigure& figure) {
    for (qsizetype i = 0; i < figure.Indices.size(); ++i) {
        const long double n = StrToFloat(figure.Indices[i]);
        const long double a = StrToFloat(i < figure.Values.size() ? figure.Values[i] : QString());
        if (figure.SkipLarge && (std::fabs(n) >= 100000 || std::fabs(a) >= 100000)) continue;
        if (figure.Filled) {
            canvas.Pen.Color = clBlack;
            canvas.Brush.SetColor(figure.Colour);
            canvas.Brush.SetStyle(BrushStyle::Solid);
        } else {
            canvas.Pen.Color = figure.Colour;
            canvas.Brush.SetStyle(BrushStyle::Clear);
        }
        // The bounds are inclusive, so a point exactly on the edge of the view is still drawn.
        if (!(ViewXMin <= n && n <= ViewXMax && ViewYMin <= a && a <= ViewYMax)) continue;
        const int cx = PixelX(n), cy = PixelY(a);
        // A centre of (100, 50) gives a box from (97, 53) to (102, 48), five pixels each way.
        canvas.Ellipse(cx - 3, cy + 3, cx + 2, cy - 2);
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
    if (!figure.Strip) return;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Dash;
    for (long double y : {figure.BandHigh, figure.BandLow}) {
        canvas.MoveTo(PixelX(0), PixelY(y));
        canvas.LineTo(PixelX(ViewXMax), PixelY(y));
    }
    // The canvas belongs to the caller, so the dashed style must not stay set for later drawing.
    canvas.Pen.Style = PenStyle::Solid;
}

}  // namespace kv
