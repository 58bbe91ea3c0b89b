// Main menu commands that open the 2D graph window for an interactive graph
// topic: the topic mode, style record and lists are set, the window is shown
// modally, and its parameter form drives the figure.
#pragma once
#include "platform/ui/Form.h"
#include "topics/graph-topic-frame/TopicFormSteps.h"

namespace kv {

class MainWindow;

// Geometry > Circle > "Circle - Straight line - Point with mouse": circle,
// point, second circle and straight line dragged by their points, with the
// side panel choosing the figure.
void RunCircleLinePointGraph(MainWindow& mainWindow);
// Geometry > Ellipse - Regular polygon > "Regular polygon with mouse": the
// regular polygon about the point the user drags, with its side panel.
void RunPolygonGraph(MainWindow& mainWindow);
// Analysis > Polynomials > "Polynomials II": the polynomial through the
// points the user drags.
void RunPolynomialsIIGraph(MainWindow& mainWindow);
// Analysis > Others > "Parameters Sine-Cosine": the curves a*sin(b*x+c)+d
// and a*cos(b*x+c)+d with their side panel.
void RunSineCosineGraph(MainWindow& mainWindow);
// Geometry > Geometric theorems > "Thales's theorem".
void RunThalesGraph(MainWindow& mainWindow);
// Geometry > Geometric theorems > "Height formula".
void RunHeightFormulaGraph(MainWindow& mainWindow);
// Geometry > Triangle > "Triangle with mouse": the triangle dragged by its
// corners, with its side panel.
void RunTriangleGraph(MainWindow& mainWindow);
// Geometry > Quadrilateral > "General quadrilateral with mouse": the
// quadrilateral dragged by its corners, with its side panel.
void RunQuadrilateralGraph(MainWindow& mainWindow);
// Geometry > Construction with objects > "&Construction": the empty construction.
void RunObjectConstructionGraph(MainWindow& mainWindow);
// Geometry > Construction with objects > "Example &1" to "Example &3": the
// construction opened with one of its example drawings.
void RunConstructionExample1Graph(MainWindow& mainWindow);
void RunConstructionExample2Graph(MainWindow& mainWindow);
void RunConstructionExample3Graph(MainWindow& mainWindow);
// Geometry > Construction with objects and auxiliary lines > "&Construction"
// and "Example &1" to "Example &3": the construction whose operations keep
// their auxiliary lines and reference points; its objects stay afterwards.
void RunAuxConstructionGraph(MainWindow& mainWindow);
void RunAuxConstructionExample1Graph(MainWindow& mainWindow);
void RunAuxConstructionExample2Graph(MainWindow& mainWindow);
void RunAuxConstructionExample3Graph(MainWindow& mainWindow);
// Geometry > Conic sections > "Conic sections with midpoint formula (with
// mouse)" and "Conic sections in axis-parallel position (with mouse)": the
// conic set by dragged points, computed by its topic window behind the graph.
void RunMidpointConicsMouseGraph(MainWindow& mainWindow);
void RunConicSectionsMouseGraph(MainWindow& mainWindow);
// "... - Straight line (with mouse)": the conic about the origin cut by a line.
void RunMidpointLineConicsMouseGraph(MainWindow& mainWindow);
void RunAxisParallelConicsMouseGraph(MainWindow& mainWindow);
// Geometry > Circle > "Circles - Tangents": two circles on the x axis with
// their common tangents, the centres dragged, the radii on the form.
void RunCircleTangentsGraph(MainWindow& mainWindow);
// Geometry > Circle > "Circle coordinates": the point of a circle given by
// radius and angle, with its coordinate formulas; the centre dragged.
void RunCircleCoordinatesGraph(MainWindow& mainWindow);
// Geometry > Straight line > "Slope intersection form ": the line through A
// on the x axis and B on the y axis.
void RunLineSlopeInterceptGraph(MainWindow& mainWindow);
// Geometry > Straight line > "Point slope form": the line through A with the
// slope of the parameter form.
void RunLinePointSlopeGraph(MainWindow& mainWindow);
// Geometry > Straight line > "Two point form": the line through A and B.
void RunLineTwoPointGraph(MainWindow& mainWindow);
// Geometry > Straight line > "Perpendicular form": the line through P
// perpendicular to OP, in normal form.
void RunLinePerpendicularGraph(MainWindow& mainWindow);
// Vector algebra > "Vectorial relation": the point T on the line AB and the
// ratio in which it divides AB.
void RunVectorialRelationGraph(MainWindow& mainWindow);
// Geometry > Trigonometric functions > "Tangent - Cotangent graphically": the
// unit circle with tangent and cotangent, painted by the panel painter, with
// its side panel.
void RunTangentCotangentGraph(MainWindow& mainWindow);
// Vector algebra > "Straight lines and vectors": the line with its support,
// direction and position vectors, painted by the panel painter, with its side
// panel.
void RunLinesAndVectorsGraph(MainWindow& mainWindow);
// "Slope of a straight line": the line with its slope triangle, painted by
// the panel painter, with its side panel. No menu item starts it yet.
void RunLineSlopeGraph(MainWindow& mainWindow);

// Vector algebra > "Vectorial linear combination": the vectors a and b, their
// multiples by the factors of the side panel and their sum, painted by the
// panel painter.
void RunLinearCombinationGraph(MainWindow& mainWindow);
// Geometry > Trigonometric functions > "Sine - Cosine graphically": the sine
// and cosine graphs drawn from the unit circle, with the trigonometry panel
// whose angle moves the construction.
void RunSineCosineConstructionGraph(MainWindow& mainWindow);
// Geometry > Angles and triangles in a circle > "Interior angles of a
// triangle with mouse": the triangle with its apex dragged, its angles copied
// to the parallel through the apex.
void RunInteriorAnglesGraph(MainWindow& mainWindow);

// Geometry > Angles and triangles in a circle > "Angles and parallels": the
// triangle whose angles are carried along the parallels to its base, with
// its parameter form.
void RunAnglesAndParallelsGraph(MainWindow& mainWindow);

// Geometry > Extras > "Arbelos' theorem": the arbelos and the circle over
// the height of equal area.
void RunArbelosGraph(MainWindow& mainWindow);
// Geometry > Extras > "Archimedes' circles": the twin circles in the arbelos.
void RunArchimedesCirclesGraph(MainWindow& mainWindow);
// Geometry > Extras > "Lune of Hippocrates": the half discs over the legs of
// the right triangle in a semicircle, whose two lunes equal the triangle.
void RunLuneGraph(MainWindow& mainWindow);
// Geometry > Extras > "Soddy circles": three mutually touching circles about
// the corners of a dragged triangle.
void RunSoddyCirclesGraph(MainWindow& mainWindow);

// The demonstrations of the graph window that the menu starts beside the
// topic windows: the display formats of a complex number, the logistic
// equation as a cobweb and as its iterates, vector addition in the plane and
// the resultant of forces, the parabola through three points and the normal
// distribution with its parameters on scroll bars.
void RunComplexFormatsGraph(MainWindow& mainWindow);
void RunCircleVectorFormGraph(MainWindow& mainWindow);
void RunLogisticEquationIGraph(MainWindow& mainWindow);
void RunLogisticEquationIIGraph(MainWindow& mainWindow);
void RunVectorAdditionGraph(MainWindow& mainWindow);
void RunResultantGraph(MainWindow& mainWindow);
void RunParabolaThreePointsGraph(MainWindow& mainWindow);
void RunNormalDistributionGraph(MainWindow& mainWindow);

// Geometry > Geometric theorems > "Theorem of Pythagoras": the squares on the
// sides of the right triangle in a semicircle.
void RunPythagorasGraph(MainWindow& mainWindow);
// Geometry > Geometric theorems > "Euclid's theorem": the square on a leg and
// the rectangle of equal area under the hypotenuse.
void RunEuclidGraph(MainWindow& mainWindow);

// Geometry > Angles and triangles in a circle > "Angles in a circle
// graphically": the periphery, centre and chord-tangent angles over a chord
// of a circle, with the side panel of the four points' positions.
void RunCircleAnglesGraph(MainWindow& mainWindow);
// Geometry > Ellipse - Regular polygon > "Ellipse with mouse": the ellipse
// about the origin whose vertices are dragged, with its foci and measures.
void RunEllipseGraph(MainWindow& mainWindow);

// Analysis > Others > "Logarithmic functions": y = log to the base a of
// (b*x), plus c, set by the scroll bars of its side panel.
void RunLogarithmGraph(MainWindow& mainWindow);
// Stochastics > Extras > "Bell-shaped curve ": f(x) = b*e^(-(a*x)^2) with
// its extremum and inflection points, set by its side panel.
void RunBellCurveGraph(MainWindow& mainWindow);

// Stochastics > Discrete distributions > "Binomial distribution - Graphical
// analysis", "Poisson distribution - Graphical analysis" and "Hypergeometric
// distribution - Graphical analysis": the charts with their side panels.
void RunBinomialChartGraph(MainWindow& mainWindow);
void RunPoissonChartGraph(MainWindow& mainWindow);
void RunHypergeometricChartGraph(MainWindow& mainWindow);
void RunLinePointGraph(MainWindow& mainWindow);

// Analysis > Cycloids > "Cycloid": the curve a point fixed to a circle
// rolling along the x axis traces, set by its side panel.
void RunCycloidGraph(MainWindow& mainWindow);
// Analysis > Cycloids > "Hypocycloid" (and its tool bar button): the curve
// of a point fixed to a circle rolling inside a fixed one.
void RunHypocycloidGraph(MainWindow& mainWindow);

// Geometry > "Motions in the plane": a polygon and its image under one of
// eight motions, with the panel "Motions in the plane".
void RunPlaneMotionsGraph(MainWindow& mainWindow);

// Geometry > "Affine maps with mouse": a polygon of draggable points and its
// image under the affine map the six sliders of the panel "Affine maps" set.
void RunAffineMapsMouseGraph(MainWindow& mainWindow);
void RunIrrationalNumbersGraph(MainWindow& mainWindow);
void RunAdditionSubtractionGraph(MainWindow& mainWindow);
void RunRootsOfUnityGraph(MainWindow& mainWindow);
// Extras > "Interest calculation graphically" (mode 52; the running example
// is left as it stands), Algebra > Others > "Square roots" (53) and
// "Decimal fraction" (54).
void RunInterestGraph(MainWindow& mainWindow);
// Geometry > Straight line > "Intersection of two straight lines" (mode 50),
// with the "Parabola - Straight line" window behind the graph.
void RunLineIntersectionGraph(MainWindow& mainWindow);
// Analysis > Parabola - Straight line > "Parabola - Straight line with mouse"
// (mode 27, items "0" and "1"), with the "Parabola - Straight line" window
// behind the graph, released afterwards.
void RunParabolaLineMouseGraph(MainWindow& mainWindow);
void RunSquareRootsGraph(MainWindow& mainWindow);
void RunDecimalFractionGraph(MainWindow& mainWindow);

}  // namespace kv
