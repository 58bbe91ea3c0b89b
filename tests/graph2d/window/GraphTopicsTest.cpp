/*
 * Holds the registered graph topic records to fixed expectations: the order in which a cascade
 * asks them, the agreement between a record's rules and its places, and the snapshots that tell
 * the window, the view presets, the curve loop and the pens which topics are open. The order tests
 * read the registered records and open no window. The later tests build on TopicWindows: a table
 * row opens windows or sets modes, a snapshot is taken and compared, and CloseAll clears up.
 * Windows, modes and lists are globals, so a row that leaves one behind would change the next.
 */
#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../GraphTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphSwitchPresets.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/styles/ExamplePresetTable.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Make.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialsIGraph.h"
#include "topics/algebra/PolynomialEquationsWindow.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/RationalFunctionsWindow.h"
#include "topics/algebra/DirectionFieldsWindow.h"
#include "topics/algebra/PolynomialsIWindow.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/algebra/NewtonInterpolationWindow.h"
#include "topics/algebra/PolynomialFunctionsWindow.h"
#include "topics/algebra/CramersRuleWindow.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/FourierSeriesWindow.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/IntegrationMethodsWindow.h"
#include "topics/calculus/TaylorSeriesWindow.h"
#include "topics/calculus/HarmonicSynthesisWindow.h"
#include "topics/calculus/CurveFamiliesWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/RootFindingWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/calculus/EquationsWindow.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/conics/CircleLinePointWindow.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/CircleAnglesWindow.h"
#include "topics/geometry/QuadrilateralWindow.h"
#include "topics/geometry/CircularSectionWindow.h"
#include "topics/geometry/PolygonsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"
#include "topics/calculus/RunningPointPanel.h"
#include "topics/numbers/NumberSequencesWindow.h"
#include "topics/numbers/DefinedPairsDialog.h"
#include "topics/numbers/NumberSeriesWindow.h"
#include "topics/stochastics/StochasticsCurveTopics.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"
#include "topics/stochastics/HypothesisTestWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"
#include "topics/stochastics/NormalDistributionWindow.h"
#include "topics/stochastics/CorrelationWindow.h"
#include "topics/stochastics/RegressionWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {

// The records whose values the curve snapshot's cases read back.
extern const GraphTopicRecord kFunctionsIITopic, kDerivativesTopic, kPiecewiseTopic, kMeasuredValuesTopic,
    kDistributionFunctionsTopic, kRegressionTopic, kPolynomialsITopic;
