/*
 * Draws computed solution curves, and on request the ends of their range, on a canvas through the
 * current view mapping. Both entry points paint the marks first and then set each curve's pen,
 * because the marks leave a dashed black pen behind.
 */
#include "topics/algebra/OdeSolutionCurves.h"

#include <algorithm>

#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kRowLimit = 30000;

void PaintRangeMarks(Canvas& canvas, double start, double end, int plotHeight) {
    SetCanvasPen(canvas, clBlack, static_cast<std::uint8_t>(PenStyle::Dash), 1);
    for (const double m : {start, end}) {
        // With ViewScaleX 0.01 and ViewOriginX 300, m = 1 falls on column 400.
        const long double px = Round(static_cast<long double>(m) / ViewScaleX + ViewOriginX);
        ClampedMoveTo(canvas, px, GraphTopOffset);
        ClampedLineTo(canvas, px, plotHeight);
    }
}

void PaintPolyline(Canvas& canvas, const QStringList& xs, const QStringList& ys) {
    // Lists of unequal length are drawn up to the shorter one.
    const qsizetype count = std::min(xs.size(), ys.size());
    for (qsizetype i = 0; i < count; ++i) {
        const long double x = StrToFloat(xs[i]);
        const long double y = StrToFloat(ys[i]);
        const long double px = x / ViewScaleX + ViewOriginX;
        // y is subtracted because pixel rows grow downwards; the clamp keeps steep solutions
        // within the row limit.
        const long double py = std::clamp(ViewOriginY - y / ViewScaleY + GraphTopOffset, -kRowLimit, kRowLimit);
        if (i == 0) ClampedMoveTo(canvas, px, py);
        else ClampedLineTo(canvas, px, py);
    }
}

}  // namespace

void PaintOdeSolution(Canvas& canvas, const OdeSolutionFigure& figure, int plotHeight) {
    if (figure.MarkRange) PaintRangeMarks(canvas, figure.RangeStart, figure.RangeEnd, plotHeight);
    SetCanvasPen(canvas, figure.Colour, figure.Style, figure.Width);
    PaintPolyline(canvas, figure.X, figure.Y);
}

void PaintOdeSystem(Canvas& canvas, const OdeSystemFigure& figure, int plotHeight) {
    if (figure.MarkRange) PaintRangeMarks(canvas, figure.RangeStart, figure.RangeEnd, plotHeight);
    // The system's curves share one x list.
    for (const OdeSystemCurve& curve : figure.Curves) {
        SetCanvasPen(canvas, curve.Colour, curve.Style, curve.Width);
        PaintPolyline(canvas, figure.X, curve.Y);
    }
}

}  // namespace kv
