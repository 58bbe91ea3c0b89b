#include "topics/calculus/LogarithmCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

// The topic's style record: its mode + 52, like every interactive topic.
constexpr std::size_t kStyleRecord = kModeLogarithmicFunction + 52;
constexpr long double kPixelLimit = 10000;

QString Fixed(long double v) { return FixedText(v, 12, 2); }

// The pixel row of a curve value; false when the value gives no row (the
// view's scale gives no finite row, or one beyond any integer).
bool CurveRow(long double y, int& row) {
    const long double raw = (static_cast<long double>(ViewYTop) - y) / ViewScaleY + GraphTopOffset;
    if (!std::isfinite(raw) || std::fabs(raw) >= 9.0e18L) return false;
    row = static_cast<int>(std::clamp<long double>(static_cast<long double>(Round(raw)), -kPixelLimit, kPixelLimit));
    return true;
}

}  // namespace

LogarithmParameters LogarithmParametersOf(const LogarithmSettings& s) {
    return {s.PositionA / 100.0L, s.PositionB / 100.0L, s.PositionC / 100.0L};
}

QString LogarithmValueText(int position) { return Fixed(position / 100.0L); }

std::vector<FigureText> LogarithmTexts(const LogarithmParameters& p) {
    if (p.a == 1 || p.b == 0) return {{20, 20, QStringLiteral("Function not defined ")}};
    const QString sign = p.c >= 0 ? QStringLiteral("+") : QString();
    return {
        {20, 20, QStringLiteral("Y = log")},
        {62, 28, Fixed(p.a)},   // the base, set lower
        {90, 20, QStringLiteral("(") + Fixed(p.b) + QStringLiteral("*X)") + sign + Fixed(p.c)},
        {20, 50, p.b > 0 ? QStringLiteral("Definition range: X > 0") : QStringLiteral("Definition range: X < 0")},
    };
}

void PaintLogarithmCurve(Canvas& layer, const LogarithmSettings& settings) {
    const LogarithmParameters p = LogarithmParametersOf(settings);
    PlotStep = 3;
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    SetCanvasPen(layer, style.Colors[0], style.Styles[0], style.Bold[0] ? 2 : 1);

    // Where the function has no value the last one is kept (0 before the
    // first), so that a column without one draws nothing: a kept value is
    // no change. A value or row that cannot be computed leaves its column
    // out. The curve starts with a move, and afresh with one at the y axis
    // and wherever y is exactly 0.
    long double y = 0, previousY = 0, previousX = 0;
    bool started = false;
    for (long double column = 0; column <= PlotWidth + 2; column += PlotStep) {
        const long double x = column * ViewScaleX + ViewXMin;
        bool computed = true;
        if (p.a != 1 && p.b * x > 0) {
            const long double value = std::log(p.b * x) / std::log(p.a) + p.c;
            computed = std::isfinite(value);
            if (computed) y = value;
        }
        int row = 0;
        if (computed && CurveRow(y, row)) {
            const int pixelX = static_cast<int>(Round(column));
            if (!started || y == 0 || (previousX < 0 && x > 0)) layer.MoveTo(pixelX, row);
            else if (y != previousY) layer.LineTo(pixelX, row);
            started = true;
        }
        previousX = x;
        previousY = y;
    }

    if (!GraphShowText) return;
    const std::vector<FigureText> texts = LogarithmTexts(p);
    DrawFigureTexts(layer, texts);
}

}  // namespace kv