namespace {

// The cascades as the window has always run them: a cascade lists its
// records in the order of their places, and where rules overwrite one
// another the last one wins, so a record that moves changes what the window
// does.
struct CascadeOrder {
    // Used for the trace message alone, so that a failure names its cascade; it takes no part in
    // the comparison.
    const char* cascade;
    // A pointer to one member of GraphTopicPlaces, such as &GraphTopicPlaces::Help. Applied to a
    // record's Places with .* it gives the number that orders the record in this cascade, where 0
    // means that the record is not part of it.
    GraphTopicPlace place;
    // The expected names from first to last. The vectors are compared whole, so a record too many
    // or too few fails just as a swapped pair does.
    std::vector<std::string> names;
};

// Turns a cascade into the list of its records' names, in the order GraphTopicsAt returns them.
// Copying into std::string makes the later comparison one of text and gives readable output when
// it fails.
std::vector<std::string> NamesAt(GraphTopicPlace place) {
    std::vector<std::string> names;
    for (const GraphTopicRecord* topic : GraphTopicsAt(place)) names.emplace_back(topic->Name);
    return names;
}

// A record's position differs from cascade to cascade, so no single order can stand for them all:
// "Functions I (Form1)" is eighth among the readers, twentieth in the captions and first in the
// help cascade. Giving a record a new place therefore means finding the right line in that
// cascade's own list below.
TEST(GraphTopics, EachCascadeRunsItsRecordsInTheirFixedOrder) {
    const std::vector<CascadeOrder> cascades = {
        {"Readers", &GraphTopicPlaces::Readers, {
            "Addition - Subtraction (GraphMode)",
            "Construction with objects and auxiliary lines",
            "Circle, conic and number topics by GraphMode",
            "Circles - Tangents",
            "Section Plane - Cone",
            "Bell curve, vectorial relation, interest and logistic topics by GraphMode",
            "Triangle and quadrilateral graphically",
            "Functions I (Form1)",
            "Interactive topics by GraphMode",
            "Slope of a straight line",
            "Vectorial linear combination",
            "Straight lines and vectors",
            "Construction with objects",
            "Polynomials II, vector addition, distribution and figure topics by GraphMode",
            "Section Plane - Pyramid",
            "Running point (Form250)",
            "Sine - Cosine",
            "Tangent - Cotangent",
            "Linear systems (Form94)",
            "Direction fields (Form224)",
            "Differential equation system (Form133)",
            "Equations of 2nd to 4th degree (Form107)",
            "Differential equation (Form116)",
            "Newton interpolation (Form86)",
            "Parabola - Straight line (Form80)",
            "Polynomial division (Form87)",
            "Polynomials I (Form297)",
            "Rational functions (Form22)",
            "Differential equation 2nd order (Form132)",
            "Curve discussion (Form67)",
            "Curve family (Form25)",
            "Derivatives (Form111)",
            "Fourier series (Form115)",
            "Functions II (Form10)",
            "Harmonic synthesis (Form241)",
            "Integral (Form108)",
            "Integration methods (Form223)",
            "Intersection of functions (Form75)",
            "Parametric and polar functions (Form20)",
            "Piecewise defined functions (Form117)",
            "Upper and lower sums (Form32)",
            "Tangent and normal (Form55)",
            "Taylor series (Form240)",
            "Zero analysis (Form39)",
            "Conic sections in axis-parallel position (Form185)",
            "Circle - Straight line - Point (Form97)",
            "Conic sections with midpoint formula (Form104)",
            "Conic sections with midpoint formula: the legend (Form104)",
            "Conic sections in axis-parallel position: the legend (Form185)",
            "Affine maps (Form99)",
            "Angles and triangles in a circle (Form71)",
            "Circular section and segment (Form76)",
            "Ellipse - Regular polygon (Form70)",
            "General triangle (Form69)",
            "Polygons (Form96)",
            "Quadrilaterals (Form74)",
            "Right-angled triangle (Form68)",
            "Triangle graph (Form68, Form69)",
            "Defined pairs (Form129)",
            "Sequences of numbers (Form124)",
            "Series (Form222)",
            "Binomial distribution (Form26)",
            "Distribution functions (Form91)",
            "Hypergeometric distribution (Form29)",
            "Hypothesis test graph (HypothesisTestGraph)",
            "Hypothesis test (Form220)",
            "Law of great numbers",
            "Statistical analysis of measured values (Form304)",
            "Measured values (Form11)",
            "Series of measurements (Form179)",
            "Normal distribution (Form30)",
            "Poisson distribution (Form28)",
            "Regression (Form37)",
        }},
        {"Caption", &GraphTopicPlaces::Caption, {
            "Defined pairs (Form129)",
            "Interactive topics by GraphMode",
            "Statistical analysis of measured values (Form304)",
            "Polynomials I (Form297)",
            "Series of measurements (Form179)",
            "Law of great numbers",
            "Construction with objects and auxiliary lines",
            "Construction with objects",
            "Vectorial linear combination",
            "Straight lines and vectors",
            "Tangent - Cotangent",
            "Slope of a straight line",
            "Sequences of numbers (Form124)",
            "Series (Form222)",
            "Angles and triangles in a circle (Form71)",
            "Functions II (Form10)",
            "Parametric and polar functions (Form20)",
            "Derivatives (Form111)",
            "Integral (Form108)",
            "Functions I (Form1)",
            "Curve discussion (Form67)",
            "Tangent and normal (Form55)",
            "Intersection of functions (Form75)",
            "Parabola - Straight line (Form80)",
            "Zero analysis (Form39)",
            "Newton interpolation (Form86)",
            "Polynomial division (Form87)",
            "Linear systems (Form94)",
            "Fourier series (Form115)",
            "Harmonic synthesis (Form241)",
            "Taylor series (Form240)",
            "Differential equation (Form116)",
            "Differential equation 2nd order (Form132)",
            "Differential equation system (Form133)",
            "Right-angled triangle (Form68)",
            "General triangle (Form69)",
            "Ellipse - Regular polygon (Form70)",
            "Circular section and segment (Form76)",
            "Quadrilaterals (Form74)",
            "Triangle graph (Form68, Form69)",
            "Triangle and quadrilateral graphically",
            "Circle - Straight line - Point (Form97)",
            "Circles - Tangents",
            "Conic sections with midpoint formula (Form104)",
            "Conic sections in axis-parallel position (Form185)",
            "Rational functions (Form22)",
            "Polygons (Form96)",
            "Affine maps (Form99)",
            "Section Plane - Cone",
            "Section Plane - Pyramid",
            "Sine - Cosine",
            "Direction fields (Form224)",
            "Equations of 2nd to 4th degree (Form107)",
            "Upper and lower sums (Form32)",
            "Integration methods (Form223)",
            "Measured values (Form11)",
            "Binomial distribution (Form26)",
            "Poisson distribution (Form28)",
            "Hypergeometric distribution (Form29)",
            "Hypothesis test (Form220)",
            "Normal distribution (Form30)",
            "Regression (Form37)",
            "Distribution functions (Form91)",
            "Curve family (Form25)",
            "Piecewise defined functions (Form117)",
            "Circles - Tangents, caption at the end",
        }},
        {"CreationView", &GraphTopicPlaces::CreationView, {
            "Binomial distribution (Form26)",
            "Poisson distribution (Form28)",
            "Hypergeometric distribution (Form29)",
            "Hypothesis test (Form220)",
            "Normal distribution (Form30)",
            "Polynomial division (Form87)",
            "Measured values (Form11)",
            "Construction with objects",
            "Law of great numbers",
            "Interactive topics by GraphMode",
            "Hypothesis test graph (HypothesisTestGraph)",
            "Affine maps (Form99)",
            "Upper and lower sums (Form32)",
            "Fourier series (Form115)",
            "Rational functions (Form22)",
            "Angles and triangles in a circle (Form71)",
            "Slope of a straight line",
            "Tangent and normal (Form55)",
            "Addition - Subtraction (GraphMode)",
        }},
        {"CreationSectionView", &GraphTopicPlaces::CreationSectionView, {
            "Section Plane - Cone",
            "Section Plane - Pyramid",
            "Tangent - Cotangent",
        }},
        {"ResetView", &GraphTopicPlaces::ResetView, {
            "Section Plane - Cone",
            "Section Plane - Pyramid",
            "Binomial distribution (Form26)",
            "Poisson distribution (Form28)",
            "Hypergeometric distribution (Form29)",
            "Hypothesis test (Form220)",
            "Normal distribution (Form30)",
            "Angles and triangles in a circle (Form71)",
            "Slope of a straight line",
            "Tangent and normal (Form55)",
            "Interactive topics by GraphMode",
            "Construction with objects",
            "Measured values (Form11)",
            "Affine maps (Form99)",
            "Law of great numbers",
            "Polynomial division (Form87)",
            "Hypothesis test graph (HypothesisTestGraph)",
            "Integral (Form108)",
        }},
        {"CurvePen", &GraphTopicPlaces::CurvePen, {
            "Integral (Form108)",
            "Intersection of functions (Form75)",
            "Tangent and normal (Form55)",
            "Curve family (Form25)",
            "Equations of 2nd to 4th degree (Form107)",
            "Piecewise defined functions (Form117)",
            "Polynomial division (Form87)",
            "Derivatives (Form111)",
            "Polynomials I (Form297)",
            "Rational functions (Form22)",
            "Functions II (Form10)",
            "Upper and lower sums (Form32)",
            "Newton interpolation (Form86)",
            "Fourier series (Form115)",
            "Functions I (Form1)",
            "Parabola - Straight line (Form80)",
            "Zero analysis (Form39)",
            "Linear systems (Form94)",
            "Measured values (Form11)",
            "Normal distribution (Form30)",
            "Distribution functions (Form91)",
            "Regression (Form37)",
        }},
        {"StartingPoints", &GraphTopicPlaces::StartingPoints, {
            "Interactive topics by GraphMode",
            "Triangle and quadrilateral graphically",
            "Circles - Tangents",
            "Functions I (Form1)",
            "Affine maps (Form99)",
            "Piecewise defined functions (Form117)",
            "Integral (Form108)",
        }},
        {"CurveValues", &GraphTopicPlaces::CurveValues, {
            "Equations of 2nd to 4th degree (Form107)",
            "Distribution functions (Form91)",
            "Newton interpolation (Form86)",
            "Measured values (Form11)",
            "Regression (Form37)",
            "Polynomials I (Form297)",
            "Fourier series (Form115)",
            "Harmonic synthesis (Form241)",
            "Normal distribution (Form30)",
            "Tangent and normal (Form55)",
            "Linear systems (Form94)",
            "Polynomial division (Form87)",
            "Parabola - Straight line (Form80)",
            "Rational functions (Form22)",
            "Functions II (Form10)",
            "Derivatives (Form111)",
        }},
        {"Help", &GraphTopicPlaces::Help, {
            "Functions I (Form1)",
            "Functions II (Form10)",
            "Parametric and polar functions (Form20)",
            "Integral (Form108)",
            "Derivatives (Form111)",
            "Parabola - Straight line (Form80)",
            "Polynomial division (Form87)",
            "Sequences of numbers (Form124)",
            "General triangle (Form69)",
            "Ellipse - Regular polygon (Form70)",
            "Angles and triangles in a circle (Form71)",
            "Affine maps (Form99)",
            "Triangle graph (Form68, Form69)",
            "Sine - Cosine",
            "Triangle and quadrilateral graphically",
            "Circle - Straight line - Point (Form97)",
            "Intersection of functions (Form75)",
            "Linear systems (Form94)",
            "Series of measurements (Form179)",
            "Binomial distribution (Form26)",
            "Poisson distribution (Form28)",
            "Hypergeometric distribution (Form29)",
            "Regression (Form37)",
            "Construction with objects",
            "Construction with objects and auxiliary lines",
            "Piecewise defined functions (Form117)",
            "Curve family (Form25)",
            "Rational functions (Form22)",
            "Newton interpolation (Form86)",
            "Tangent and normal (Form55)",
            "Fourier series (Form115)",
            "Upper and lower sums (Form32)",
            "Zero analysis (Form39)",
            "Right-angled triangle (Form68)",
            "Circular section and segment (Form76)",
            "Quadrilaterals (Form74)",
            "Polygons (Form96)",
            "Section Plane - Cone",
            "Section Plane - Pyramid",
            "Conic sections with midpoint formula (Form104)",
            "Conic sections in axis-parallel position (Form185)",
            "Equations of 2nd to 4th degree (Form107)",
            "Differential equation (Form116)",
            "Differential equation 2nd order (Form132)",
            "Differential equation system (Form133)",
            "Measured values (Form11)",
            "Normal distribution (Form30)",
            "Defined pairs (Form129)",
            "Vectorial linear combination",
            "Distribution functions (Form91)",
            "Series (Form222)",
            "Direction fields (Form224)",
            "Integration methods (Form223)",
            "Hypothesis test (Form220)",
            "Law of great numbers",
            "Straight lines and vectors",
            "Interactive topics by GraphMode",
            "Slope of a straight line",
            "Tangent - Cotangent",
            "Circle, conic and number topics by GraphMode",
            "Statistical analysis of measured values (Form304)",
            "Bell curve, vectorial relation, interest and logistic topics by GraphMode",
            "Polynomials I (Form297)",
            "Polynomials II, vector addition, distribution and figure topics by GraphMode",
            "Taylor series (Form240)",
        }},
        {"TrianglePickers", &GraphTopicPlaces::TrianglePickers, {
            "General triangle (Form69)",
            "Right-angled triangle (Form68)",
        }},
        {"Simulation", &GraphTopicPlaces::Simulation, {
            "Running point (Form250)",
            "Tangent and normal (Form55)",
            "Parametric and polar functions (Form20)",
        }},
        {"Layout", &GraphTopicPlaces::Layout, {
            "Functions I (Form1)",
            "Functions II (Form10)",
            "Parametric and polar functions (Form20)",
            "Piecewise defined functions (Form117)",
            "Curve family (Form25)",
            "Upper and lower sums (Form32)",
            "Zero analysis (Form39)",
            "Fourier series (Form115)",
            "Taylor series (Form240)",
            "Harmonic synthesis (Form241)",
            "Derivatives (Form111)",
            "Rational functions (Form22)",
            "Parabola - Straight line (Form80)",
            "Newton interpolation (Form86)",
            "Polynomials I (Form297)",
            "Polynomial division (Form87)",
            "Statistical analysis of measured values (Form304)",
            "Tangent and normal (Form55)",
            "General triangle (Form69)",
            "Right-angled triangle (Form68)",
            "Ellipse - Regular polygon (Form70)",
            "Quadrilaterals (Form74)",
            "Circular section and segment (Form76)",
            "Angles and triangles in a circle (Form71)",
            "Integral (Form108)",
            "Integration methods (Form223)",
            "Measured values (Form11)",
            "Series of measurements (Form179)",
            "Defined pairs (Form129)",
            "Binomial distribution (Form26)",
            "Poisson distribution (Form28)",
            "Hypergeometric distribution (Form29)",
            "Normal distribution (Form30)",
            "Distribution functions (Form91)",
            "Regression (Form37)",
            "Hypothesis test (Form220)",
            "Intersection of functions (Form75)",
            "Equations of 2nd to 4th degree (Form107)",
            "Linear systems (Form94)",
            "Differential equation (Form116)",
            "Differential equation 2nd order (Form132)",
            "Differential equation system (Form133)",
            "Direction fields (Form224)",
            "Circle - Straight line - Point (Form97)",
            "Sequences of numbers (Form124)",
            "Series (Form222)",
            "Affine maps (Form99)",
            "Conic sections with midpoint formula (Form104)",
            "Conic sections in axis-parallel position (Form185)",
            "Polygons (Form96)",
        }},
        {"Example", &GraphTopicPlaces::Example, {
            "Functions I (Form1)",
            "Functions II (Form10)",
            "Parametric and polar functions (Form20)",
            "Piecewise defined functions (Form117)",
            "Curve family (Form25)",
            "Derivatives (Form111)",
            "Rational functions (Form22)",
            "Parabola - Straight line (Form80)",
            "Newton interpolation (Form86)",
            "Tangent and normal (Form55)",
            "Fourier series (Form115)",
            "Taylor series (Form240)",
            "Harmonic synthesis (Form241)",
            "Upper and lower sums (Form32)",
            "Polynomials I (Form297)",
            "Polynomial division (Form87)",
            "Zero analysis (Form39)",
            "General triangle (Form69)",
            "Right-angled triangle (Form68)",
            "Ellipse - Regular polygon (Form70)",
            "Quadrilaterals (Form74)",
            "Circular section and segment (Form76)",
            "Angles and triangles in a circle (Form71)",
            "Circle - Straight line - Point (Form97)",
            "Equations of 2nd to 4th degree (Form107)",
            "Intersection of functions (Form75)",
            "Linear systems (Form94)",
            "Differential equation (Form116)",
            "Differential equation 2nd order (Form132)",
            "Differential equation system (Form133)",
            "Direction fields (Form224)",
            "Measured values (Form11)",
            "Binomial distribution (Form26)",
            "Poisson distribution (Form28)",
            "Hypergeometric distribution (Form29)",
            "Regression (Form37)",
            "Integral (Form108)",
            "Integration methods (Form223)",
            "Normal distribution (Form30)",
            "Series of measurements (Form179)",
            "Defined pairs (Form129)",
            "Statistical analysis of measured values (Form304)",
            "Sequences of numbers (Form124)",
            "Series (Form222)",
            "Affine maps (Form99)",
            "Conic sections with midpoint formula (Form104)",
        }},
    };
    // The table covers the same cascades as kPlaces further down. A new member of GraphTopicPlaces
    // is checked for its order once it has a row here, and for shared numbers once it has an entry
    // there.
    for (const CascadeOrder& c : cascades) {
        SCOPED_TRACE(c.cascade);
        EXPECT_EQ(NamesAt(c.place), c.names);
    }
}

// The blocks of the interactive figure in the order the window has always
// drawn them: those under the construction objects, the objects, and those
// over them. A block may end the redraw, so one that moves changes what is
// drawn.
TEST(GraphTopics, TheIllustrationBlocksRunInTheirFixedOrder) {
    // The illustration blocks have no member in GraphTopicPlaces, so NamesAt, which takes such a
    // member, cannot serve here. GraphTopicsAt is given a function instead that returns a record's
    // place, and the names are gathered by hand.
    std::vector<std::string> names;
    for (const GraphTopicRecord* topic : GraphTopicsAt(&IllustrationPlaceOf)) names.emplace_back(topic->Name);
    // "Construction objects of the plane" is the dividing entry: what stands before it is drawn
    // under the construction objects, what stands after it over them. Moving a name across that
    // entry changes what covers what, even if the other blocks keep their order.
    const std::vector<std::string> expected = {
        "Theorems on the triangle in a semicircle by GraphMode",
        "Arbelos' theorem and Archimedes' circles (Form256, Form259)",
        "Soddy circles (Form261)",
        "Interior angles of a triangle (Form262)",
        "Regular polygon with mouse (Form279)",
        "Angles and parallels (Form263)",
        "Circle segment and circle sector by GraphMode",
        "Ellipse, deltoid and rectangle by GraphMode",
        "Perpendicular form, circle in vector form and vectorial relation by GraphMode",
        "Trapezoid and parallelogram by GraphMode",
        "Varignon parallelogram by GraphMode",
        "Measured values (Form11)",
        "Conic sections (Form305)",
        "Upper and lower sums (Form32)",
        "Parabola - Straight line with mouse (Form295)",
        "Intersection of two straight lines (Form253)",
        "Interest - Compounded interest (Form299)",
        "Square roots (Form300)",
        "Decimal fraction (Form301)",
        "Display formats of complex numbers (Form303)",
        "Bell-shaped curve (Form306)",
        "Polynomials II (Form307)",
        "Conic sections with midpoint formula - Straight line (Form308)",
        "Conic section with midpoint formula (Form309)",
        "Conic sections in axis-parallel position (Form310)",
        "Logistic equation I (Form312)",
        "Logistic equation II (Form313)",
        "Piecewise defined functions (Form117)",
        "Integration (Form323)",
        "2D-Vector addition (Form330)",
        "Resultand (Form351)",
        "Circle coordinates (Form311)",
        "Curve family (Form25)",
        "Circles - Tangents",
        "Motions in the plane (Form320)",
        "Affine maps (Form321)",
        "Construction objects of the plane",
        "Circle - Straight line - Point with mouse (Form296)",
        "Sine - Cosine",
        "Logarithmic functions (Form272)",
        "Forms of a straight line by GraphMode",
        "Shearing of a rectangle by GraphMode",
        "Angles in a circle (Form287)",
        "Binomial, Poisson and hypergeometric distribution charts by GraphMode",
        "Straight line - Point (Form298)",
        "Normal distribution by GraphMode (Form288)",
        "Integration methods (Form223)",
        "Tangent and normal (Form55)",
        "Triangle and quadrilateral graphically",
        "Irrational numbers (Form277)",
        "Addition - Subtraction (GraphMode)",
        "Complex primitive root (Form302)",
        "Parabola through three points (Form347)",
    };
    // Compares the whole list, so a newly registered block with a place fails here until its name
    // is entered at the position where it runs.
    EXPECT_EQ(names, expected);
}

// The curve illustrations the topic redraw draws after the figure, in their
// order.
TEST(GraphTopics, TheCurveIllustrationsRunInTheirFixedOrder) {
    // Gathered as for the figure's blocks but by a place function of their own, so the curve
    // illustrations form a separate sequence and their order says nothing about the blocks above.
    std::vector<std::string> names;
    for (const GraphTopicRecord* topic : GraphTopicsAt(&CurveIllustrationPlaceOf)) names.emplace_back(topic->Name);
    const std::vector<std::string> expected = {
        "Cycloid, hypocycloid and epicycloid (Form266, Form267, Form268)",
        "Star curves (Form316)",
    };
    EXPECT_EQ(names, expected);
}

// The topics asked whether their own example drives the graph while the
// window's example runs, in their order; a rule without a place is never
// asked.
TEST(GraphTopics, TheOwnExamplesAreAskedInTheirFixedOrder) {
    // The list shows which records have a place among the own examples; the loop after it looks at
    // the records that have none.
    std::vector<std::string> names;
    for (const GraphTopicRecord* topic : GraphTopicsAt(&OwnExamplePlaceOf)) names.emplace_back(topic->Name);
    const std::vector<std::string> expected = {"Tangent and normal (Form55)"};
    EXPECT_EQ(names, expected);
    // Goes through all registered records and not just the list above, because a record with a
    // rule but without a place would be absent from that list and so go unnoticed there.
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        SCOPED_TRACE(topic->Name);
        // Compares two truth values, so it fails in both directions: for a rule that no place
        // leads to, and for a place that has no rule to run.
        EXPECT_EQ(topic->OwnExample.Run != nullptr, topic->OwnExample.Place != 0);
    }
}

