// The curves of the three conic-section windows, drawn by the curve painter
// in parameter form from the formulas in K the window handed over: one
// curve, or both branches of a hyperbola of the midpoint and axis-parallel
// windows (lines 0/1 and 2/3 of the formula list); the general conic in its
// own frame, turned by its angle and moved to its centre, which is marked.
#include <optional>

#include "core/formula/FormulaState.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/EscapeKey.h"
#include "topics/calculus/ParameterCurves.h"
#include "topics/conics/ConicSectionMath.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/GeneralConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

namespace {

// Segments per 4 pi of parameter span: coarse for the axis conics, whose
// hyperbola branches grow fast in K; the general conic's default.
constexpr int kAxisConicResolution = 90, kGeneralConicResolution = 360;

// What one paint draws: the curves' formula pairs, how fine, and whether
// the points are turned into the general conic's place.
struct ConicCurves {
    int Count = 0;
    int Resolution = kGeneralConicResolution;
    bool General = false;
};

bool HyperbolaPageOf(const AxisParallelConicWindow& w) {
    const QWidget* page = w.PageControl1->ActivePage();
    return page == w.TabSheet1 || page == w.TabSheet3;
}

// The window open beside the graph decides; the axis-parallel window's rule
// comes after the midpoint window's, the general conic's last.
ConicCurves CurvesOfOpenWindow() {
    ConicCurves curves;
    if (gMidpointConicWindow) curves = {gMidpointConicWindow->HyperbolaPage() ? 2 : 1, kAxisConicResolution, false};
    if (gAxisParallelConicWindow) curves = {HyperbolaPageOf(*gAxisParallelConicWindow) ? 2 : 1, kAxisConicResolution, false};
    if (gGeneralConicWindow && ConicSectionsGraph) curves = {1, kGeneralConicResolution, true};
    return curves;
}

// The point of curve i at t in world units; the general conic's point
// turned about the origin by its angle and moved by its centre.
CurvePoint PointAt(const QStringList& pair, bool general, long double t) {
    CurvePoint point = EvaluateCurvePoint(pair, false, false, t);
    if (!general || !point.Valid) return point;
    const GeneralConicCurve place{.AngleDegrees = GeneralConicAngle, .CentreX = GeneralConicCentreX,
                                  .CentreY = GeneralConicCentreY};
    const ConicPoint placed = PlaceOnConic(place, {static_cast<double>(point.X), static_cast<double>(point.Y)});
    return {placed.X, placed.Y, true};
}

void CurvePen(Canvas& canvas, bool general) {
    if (general) {
        canvas.Pen.Color = clBlack;
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Width = 1;
    } else {
        PenFromStyle(canvas, kStyleConicSections, 0);
    }
    canvas.Pen.Mode = PenMode::Copy;
}

// The centre of the general conic: a blue circle of radius 3 pixels.
void CentreMark(Canvas& canvas) {
    const int cx = GuardedPixel(GeneralConicCentreX / ViewScaleX + ViewOriginX);
    const int cy = GuardedPixel(-GeneralConicCentreY / ViewScaleY + ViewOriginY);
    canvas.Pen.Color = clBlue;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
    canvas.Pen.Color = clBlack;
}

enum class CurveEnd { Drawn, Escaped, Terminated };

CurveEnd DrawCurve(FigureCanvas& figure, const ConicCurves& curves, int i) {
    Canvas& canvas = figure.Curves();
    CurvePen(canvas, curves.General);
    figure.MoveTo(ViewOriginX, ViewOriginY);
    if (i == 0) GraphObjects().UpdatePickerPositions();
    SimulationRunning = SimulationPaused = SimulationEnded = 0;
    const QStringList all = GraphFormulaList ? *GraphFormulaList : QStringList();
    const QStringList pair = all.mid(2 * i, 2);
    ParameterStepper steps(WithoutZeroEnd(CurveParamFrom), WithoutZeroEnd(CurveParamTo), curves.Resolution);
    const bool running = figure.Pass() == 1;
    CurvePoint previous;
    bool hasPrevious = false;
    for (;;) {
        if (running) {
            const StepPacing pacing = figure.Pace();
            if (pacing == StepPacing::LeaveCurve) return CurveEnd::Drawn;
            if (pacing == StepPacing::EndPainting) return CurveEnd::Terminated;
            if (pacing == StepPacing::Wait) continue;
        }
        const std::optional<long double> t = steps.Next();
        if (!t) break;
        const CurvePoint point = PointAt(pair, curves.General, *t);
        if (!point.Valid) {
            // Where a formula is undefined the curve has a gap.
            hasPrevious = false;
            continue;
        }
        const long double px = ClampCurvePixel(point.X / ViewScaleX + ViewOriginX);
        const long double py = ClampCurvePixel(-point.Y / ViewScaleY + ViewOriginY);
        // The axis conics are joined point to point; the general conic's
        // hyperbola runs through its poles, where the far points break it.
        const bool joined =
            hasPrevious && !(curves.General && CurveSegmentBroken(previous.X, previous.Y, point.X, point.Y));
        if (!joined) figure.MoveTo(px, py);
        else if (running) figure.RunningPointFrame(RunningPointStep{point.X, point.Y, px, py, *t});
        else figure.LineTo(px, py);
        previous = point;
        hasPrevious = true;
    }
    if (curves.General) CentreMark(canvas);
    return CurveEnd::Drawn;
}

FigureStep ConicCurvesStep(FigureCanvas& figure, const CurveTopics&, int) {
    const ConicCurves curves = CurvesOfOpenWindow();
    for (int i = 0; i < curves.Count; ++i) {
        // Esc leaves the curves; the overlays are still drawn.
        if (EscapeKeyDown()) return FigureStep::Continue;
        if (DrawCurve(figure, curves, i) == CurveEnd::Terminated) return FigureStep::EndPainting;
    }
    return FigureStep::Continue;
}

}  // namespace

extern const GraphTopicRecord kConicCurvesTopic{
    .Name = "Conic sections: the curves (Form104, Form185, Form105)",
    .ParameterCurves = {25, ConicCurvesStep},
};
const GraphTopicRegistration kConicCurvesTopicRegistration{kConicCurvesTopic};

}  // namespace kv
