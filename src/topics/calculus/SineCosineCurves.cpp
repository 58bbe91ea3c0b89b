#include "topics/calculus/SineCosineCurves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The topic's style record: its mode + 52, like every interactive topic.
constexpr std::size_t kStyleRecord = kModeSineCosineParameters + 52;
constexpr int kTextColumn = 20;
constexpr int kPixelLimit = 10000;

QString Fixed(long double v) { return FixedText(v, 12, 2); }

QString SignBefore(long double v) { return v >= 0 ? QStringLiteral("+") : QString(); }

// Entry k (1 sine, 2 cosine) of the record: colour, pen style, bold width.
void UsePen(Canvas& canvas, int entry) {
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    SetCanvasPen(canvas, style.Colors[entry - 1], style.Styles[entry - 1], style.Bold[entry - 1] ? 2 : 1);
}

// The pixel row of a curve value. A value the row cannot take (the view's
// scale gives no finite row, or one beyond any integer) keeps the row of the
// previous column; the row is then held within +-10000.
int CurveRow(long double y, int previous) {
    const long double raw = (static_cast<long double>(ViewYTop) - y) / ViewScaleY + GraphTopOffset;
    if (!std::isfinite(raw) || std::fabs(raw) >= 9.0e18L) return previous;
    return static_cast<int>(std::clamp<std::int64_t>(Round(raw), -kPixelLimit, kPixelLimit));
}

// One curve sampled at every third pixel column from the plot's left edge to
// two pixels past its right edge; the first point is a move, every further
// one a line.
void DrawCurve(Canvas& canvas, const SineCosineParameters& p, bool cosine) {
    int row = 0;
    bool first = true;
    for (long double column = 0; column <= PlotWidth + 2; column += PlotStep) {
        const long double x = column * ViewScaleX + ViewXMin;
        const long double angle = p.b * x + p.c;
        const long double y = p.a * (cosine ? std::cos(angle) : std::sin(angle)) + p.d;
        row = CurveRow(y, row);
        const int pixelX = static_cast<int>(Round(column));
        if (first) canvas.MoveTo(pixelX, row);
        else canvas.LineTo(pixelX, row);
        first = false;
    }
}

}  // namespace

SineCosineParameters SineCosineParametersOf(const SineCosineSettings& s) {
    return {s.PositionA / 100.0L, s.PositionB / 100.0L, s.PositionC / 100.0L, s.PositionD / 100.0L};
}

QString SineCosineValueText(char16_t letter, int position) {
    return QString(QChar(letter)) + QStringLiteral(" = ") + Fixed(position / 100.0L);
}

std::vector<FigureTextLine> SineCosineTextLines(const SineCosineParameters& p, bool Cosine, bool Both) {
    std::vector<FigureTextLine> lines;
    // With both curves the sine's lines start at row 20 under its heading and
    // the cosine's at row 300; a single curve starts at row 20 without one.
    int y = 20;
    if (Both) {
        y = Cosine ? 300 : 20;
        lines.push_back({y, Cosine ? QStringLiteral("Cosine:") : QStringLiteral("Sine:")});
        y += 20;
    }
    lines.push_back({y, Cosine ? QStringLiteral("Y = a*cos(b*x+c)+d") : QStringLiteral("Y = a*sin(b*x+c)+d")});
    y += 20;
    lines.push_back({y, QStringLiteral("Y = ") + Fixed(p.a) + (Cosine ? QStringLiteral("*COS(") : QStringLiteral("*SIN(")) +
                            Fixed(p.b) + QStringLiteral("*X") + SignBefore(p.c) + Fixed(p.c) + QStringLiteral(")") +
                            SignBefore(p.d) + Fixed(p.d)});
    y += 20;
    if (p.b != 0) {
        lines.push_back({y, QStringLiteral("Value range [ ") + Fixed(p.d - p.a) + QStringLiteral(";") + Fixed(p.d + p.a) +
                                QStringLiteral("]")});
        y += 20;
        lines.push_back({y, QStringLiteral("Period (gradient) = ") + Fixed(360 / p.b) + QStringLiteral(" \u00B0")});
        y += 20;
        lines.push_back({y, QStringLiteral("Period (radian) = ") + Fixed((2 / p.b) * std::numbers::pi_v<long double>) +
                                QStringLiteral(" = ") + Fixed(2 / p.b) + QStringLiteral("*PI")});
    }
    return lines;
}

void PaintSineCosineCurves(Canvas& layer, const SineCosineSettings& settings) {
    const SineCosineParameters p = SineCosineParametersOf(settings);
    PlotStep = 3;
    const bool sine = settings.Choice != SineCosineChoice::Cosine;
    const bool cosine = settings.Choice != SineCosineChoice::Sine;
    if (sine) {
        UsePen(layer, 1);
        DrawCurve(layer, p, false);
    }
    if (cosine) {
        UsePen(layer, 2);
        DrawCurve(layer, p, true);
    }
    if (!GraphShowText) return;
    const bool both = sine && cosine;
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style | fsBold);
    auto write = [&](bool ofCosine) {
        layer.Font.Color = GraphStyles[kStyleRecord].Colors[ofCosine ? 1 : 0];
        for (const FigureTextLine& line : SineCosineTextLines(p, ofCosine, both)) layer.TextOut(kTextColumn, line.y, line.text);
    };
    if (sine) write(false);
    if (cosine) write(true);
    layer.Font.Color = clBlack;
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style & ~fsBold);
}

}  // namespace kv
