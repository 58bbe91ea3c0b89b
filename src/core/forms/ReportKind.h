// The number of the report the next report form produces, and the name of
// every report kind. A print command stores its kind in ReportTopic; the
// report forms, the topics' report rows and the print commands compare it
// with these names only. The numbers are the ones the report forms have
// always used: a kind's number is the same in every table that names it.
#pragma once
#include <cstdint>

namespace kv {

using TReportKind = std::uint8_t;

// Set by CreateReportForm; the report forms read it while they prepare their
// pages. It keeps its value until the next CreateReportForm.
inline constinit TReportKind ReportTopic = 0;

// --- the results report form: what a topic window has computed ------------
inline constexpr TReportKind kReportFunctionsIIFormulas = 0;         // "Mathematical functions II": saved formulas
inline constexpr TReportKind kReportFunctionsIFormulas = 1;          // "Mathematical functions I": saved formulas
inline constexpr TReportKind kReportParametricFormulas = 2;          // parametric and polar functions: saved formulas
inline constexpr TReportKind kReportIntegrals = 3;                   // "Integrals"
inline constexpr TReportKind kReportTangent = 4;                     // "Tangent - Normal - Secant"
inline constexpr TReportKind kReportValueTable = 5;                  // table of function values
inline constexpr TReportKind kReportEquations = 6;                   // "Equations"
inline constexpr TReportKind kReportParabolaLine = 7;                // "Parabola - Straight line"
inline constexpr TReportKind kReportNewtonInterpolation = 8;         // Newton interpolation: pairs and polynomial
inline constexpr TReportKind kReportPolynomialFunctions = 9;          // polynomial functions: the sheet
inline constexpr TReportKind kReportCramerRule = 10;                 // Cramer's rule
inline constexpr TReportKind kReportFourierSeries = 11;              // Fourier series: the coefficients
inline constexpr TReportKind kReportFirstOrderEquation = 12;         // differential equation of first order
inline constexpr TReportKind kReportRightTriangle = 13;              // right-angled triangle
inline constexpr TReportKind kReportGeneralTriangle = 14;            // general triangle
inline constexpr TReportKind kReportEllipsePolygon = 15;             // ellipse - regular polygon
inline constexpr TReportKind kReportCircleParts = 16;                // circular section - circular segment
inline constexpr TReportKind kReportQuadrilateral = 17;              // quadrilateral
inline constexpr TReportKind kReportCoordinateSystems = 19;          // coordinate systems - Euler's triangle
inline constexpr TReportKind kReportSpaceFigures = 18;               // "Triangle - Pyramid - Parallelepiped in space": the result text
inline constexpr TReportKind kReportCurvedSolids = 20;               // "Cone - Sphere - Torus - Cylinder": the list
inline constexpr TReportKind kReportRegularPolyhedra = 21;           // "Regular polyhedrons": the list
inline constexpr TReportKind kReportPrimeNumbers = 22;               // "Prime numbers": the list
inline constexpr TReportKind kReportEquationRoots = 23;              // equations of 2nd to 4th degree
inline constexpr TReportKind kReportNumberAnalysis = 24;             // "Number analysis": divisors and results
inline constexpr TReportKind kReportSpecialEquations = 25;           // special (binomial) equations
inline constexpr TReportKind kReportNumberTypes = 26;                // "Conversion of number types"
inline constexpr TReportKind kReportContinuousDistributions = 27;  // continuous distributions: the table of a page
inline constexpr TReportKind kReportCombinatorics = 28;              // combinatorial analysis
inline constexpr TReportKind kReportVectorProduct = 29;              // "Vector product": the sheet
inline constexpr TReportKind kReportScalarProduct = 30;              // "Scalar product": the sheet
inline constexpr TReportKind kReportParallelepipedProduct = 31;      // "Parallelepipedal product": the sheet
inline constexpr TReportKind kReportVectorProjection = 32;           // "Vectorial projection": the sheet
inline constexpr TReportKind kReportTripleProduct = 33;              // "Triple product": the sheet
inline constexpr TReportKind kReportPointDistance = 34;              // distance of a point from a line: the sheet
inline constexpr TReportKind kReportLineRelationTwoPoints = 35;      // line through two points beside a line or plane: the sheet
inline constexpr TReportKind kReportSecondLine = 36;                 // second straight line in point-direction form: the sheet
inline constexpr TReportKind kReportLineRelationPointDirection = 37; // line in point-direction form beside a plane: the sheet
inline constexpr TReportKind kReportFractions = 45;                 // "Calculation with fractions": the sheet
inline constexpr TReportKind kReportPlaneDetails = 38;                // "Details of plane": the sheet
inline constexpr TReportKind kReportPlanesNormalForms = 39;           // two planes in normal form: the sheet
inline constexpr TReportKind kReportPlanesPointDirectionForms = 40;   // two planes in point-direction form: the sheet
inline constexpr TReportKind kReportPlanesCoordinateForms = 41;       // two planes in coordinate form: the sheet
inline constexpr TReportKind kReportPlanesNormalPointDirection = 42;  // plane in normal and plane in point-direction form
inline constexpr TReportKind kReportPlanesNormalCoordinate = 43;      // plane in normal and plane in coordinate form
inline constexpr TReportKind kReportPlanesPointDirectionCoordinate = 44;  // plane in point-direction and plane in coordinate form
inline constexpr TReportKind kReportCircleLine = 46;                 // "Circle - Straight line - Point": the sheet
inline constexpr TReportKind kReportConicSection = 47;               // the conic-section windows: the sheet
inline constexpr TReportKind kReportSpherePlane = 48;                // "Sphere - Plane": the sheet
inline constexpr TReportKind kReportPolygons = 50;                   // "Polygons": the sheet
inline constexpr TReportKind kReportAffineMap = 51;                  // "Affine maps": the sheet
inline constexpr TReportKind kReportVectorAddition = 49;            // "Numerical vector addition": the sheet
inline constexpr TReportKind kReportDifferentiationValues = 52;      // differentiation: zeros, extrema, inflections
inline constexpr TReportKind kReportGraphicalVectorAddition = 53;    // "Graphical vector addition (3D)": the list
inline constexpr TReportKind kReportInterest = 54;                   // "Interest calculation": the result table
inline constexpr TReportKind kReportSphereSphere = 59;               // "Sphere - Sphere": the sheet
inline constexpr TReportKind kReportSphereLine = 58;                 // "Sphere - Straight line": the sheet
inline constexpr TReportKind kReportRegression = 55;                 // regression
inline constexpr TReportKind kReportFormulaLibrary = 56;             // formula library of a caller
inline constexpr TReportKind kReportIndividualValueAnalysis = 57;    // differentiation: one analysed value
inline constexpr TReportKind kReportRationalFunctions = 60;          // rational functions
inline constexpr TReportKind kReportAllSavedFormulas = 61;           // listing of all saved formulae
inline constexpr TReportKind kReportNormalTable = 63;                // normal distribution: the table
inline constexpr TReportKind kReportNormalIndividual = 64;           // normal distribution: individual value
inline constexpr TReportKind kReportSequences = 66;                  // sequences of numbers: the table
inline constexpr TReportKind kReportZerosMethod1 = 68;               // calculation of zeros: method 1
inline constexpr TReportKind kReportZerosMethod2 = 69;               // calculation of zeros: method 2
inline constexpr TReportKind kReportAffineTransformations = 70;     // "Operations with affine maps": the maps
inline constexpr TReportKind kReportAffineCoordinates = 71;         // "Operations with affine maps": the coordinates
inline constexpr TReportKind kReportLineDetails = 77;                // straight line details sheet
inline constexpr TReportKind kReportIntegrals3DValues = 78;          // 3D integrals: function values
inline constexpr TReportKind kReportSurfaceValues = 79;              // surfaces: function values
inline constexpr TReportKind kReportParametricCurveValues = 80;      // 3D curves: function values
inline constexpr TReportKind kReportNewtonAnalysis = 81;             // Newton interpolation: function analysis
inline constexpr TReportKind kReportUpperLowerSums = 83;             // upper and lower sums
inline constexpr TReportKind kReportIntegrals3D = 84;                // 3D integrals: numerical results
inline constexpr TReportKind kReportSecondOrderEquation = 89;        // differential equation of second order
inline constexpr TReportKind kReportDifferentialEquationSystem = 90;  // set of differential equations
inline constexpr TReportKind kReportDifferentialEquationFormulas = 91;   // saved differential equations
inline constexpr TReportKind kReportIntegrals3DFormulas = 92;        // 3D integrals: saved formulas
inline constexpr TReportKind kReportExplicitSurfaces = 93;           // 3D surfaces in explicit form: saved formulas
inline constexpr TReportKind kReportParametricSurfaces = 94;         // 3D surfaces in parametric form: saved formulas
inline constexpr TReportKind kReportParametricCurves = 95;           // 3D curves in parametric form: saved formulas
inline constexpr TReportKind kReportImplicitFunctions = 96;          // 3D implicit functions: saved formulas
inline constexpr TReportKind kReportSeries = 97;                     // arithmetic and geometric series: the table
inline constexpr TReportKind kReportAnnualInterest = 98;             // annual interest calculation: the results
inline constexpr TReportKind kReportConditionalProbability = 99;     // conditional probability
inline constexpr TReportKind kReportEquationSystem = 101;            // non-linear equation system
inline constexpr TReportKind kReportEquationSystemFormulas = 102;    // non-linear equation systems: saved formulas
inline constexpr TReportKind kReportIntegrationMethod1 = 103;        // integration methods: method 1
inline constexpr TReportKind kReportIntegrationMethod2 = 104;        // integration methods: method 2
inline constexpr TReportKind kReportNumbers = 105;                   // "Numbers": the result lines
inline constexpr TReportKind kReportCryptography = 106;              // cryptography: method, code and both texts
inline constexpr TReportKind kReportValueSystems = 107;              // value systems: the protocol
inline constexpr TReportKind kReportMaterialConstants = 113;         // "Material constants": the table of one quantity
inline constexpr TReportKind kReportGlossary = 114;                  // "Terms English - German": the glossary in its direction
inline constexpr TReportKind kReportPolynomialsI = 108;               // polynomials I
inline constexpr TReportKind kReportCorrelation = 109;               // correlation
inline constexpr TReportKind kReportArchimedeanSolids = 110;         // "Archimedean solids": the solid and its points
inline constexpr TReportKind kReportSpecialPolyhedra = 111;          // "Special Polyhedrons": the solid and its points
inline constexpr TReportKind kReportSpaceGrids = 112;                // space grid structures: the points of the chosen type
inline constexpr TReportKind kReportBinomialCoefficients = 115;      // binomial coefficients

// A window table's row for a window that has no print preview (it never
// prints kind 0, which only the saved formulas of "Mathematical functions II"
// print).
inline constexpr TReportKind kNoReport = 0;

// --- the listing report form: lists a topic window keeps ------------------
inline constexpr TReportKind kListingMeasuredValues = 13;            // statistics: the measured values
inline constexpr TReportKind kListingStatistics = 14;                // statistics: the results
inline constexpr TReportKind kListingSelfbuild = 62;                 // 3D-Selfbuild: points or lines
inline constexpr TReportKind kListingFormulaLibrary = 65;            // self-defined functions: the formulae
inline constexpr TReportKind kListingVariables = 66;                 // self-defined functions: the variables
inline constexpr TReportKind kListingTruthTable = 67;                // propositional logic
inline constexpr TReportKind kListingObjectValues = 72;              // plane object analysis
inline constexpr TReportKind kListingSeries1 = 73;                   // series of measurements: series 1
inline constexpr TReportKind kListingSeries2 = 74;                   // series 2
inline constexpr TReportKind kListingSeries1Results = 75;            // results of series 1
inline constexpr TReportKind kListingSeries2Results = 76;            // results of series 2
inline constexpr TReportKind kListingDerivatives = 82;               // symbolic differentiation
inline constexpr TReportKind kListingMatrices = 85;
inline constexpr TReportKind kListingDeterminants = 86;
inline constexpr TReportKind kListingLinearSystem = 87;
inline constexpr TReportKind kListingObjectProperties = 88;          // 3D object analysis
inline constexpr TReportKind kListingGauss = 100;                    // Gaussian algorithm

// --- the distribution report form: the probabilities of a distribution ----
inline constexpr TReportKind kDistributionBinomial = 0;
inline constexpr TReportKind kDistributionPoisson = 1;
inline constexpr TReportKind kDistributionHypergeometric = 2;

}  // namespace kv
