/*
 * Plots a star curve pixel by pixel about topic point 1 and writes its captions. PaintStarCurve
 * steps the angle through one turn and asks StarCurveRadius for the pixel distance at each step;
 * the point's label and the text block follow, each under its own switch. The centre and the label
 * both read the shared PointX[1] and PointY[1].
 */
#include "topics/calculus/StarCurve.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = 115;

}  // namespace

// The radius may be negative, which puts the pixel on the opposite side of the centre. With 6
// blades, deformation 150 and radius 50, the angle pi/12 gives 50 - 1 * 150 = -100. With 0 blades
// the sine is 0 and a plain circle remains.
int StarCurveRadius(const StarCurveSettings& s, long double phi) {
    return static_cast<int>(Round(s.Radius - std::sin(s.Blades * phi) * s.Deformation));
}

QString StarBladesText(int blades) { return FixedText(blades, 12, 0); }
QString StarHundredthsText(int position) { return FixedText(position / 100.0L, 12, 2); }

QString StarPointText() {
    return QStringLiteral("P (") + FixedText(PointX[1], 12, 3) + QStringLiteral(" / ") + FixedText(PointY[1], 12, 3) +
           QStringLiteral(")");
}

std::vector<FigureText> StarCurveTexts(const StarCurveSettings& s) {
    return {
        {20, 10, QStringLiteral("Count of blades: ") + StarBladesText(s.Blades)},
        {20, 30, QStringLiteral("Deformation: ") + StarHundredthsText(s.Deformation)},
        {20, 50, QStringLiteral("Circle radius r = ") + StarHundredthsText(s.Radius)},
    };
}

void PaintStarCurve(Canvas& c, const StarCurveSettings& s) {
    const TColor colour = GraphStyles[kStyleRecord].Colors[0];
    c.Pen.Color = colour;
    const int cx = FigurePixelX(PointX[1]), cy = FigurePixelY(PointY[1]);
    constexpr long double kTurn = 2 * std::numbers::pi_v<long double>;
    // The angle is computed from the counter and not summed up, so rounding errors do not pile up;
    // k runs from 0 to 12566.
    for (int k = 0;; ++k) {
        const long double phi = k * kStarCurveStep;
        if (!(phi < kTurn)) break;
        const int rho = StarCurveRadius(s, phi);
        // The sine is subtracted because pixel rows grow downwards.
        c.SetPixel(static_cast<int>(Round(cx + std::cos(phi) * rho)), static_cast<int>(Round(cy - std::sin(phi) * rho)),
                   colour);
    }
    if (s.MarkPoint) {
        SetFigureBold(c, true);
        c.TextOut(cx + 10, cy, StarPointText());
        SetFigureBold(c, false);
    }
    if (GraphShowText) {
        const std::vector<FigureText> texts = StarCurveTexts(s);
        DrawFigureTexts(c, texts);
    }
}

}  // namespace kv