// The figures whose records set the graph switches, the tick values and the
// reset-view state, in their order; each holds for its own mode alone.
TEST(GraphTopics, TheFigureViewsKeepTheirFixedOrderAndHoldForTheirModes) {
    // The first half fixes the order of the figure views; the second half sets the modes one after
    // another and looks at what the matching record yields.
    std::vector<std::string> names;
    for (const GraphTopicRecord* topic : GraphTopicsAt(&TopicViewPlaceOf)) names.emplace_back(topic->Name);
    const std::vector<std::string> expected = {"Interest - Compounded interest (Form299)",
                                               "Logistic equation I (Form312)", "Logistic equation II (Form313)"};
    EXPECT_EQ(names, expected);
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        SCOPED_TRACE(topic->Name);
        // A view without modes could not hold for a figure, and modes without a place would not be
        // looked up, so the two have to be present or absent together.
        EXPECT_EQ(topic->View.Modes.empty(), topic->View.Place == 0);
    }

    // One figure's mode with what its record should give: five answers of the view snapshot, and
    // the grid switch, which is the one graph switch whose expected value differs between the
    // rows.
    struct Case {
        std::uint8_t mode;
        bool wholeXInFrame, wholeX, twoDecimalY, everyThirdY, resetStays;
        std::uint8_t grid;
    };
    // Read the rows against the fields above: for kModeInterest whole x values in the frame, whole
    // x values, two-decimal y values and a reset view that stays are expected, with the grid on.
    // The two logistic modes share the every-third-y rule and an absent grid, and differ in the x
    // values and the two decimals.
    constexpr Case kCases[] = {
        {kModeInterest, true, true, true, false, true, 1},
        {kModeLogisticEquationI, false, false, false, true, false, 0},
        {kModeLogisticEquationII, false, true, true, true, false, 0},
    };
    // This is a plain TEST without a fixture to put globals back, so mode and style index are kept
    // here and restored in the last lines. The checks in between are EXPECTs, which do not leave
    // the function on failure, so the restoring lines are still reached.
    const std::uint8_t mode = GraphMode;
    const std::uint8_t style = GraphStyleIndex;
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The mode has to be in place before the snapshot and the presets are taken, since both
        // are expected to follow it.
        GraphMode = c.mode;
        // Set to the same style in each round, so that a difference between the rows can come from
        // the mode alone.
        GraphStyleIndex = kStyleFunctions;
        const ShownTopicView view = CurrentTopicView();
        EXPECT_EQ(view.WholeXValuesInFrame, c.wholeXInFrame);
        EXPECT_EQ(view.WholeXValues, c.wholeX);
        EXPECT_EQ(view.TwoDecimalYValues, c.twoDecimalY);
        EXPECT_EQ(view.EveryThirdYValue, c.everyThirdY);
        EXPECT_EQ(view.ResetViewStays, c.resetStays);
        // Writes the global switches that the following lines read. Apart from the grid they end
        // at 0 in each of the three modes; the grid ends at 1 for kModeInterest and at 0 for both
        // logistic modes, as the rows say.
        ApplyGraphSwitchPresets();
        EXPECT_EQ(GraphShowAxes, 0);
        EXPECT_EQ(GraphShowAxisLabels, 0);
        EXPECT_EQ(GraphShowGrid, c.grid);
        EXPECT_EQ(GraphShowScale, 0);
        EXPECT_EQ(GraphAxesInFront, 0);
        EXPECT_EQ(GraphAxesInside, 0);
        EXPECT_EQ(GraphStyleAxisColor, 0);
    }
    // Another figure: no record holds, and the style record's switches stay.
    GraphMode = kModeSquareRoots;
    // Taken under a mode that none of the three rows names, to show that a view does not linger
    // after its figure is gone: the last row had three of these answers set.
    const ShownTopicView none = CurrentTopicView();
    // One expectation over all five answers, so a single one that is still set is enough to fail.
    EXPECT_FALSE(none.WholeXValuesInFrame || none.WholeXValues || none.TwoDecimalYValues || none.EveryThirdYValue ||
                 none.ResetViewStays);
    GraphMode = mode;
    GraphStyleIndex = style;
}

