// Integral graphs in the plotting loop.
#include "graph2d/painters/IntegralGraph.h"

#include <algorithm>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/painters/PlottingLoop.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

constexpr int kIntegralStyle = 41;   // the style record of the "Integrals" graph

void PenOfFunction(CurveCanvas& canvas, int slot) {
    const TopicGraphStyle& style = GraphStyles[kIntegralStyle];
    canvas.SetPen(style.Colors[slot], style.Bold[slot] ? 2 : 1);
}

// The exception for a missing entry ends up in the catch of StrokesBetween, which gives up the
// stroke but not the plot.
long double ListNumber(const std::unique_ptr<QStringList>& list, int k) {
    if (!list || k < 0 || k >= list->size()) throw ConvertError(QStringLiteral("List index out of bounds"));
    return StrToFloat(list->at(k));
}

}  // namespace

// Rows grow downwards, so the smaller one is the higher. With PlotBottomPixel 400 and ViewOriginY
// 600 the strokes end at 405 instead of 605.
long double IntegralAxisRow(bool betweenCurves) {
    const long double bottom = PlotBottomPixel + 5;
    const long double axis = static_cast<long double>(Round(ViewOriginY + 5.0L));
    if (bottom < axis) return bottom;
    if (betweenCurves) return ViewOriginY + 4.0L;
    return LinearScaling ? ViewOriginY + 5.0L : ViewOriginY + 4.0L;
}

// Both limits belong to the range; if IntegralFrom is greater than IntegralTo, no x lies in it.
bool IntegralCurve::InRange(long double x) {
    return IntegralFrom <= x && x <= IntegralTo;
}

void IntegralCurve::StartStep() {
    if (formulaList_) {
        if (j_ == 0) PenOfFunction(canvas_, 0);
        else if (j_ == 1) PenOfFunction(canvas_, 1);
        return;
    }
    // When both flags are set, the second call wins and the pen is the lower function's.
    if (topics_.UpperFilled) PenOfFunction(canvas_, 0);
    if (topics_.LowerFilled) PenOfFunction(canvas_, 1);
}

