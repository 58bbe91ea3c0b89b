/*
 * Draws slopes of f(x, y) row by row. PaintDirectionField sets the pen and the gap PlotStep, then
 * PaintRow writes the row's y into the formula, keeps the result in GraphFunctionTerm and
 * evaluates it at each element's x. Evaluator and view mapping are shared globals, so the view
 * must be set before painting.
 */
#include "topics/algebra/DirectionField.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kRowLimit = 10000;
constexpr double kGap = 3;   // pixels between two elements

long double ScreenRow(long double y) {
    return std::clamp((static_cast<long double>(ViewYTop) - y) / ViewScaleY + GraphTopOffset, -kRowLimit, kRowLimit);
}

void PaintRow(Canvas& canvas, const DirectionFieldInput& field, long double y) {
    GraphFunctionTerm = DirectionFieldRowTerm(field.Formula, y);
    long double dx = 0;
    int column = 0;
    // The advance is the last good element's width plus the gap. With a half length of 0.1 and
    // 0.02 units a pixel, slope 0 gives 10 + 3 = 13 pixels, slope 1 about 10.
    for (long double p = 0; p <= PlotWidth; p += 2 * dx / ViewScaleX + PlotStep) {
        const long double x = p * ViewScaleX + ViewXMin;
        // The first column counts the formula's brackets, the rest of the row
        // keeps that count: the row's formula does not change.
        ReuseBracketCount = column;
        EvaluationError = 0;
        const long double m = EvaluateFormula(GraphFunctionTerm, 0, x);
        const bool first = column++ == 0;
        // A failed point leaves a gap; the loop still advances, by the previous dx.
        if (EvaluationError || !std::isfinite(m)) continue;
        const long double alpha = std::atan2(m, 1.0L);
        dx = field.HalfLength * std::cos(alpha);
        const long double dy = field.HalfLength * std::sin(alpha);
        ClampedMoveTo(canvas, p + dx / ViewScaleX, ScreenRow(y + dy));
        // The first element of a row only places the pen.
        if (!first) ClampedLineTo(canvas, p - dx / ViewScaleX, ScreenRow(y - dy));
    }
    ReuseBracketCount = 0;
}

}  // namespace

QString DirectionFieldRowTerm(const QString& formula, long double y) {
    QString term = formula;
    term.remove(u' ');
    QString value = FloatToStr(y);
    if (value.contains(QStringLiteral("E-"))) value = QStringLiteral("0");
    else if (value.contains(QStringLiteral("-E+"))) value = QStringLiteral("-99999999999");
    // Brackets keep the sign with the value: at y = -2, X+Y^2 becomes X+(-2)^2.
    if (value.startsWith(u'-')) value = u'(' + value + u')';
    while (term.contains(u'Y')) {
        QString next = SubstituteVariable(QStringLiteral("Y"), term, value);
        // Without this stop an unchanged term would loop forever.
        if (next == term) break;   // a Y that is no operand stays
        term = std::move(next);
    }
    return term;
}

void PaintDirectionField(Canvas& canvas, const DirectionFieldInput& field, const std::function<bool()>& escape) {
    PlotStep = kGap;
    SetCanvasPen(canvas, field.Colour, field.Style, field.Width);
    // From -10 to 10 in 100 steps, rows lie 0.2 apart.
    const long double step = std::fabs(field.FromY - field.ToY) / field.Steps;
    for (long double y = field.FromY; y <= field.ToY; y += step) {
        if (escape && escape()) break;
        PaintRow(canvas, field, y);
        // A zero step would never pass ToY.
        if (!(step > 0)) break;   // equal ends: the one row
    }
}

}  // namespace kv