// The parameter forms, the stubs' and the records', in the order the window
// has always created, placed and released them.
TEST(GraphTopics, TheParameterFormsKeepTheirFixedOrder) {
    // ParameterFormRows joins forms from two sources, so this list is where their common order can
    // be seen and fixed.
    std::vector<std::string> names;
    for (const GraphTopicParameterForm* form : ParameterFormRows()) names.emplace_back(form->Name);
    // The order is not that of the numbers in the names: Form249 comes before Form244, and Form351
    // stands between Form270 and Form271. Sorting the list, or adding a form where its number
    // seems to belong, would break the match.
    const std::vector<std::string> expected = {
        "Form249", "Form244", "Form245", "Form246", "Form247", "Form248", "Form250", "Form251", "Form252",
        "Form254", "Form255", "Form256", "Form257", "Form258", "Form259", "Form260", "Form261", "Form262",
        "Form263", "Form264", "Form265", "Form266", "Form267", "Form268", "Form269", "Form311", "Form312",
        "Form313", "Form316", "Form270", "Form351", "Form271", "Form272", "Form273", "Form274", "Form275",
        "Form276", "Form277", "Form278", "Form279", "Form280", "Form281", "Form282", "Form283", "Form284",
        "Form285", "Form286", "Form287", "Form288", "Form289", "Form290", "Form291", "Form292", "Form293",
        "Form294", "Form295", "Form253", "Form298", "Form299", "Form300", "Form301", "Form302", "Form303",
        "Form305", "Form306", "Form307", "Form308", "Form309", "Form310", "Form319", "Form322", "Form323",
        "Form296", "Form320", "Form321", "Form317", "Form330", "Form347"
    };
    EXPECT_EQ(names, expected);
    // The theorem forms whose radius bar sets the topic slider, read in this
    // order (the last open one wins).
    std::vector<std::string> sliders;
    // Filters the same rows, so the slider forms come out in the order of the full list and need
    // no order of their own.
    for (const GraphTopicParameterForm* form : ParameterFormRows())
        if (form->SetsTopicSlider) sliders.emplace_back(form->Name);
    // Form261 stands between Form260 and Form262 in the full list but does not set the slider,
    // which is why it is absent here. Since the last open form wins, exchanging two of these names
    // would change which radius bar counts when both forms are open.
    const std::vector<std::string> expectedSliders = {"Form254", "Form255", "Form256", "Form257",
                                                      "Form258", "Form259", "Form260", "Form262"};
    EXPECT_EQ(sliders, expectedSliders);
}

// Two blocks or forms at one place would run in the order their records
// happen to register; a block or a form without a place is never asked.
TEST(GraphTopics, EveryBlockAndParameterFormHasAPlaceOfItsOwn) {
    // Two separate lists, because blocks and forms are numbered independently: a block and a form
    // may have the same place without a clash.
    std::vector<int> blocks, forms;
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        SCOPED_TRACE(topic->Name);
        // A painter without a place would not be drawn, and a place without a painter would have
        // nothing to draw, so the two are required together.
        EXPECT_EQ(topic->Illustration.Paint != nullptr, topic->Illustration.Place != 0);
        if (topic->Illustration.Place != 0) {
            // Counts the place among those met so far, before adding it. With places 10, 20 and 10
            // the third record finds a count of 1 and fails, and the trace names that record as
            // the second holder of the number.
            EXPECT_EQ(std::count(blocks.begin(), blocks.end(), topic->Illustration.Place), 0);
            blocks.push_back(topic->Illustration.Place);
        }
    }
    for (const GraphTopicParameterForm* form : ParameterFormRows()) {
        SCOPED_TRACE(form->Name);
        // Unlike a topic's block, which may be absent with place 0, a form in these rows must have
        // a place.
        EXPECT_NE(form->Place, 0);
        EXPECT_EQ(std::count(forms.begin(), forms.end(), form->Place), 0);
        forms.push_back(form->Place);
        // A form opens for its mode or by its rule, not both, and the window
        // either makes the generic form or the form's own module does.
        EXPECT_FALSE(form->Mode != kModeNone && form->Opens != nullptr);
        // Current, Create and Release belong together: a module that makes its own form must also
        // be able to say which one is open and to release it. Caption is the counterpart, present
        // exactly when Current is not, because the generic form gets its title from the row.
        EXPECT_EQ(form->Current != nullptr, form->Create != nullptr);
        EXPECT_EQ(form->Current != nullptr, form->Release != nullptr);
        EXPECT_EQ(form->Current == nullptr, form->Caption != nullptr);
    }
}

// The cascades whose numbers are checked for clashes, in the same sequence as the order table
// above. The illustration blocks, the parameter forms and the other place functions are not
// members of GraphTopicPlaces and so cannot stand in this list.
constexpr GraphTopicPlace kPlaces[] = {
    &GraphTopicPlaces::Readers,      &GraphTopicPlaces::Caption,         &GraphTopicPlaces::CreationView,
    &GraphTopicPlaces::CreationSectionView, &GraphTopicPlaces::ResetView, &GraphTopicPlaces::CurvePen,
    &GraphTopicPlaces::StartingPoints, &GraphTopicPlaces::CurveValues,  &GraphTopicPlaces::Help,
    &GraphTopicPlaces::TrianglePickers, &GraphTopicPlaces::Simulation,  &GraphTopicPlaces::Layout,
    &GraphTopicPlaces::Example,
};

// Two records at one place would run in the order they happen to register.
TEST(GraphTopics, NoTwoRecordsShareAPlaceInACascade) {
    for (GraphTopicPlace place : kPlaces) {
        // Started afresh for each cascade, since a number has to be unique within one cascade
        // only; a record may well hold the same number in two of them.
        std::vector<int> taken;
        for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
            // Reads the member that the pointer selects, so one loop serves all the cascades
            // instead of a copy for each.
            const int at = topic->Places.*place;
            // Zero means that the record is not part of this cascade, and many records share it.
            // It has to be skipped before the count, or the second record without a place would be
            // reported as a duplicate.
            if (at == 0) continue;
            SCOPED_TRACE(topic->Name);
            EXPECT_EQ(std::count(taken.begin(), taken.end(), at), 0);
            taken.push_back(at);
        }
    }
}

// True when the record has at least one of the hooks that run in the readers' cascade. A new hook
// of that kind must be added to this expression, or a record that has nothing but the new hook
// would pass the place check without being looked at.
bool Reads(const GraphTopicRecord& t) {
    return t.ReadViewForms || t.ReadCurveTopics || t.ReadWindowTopics || t.GraphShown || t.GraphClosed ||
           t.ReadLegendTopics || t.ReadStyleTopics || t.RedrawStyleSwatches;
}

// Searches the preset table for a row of the given style record. It stops at the first match, as
// the question is whether there is one and not how many.
bool HasExampleRow(int styleRecord) {
    for (const ExamplePresetValues& row : kExamplePresetTable)
        if (row.record == styleRecord) return true;
    return false;
}

// A rule whose record has no place in its cascade is never asked, and a
// place without its rule asks nothing (a record may be listed among the
// readers without reading anything).
TEST(GraphTopics, EveryRuleHasAPlaceInItsCascade) {
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        SCOPED_TRACE(topic->Name);
        const GraphTopicPlaces& p = topic->Places;
        // Checked in one direction only: a record that reads must have a place, but a place
        // without a reading hook is allowed here, in contrast to the rules below.
        if (Reads(*topic)) {
            EXPECT_NE(p.Readers, 0);
        }
        // Comparing the two conditions with EXPECT_EQ covers both mistakes at once: a rule that is
        // not reached, and a place that leads to no rule. The lines below follow the same pattern
        // for their cascades.
        EXPECT_EQ(topic->Caption != nullptr, p.Caption != 0);
        // One rule serves three cascades, so a place in any one of them is enough. "Fourier series
        // (Form115)" is listed for the creation alone and "Integral (Form108)" for the reset
        // alone, and both need the rule.
        EXPECT_EQ(topic->ViewPreset != nullptr, p.CreationView || p.CreationSectionView || p.ResetView);
        EXPECT_EQ(topic->CurvePen != nullptr, p.CurvePen != 0);
        EXPECT_EQ(topic->StartingPoints != nullptr, p.StartingPoints != 0);
        EXPECT_EQ(topic->CurveValues != nullptr, p.CurveValues != 0);
        EXPECT_EQ(topic->HelpContext != nullptr, p.Help != 0);
        EXPECT_EQ(topic->TrianglePickers != nullptr, p.TrianglePickers != 0);
        // The simulation cascade has four hooks, and a record may supply just some of them. One is
        // enough to require a place, and a place requires at least one.
        EXPECT_EQ(topic->SimulationControlOpen || topic->ShowSimulation || topic->SimulationDelay ||
                      topic->RunningPointFrame,
                  p.Simulation != 0);
        EXPECT_EQ(topic->Layout != nullptr, p.Layout != 0);
        // Here 0 is a valid style record, so the absence of an example is told by a negative
        // number and not by zero as with the places.
        EXPECT_EQ(topic->ExampleStyleRecord >= 0, p.Example != 0);
        // A record in the example cascade needs two more things: the test whether a colour example
        // is its own, and a row of preset values for its style record. Adding a topic to this
        // cascade therefore also means adding a row to kExamplePresetTable.
        if (p.Example) {
            EXPECT_TRUE(topic->IsColourExample);
            EXPECT_TRUE(HasExampleRow(topic->ExampleStyleRecord));
        }
    }
}