// Value and error flag are appended in the same step, so that one index finds both; StrokesBetween
// looks them up there when curve 1 is drawn. A failed point must be recorded too, or the later
// entries would shift.
void IntegralCurve::RecordValue(long double y) {
    if (!formulaList_ || j_ != 0) return;
    if (IntegralCurveValues) IntegralCurveValues->append(FloatToStr(y));
    if (IntegralPointErrors) IntegralPointErrors->append(EvaluationError ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

bool IntegralCurve::DrawPoint(long double x, long double y, long double px, long double py, long double previousPy) {
    if (formulaList_ && InRange(x)) {
        bool starts = false;
        if (j_ == 0 && IntegralCurveValues && IntegralCurveValues->size() >= 2) {
            const qsizetype n = IntegralCurveValues->size();
            // Curve 0 starts anew where its recorded value leaves 0: after 0 and then 1.5 the pen
            // moves to the point instead of drawing a line to it.
            starts = StrToFloat(IntegralCurveValues->at(n - 2)) == 0 && StrToFloat(IntegralCurveValues->at(n - 1)) != 0;
        }
        if (j_ == 1) starts = previousPy == 223 && y != 0;
        if (starts) {
            canvas_.MoveTo(px, py);
        } else if (dotMode_) {
            // Both counters start at -1. The stroke methods also advance dots1_, so its count can
            // include their steps; dots2_ makes the first pass through here only move the pen.
            if (++dots1_ > 1) {
                if (++dots2_ != 0) canvas_.SetPixel(static_cast<int>(Round(px)), static_cast<int>(Round(py)));
                canvas_.MoveTo(px, py);
            }
        } else {
            canvas_.LineTo(px, py);
        }
        return true;
    }
    if (dotMode_ || !topics_.Open) return false;
    // Returning true without drawing tells the loop that the point is dealt with, so it draws no
    // line of its own.
    if (!IntegralAreaMode) return true;
    bool move = false;
    if (IntegralOnlyRange) {
        move = x <= IntegralFrom || x >= IntegralTo;
    } else {
        // s is one plotting step in x units. With IntegralTo = 3 and s = 0.25 the pen only moves
        // at x = 2.75 and x = 3, and for curve 1 also at 3.25; elsewhere it draws a line.
        const long double s = PlotStep * ViewScaleX;
        move = (x <= IntegralTo && IntegralTo <= x + s) || (j_ == 1 && x - s <= IntegralTo && IntegralTo <= x);
    }
    if (move) canvas_.MoveTo(px, py);
    else canvas_.LineTo(px, py);
    return true;
}

// Ends with the pen back on the curve point, so that the next curve segment starts there and not
// on the axis. The mode returns to Copy only after the stroke, which still needs the mode set by
// the caller.
void IntegralCurve::StrokeToAxis(long double px, long double py, bool betweenCurves, bool changePen) {
    canvas_.LineTo(px, IntegralAxisRow(betweenCurves));
    if (changePen && IntegralAreaMode) canvas_.SetPenMode(PenMode::Copy);
    canvas_.MoveTo(px, py);
}

bool IntegralCurve::SingleStrokes(long double y, long double px, long double py) {
    if (IntegralAreaMode) {
        canvas_.SetPenMode(PenMode::Mask);
        canvas_.SetPenColor(GraphFillColor);
    }
    if (ReuseBracketCount == 0) canvas_.MoveTo(px, py);
    // With two functions this method only prepares the pen; the strokes are left to
    // StrokesBetween.
    if (formulaList_) return false;
    const bool firstDot = dotMode_ && ++dots1_ == 0;
    if (EvaluationError || firstDot) {
        canvas_.MoveTo(px, py);
        return true;
    }
    // A value of exactly 0 passes both tests and is stroked twice, while a NaN passes neither.
    if (y <= 0) StrokeToAxis(px, py, false, true);
    if (y >= 0) StrokeToAxis(px, py, false, true);
    return false;
}

bool IntegralCurve::StrokesBetween(long double y, long double px, long double py) {
    if (CurveGapPending) {
        canvas_.MoveTo(px, py);
        CurveGapPending = 0;
    }
    if (IntegralAreaMode) canvas_.SetPenColor(GraphFillColor);
    if (dotMode_ && ++dots1_ == 1) {
        canvas_.MoveTo(px, py);
        return true;
    }
    const bool ownDefined = EvaluationError == 0;
    try {
        // ReuseBracketCount has already been counted up for this step, so a count of 1 reads entry
        // 0, the first value recorded for curve 0.
        const int k = ReuseBracketCount - 1;
        const bool curve0Failed =
            IntegralPointErrors && k >= 0 && k < IntegralPointErrors->size() && IntegralPointErrors->at(k) == u"TRUE";
        // Without a point on curve 0 the area reaches from curve 1 to the axis, as under a single
        // integrand.
        if (curve0Failed) {
            if (ownDefined) {
                if (y <= 0) StrokeToAxis(px, py, false, false);
                if (y >= 0) StrokeToAxis(px, py, false, false);
            }
            return false;
        }
        const long double value0 = ListNumber(IntegralCurveValues, k);
        if (ownDefined) {
            // Turns the value into a pixel row: with ViewYTop 10, ViewScaleY 0.05 and value0 4 it
            // is 120 + 5 = 125. The clamp keeps strokes to far-off values within the drawing area.
            const long double row = (ViewYTop - value0) / ViewScaleY + 5;
            curve0Row_ = std::clamp(row, 0.0L, static_cast<long double>(canvas_.AreaHeight()));
            if (IntegralAreaMode) {
                canvas_.SetPenColor(GraphFillColor);
                canvas_.SetPenMode(PenMode::Mask);
                canvas_.LineTo(px, curve0Row_);
                canvas_.MoveTo(px, py);
                canvas_.SetPenMode(PenMode::Copy);
            } else {
                canvas_.LineTo(px, curve0Row_);
            }
            return false;
        }
        // The lower function is undefined here: strokes from the upper one to the axis.
        const long double q = curve0Row_;
        // curve0Row_ is set only in steps where both functions are defined, so q is the row from
        // the last such step.
        canvas_.MoveTo(px, q);
        for (const int side : {-1, 1}) {
            if (side < 0 ? !(value0 <= 0) : !(value0 >= 0)) continue;
            if (IntegralAreaMode) {
                canvas_.SetPenColor(GraphFillColor);
                canvas_.SetPenMode(PenMode::Mask);
                // Starts the stroke one row off the curve on the axis side, above it for a
                // negative value0 and below it for a positive one, so that the fill does not begin
                // on the curve's own pixel.
                canvas_.MoveTo(px, q + side);
            }
            canvas_.LineTo(px, IntegralAxisRow(true));
            if (IntegralAreaMode) canvas_.SetPenMode(PenMode::Copy);
            canvas_.MoveTo(px, q);
        }
    } catch (...) {
        // a failure between the curves leaves the step to the gap handling
    }
    return false;
}

}  // namespace kv
