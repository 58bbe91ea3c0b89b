// The plotting loop of the function graph.
#include "graph2d/painters/PlottingLoop.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaState.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/painters/IntegralGraph.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// The abscissa of a step: shifted back by half the difference step while a
// topic forms derivatives, or the inverse function's parameter.
long double StepAbscissa(const CurveTopics& topics, int j, long double px) {
    // Converts the pixel position to a value on the x axis: with a scale of 0.05 and a left edge
    // of -10, pixel 100 is x = -5.
    long double x = px * ViewScaleX + ViewXMin;
    if (topics.DerivativeStepShift) {
        if (DerivativeOrder == 1) x -= 0.0025L;
        else if (DerivativeOrder == 2 || DerivativeOrder == 3) x -= 0.005L;
    }
    // A curve index beyond the list of kinds keeps the abscissa found so far.
    if (topics.ItemKindAbscissa && GraphItemKinds && j >= 0 && j < GraphItemKinds->size()) {
        const QString& kind = GraphItemKinds->at(j);
        // Computed anew from px, so this shift replaces the one for the derivative order and is
        // not added to it.
        if (kind == u"4") x = px * ViewScaleX + ViewXMin - 0.005L;
        else if (kind == u"3") x = px * ViewScaleY + ViewYMin;
    }
    return x;
}

// Whether piece j of the curves covers x (both bounds excluded). A bound
// that is no number, or missing, throws ConvertError.
bool InsidePiece(const CurveTopics& topics, int j, long double x) {
    auto bound = [j](const QStringList& list) {
        // QStringList::at must not be called with an index past the end, so a missing bound is
        // turned into an exception first.
        if (j >= list.size()) throw ConvertError(QStringLiteral("List index out of bounds"));
        return StrToFloat(list.at(j));
    };
    const long double left = bound(topics.PieceLeftBounds);
    const long double right = bound(topics.PieceRightBounds);
    // A bound shared by two pieces belongs to neither: with pieces 0 to 2 and 2 to 5, x = 2 is not
    // drawn.
    return left < x && x < right;
}

}  // namespace