// A cascade whose places the records keep beside their rules runs them in
// the order of those places, whatever the order they registered in, and
// leaves out the records without a place.
const GraphTopicRecord kLateStandIn{.Name = "stand-in placed 20"};
const GraphTopicRegistration kLateStandInRegistration{kLateStandIn};
const GraphTopicRecord kUnplacedStandIn{.Name = "stand-in without a place"};
const GraphTopicRegistration kUnplacedStandInRegistration{kUnplacedStandIn};
const GraphTopicRecord kEarlyStandIn{.Name = "stand-in placed 10"};
const GraphTopicRegistration kEarlyStandInRegistration{kEarlyStandIn};

int StandInPlace(const GraphTopicRecord& record) {
    if (&record == &kEarlyStandIn) return 10;
    if (&record == &kLateStandIn) return 20;
    return 0;
}

TEST(GraphTopics, ACascadeByPlacesKeptBesideTheRulesRunsInTheirOrder) {
    const auto records = GraphTopicsAt(&StandInPlace);
    // An assertion and not an expectation, because the next two lines index the result and would
    // read past its end if a record were absent.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], &kEarlyStandIn);
    EXPECT_EQ(records[1], &kLateStandIn);
}

// Topic windows opened per case and freed after it, over an empty formula
// store (the windows with lists of stored formulas read it when they open).
class TopicWindows : public test::GraphStateTest {
protected:
    // The base class goes first, then the formula file is written with no bytes in it. It has to
    // exist before a test body opens its first window, as some windows read it while they open.
    void SetUp() override {
        test::GraphStateTest::SetUp();
        folder_.WriteFile(QStringLiteral("Formulas/fornorm.fxx"), QByteArray());
    }
    // Windows go before the base class resets its state, so that they do not outlive the globals
    // they were opened over. A test that has already called CloseAll leaves nothing to free here.
    void TearDown() override {
        for (auto& free : frees_) free();
        frees_.clear();
        GraphItemList.reset();
        GraphStateTest::TearDown();
    }

public:
    // Creates the window behind the given global pointer if there is none yet, notes how to free
    // it, and returns it for the caller to adjust. The pointer is copied into the closure, so the
    // window made here is the one freed, whatever the global holds by then. Each call adds an
    // entry, so a window is opened once per case; the reference holds until CloseAll or TearDown.
    // It is public because the tables' openers reach it through a TopicWindows reference.
    template <class F>
    F& Open(F*& form) {
        CreateFormIfNeeded(form);
        F* made = form;
        frees_.push_back([made] { made->Free(); });
        return *made;
    }
    // Ends one table row: frees the windows in the order they were opened, drops the item list and
    // resets the graph state, so that modes set by the row are gone as well. Clearing the list of
    // closures matters, since TearDown runs it once more and would otherwise free the same windows
    // twice.
    void CloseAll() {
        for (auto& free : frees_) free();
        frees_.clear();
        GraphItemList.reset();
        test::ResetGraphState();
    }

    // One closure for each window opened since the last CloseAll; this list is what owns the duty
    // to free them.
    std::vector<std::function<void()>> frees_;
    // A member, so that the folder with the empty formula file lasts as long as the test and
    // serves the windows of all its rows.
    test::TempProgramFolder folder_;
};

// A page control with pages "TabSheet1" .. "TabSheetN", the given one active.
QTabWidget* Pages(Form& form, int count, int active) {
    // Parented to the form's client widget, so Qt deletes the page control together with that
    // widget and the tests need not free it.
    auto* pages = new QTabWidget(form.Client());
    for (int i = 1; i <= count; ++i) {
        // Made without a parent; addTab hands the page over to the tab widget, which owns it from
        // then on.
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        pages->addTab(page, page->objectName());
    }
    // Pages are counted from 1 here and in their names, but from 0 in QTabWidget: page 5 of 7 is
    // index 4.
    pages->setCurrentIndex(active - 1);
    // The caller stores the result in the window's own member, for instance PageControl1, as the
    // snapshot has to find the control there.
    return pages;
}

// One window and the record that must report itself open for it. The record is given by name,
// because most of the records are not declared in this file.
struct ViewFormCase {
    const char* name;
    // Receives the fixture as an argument, so the table can be built without capturing anything
    // and the opener still registers its window to be freed.
    std::function<void(TopicWindows&)> open;
    const char* record;   // the record whose window is open
};

// Checks the full grid of windows against records: with one window open, its own record must
// answer open and the twelve others closed. That catches a record that looks at a neighbour's
// window, which a test of the matching pairs alone would let through.
TEST_F(TopicWindows, TheViewPresetSnapshotNamesEachOpenWindow) {
    const std::vector<ViewFormCase> cases = {
        {"measured values", [](TopicWindows& t) { t.Open(gMeasuredValuesWindow); }, "Measured values (Form11)"},
        {"rational functions", [](TopicWindows& t) { t.Open(gRationalFunctionsWindow); }, "Rational functions (Form22)"},
        {"binomial", [](TopicWindows& t) { t.Open(gBinomialDistributionWindow); }, "Binomial distribution (Form26)"},
        {"poisson", [](TopicWindows& t) { t.Open(gPoissonDistributionWindow); }, "Poisson distribution (Form28)"},
        {"hypergeometric", [](TopicWindows& t) { t.Open(gHypergeometricDistributionWindow); }, "Hypergeometric distribution (Form29)"},
        {"normal distribution", [](TopicWindows& t) { t.Open(gNormalDistributionWindow); }, "Normal distribution (Form30)"},
        {"sums", [](TopicWindows& t) { t.Open(gUpperLowerSumsWindow); }, "Upper and lower sums (Form32)"},
        {"angles in a circle", [](TopicWindows& t) { t.Open(gCircleAnglesWindow); }, "Angles and triangles in a circle (Form71)"},
        {"polynomial division", [](TopicWindows& t) { t.Open(gPolynomialFunctionsWindow); }, "Polynomial division (Form87)"},
        {"affine maps", [](TopicWindows& t) { t.Open(gAffineMapsWindow); }, "Affine maps (Form99)"},
        {"integral", [](TopicWindows& t) { t.Open(gIntegralsWindow); }, "Integral (Form108)"},
        {"fourier", [](TopicWindows& t) { t.Open(gFourierSeriesWindow); }, "Fourier series (Form115)"},
        {"hypothesis test", [](TopicWindows& t) { t.Open(gHypothesisTestWindow); }, "Hypothesis test (Form220)"},
    };
    // The records of all rows are gathered first, since each row asks every one of them. They are
    // compared by address, so TopicRecordNamed has to return the registered object itself.
    std::vector<const GraphTopicRecord*> records;
    for (const auto& c : cases) records.push_back(&test::TopicRecordNamed(c.record));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        // Taken after the window has opened. The snapshot is what gets asked, so a change after
        // this line is not meant to count.
        const ViewPresetForms forms = CurrentViewPresetForms();
        for (const GraphTopicRecord* record : records)
            EXPECT_EQ(forms.Topics.Open(*record), record == &test::TopicRecordNamed(c.record)) << record->Name;
        // Closes the window before the next row; otherwise two records would answer open and the
        // grid would fail from the second row on.
        CloseAll();
    }
    // After the last row no window is open, so a record that still answers open would be reading
    // something that its window leaves behind.
    const ViewPresetForms none = CurrentViewPresetForms();
    for (const GraphTopicRecord* record : records) EXPECT_FALSE(none.Topics.Open(*record)) << record->Name;
}

// A row states the difference from an idle graph window: open prepares the windows and switches,
// and expect writes into a default WindowTopics what they should change.
struct WindowTopicsCase {
    const char* name;
    std::function<void(TopicWindows&)> open;
    std::function<void(WindowTopics&)> expect;   // what differs from the snapshot of no open window
};

// Makes a check box of the given name and state on a form. The caller assigns it to the window's
// member, such as Chb_Ableit, since that pointer is what the window's state is read through.
CheckBox* Box(Form& form, const char* name, bool checked) {
    auto* box = Make<CheckBox>(&form, name);
    box->SetChecked(checked);
    return box;
}

// What the open windows of the parametric curves, the distributions and the
// conics ask of the graph window.
void ParametricWindow(WindowTopics& w) {
    // Shared by the three parametric rows, which differ from one another just in the derivative
    // order. The conics ask for the first two of these facts as well, but not for the shift of the
    // curve layer.
    w.NoPickerCommands = true;
    w.MeasureMarksShifted = true;
    w.CaptureShiftsCurveLayer = true;
}
void DistributionWindow(WindowTopics& w) {
    // The binomial, Poisson and hypergeometric windows ask for the same two facts, so their rows
    // name this function directly instead of repeating a lambda.
    w.ScalingOnlyWithObjects = true;
    w.CurvesWithMargin = true;
}
void ConicsWindow(WindowTopics& w) {
    // Used for both conic windows while no graph mode is set; under kModeConicMidpoint the picker
    // fact is expected to drop out, which has a row of its own.
    w.MeasureMarksShifted = true;
    w.NoPickerCommands = true;
}

