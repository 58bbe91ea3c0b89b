#include "topics/graph-topic-frame/ColumnSampledCurve.h"

#include <algorithm>
#include <cmath>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The pixel rows beyond which a value is not drawn: far outside any plot.
constexpr long double kRowLimit = 10000;

}  // namespace

void DrawColumnSampledCurve(Canvas& canvas, const std::function<long double(long double x)>& f) {
    if (!(PlotStep > 0)) return;   // a zero step would never reach the end of the plot
    long double y = 0, row = 0;
    bool first = true;
    for (long double s = 0; s <= PlotWidth + 2; s += PlotStep) {
        const long double x = s * ViewScaleX + ViewXMin;
        const long double value = f(x);
        if (std::isfinite(value)) y = value;
        const long double r = (ViewYTop - y) / ViewScaleY + GraphTopOffset;
        if (std::isfinite(r)) row = std::clamp(r, -kRowLimit, kRowLimit);
        const int column = static_cast<int>(Round(s));
        const int pixelRow = static_cast<int>(Round(row));
        if (first) canvas.MoveTo(column, pixelRow);
        else if (std::fabs(row) < kRowLimit) canvas.LineTo(column, pixelRow);
        first = false;
    }
}

}  // namespace kv