// Each step finds x, evaluates y, turns it into a pixel row and then draws or moves the pen.
// ReuseBracketCount counts the steps that were evaluated, and 0 marks the first point, which has
// no predecessor to join. The loop itself only raises it, so it has to be 0 beforehand for a curve
// to start with a pen move.
CurveEnd PlotFunctionCurve(const CurveTopics& topics, CurveCanvas& canvas, int j, std::uint8_t pass,
                           std::uint8_t dotMode, const std::function<StepPacing()>& pace) {
    // The value that is drawn if the first evaluation already faults.
    long double y = 999999;
    // Done before the early returns, so the flags are cleared even when nothing is drawn.
    SimulationRunning = SimulationPaused = SimulationEnded = 0;
    if (RunningPointMode) PlotStep = 1.0;
    if (topics.TopicDrawsCurves) return CurveEnd::Done;
    if (!(PlotStep > 0)) return CurveEnd::Done;   // a zero step would never reach the end of the plot

    // The topics' value rules are chosen once for the whole curve.
    const bool formulaList = GraphFormulaListMode != 0;
    const CurveValuePlan values = PlanCurveValues(topics, formulaList);
    const bool itemKinds = topics.Derived.ItemKinds || topics.Derived.DerivativeKinds;
    IntegralCurve integral(topics.Integral, canvas, j, formulaList, dotMode);
    const int top = canvas.BoxTop(), height = canvas.BoxHeight();
    long double px = 0, py = 0, previousPy = 0;
    // Runs up to two pixels past the right edge of the plot.
    while (px <= PlotWidth + 2) {
        if (pass == 1 && pace) {
            const StepPacing decision = pace();
            if (decision == StepPacing::LeaveCurve) return CurveEnd::Done;
            if (decision == StepPacing::EndPainting) return CurveEnd::EndPainting;
            // px does not change, so the same step is asked for again until pace decides
            // otherwise.
            if (decision == StepPacing::Wait) continue;
        }
        const long double x = StepAbscissa(topics, j, px);
        if (IntegralGraph) integral.StartStep();
        bool collected = false;
        try {
            if (topics.PiecewisePieces && !InsidePiece(topics, j, x)) {
                canvas.MoveTo(px, 0);
                px += PlotStep;
                continue;
            }
            PlannedCurveValue(values, formulaList, j, x, y);
            if (itemKinds) collected = DerivedCurveValue(topics.Derived, j, x, px, y) == DerivedStep::Collected;
            // Skipped for collected points, which are not drawn in this loop.
            if (!collected) DerivativeStep(formulaList, j, x, y);
        } catch (const MathError&) {
            // the step is drawn with the last value
        }
        if (collected) {
            // An inverse or integral function only collects its point here.
            ++ReuseBracketCount;
            px += PlotStep;
            continue;
        }
        if (IntegralGraph) integral.RecordValue(y);

        // The first point has no previous row, so 0 stands in for it.
        previousPy = ReuseBracketCount > 0 ? py : 0;
        // With a top value of 10, a scale of 0.05 and y = 4 the row is 6 / 0.05 + 5 = 125.
        const long double row = (ViewYTop - y) / ViewScaleY + 5;
        // An infinite or undefined row keeps the row of the step before.
        if (std::isfinite(row)) py = row;
        // Limits steep values to rows that are still far outside the box, so the pole test below
        // can recognise them.
        if (py > 10000) py = 10000;
        if (py < -10000) py = -10000;
        if (IntegralGraph) {
            const long double limit = canvas.AreaHeight();
            py = std::clamp(py, 0.0L, limit);
            previousPy = std::clamp(previousPy, 0.0L, limit);
        }

        // The first good step after a failed one draws nothing here either; it only sets the pen
        // further down.
        if (EvaluationError == 0 && CurveGapPending == 0) {
            if (ReuseBracketCount == 0) {
                canvas.MoveTo(px, py);
            } else if ((previousPy < top && py > height) || (previousPy > height && py < top)) {
                // A pole: with a box top of 20 and a height of 500, going from row -300 to row 900
                // moves the pen instead of drawing a line through the plot.
                canvas.MoveTo(px, py);
            } else if (IntegralGraph && integral.DrawPoint(x, y, px, py, previousPy)) {
                // drawn by the integral graph's rules
            } else if (dotMode) {
                // Comes before the test of the pass, so a dotted curve sets its pixels in the
                // running-point pass too.
                canvas.SetPixel(static_cast<int>(Round(px)), static_cast<int>(Round(py)));
            } else if (pass == 0) {
                canvas.LineTo(px, py);
            } else if (j == 0 && RunningPointMode && 1.1L * ViewYMin <= y && y <= 1.1L * ViewYMax) {
                canvas.RunningPointFrame(RunningPointStep{x, y, px, py, x});
            }
        }
        const bool inIntegral = IntegralGraph && IntegralCurve::InRange(x);
        // A true result means the strokes are done; the step is then counted here and skips the
        // gap handling below.
        if (inIntegral && integral.SingleStrokes(y, px, py)) {
            ++ReuseBracketCount;
            px += PlotStep;
            continue;
        }
        ++ReuseBracketCount;
        if (inIntegral && formulaList && j == 1 && integral.StrokesBetween(y, px, py)) {
            px += PlotStep;
            continue;
        }

        // A failed evaluation moves the pen on to the next step and leaves the gap open, so no
        // line crosses the undefined place.
        if (EvaluationError) {
            px += PlotStep;
            canvas.MoveTo(px, 0);
            CurveGapPending = 1;
            continue;
        }
        // The pen is set on the first good point, and the next step draws its line from there.
        if (CurveGapPending) {
            canvas.MoveTo(px, py);
            CurveGapPending = 0;
        }
        px += PlotStep;
    }
    return CurveEnd::Done;
}

}  // namespace kv
