// Names of the values of GraphMode (the interactive topic of the 2D graph
// window) and of the GraphStyleIndex records the graph window tests. Code
// compares GraphMode and GraphStyleIndex only through these names.
#pragma once
#include <cstdint>

namespace kv {

// --- GraphMode ---------------------------------------------------------------------
inline constexpr std::uint8_t kModeNone = 0;                       // a calculation topic or none
inline constexpr std::uint8_t kModeThales = 1;                     // "Thales's theorem"
inline constexpr std::uint8_t kModePythagoras = 2;                 // "Theorem of Pythagoras"
inline constexpr std::uint8_t kModeArbelos = 3;                    // "Arbelos' theorem"
inline constexpr std::uint8_t kModeHeightFormula = 4;              // "Height formula"
inline constexpr std::uint8_t kModeEuclid = 5;                     // "Euclid's theorem"
inline constexpr std::uint8_t kModeArchimedeanCircles = 6;         // "Archimedean circles"
inline constexpr std::uint8_t kModeLuneOfHippocrates = 7;          // "Lune of Hippocrates"
inline constexpr std::uint8_t kModeSoddyCircles = 8;               // "Soddy circles"
inline constexpr std::uint8_t kModeTriangleAngles = 9;             // "Interior angles of a triangle"
inline constexpr std::uint8_t kModeIntersectingLines = 10;         // "Theorem of intersecting lines"
inline constexpr std::uint8_t kModePolygons = 11;                  // "Polygons"
inline constexpr std::uint8_t kModeAnglesAndParallels = 12;        // "Angles and parallels"
inline constexpr std::uint8_t kModeEllipse = 13;                   // "Ellipse"
inline constexpr std::uint8_t kModeTrapezoid = 14;                 // "Trapezoid"
inline constexpr std::uint8_t kModeParallelogram = 15;             // "Parallelogram"
inline constexpr std::uint8_t kModeDeltoid = 16;                   // "Deltoid"
inline constexpr std::uint8_t kModeRectangle = 17;                 // "Rectangle"
inline constexpr std::uint8_t kModeCircleSegment = 18;             // "Circle segment"
inline constexpr std::uint8_t kModeCircleSector = 19;              // "Circle sector"
inline constexpr std::uint8_t kModeLinePerpendicularForm = 20;     // "Straight line - Perpendicular form"
inline constexpr std::uint8_t kModeVarignonParallelogram = 21;     // "Varignon parallelogram"
inline constexpr std::uint8_t kModeCycloids = 22;                  // "Cycloids"
inline constexpr std::uint8_t kModeHypocycloid = 23;               // "Hypocycloid"
inline constexpr std::uint8_t kModeEpicycloid = 24;                // "Epicycloid"
inline constexpr std::uint8_t kModeCircleVectorForm = 25;          // "Circle in vector form"
inline constexpr std::uint8_t kModeVectorialRelation = 26;         // "Vectorial relation"
inline constexpr std::uint8_t kModeParabolaLine = 27;              // "Parabola - Straight line"
inline constexpr std::uint8_t kModeSineCosineParameters = 28;      // "Parameters Sine - Cosine"
inline constexpr std::uint8_t kModeLogarithmicFunction = 29;       // "Logarithmic function"
inline constexpr std::uint8_t kModeLineSlopeIntercept = 30;        // "Straight line - Slope intersection form"
inline constexpr std::uint8_t kModeLinePointSlope = 31;            // "Straight line - Point slope form"
inline constexpr std::uint8_t kModeLineTwoPoint = 32;              // "Straight line - Two point form"
inline constexpr std::uint8_t kModeRectangleShearing = 33;         // "Shearing of a rectangle"
inline constexpr std::uint8_t kModeCircleAngles = 34;              // "Angles in a circle"
inline constexpr std::uint8_t kModeConicSections = 35;             // "Conic sections"
inline constexpr std::uint8_t kModeIrrationalNumbers = 36;         // "Irrational numbers"
inline constexpr std::uint8_t kModeAdditionSubtraction = 37;       // "Addition - Subtraction"
inline constexpr std::uint8_t kModeBinomialDistribution = 38;      // "Binomial distribution"
inline constexpr std::uint8_t kModePoissonDistribution = 39;       // "Poisson distribution"
inline constexpr std::uint8_t kModeHypergeometricDistribution = 40;  // "Hypergeometric distribution"
inline constexpr std::uint8_t kModeMeasuredValues = 41;            // statistical analysis of measured values
inline constexpr std::uint8_t kModeNormalDistribution = 42;        // "Normal distribution"
inline constexpr std::uint8_t kModeIntegrationMethods = 43;        // "Integration methods"
inline constexpr std::uint8_t kModeUpperLowerSums = 44;            // "Upper and lower sums"
inline constexpr std::uint8_t kModeTriangleGraphically = 45;       // "Triangle graphically"
inline constexpr std::uint8_t kModeQuadrilateralGraphically = 46;  // "Quadrilateral graphically"
inline constexpr std::uint8_t kModeCircleLinePoint = 47;           // "Circle - Straight line - Point"
inline constexpr std::uint8_t kModeObjectConstruction = 48;        // construction with objects
inline constexpr std::uint8_t kModeTangentSecant = 49;             // "Tangent - Secant"
inline constexpr std::uint8_t kModeLineIntersection = 50;          // "Intersection of two straight lines"
inline constexpr std::uint8_t kModeLinePoint = 51;                 // "Straight line - Point"
inline constexpr std::uint8_t kModeInterest = 52;                  // "Interest calculation graphically"
inline constexpr std::uint8_t kModeSquareRoots = 53;               // "Square roots"
inline constexpr std::uint8_t kModeDecimalFraction = 54;           // "Decimal fraction"
inline constexpr std::uint8_t kModeComplexRoots = 55;              // "Complex numbers - Primitive root"
inline constexpr std::uint8_t kModeComplexFormats = 56;            // "Display formats of complex numbers"
inline constexpr std::uint8_t kModeBellCurve = 57;                 // "Bell-shaped curve "
inline constexpr std::uint8_t kModePolynomialsII = 58;             // "Polynomials II"
inline constexpr std::uint8_t kModeConicMidpointLine = 59;         // "Conic sections with midpoint formula - Straight line"
inline constexpr std::uint8_t kModeConicMidpoint = 60;             // "Conic sections with midpoint formula"
inline constexpr std::uint8_t kModeConicAxisParallel = 61;         // "Conic sections in axis-parallel position"
inline constexpr std::uint8_t kModeCircleCoordinates = 62;         // "Circle coordinates"
inline constexpr std::uint8_t kModeLogisticEquationI = 63;         // "Logistic equation I"
inline constexpr std::uint8_t kModeLogisticEquationII = 64;        // "Logistic equation II"
inline constexpr std::uint8_t kModeStarCurves = 65;                // "Star curves"
inline constexpr std::uint8_t kModeCircleTangents = 66;            // "Circles - Tangents"
inline constexpr std::uint8_t kModeFunctionParameters = 67;        // the curve family's functions
inline constexpr std::uint8_t kModeFunctionValues = 68;            // the function graph with its values shown
inline constexpr std::uint8_t kModePlaneMotions = 69;              // "Motions in the plane"
inline constexpr std::uint8_t kModeAffineMaps = 70;                // "Affine maps"
inline constexpr std::uint8_t kModePiecewiseFunctions = 71;        // piecewise defined functions
inline constexpr std::uint8_t kModeIntegration = 72;               // integration
inline constexpr std::uint8_t kModeVectorAddition = 73;            // "Vector addition in plane"
inline constexpr std::uint8_t kModeParabolaThreePoints = 74;       // "Parabola through three points"
inline constexpr std::uint8_t kModeResultant = 75;                 // "Resultant"
inline constexpr std::uint8_t kModeLast = kModeResultant;          // the highest interactive topic

// --- GraphStyleIndex ------------------------------------------------------------------
inline constexpr std::uint8_t kStyleFunctions = 0;                 // section "U1"
inline constexpr std::uint8_t kStyleUpperLowerSums = 13;           // section "U32"
inline constexpr std::uint8_t kStyleRightTriangle = 16;            // section "U68"
inline constexpr std::uint8_t kStyleEllipsePolygon = 17;           // section "U70"
inline constexpr std::uint8_t kStyleAffineMaps = 21;               // section "U99"
inline constexpr std::uint8_t kStyleNormalDistribution = 37;       // section "U30"
inline constexpr std::uint8_t kStyleConeSection = 25;              // section "UK"
inline constexpr std::uint8_t kStylePyramidSection = 26;           // section "UP"
inline constexpr std::uint8_t kStyleCircleLinePoint = 27;          // section "U97"
inline constexpr std::uint8_t kStyleContinuousDistributions = 38;  // section "U91"
inline constexpr std::uint8_t kStyleConicSections = 28;            // section "U104": the conic-section windows
inline constexpr std::uint8_t kStyleConicMidpointLine = 111;       // mode 59
inline constexpr std::uint8_t kStyleConicMidpoint = 112;           // mode 60
inline constexpr std::uint8_t kStyleConicAxisParallel = 113;       // mode 61
inline constexpr std::uint8_t kStyleRegression = 39;               // section "U37"
inline constexpr std::uint8_t kStyleObjectConstruction = 42;       // section "OBO"
inline constexpr std::uint8_t kStyleAuxConstruction = 43;          // section "OBM"
inline constexpr std::uint8_t kStyleMeasurementSeries = 44;        // section "U179"
inline constexpr std::uint8_t kStyleHypothesisTest = 47;           // section "U220"
inline constexpr std::uint8_t kStyleCircleTangents = 116;          // the circles and tangents graph topic
inline constexpr std::uint8_t kStyleCorrelation = 118;             // section "U304"

// The two construction topics share their examples and their object list.
constexpr bool IsConstructionStyle(std::uint8_t style) {
    return style == kStyleObjectConstruction || style == kStyleAuxConstruction;
}

}  // namespace kv
