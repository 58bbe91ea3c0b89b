// The curves in parameter form of the parametric and polar functions'
// window, with their marks, on the figure canvas of the curve painter.
#include "topics/calculus/ParameterCurvesFigure.h"
#include "topics/calculus/CurvePointJoin.h"

#include <optional>
#include <vector>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"
#include "platform/base/Error.h"
#include "platform/base/SymbolText.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/EscapeKey.h"

namespace kv {

namespace {

constexpr int kParametricStyleRecord = 2;
constexpr int kEscapePollSteps = 512;   // steps between two looks at the Esc key

void GraphFont(Canvas& canvas) {
    canvas.Font.Color = GraphFontColor;
    if (GraphFontSize > 0) canvas.Font.SetSize(GraphFontSize);
    if (!GraphFontName.isEmpty()) canvas.Font.Name = GraphFontName;
}

// The marks at the head of a curve, of the kind DerivativeOrder still holds
// from the curve before.
void Marks(FigureCanvas& figure, const ParameterCurveOptions& options) {
    if (!options.PiLabels && !options.SingleMark) return;
    const bool derivative = DerivativeOrder == 1;
    const std::vector<ParameterMark> marks = ParameterMarks(options, derivative);
    const TopicGraphStyle& style = GraphStyles[kParametricStyleRecord];
    Canvas& canvas = figure.Curves();
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const TColor colour = style.Colors[DerivativeOrder < 24 ? DerivativeOrder : 0];
    for (const ParameterMark& mark : marks) {
        CurvePoint point;
        try {
            point = EvaluateCurvePoint(GraphFormulaList ? *GraphFormulaList : QStringList(), options.Polar, derivative,
                                       mark.T);
        } catch (const MathError&) {
            point.Valid = false;   // a zero slope denominator
        }
        canvas.Pen.Color = colour;
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Width = 1;
        canvas.Font.Color = colour;
        canvas.Font.Style = fsBold;
        canvas.Font.SetSize(11);
        if (!point.Valid) continue;
        const int px = GuardedPixel(point.X / ViewScaleX + ViewOriginX);
        const int py = GuardedPixel(-point.Y / ViewScaleY + ViewOriginY);
        canvas.Ellipse(px - 3, py + 3, px + 3, py - 3);
        canvas.TextOut(px + 8, mark.Single ? py + 8 : py - 8, SymbolToUnicode(mark.Label));
    }
    GraphFont(canvas);
    canvas.Font.Style = 0;
}

// How a curve ended: drawn to its end, ended by Esc while it was drawn
// (no further curve), or, in the running-point pass, left by Esc (the next
// curve follows) or terminated (the painter leaves).
enum class CurveOutcome { Done, Escaped, NextCurve, Terminated };

// Curve i of count.
CurveOutcome Curve(FigureCanvas& figure, const ParameterCurveOptions& options, int i, int count) {
    Marks(figure, options);
    Canvas& canvas = figure.Curves();
    if (count == 2) DerivativeOrder = static_cast<std::uint8_t>(i);
    PenFromStyle(canvas, kParametricStyleRecord, CurveItem(count == 2 ? i : 0));
    canvas.Pen.Mode = PenMode::Copy;
    const long double from = WithoutZeroEnd(CurveParamFrom), to = WithoutZeroEnd(CurveParamTo);
    const bool derivative = DerivativeOrder == 1;
    figure.MoveTo(ViewOriginX, ViewOriginY);
    if (i == 0) GraphObjects().UpdatePickerPositions();
    SimulationRunning = SimulationPaused = SimulationEnded = 0;
    const QStringList formulas = GraphFormulaList ? *GraphFormulaList : QStringList();
    ParameterStepper steps(from, to, options.Resolution);
    CurvePointJoin join;
    int sinceEscape = 0;
    const bool running = figure.Pass() == 1;
    for (;;) {
        if (running) {
            // The running point waits here while it is paused.
            const StepPacing pacing = figure.Pace();
            if (pacing == StepPacing::LeaveCurve) return CurveOutcome::NextCurve;
            if (pacing == StepPacing::EndPainting) return CurveOutcome::Terminated;
            if (pacing == StepPacing::Wait) continue;
        }
        const std::optional<long double> t = steps.Next();
        if (!t) break;
        if (++sinceEscape == kEscapePollSteps) {
            // A range of thousands of pi takes millions of steps: Esc ends the curve.
            sinceEscape = 0;
            if (EscapeKeyDown()) return CurveOutcome::Escaped;
        }
        const CurvePoint point = EvaluateCurvePoint(formulas, options.Polar, derivative, *t);
        if (!point.Valid) {
            join.Break();
            continue;
        }
        long double px = 0, py = 0;
        if (!join.Place(point, px, py)) figure.MoveTo(px, py);
        else if (running) figure.RunningPointFrame(RunningPointStep{point.X, point.Y, px, py, *t});
        else figure.LineTo(px, py);
    }
    return CurveOutcome::Done;
}

}  // namespace

FigureStep DrawParameterCurves(FigureCanvas& canvas, const ParameterCurveOptions& options) {
    const int count = ParameterCurveCount(options);
    for (int i = 0; i < count; ++i) {
        if (EscapeKeyDown()) return FigureStep::EndLoop;
        const CurveOutcome end = Curve(canvas, options, i, count);
        if (end == CurveOutcome::Escaped) return FigureStep::EndLoop;
        if (end == CurveOutcome::Terminated) return FigureStep::EndPainting;
    }
    return FigureStep::Continue;
}

}  // namespace kv
