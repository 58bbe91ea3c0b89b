// What the legend of the 2D graph window, and the histogram texts written
// beside it, consult of the open topic windows. The topics' records fill it
// (GraphTopicRecord::ReadLegendTopics) where a paint pass starts; the legend
// blocks work on it and read no window's controls.
#pragma once
#include <array>
#include <optional>

#include "graph2d/legends/CalculusMethodLegends.h"
#include "graph2d/legends/CircleLineLegend.h"
#include "graph2d/legends/ContinuousLegends.h"
#include "graph2d/legends/CorrelationLegend.h"
#include "graph2d/legends/CurveLegends.h"
#include "graph2d/legends/DistributionLegends.h"
#include "graph2d/legends/EquationLegends.h"
#include "graph2d/legends/FormulaListLegends.h"
#include "graph2d/legends/MeasuredValuesLegend.h"
#include "graph2d/legends/ParabolaLineLegend.h"
#include "graph2d/legends/PlaneFigureLegends.h"
#include "graph2d/legends/RegressionLegend.h"
#include "graph2d/legends/TangentNormalLegend.h"
#include "graph2d/legends/TriangleLegends.h"
#include "graph2d/painters/VariableWidthHistogram.h"

namespace kv {

struct LegendTopics {
    CircleLineLegendValues CircleLine{};
    TriangleLegendValues Triangles{};
    EllipsePolygonLegendValues Figure{};
    // While the side panel of the triangle dragged with the mouse is open:
    // its boxes in the order AddMouseTriangleLegend takes them.
    std::optional<std::array<bool, 7>> MouseTriangleLines{};
    // While the correlation window is open: its formulas and mean errors.
    std::optional<CorrelationLegendValues> Correlation{};
    // While the side panel of the quadrilateral dragged with the mouse is
    // open: its "Diagonals" box.
    std::optional<bool> MouseQuadrilateralDiagonals{};
    PolynomialsLegendValues Polynomials{};
    EquationLegendValues Equation{};
    OdeLegendValues FirstOrderOde{}, SecondOrderOde{}, OdeSystem{};
    ParabolaLineLegendValues ParabolaLine{};
    bool PiecewiseOpen = false;                 // the piecewise functions' window exists
    std::optional<EquationsWindowLegendValues> EquationsWindow{};   // while the equations window is open
    std::optional<std::array<QString, 8>> FunctionsI{};  // while that window is open: its formula edits, trimmed
    std::optional<FunctionsIILegendValues> FunctionsII{};   // while "Mathematical functions II" is open
    std::optional<ParametricLegendValues> Parametric{};     // while the parametric and polar window is open
    CramerLegendValues Cramer{};
    CalculusLegendValues Calculus{};
    TangentNormalLegendValues TangentNormal{};
    ContinuousLegendValues Continuous{};
    DistributionLegendValues Distributions{};
    HypothesisTestLegendValues HypothesisTest{};
    MeasuredValuesLegendValues MeasuredValues{};
    ClassWidthHistogramValues ClassWidth{};
    NormalLegendValues Normal{};
    RegressionLegendValues Regression{};
};

// The snapshot of the open topic windows, read through the records
// (GraphTopics.cpp).
LegendTopics CurrentLegendTopics();

}  // namespace kv
