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

}  // namespace

void PaintOdeSolution(Canvas& canvas, const OdeSolutionFigure& figure, int plotHeight) {
    if (figure.MarkRange) {
        SetCanvasPen(canvas, clBlack, static_cast<std::uint8_t>(PenStyle::Dash), 1);
        for (const double m : {figure.RangeStart, figure.RangeEnd}) {
            const long double px = Round(static_cast<long double>(m) / ViewScaleX + ViewOriginX);
            ClampedMoveTo(canvas, px, GraphTopOffset);
            ClampedLineTo(canvas, px, plotHeight);
        }
    }
    SetCanvasPen(canvas, figure.Colour, figure.Style, figure.Width);
    const qsizetype count = std::min(figure.X.size(), figure.Y.size());
    for (qsizetype i = 0; i < count; ++i) {
        const long double x = StrToFloat(figure.X[i]);
        const long double y = StrToFloat(figure.Y[i]);
        const long double px = x / ViewScaleX + ViewOriginX;
        const long double py = std::clamp(ViewOriginY - y / ViewScaleY + GraphTopOffset, -kRowLimit, kRowLimit);
        if (i == 0) ClampedMoveTo(canvas, px, py);
        else ClampedLineTo(canvas, px, py);
    }
}

}  // namespace kv
