// Curve pens per topic.
#include "graph2d/painters/CurvePens.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterState.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/TopicForms.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// The item number of line j of GraphItemList; throws ConvertError for a line
// that is no integer (or is missing).
int ItemOf(int j) {
    if (!GraphItemList || j < 0 || j >= GraphItemList->size())
        throw ConvertError(QStringLiteral("List index out of bounds"));
    return StrToInt(GraphItemList->at(j));
}

void PenFrom(Canvas& canvas, int record, int entry) {
    if (record < 0 || record >= static_cast<int>(GraphStyles.size()) || entry < 0 || entry >= 24) return;
    const TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(record)];
    canvas.Pen.Color = style.Colors[entry];
    canvas.Pen.Style = static_cast<PenStyle>(style.Styles[entry] <= 3 ? style.Styles[entry] : 0);
    canvas.Pen.Width = style.Bold[entry] ? 2 : 1;
}

bool ContainsSgn(const QString& text) { return text.contains(QStringLiteral("SGN(")); }

}  // namespace

void ApplyCurvePen(Canvas& canvas, int j, std::uint8_t& dotMode) {
    if (IntegralGraph) {
        PlotStep = 1.0;
        PenFrom(canvas, 41, 0);
    }
    if (Form108) {
        bool sgn = false;
        if (GraphFormulaListMode) {
            const QString line0 = GraphFormulaList && !GraphFormulaList->isEmpty() ? GraphFormulaList->at(0) : QString();
            const QString line1 = GraphFormulaList && GraphFormulaList->size() > 1 ? GraphFormulaList->at(1) : QString();
            sgn = ContainsSgn(line0) || ContainsSgn(line1);
        } else {
            sgn = ContainsSgn(GraphFunctionTerm);
        }
        if (sgn) {
            PlotStep = 0.4;
            dotMode = 1;
        }
    }
    if (Form75) PenFrom(canvas, 30, ItemOf(j));
    if (Form55) PenFrom(canvas, 10, ItemOf(j));
    if (Form25) PenFrom(canvas, 4, ItemOf(0));
    if (Form107) PenFrom(canvas, 29, 0);
    if (Form117 && GraphMode == kModeNone) PenFrom(canvas, 3, ItemOf(j));
    if (Form87) PenFrom(canvas, 8, ItemOf(j));
    if (Form111) PenFrom(canvas, 5, ItemOf(j));
    if (Form297) PenFrom(canvas, 117, ItemOf(j));
    if (Form22) PenFrom(canvas, 7, ItemOf(j));
    if (Form10) PenFrom(canvas, 1, ItemOf(j));
    if (Form32) PenFrom(canvas, 13, ItemOf(0));
    if (Form86) PenFrom(canvas, 9, ItemOf(j));
    if (Form1) PenFrom(canvas, 0, ItemOf(j));
    if (Form80) PenFrom(canvas, 6, ItemOf(j));
    if (Form39) PenFrom(canvas, 14, ItemOf(j));
    if (Form94) PenFrom(canvas, 31, ItemOf(j));
    if (Form11) PenFrom(canvas, 33, 0);
    if (Form30) PenFrom(canvas, 37, ItemOf(j));
    if (Form91) PenFrom(canvas, 38, 0);
    if (Form37) PenFrom(canvas, 39, 0);
    SimulationRunning = SimulationPaused = SimulationEnded = 0;
}

}  // namespace kv
