// What the graph styles and the scaling settings dialogs consult of the open
// topic windows: which are open and the few of their switches that choose a
// line caption, a swatch or a fill slot. The topics' records fill it
// (GraphTopicRecord::ReadStyleTopics); the store and the dialogs take it where
// they decide, so their rules never read another window's controls.
#pragma once
#include <array>

namespace kv {

struct StyleTopics {
    // The graph window's own topics (graph2d/modes).
    bool FunctionsI = false;   // "Mathematical functions I"
    // The curves chosen on the side panel "Parameters Sine - Cosine" while it
    // is open.
    bool SineChosen = false, CosineChosen = false, BothChosen = false;
    // The circle - straight line - point side panel while it is open: "Fill
    // circle(s)" and whether the two circles are chosen.
    bool CirclesFilled = false, TwoCirclesChosen = false;

    // Algebra.
    bool PolynomialsI = false, Newton = false, PolynomialDivision = false, LinearSystems = false,
         FirstOrderEquation = false, SecondOrderEquation = false, EquationSystem = false, RationalFunctions = false,
         DirectionFields = false, Equations = false, ParabolaLine = false;

    // Calculus.
    bool FunctionsII = false, Parametric = false, Derivatives = false, Integral = false, TangentNormal = false,
         Intersection = false, Zeros = false, Fourier = false, HarmonicSynthesis = false, Taylor = false,
         Sums = false, IntegrationMethods = false, CurveFamily = false, Piecewise = false;
    // "Integrals" shows its first page ("Functions in explicit form").
    bool IntegralExplicitPage = false;

    // Conics.
    bool CircleLinePoint = false, MidpointConics = false, AxisParallelConics = false;

    // Plane geometry.
    bool CircleAngles = false, RightTriangle = false, GeneralTriangle = false, EllipsePolygon = false,
         CircleSection = false, Quadrilaterals = false, Polygons = false, AffineMaps = false;
    // The triangle windows' fill switches.
    bool RightTriangleFilled = false, GeneralTriangleFilled = false;
    // The ellipse / regular polygon window: which figure is chosen and whether
    // its fill switch is on.
    bool EllipseChosen = false, PolygonChosen = false, EllipseFilled = false, PolygonFilled = false;
    // What that window's graph shows: the ellipse, the regular polygon.
    bool EllipseShown = false, PolygonShown = false;
    // The quadrilaterals window's figure buttons that are checked.
    bool RectangleChosen = false, ParallelogramChosen = false, TrapezoidChosen = false, DeltoidChosen = false;

    // Numbers.
    bool DefinedPairs = false, Sequences = false, Series = false;
    // The defined pairs' ten representation buttons, checked or not (button 1
    // at index 0).
    std::array<bool, 10> PairsRepresentation{};

    // Stochastics.
    bool MeasuredValues = false, MeasuredValuesII = false, MeasurementSeries = false, Binomial = false,
         Poisson = false, Hypergeometric = false, HypothesisTest = false, NormalDistribution = false,
         Regression = false, DistributionFunctions = false;

    friend bool operator==(const StyleTopics&, const StyleTopics&) = default;
};

// The snapshot of the open topic windows, read through the records.
StyleTopics CurrentStyleTopics();

// Repaints the pen and fill swatches the open topic windows show of their
// style records, through the records.
void RedrawTopicStyleSwatches();

}  // namespace kv