// What the window's own commands read of the open topic windows: each window
// sets its own facts and no other's, and the derivative, page and picker
// conditions are read from the right controls.
TEST_F(TopicWindows, TheWindowSnapshotTellsTheCommandsWhatTheOpenWindowsAsk) {
    // The first row opens nothing and changes nothing, which ties the default WindowTopics to the
    // snapshot of no open window. The other rows depend on that, as they start from the same
    // default.
    const std::vector<WindowTopicsCase> cases = {
        {"no topic window", [](TopicWindows&) {}, [](WindowTopics&) {}},
        {"parametric with its derivative", [](TopicWindows& t) {
             // The three parametric rows go through the states of one check box: checked gives
             // derivative order 1, unchecked gives 0, and without a box the field keeps its
             // default.
             auto& f = t.Open(gParametricFunctionsWindow);
             f.Chb_Ableit = Box(f, "Chb_Ableit", true);
         },
         [](WindowTopics& w) {
             ParametricWindow(w);
             w.ParametricDerivativeOrder = 1;
         }},
        {"parametric without its derivative", [](TopicWindows& t) {
             auto& f = t.Open(gParametricFunctionsWindow);
             f.Chb_Ableit = Box(f, "Chb_Ableit", false);
         },
         [](WindowTopics& w) {
             ParametricWindow(w);
             w.ParametricDerivativeOrder = 0;
         }},
        {"parametric without the box",
         [](TopicWindows& t) {
             // Sets the member to null, so the snapshot has to test the pointer before it asks the
             // box for its state.
             auto& f = t.Open(gParametricFunctionsWindow);
             f.Chb_Ableit = nullptr;
         },
         [](WindowTopics& w) { ParametricWindow(w); }},
        {"curve family", [](TopicWindows& t) { t.Open(gCurveFamiliesWindow); },
         [](WindowTopics& w) { w.ParametricWithoutDerivative = true; }},
        {"angles in a circle", [](TopicWindows& t) { t.Open(gCircleAnglesWindow); },
         [](WindowTopics& w) {
             w.NoScalingCommand = true;
             w.NoTextCommand = true;
         }},
        {"curve discussion", [](TopicWindows& t) { t.Open(gValueTablesWindow); },
         [](WindowTopics& w) { w.NoMeasuringCommand = true; }},
        {"functions II only with f alone",
         [](TopicWindows& t) {
             // The window alone does not offer the take-over, as the next row shows; it needs this
             // switch too. CloseAll does not reset the switch, so the loop below does so after
             // each row.
             t.Open(gFunctionsIIWindow);
             OnlyFunctionF = 1;
         },
         [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"functions II with all functions", [](TopicWindows& t) { t.Open(gFunctionsIIWindow); }, [](WindowTopics&) {}},
        {"sums", [](TopicWindows& t) { t.Open(gUpperLowerSumsWindow); }, [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"integral on its explicit page",
         [](TopicWindows& t) {
             // The page decides: the first of the two pages offers the function take-over and the
             // second, in the next row, does not.
             auto& f = t.Open(gIntegralsWindow);
             f.PageControl1 = Pages(f, 2, 1);
         },
         [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"integral on its polar page",
         [](TopicWindows& t) {
             auto& f = t.Open(gIntegralsWindow);
             f.PageControl1 = Pages(f, 2, 2);
         },
         [](WindowTopics&) {}},
        {"tangent and normal", [](TopicWindows& t) { t.Open(gTangentNormalWindow); },
         [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"tangent and normal analysing its function",
         [](TopicWindows& t) {
             // The radio button is made and checked here to show that the analysis makes no
             // difference: the take-over is offered with and without it, and is withdrawn only by
             // the running point in the row after.
             auto& f = t.Open(gTangentNormalWindow);
             f.Rb_Analyse = Make<RadioButton>(&f, "Rb_Analyse");
             f.Rb_Analyse->SetChecked(true);
         },
         [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"tangent and normal with the running point",
         [](TopicWindows& t) {
             // The same window as two rows before, now with the running point mode, which is
             // expected to take the offer back and leave the default snapshot.
             t.Open(gTangentNormalWindow);
             RunningPointMode = 1;
         },
         [](WindowTopics&) {}},
        {"hypothesis test", [](TopicWindows& t) { t.Open(gHypothesisTestWindow); },
         [](WindowTopics& w) { w.OwnGraphFrame = true; }},
        {"general triangle with its bisectors",
         [](TopicWindows& t) {
             // In the triangle windows a check box decides about the text command: with Chb_W
             // checked in the general triangle the field is expected to be true, with Chb_M
             // unchecked in the right triangle false.
             auto& f = t.Open(gGeneralTriangleWindow);
             f.Chb_W = Box(f, "Chb_W", true);
         },
         [](WindowTopics& w) { w.TextCommandShown = true; }},
        {"right triangle without lines",
         [](TopicWindows& t) {
             auto& f = t.Open(gRightTriangleWindow);
             f.Chb_M = Box(f, "Chb_M", false);
         },
         [](WindowTopics& w) { w.TextCommandShown = false; }},
        {"pairs as arrows",
         [](TopicWindows& t) {
             // The pairs dialog withholds the scaling command just while this button is checked;
             // the next row opens the same dialog without it and expects the default.
             auto& f = t.Open(gDefinedPairsDialog);
             f.Rb_5 = Make<RadioButton>(&f, "Rb_5");
             f.Rb_5->SetChecked(true);
         },
         [](WindowTopics& w) { w.NoScalingCommand = true; }},
        {"pairs as points", [](TopicWindows& t) { t.Open(gDefinedPairsDialog); }, [](WindowTopics&) {}},
        {"binomial", [](TopicWindows& t) { t.Open(gBinomialDistributionWindow); }, DistributionWindow},
        {"poisson", [](TopicWindows& t) { t.Open(gPoissonDistributionWindow); }, DistributionWindow},
        {"hypergeometric", [](TopicWindows& t) { t.Open(gHypergeometricDistributionWindow); }, DistributionWindow},
        {"direction fields", [](TopicWindows& t) { t.Open(gDirectionFieldsWindow); },
         [](WindowTopics& w) { w.NoObjectCommands = true; }},
        {"conics with midpoint formula", [](TopicWindows& t) { t.Open(gMidpointConicWindow); }, ConicsWindow},
        {"axis-parallel conics", [](TopicWindows& t) { t.Open(gAxisParallelConicWindow); }, ConicsWindow},
        {"conics with midpoint formula in a graph mode",
         [](TopicWindows& t) {
             // The same window as in the row of the midpoint conics, but under a graph mode: the
             // measure marks stay shifted, while the picker commands are no longer withheld.
             t.Open(gMidpointConicWindow);
             GraphMode = kModeConicMidpoint;
         },
         [](WindowTopics& w) { w.MeasureMarksShifted = true; }},
        {"ellipse and polygon", [](TopicWindows& t) { t.Open(gEllipsePolygonWindow); },
         [](WindowTopics& w) { w.RegularPolygonStylePens = true; }},
        {"measured values", [](TopicWindows& t) { t.Open(gMeasuredValuesWindow); },
         [](WindowTopics& w) { w.YValuesInTenths = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        // Built anew for each row from the default and then edited, so facts expected by one row
        // do not carry over into the next.
        WindowTopics expected;
        c.expect(expected);
        // Compares the snapshots as a whole, so a window that sets a fact beyond those its row
        // names fails as well. The failure does not print the fields; the trace tells which row it
        // was.
        EXPECT_TRUE(CurrentWindowTopics() == expected);
        CloseAll();
        OnlyFunctionF = 0;   // the functions II switch is not graph state
    }
}

// Finds a parameter form by its name, so that the rows below can name a form as text and need no
// access to the object that defines it.
const GraphTopicParameterForm& ParameterFormNamedInList(const char* name) {
    for (const GraphTopicParameterForm* form : ParameterFormRows())
        if (std::string(form->Name) == name) return *form;
    // Reports a mistyped or removed name as a failure of its own. The search cannot end the test
    // from here, as it has to return a reference.
    ADD_FAILURE() << "no parameter form is named " << name;
    // A form without a rule, kept static so that the returned reference stays valid. The caller's
    // assertion on Opens then stops the test before the empty rule is called.
    static const GraphTopicParameterForm none{};
    return none;
}

// The parameter forms that open by a rule of their topic instead of for a
// GraphMode: the tangent - secant panel while the tangent window analyses its
// function, the simulation control while a window runs its point, the forms
// of the topic switches.
TEST_F(TopicWindows, TheParameterFormsOpenByTheirTopicsRules) {
    // Pairs that differ in one condition: the tangent window with and without the analysis, the
    // running point with and without a window, a topic switch on and off. A rule that looks at
    // just one of its two conditions fails in one half of such a pair.
    const struct {
        const char* name;
        std::function<void(TopicWindows&)> open;
        const char* form;
        bool opens;
    } cases[] = {
        {"tangent window analysing its function",
         [](TopicWindows& t) {
             // Opening the window is not enough for Form252, as the next row shows; the analysis
             // button has to be there and checked.
             auto& f = t.Open(gTangentNormalWindow);
             f.Rb_Analyse = Make<RadioButton>(&f, "Rb_Analyse");
             f.Rb_Analyse->SetChecked(true);
         },
         "Form252", true},
        {"tangent window without the analysis", [](TopicWindows& t) { t.Open(gTangentNormalWindow); }, "Form252", false},
        {"no tangent window", [](TopicWindows&) {}, "Form252", false},
        {"the tangent window's running point",
         [](TopicWindows& t) {
             // Form250 is expected for two different windows, this one and the parametric one, as
             // long as the running point mode is on. The mode without a window must not open it.
             t.Open(gTangentNormalWindow);
             RunningPointMode = 1;
         },
         "Form250", true},
        {"the parametric window's running point",
         [](TopicWindows& t) {
             t.Open(gParametricFunctionsWindow);
             RunningPointMode = 1;
         },
         "Form250", true},
        {"a running point without its window", [](TopicWindows&) { RunningPointMode = 1; }, "Form250", false},
        {"tangent - cotangent", [](TopicWindows&) { TangentCotangentMode = 1; }, "Form244", true},
        {"slope of a straight line", [](TopicWindows&) { LineSlopeMode = 1; }, "Form247", true},
        {"straight line and vectors", [](TopicWindows&) { LinesAndVectorsMode = 1; }, "Form248", true},
        {"vectorial linear combination", [](TopicWindows&) { LinearCombinationMode = 1; }, "Form251", true},
        {"no topic switch", [](TopicWindows&) {}, "Form244", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        const GraphTopicParameterForm& form = ParameterFormNamedInList(c.form);
        // Has to hold before the rule is called: a form that opens for a mode has no rule, and
        // calling an empty one would end the run instead of failing one test.
        ASSERT_TRUE(form.Opens);
        // The rule takes no arguments and answers from the global windows and modes, so it must be
        // asked while the row's windows are still open.
        EXPECT_EQ(form.Opens(), c.opens);
        // Also takes back the topic switches set by the row, through the reset of the graph state.
        CloseAll();
    }
}

// The running point's simulation control offers pause and terminate while
// the example runs and terminate alone once a pass has ended; without the
// control the animated pass has nothing to run by.
TEST_F(TopicWindows, TheSimulationControlShowsTheStageOfTheRunningPoint) {
    // The three parts of the test follow the control's life: not yet open, open and passing
    // through its stages, and closed again.
    EXPECT_FALSE(SimulationControlOpen());
    ShowSimulationStage(SimulationStage::PassEnded);   // no control: nothing to show
    auto& control = Open(gRunningPointPanel);
    // Starting values for the first stage, where pause and terminate must be switched on and the
    // other two buttons keep what they are given below. The second stage must then turn pause off,
    // start on and resume off, so each of the four buttons is seen to change at least once.
    control.Btn_SimuStop->SetEnabled(false);
    control.Btn_SimEnde->SetEnabled(false);
    EXPECT_TRUE(SimulationControlOpen());
    control.Btn_NeuStart->SetEnabled(false);
    control.Btn_SimuStart->SetEnabled(true);
    // The four states belong to Btn_SimuStop, Btn_SimEnde, Btn_NeuStart and Btn_SimuStart, in this
    // order. The stages run one after the other on the same control, so the second starts from
    // what the first has left.
    const struct {
        SimulationStage stage;
        bool pause, terminate, start, resume;
    } stages[] = {{SimulationStage::ExampleRuns, true, true, false, true},
                  {SimulationStage::PassEnded, false, true, true, false}};
    for (const auto& s : stages) {
        SCOPED_TRACE(static_cast<int>(s.stage));
        ShowSimulationStage(s.stage);
        EXPECT_EQ(control.Btn_SimuStop->Enabled(), s.pause);
        EXPECT_EQ(control.Btn_SimEnde->Enabled(), s.terminate);
        EXPECT_EQ(control.Btn_NeuStart->Enabled(), s.start);
        EXPECT_EQ(control.Btn_SimuStart->Enabled(), s.resume);
    }
    // The speed control sets the pause between two steps.
    EXPECT_EQ(SimulationDelay(), 50);
    // The delay is 50 with a freshly opened control and again 50 once it is closed. In between it
    // follows the position of the bar: 7 gives 7, so the position is used as it is and not scaled.
    control.Scr_Sleep->SetPosition(7);
    EXPECT_EQ(SimulationDelay(), 7);
    CloseAll();
    // Closing the control must be noticed without further ado, and the delay must fall back to 50
    // instead of keeping the 7 set above.
    EXPECT_FALSE(SimulationControlOpen());
    EXPECT_EQ(SimulationDelay(), 50);
}

// Here the row brings its own expectations instead of a whole expected snapshot, as the topics'
// values are reached through their records. A row checks just the fields it names, so a flag set
// by mistake is noticed only where a row asks for it.
struct CurveTopicsCase {
    const char* name;
    std::function<void(TopicWindows&)> open;
    std::function<void(const CurveTopics&)> check;
};

// What the plotting loop takes from the snapshot instead of testing the
// windows and the mode at every sample: a record that forgets a flag moves
// or drops that topic's curves.
TEST_F(TopicWindows, TheCurveSnapshotCarriesTheLoopsShiftsPiecesAndOwnCurves) {
    struct LoopCase {
        const char* name;
        std::function<void(TopicWindows&)> open;
        // The expected values of DerivativeStepShift, ItemKindAbscissa, PiecewisePieces and
        // TopicDrawsCurves, in this order.
        bool shift, kinds, pieces, ownCurves;
    };
    // Functions II is the one topic here with two of the flags, the shift and the item kinds.
    // Measured values and kModeThales expect none, which guards against a flag being set for just
    // any open window or any mode.
    const std::vector<LoopCase> cases = {
        {"no topic", [](TopicWindows&) {}, false, false, false, false},
        {"functions II", [](TopicWindows& t) { t.Open(gFunctionsIIWindow); }, true, true, false, false},
        {"rational functions", [](TopicWindows& t) { t.Open(gRationalFunctionsWindow); }, true, false, false, false},
        {"tangent and normal", [](TopicWindows& t) { t.Open(gTangentNormalWindow); }, true, false, false, false},
        {"derivatives", [](TopicWindows& t) { t.Open(gDifferentiationWindow); }, true, false, false, false},
        {"polynomials I", [](TopicWindows& t) { t.Open(gPolynomialsIWindow); }, true, false, false, false},
        {"measured values", [](TopicWindows& t) { t.Open(gMeasuredValuesWindow); }, false, false, false, false},
        {"piecewise functions of their own", [](TopicWindows& t) { t.Open(gPiecewiseFunctionsWindow); }, false, false, true, false},
        {"piecewise functions mode",
         [](TopicWindows& t) {
             // The same window under its own mode changes sides: the loop no longer plots the
             // pieces, and the topic draws its curves itself. With both flags set the curves would
             // be asked for twice.
             t.Open(gPiecewiseFunctionsWindow);
             GraphMode = kModePiecewiseFunctions;
         },
         false, false, false, true},
        {"integration mode", [](TopicWindows&) { GraphMode = kModeIntegration; }, false, false, false, true},
        {"another topic mode", [](TopicWindows&) { GraphMode = kModeThales; }, false, false, false, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        // One snapshot answers all four checks; it is taken after the row's mode has been set,
        // since the mode decides two of the rows with their own curves.
        const CurveTopics t = CurrentCurveTopics();
        EXPECT_EQ(t.DerivativeStepShift, c.shift);
        EXPECT_EQ(t.ItemKindAbscissa, c.kinds);
        EXPECT_EQ(t.PiecewisePieces, c.pieces);
        EXPECT_EQ(t.TopicDrawsCurves, c.ownCurves);
        CloseAll();
        // Puts the mode back explicitly as well, so that a row which sets none starts without one.
        GraphMode = kModeNone;
    }
}

// Goes beyond the loop's flags to the values that single topics add to the snapshot: a page, a
// list row, a degree. These are read through the topic's record as key and a type that belongs to
// it, as in Get<RegressionCurves>(kRegressionTopic).
TEST_F(TopicWindows, TheCurveSnapshotTellsThePainterWhatTheOpenTopicsAsk) {
    const std::vector<CurveTopicsCase> cases = {
        {"no topic window", [](TopicWindows&) {},
         [](const CurveTopics& t) {
             EXPECT_FALSE(t.Topics.Open(kFunctionsIITopic) || t.Topics.Open(kPiecewiseTopic) || t.SgnLineCurves ||
                          t.SgnTermCurve || t.PixelPlotStep || t.MaroonExtraCurves || t.TenthYLabels);
             // The values for a closed topic lie outside those of an open one. Pages count from 1,
             // so 0 means no page; the regression kinds count from 0 as rows of a list, so the
             // absent kind has to be -1.
             EXPECT_EQ(t.Topics.Get<ContinuousDistributionCurves>(kDistributionFunctionsTopic).Page, 0);
             EXPECT_EQ(t.Topics.Get<RegressionCurves>(kRegressionTopic).Kind, -1);
             EXPECT_EQ(t.PlotTopShift, 0);
         }},
        {"functions II plot lines with SGN point by point", [](TopicWindows& t) { t.Open(gFunctionsIIWindow); },
         [](const CurveTopics& t) {
             // The two SGN flags are kept apart: functions II sets the one for line curves, and
             // the derivatives in the next row the one for a term. Each row checks that the other
             // flag stays off.
             EXPECT_TRUE(t.Topics.Open(kFunctionsIITopic));
             EXPECT_TRUE(t.SgnLineCurves);
             EXPECT_FALSE(t.SgnTermCurve);
         }},
        {"derivatives plot a term with SGN point by point", [](TopicWindows& t) { t.Open(gDifferentiationWindow); },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Topics.Open(kDerivativesTopic));
             EXPECT_TRUE(t.SgnTermCurve);
             EXPECT_FALSE(t.SgnLineCurves);
         }},
        {"piecewise functions of their own", [](TopicWindows& t) { t.Open(gPiecewiseFunctionsWindow); },
         [](const CurveTopics& t) {
             // Without a mode the window asks for steps of a pixel and for SGN line curves; the
             // next row shows which of the two depends on the mode.
             EXPECT_TRUE(t.Topics.Open(kPiecewiseTopic));
             EXPECT_TRUE(t.PixelPlotStep);
             EXPECT_TRUE(t.SgnLineCurves);
         }},
        {"piecewise functions under a topic mode",
         [](TopicWindows& t) {
             // A topic mode takes away the SGN line curves but not the pixel step, so the step is
             // tied to the window alone.
             t.Open(gPiecewiseFunctionsWindow);
             GraphMode = kModeIntegration;
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.PixelPlotStep);
             EXPECT_FALSE(t.SgnLineCurves);
         }},
        {"taylor series", [](TopicWindows& t) { t.Open(gTaylorSeriesWindow); },
         [](const CurveTopics& t) { EXPECT_TRUE(t.MaroonExtraCurves); }},
        {"measured values", [](TopicWindows& t) { t.Open(gMeasuredValuesWindow); },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Topics.Open(kMeasuredValuesTopic));
             EXPECT_TRUE(t.TenthYLabels);
         }},
        {"hypothesis test without its graph", [](TopicWindows& t) { t.Open(gHypothesisTestWindow); },
         [](const CurveTopics& t) { EXPECT_EQ(t.PlotTopShift, 0); }},
        {"hypothesis test graph",
         [](TopicWindows& t) {
             // The window without this switch leaves the plot where it is, as the row before
             // shows; the switch brings the shift of 35.
             t.Open(gHypothesisTestWindow);
             HypothesisTestGraph = 1;
         },
         [](const CurveTopics& t) { EXPECT_EQ(t.PlotTopShift, 35); }},
        {"continuous distribution page",
         [](TopicWindows& t) {
             // Seven pages with the fifth in front. The snapshot must report 5, the number counted
             // from 1, and not the tab index 4.
             auto& f = t.Open(gContinuousDistributionsWindow);
             f.Pg_Cont_1 = Pages(f, 7, 5);
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Topics.Open(kDistributionFunctionsTopic));
             EXPECT_EQ(t.Topics.Get<ContinuousDistributionCurves>(kDistributionFunctionsTopic).Page, 5);
         }},
        {"regression kind",
         [](TopicWindows& t) {
             auto& f = t.Open(gRegressionWindow);
             // Three entries with the last one chosen: the current row is 2, counted from 0, and
             // the snapshot must hand on that number unchanged.
             f.Lb_Regress_Art = Make<ListBox>(&f, "Lb_Regress_Art");
             f.Lb_Regress_Art->addItems({"linear", "logarithmic", "power"});
             f.Lb_Regress_Art->setCurrentRow(2);
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Topics.Open(kRegressionTopic));
             EXPECT_EQ(t.Topics.Get<RegressionCurves>(kRegressionTopic).Kind, 2);
         }},
        {"polynomials I: the degree picks the coefficients of the list's first curve",
         [](TopicWindows& t) {
             // The limits of 1 and 5 go in before the value, so that 2 is set under the range that
             // is meant to hold.
             auto& f = t.Open(gPolynomialsIWindow);
             f.Spin_Grad = Make<SpinEdit>(&f, "Spin_Grad");
             f.Spin_Grad->SetMinValue(1);
             f.Spin_Grad->SetMaxValue(5);
             f.Spin_Grad->SetValue(2);
             // The coefficients stand with the highest power first, counted from the degree: with
             // degree 2 the first three entries belong to x^2, x and the constant. Another degree
             // would read the same array as a different polynomial.
             PolyCoefficients = {1, 0, -4, 0, 0, 0};   // x^2 - 4
             // The formula in the list is deliberately a different function from the polynomial.
             // At 3 it would give 3, so the result tells which of the two was evaluated.
             GraphFormulaList = std::make_unique<QStringList>(QStringList{"X"});
             GraphFormulaListMode = 1;
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Topics.Open(kPolynomialsITopic));
             EXPECT_EQ(t.Topics.Get<PolynomialsICurves>(kPolynomialsITopic).Degree, 2);
             // A start value that neither the polynomial nor the formula gives at 3, so an
             // untouched y cannot pass for a result.
             long double y = 999999;
             // Evaluates the first curve of the list, index 0, at x = 3: 1 * 9 + 0 * 3 - 4 = 5.
             // The 5 shows that the coefficients were used and not the text "X".
             FormulaListValue(t, 0, 3, y);
             EXPECT_EQ(y, 5);
             // Cleared by the row itself, so that the polynomial does not stay behind in the
             // global array for later tests.
             PolyCoefficients = {};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        // The snapshot is taken and checked before CloseAll, because the last check evaluates a
        // curve and needs the globals and the window that belong to it.
        c.check(CurrentCurveTopics());
        CloseAll();
    }
}

// The pens of the topics in the pen cascade: each record its own colour.
class CurvePens : public TopicWindows {
protected:
    // Gives four style entries colours that differ from one another and from the red the test's
    // pen starts with, so the colour found afterwards tells which record has set the pen, or that
    // none has.
    void SetUp() override {
        TopicWindows::SetUp();
        saved_ = GraphStyles;
        // The second number is the colour entry within the record. For functions II and the
        // piecewise functions it is the item number of the curve, which the test supplies through
        // GraphItemList; the other two use entry 0.
        for (auto [record, entry, colour, bold] : {std::tuple{1, 2, clGreen, 0},     // functions II, item 2
                                                   std::tuple{3, 1, clPurple, 0},    // piecewise functions, item 1
                                                   std::tuple{33, 0, clTeal, 1},     // measured values
                                                   std::tuple{41, 0, clOlive, 0}}) {  // integral graphs
            GraphStyles[record].Colors[entry] = colour;
            GraphStyles[record].Styles[entry] = 0;
            // A bold entry is expected to give a pen of width 2, the others width 1; measured
            // values is the one record here that is bold.
            GraphStyles[record].Bold[entry] = static_cast<std::uint8_t>(bold);
        }
    }
    // Puts back what this test changes outside the windows: the style table as a whole, the plot
    // step, which the sign function's row lowers, and the function term that the same row sets.
    void TearDown() override {
        GraphStyles = saved_;
        PlotStep = 1;
        GraphFunctionTerm.clear();
        TopicWindows::TearDown();
    }
    // A copy of the complete table, taken before the first entry is changed, so that restoring it
    // also brings back the entries' line styles and bold marks.
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

// The windows and switches of one row and the state that ApplyCurvePen must leave: the pen's
// colour and width, the global plot step and the dot mode.
struct PenCase {
    const char* name;
    std::function<void(TopicWindows&)> open;
    TColor colour;
    int width;
    double step;            // PlotStep afterwards (1 before)
    std::uint8_t dotMode;
};

TEST_F(CurvePens, ALaterTopicInTheCascadeWins) {
    // Red with width 1 in the expectation means that the pen was left alone. The remaining colours
    // lead back to the record that set them: green to functions II, teal to the measured values,
    // purple to the piecewise functions and olive to the integral graph.
    const std::vector<PenCase> cases = {
        {"no topic keeps the pen", [](TopicWindows&) {}, clRed, 1, 1, 0},
        {"functions II by the item of the curve", [](TopicWindows& t) { t.Open(gFunctionsIIWindow); }, clGreen, 1, 1, 0},
        {"measured values win over functions II",
         [](TopicWindows& t) {
             // Both windows are open and both records set the pen. In the CurvePen cascade
             // functions II is eleventh and measured values nineteenth, so teal overwrites green;
             // the width of 2 comes from the bold entry.
             t.Open(gFunctionsIIWindow);
             t.Open(gMeasuredValuesWindow);
         },
         clTeal, 2, 1, 0},
        {"piecewise functions of their own", [](TopicWindows& t) { t.Open(gPiecewiseFunctionsWindow); }, clPurple, 1, 1, 0},
        {"piecewise functions under a topic mode keep the pen",
         [](TopicWindows& t) {
             // Under its own mode the record holds back, and the pen keeps the red it came with,
             // in contrast to the purple of the row before.
             t.Open(gPiecewiseFunctionsWindow);
             GraphMode = kModePiecewiseFunctions;
         },
         clRed, 1, 1, 0},
        {"integral graph", [](TopicWindows&) { IntegralGraph = 1; }, clOlive, 1, 1.0, 0},
        {"integral of a sign function",
         [](TopicWindows& t) {
             // Here the term matters and not the colour: a function with SGN makes the plot step
             // smaller, from 1 to 0.4, and switches to dots. IntegralGraph is not set, so the
             // olive pen does not appear.
             t.Open(gIntegralsWindow);
             GraphFunctionTerm = QStringLiteral("SGN(X)");
         },
         clRed, 1, 0.4, 1},
        {"functions II after the integral graph",
         [](TopicWindows& t) {
             // The integral record is first in the pen cascade and functions II comes later, so
             // green replaces olive. The order of the two lines here has no influence; the
             // records' places decide.
             IntegralGraph = 1;
             t.Open(gFunctionsIIWindow);
         },
         clGreen, 1, 1.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        // Curve 0 gets item 2, which selects colour entry 2 of functions II, the green one. The
        // list is set after the opener has run and anew in each row, because CloseAll drops it.
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("2"), QStringLiteral("1")});
        // The piecewise functions have their test colour in entry 1, so for them curve 0 must
        // carry item 1; with item 2 an entry would be read that SetUp has not given a colour.
        if (gPiecewiseFunctionsWindow) (*GraphItemList)[0] = QStringLiteral("1");
        // Back to 1 before each row: the step is global, and a row that expects it unchanged must
        // not see the 0.4 of the sign function's row.
        PlotStep = 1;
        // A tiny bitmap is enough, as nothing is drawn on it; it is there to provide a canvas
        // whose pen can be examined.
        Bitmap layer(4, 4);
        Canvas& canvas = layer.Canvas();
        // A known pen to start from. None of the four test entries is red, so red afterwards
        // proves that no record has touched the colour.
        canvas.Pen.Color = clRed;
        canvas.Pen.Width = 1;
        std::uint8_t dotMode = 0;
        // The 0 is the index of the curve in the item list. The dot mode is handed back through
        // the last argument, which is why it starts at 0 in each row.
        ApplyCurvePen(canvas, 0, dotMode);
        EXPECT_EQ(canvas.Pen.Color, c.colour);
        EXPECT_EQ(canvas.Pen.Width, c.width);
        EXPECT_EQ(PlotStep, c.step);
        EXPECT_EQ(dotMode, c.dotMode);
        // Ends the painting while the bitmap still exists; the bitmap goes out of scope at the end
        // of the round.
        canvas.End();
        CloseAll();
    }
}

TEST_F(CurvePens, AnItemThatIsNoNumberIsAConversionError) {
    // Functions II is opened because its record picks the colour by the item's number, so its rule
    // has to convert the text. Without a window that needs the item, the bad text need not be
    // noticed.
    Open(gFunctionsIIWindow);
    // The text "x" stands at index 0, the curve that the call below asks for.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("x")});
    Bitmap layer(4, 4);
    std::uint8_t dotMode = 0;
    // The error has to reach the caller as a ConvertError; if the rule replaced the bad item by a
    // default entry, the curve would be drawn in another item's colour without notice.
    EXPECT_THROW(ApplyCurvePen(layer.Canvas(), 0, dotMode), ConvertError);
    // Still needed after the exception, since the canvas was already handed out when the
    // conversion failed.
    layer.Canvas().End();
}

}  // namespace
}  // namespace kv
