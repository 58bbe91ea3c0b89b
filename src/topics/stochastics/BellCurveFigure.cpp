/*
 * Turns two scroll bar positions into the parameters a and b and draws the curve they give. The
 * special points are computed once per request from a and b, and the marks, labels and text rows
 * all take their numbers from there, so they agree. A parameter a of 0 makes the curve a
 * horizontal line without special points, which the functions treat as a case of its own.
 * PaintBellCurve joins the parts and also depends on shared graph state: the style records, the
 * graph item list and the switch for the text block.
 */
#include "topics/stochastics/BellCurveFigure.h"

#include <QStringList>
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/graph-topic-frame/ColumnSampledCurve.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = kModeBellCurve + 52;
// e^(-1/2) to five digits: the height of the inflection points over b.
constexpr long double kInflectionHeight = 0.60653L;

QString Fixed3(long double v) { return FixedText(v, 12, 3); }

QString PointText(const char* name, long double x, long double y) {
    return QString::fromLatin1(name) + QStringLiteral(" (") + Fixed3(x) + QStringLiteral(" / ") + Fixed3(y) +
           QStringLiteral(" )");
}

void BlackPen(Canvas& c) {
    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);
}

// The entry of the style record the first graph item names (normally 0).
int CurveEntry() {
    // A missing or empty list, a text that is no number and a number outside 0 to 23 all lead to
    // entry 0, which keeps the index into the style arrays in range: "5" gives 5, "30" gives 0.
    const int entry = GraphItemList && !GraphItemList->isEmpty() ? StrToIntDef(GraphItemList->at(0).trimmed(), 0) : 0;
    return entry >= 0 && entry < 24 ? entry : 0;
}

void Mark(Canvas& c, long double x, long double y) {
    // The circle reaches 4 pixels to each side of the point, from 96 to 104 for a pixel at 100.
    // The brush stays solid red afterwards.
    const int px = FigurePixelX(x), py = FigurePixelY(y);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clRed);
    c.Ellipse(px + 4, py + 4, px - 4, py - 4);
}

}  // namespace

BellCurveParameters BellCurveParametersOf(const BellCurveSettings& s) {
    // The long double divisor keeps the decimal: position 15 gives 1.5, where an integer division
    // would give 1.
    return {s.PositionA / 10.0L, s.PositionB / 10.0L};
}

QString BellCurveValueText(int position) { return FixedText(position / 10.0L, 12, 1); }

long double BellCurveValue(const BellCurveParameters& p, long double x) {
    // Tested before the limit on x, so the horizontal line is not cut off at 20. The exact
    // comparison holds because position 0 divides to exactly 0.
    if (p.a == 0) return p.b;
    // Written as a negation so that an x that is not a number also gives 0.
    if (!(std::fabs(x) < 20)) return 0;
    const long double ax = p.a * x;
    // The square removes the sign of a. For a = 0.1, b = 6 and x = 10 the value is 6/e, about
    // 2.207.
    return p.b * std::exp(-(ax * ax));
}

BellCurvePoints BellCurveSpecialPoints(const BellCurveParameters& p) {
    BellCurvePoints points;
    if (p.a == 0) return points;
    // The second derivative is 0 where 2(ax)^2 = 1. For a = 0.1 that is x = 7.071, and with b = 6
    // the height is 3.639. The absolute value keeps IP2 on the right for a negative a.
    points.InflectionX = std::sqrt(2.0L) / (2 * std::fabs(p.a));
    points.InflectionY = kInflectionHeight * p.b;
    points.ExtremumY = p.b;
    points.Maximum = p.b >= 0;
    return points;
}

QString BellCurveInflectionText(const BellCurvePoints& points, bool second) {
    return second ? PointText("IP2", points.InflectionX, points.InflectionY)
                  : PointText("IP1", -points.InflectionX, points.InflectionY);
}

QString BellCurveExtremumText(const BellCurvePoints& points) {
    return PointText(points.Maximum ? "Max" : "Min", 0, points.ExtremumY);
}

std::vector<FigureLabel> BellCurveLabels(const BellCurveParameters& p) {
    if (p.a == 0) return {};
    const BellCurvePoints s = BellCurveSpecialPoints(p);
    return {
        {s.InflectionX, s.InflectionY, 10, -15, BellCurveInflectionText(s, true)},
        {-s.InflectionX, s.InflectionY, 10, 0, BellCurveInflectionText(s, false)},
        {0, s.ExtremumY, 10, -15, BellCurveExtremumText(s)},
    };
}

std::vector<FigureText> BellCurveTexts(const BellCurveParameters& p, bool points) {
    // The horizontal line gets its equation alone, even when the points are asked for.
    if (p.a == 0) return {{20, 20, QStringLiteral("y = ") + Fixed3(p.b)}};
    std::vector<FigureText> texts = {
        {20, 20, QStringLiteral("Bell-shaped curve")},
        {20, 40, QStringLiteral("f(x) = ") + Fixed3(p.b) + QStringLiteral("*e^(-(") + Fixed3(p.a) +
                     QStringLiteral("*x)^2)")},
    };
    if (points) {
        const BellCurvePoints s = BellCurveSpecialPoints(p);
        texts.push_back({20, 80, BellCurveExtremumText(s)});
        texts.push_back({20, 100, BellCurveInflectionText(s, false)});
        texts.push_back({20, 120, BellCurveInflectionText(s, true)});
    }
    return texts;
}

void PaintBellCurve(Canvas& layer, const BellCurveSettings& settings) {
    const BellCurveParameters p = BellCurveParametersOf(settings);
    BlackPen(layer);
    // Marks and labels come before the curve, which is therefore drawn over them. They do not
    // depend on GraphShowText.
    if (settings.Points && p.a != 0) {
        const BellCurvePoints s = BellCurveSpecialPoints(p);
        Mark(layer, s.InflectionX, s.InflectionY);
        Mark(layer, -s.InflectionX, s.InflectionY);
        Mark(layer, 0, s.ExtremumY);
        const std::vector<FigureLabel> labels = BellCurveLabels(p);
        DrawFigureLabels(layer, labels);
    }

    PlotStep = 3;
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    const int k = CurveEntry();
    SetCanvasPen(layer, style.Colors[k], style.Styles[k], style.Bold[k] ? 2 : 1);
    DrawColumnSampledCurve(layer, [&p](long double x) { return BellCurveValue(p, x); });

    if (GraphShowText) {
        const std::vector<FigureText> texts = BellCurveTexts(p, settings.Points);
        DrawFigureTexts(layer, texts);
    }
    // Puts back the black pen and clear brush, since the curve's pen and the red brush of the
    // marks would otherwise stay on the layer.
    BlackPen(layer);
}

}  // namespace kv
