/*
 * Draws the normal density and, on request, the distribution function over it, with the parameters
 * as text if graph texts are on. The curves are sampled across the plot width and mapped to pixels
 * through the shared view values, which must be set beforehand. Each curve takes its pen from the
 * style record.
 */
#include "topics/stochastics/NormalCurveFigure.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/Rounding.h"
#include "platform/base/SymbolText.h"
#include "platform/gfx/Canvas.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/NormalCurveMath.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = 37;
// Keeps steep or far-off values within a range that converts to int without overflow.
constexpr long double kRowLimit = 10000;

// Changes the bold bit alone; other font styles stay as they are.
void Bold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void Greek(Canvas& c, int x, int y, const char* letter) {
    c.Font.Name = QStringLiteral("MS Sans Serif");
    c.TextOut(x, y, SymbolToUnicode(QString::fromLatin1(letter)));
}

void WriteParameters(Canvas& c, long double mu, long double v) {
    Bold(c, true);
    c.Font.Color = clBlue;
    // The Greek letters stand in the blank run before the "=" of their line,
    // wherever the face puts it.
    c.TextOut(20, 20, QStringLiteral("Mean value    = ") + NormalParameterText(mu));
    // The width is measured before Greek changes the face, so it fits the line just written.
    Greek(c, 20 + c.TextWidth(QStringLiteral("Mean value ")), 19, "m");
    c.Font.Color = clBlack;
    c.TextOut(20, 40, QStringLiteral("Variance      = ") + NormalParameterText(v));
    const int sigma = 20 + c.TextWidth(QStringLiteral("Variance "));
    Greek(c, sigma, 39, "s");
    // The exponent stands right of the letter and 5 pixels above the line.
    c.TextOut(sigma + c.TextWidth(SymbolToUnicode(QStringLiteral("s"))), 35, QStringLiteral("2"));
    Bold(c, false);
}

template <class F>
void DrawCurve(Canvas& c, F value) {
    ReuseBracketCount = 0;
    long double row = 0;
    // The extra 2 lets steps of 3 reach the right edge: a width of 400 ends at 402.
    for (int px = 0; px <= PlotWidth + 2; px += 3) {
        const long double x = px * ViewScaleX + ViewXMin;
        const long double r = (ViewYTop - value(x)) / ViewScaleY + GraphTopOffset;
        // A value that is not finite repeats the previous row, or row 0 at the start, so the line
        // stays unbroken.
        if (std::isfinite(r)) row = std::clamp(r, -kRowLimit, kRowLimit);
        const int pixelRow = static_cast<int>(Round(row));
        // The shared counter marks the first point, which only places the pen.
        if (ReuseBracketCount == 0) c.MoveTo(px, pixelRow);
        else c.LineTo(px, pixelRow);
        ++ReuseBracketCount;
    }
}

}  // namespace

void PaintNormalCurves(Canvas& c, const NormalCurveSettings& s) {
    // Positions count hundredths: 150 means 1.5.
    const long double mu = s.meanPosition / 100.0L, v = s.variancePosition / 100.0L;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 1;
    if (GraphShowText) WriteParameters(c, mu, v);
    const TopicGraphStyle& record = GraphStyles[kStyleRecord];
    const int curves = s.distribution ? 2 : 1;
    for (int i = 0; i < curves; ++i) {
        // Entries are 1-based; clamping keeps the index within 0 to 23, so 0 selects the first
        // pen.
        const std::size_t entry =
            static_cast<std::size_t>(std::clamp(s.penEntries[static_cast<std::size_t>(i)], 1, 24) - 1);
        SetCanvasPen(c, record.Colors[entry], record.Styles[entry], record.Bold[entry] ? 2 : 1);
        NormalDistValues[1] = static_cast<double>(mu);
        NormalDistValues[0] = static_cast<double>(v);
        PlotStep = 3.0;
        if (i == 0) DrawCurve(c, [&](long double x) { return NormalCurveDensity(mu, v, x); });
        else DrawCurve(c, [&](long double x) { return NormalCurveDistribution(mu, v, x); });
    }
    // A bold entry leaves the width at 2.
    c.Pen.Width = 1;
}

}  // namespace kv
