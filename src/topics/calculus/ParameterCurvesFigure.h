// The curves in parameter form of the parametric and polar functions'
// window, drawn by the graph window's curve painter.
#pragma once

#include "topics/calculus/ParameterCurves.h"

namespace kv {

class FigureCanvas;
enum class FigureStep : std::uint8_t;

// The curve (and its first derivative when both are asked for) from
// CurveParamFrom to CurveParamTo through the formulas of GraphFormulaList,
// each with its marks at multiples of pi and at the single value, in the pens
// of the topic's style record. Esc ends the curves: EndLoop; Continue once all
// are drawn. A fault the steps do not swallow ends the drawing by its
// exception.
FigureStep DrawParameterCurves(FigureCanvas& canvas, const ParameterCurveOptions& options);

}  // namespace kv
