// The calculations of the conic sections, free of widgets: conics whose axes
// are parallel to the coordinate axes (ellipse, hyperbola, parabola about a
// centre or vertex), their characteristics (half axes, parameter,
// eccentricities, foci, directrices, asymptotes), where a straight line meets
// them, tangent and normal at a curve point, the analysis at a position on
// the x axis, and the classification of a general equation of second degree.
//
// Every decision between "zero" and "not zero" (tangency, a line parallel to
// an asymptote, a vertex, a degenerate or parabolic equation) is made with the
// relative tolerance kConicTolerance, scaled by the size of the terms whose
// difference is tested, so that values typed as decimals (0.21, 1.1 ...)
// that are exactly tangent on paper are tangent here too.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

// Relative tolerance of the zero tests: a difference counts as zero when it is
// at most this times the sum of the magnitudes of the terms it is formed of.
inline constexpr double kConicTolerance = 1e-12;

// |value| <= kConicTolerance * scale.
bool NearZero(double value, double scale);

enum class ConicKind : std::uint8_t { Ellipse, Hyperbola, Parabola };

struct ConicPoint {
    double X = 0, Y = 0;
};

// A straight line: y = Slope*x + Intercept, or the vertical line x = X.
struct ConicLine {
    bool Vertical = false;
    double Slope = 0, Intercept = 0;
    double X = 0;
};

// A conic whose axes are parallel to the coordinate axes.
// Ellipse:   (x-cx)^2/A2 + (y-cy)^2/B2 = 1
// Hyperbola: (x-cx)^2/A2 - (y-cy)^2/B2 = 1
//   A2 and B2 are the signed squares (the window's A/Z and B/Z): both
//   negative give a hyperbola that opens up and down, and an ellipse without
//   real points.
// Parabola:  (y-cy)^2 = 2*Q*(x-cx), or when Vertical (x-cx)^2 = 2*Q*(y-cy);
//   Q is the signed parameter (negative: opens to the left, or downwards).
struct AxisConic {
    ConicKind Kind = ConicKind::Ellipse;
    double A2 = 1, B2 = 1;
    double Q = 1;
    bool Vertical = false;
    double CentreX = 0, CentreY = 0;
};

struct ConicCharacteristics {
    // False when the equation has no real points (or A2 and B2 of a
    // hyperbola have opposite signs, or a square or Q is zero).
    bool Real = false;
    double HalfAxisA = 0, HalfAxisB = 0;   // sqrt|A2|, sqrt|B2| (ellipse, hyperbola)
    // Hyperbola: the transverse axis is parallel to the y axis (A2, B2 < 0).
    bool TransverseAlongY = false;
    // 2p, the chord through a focus: the ellipse's 2*minor^2/major, the
    // hyperbola's 2*conjugate^2/transverse, |2Q| of the parabola.
    double Parameter = 0;
    double LinearEccentricity = 0;         // e (0 for the parabola)
    double NumericalEccentricity = 0;      // epsilon (1 for the parabola)
    int FocusCount = 0;                    // 2; 1 for a circle and a parabola
    std::array<ConicPoint, 2> Foci{};
    // The directrices: lines y = k when DirectricesHorizontal, else x = k.
    // A circle has none.
    int DirectrixCount = 0;
    bool DirectricesHorizontal = false;
    std::array<double, 2> Directrices{};
    // Hyperbola: the asymptotes y - cy = +-AsymptoteSlope*(x - cx).
    bool HasAsymptotes = false;
    double AsymptoteSlope = 0;
};

ConicCharacteristics CharacteristicsOf(const AxisConic& conic);

// How a straight line meets a conic.
enum class LineMeeting : std::uint8_t {
    TwoPoints,
    Tangent,           // one double point
    ParallelToAxis,    // one point: parallel to an asymptote, or to the axis of a parabola
    IsAsymptote,       // the line is an asymptote: no point
    None,              // no real point
};

struct LineIntersection {
    LineMeeting Meeting = LineMeeting::None;
    int Count = 0;                         // points in Points: 0, 1 or 2
    std::array<ConicPoint, 2> Points{};    // two points: the order of the "+" root first
};

LineIntersection IntersectLine(const AxisConic& conic, const ConicLine& line);

// Tangent and normal at a point of the curve (the point is taken as given).
ConicLine TangentAt(const AxisConic& conic, ConicPoint point);
ConicLine NormalAt(const AxisConic& conic, ConicPoint point);

// The analysis at the position x0 on the x axis.
enum class AnalysisCase : std::uint8_t {
    NoPoint,        // the vertical line x = x0 misses the curve
    Regular,        // two points, tangents and normals oblique
    Vertex,         // the two points meet at a vertex: the tangent is vertical
    VerticalNormal, // x0 at the centre (ellipse, hyperbola opening up and down): the normals are vertical
    OnePoint,       // a parabola opening up or down: one point, nothing else analysed
};

struct ConicAnalysis {
    AnalysisCase Case = AnalysisCase::NoPoint;
    ConicPoint Point1{}, Point2{};         // upper point, lower point (equal at a vertex)
    ConicLine Tangent1{}, Tangent2{}, Normal1{}, Normal2{};
    // Lengths measured to the axis through the centre or vertex (y = cy);
    // the tangent and normal lengths are infinite at a vertex and where the
    // normals are vertical.
    double TangentLength = 0, NormalLength = 0, Subtangent = 0, Subnormal = 0;
    bool LengthsInfinite = false;
    double CurvatureRadius = 0;
    ConicPoint CurvatureCentre{};
    // Where tangent 1 and normal 1 meet the axis y = cy (Regular only).
    double TangentFootX = 0, NormalFootX = 0;
    // Ellipse: area and the perimeter (pi/2)*(a + b + sqrt(2*(a^2 + b^2))).
    bool HasArea = false;
    double Area = 0, Perimeter = 0;
};

ConicAnalysis AnalyseAt(const AxisConic& conic, double x0);

// --- general equation a*x^2 + b*x*y + c*y^2 + d*x + e*y + f = 0 ------------------------

enum class GeneralConicKind : std::uint8_t {
    Ellipse,
    Circle,
    Hyperbola,
    Parabola,
    // degenerate or without real points
    Empty,               // no real point (imaginary ellipse or imaginary parallel lines)
    Point,               // a single point
    IntersectingLines,   // two lines that cross
    ParallelLines,       // two distinct parallel lines
    CoincidentLines,     // one line counted twice
    SingleLine,          // no quadratic term: a line (or nothing when d and e are 0 too: Empty)
};

// True for the four kinds with a real curve that is not degenerate.
bool IsProperConic(GeneralConicKind kind);

struct GeneralConic {
    GeneralConicKind Kind = GeneralConicKind::Empty;
    // The symmetric-matrix coefficients: A x^2 + 2B xy + C y^2 + 2D x + 2E y + F = 0.
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
    double Delta = 0;        // determinant of the 3x3 matrix
    double QuadDet = 0;      // delta = A*C - B^2
    double Trace = 0;        // A + C
    double W = 0;            // sqrt((A - C)^2 + 4 B^2)
    double Lambda1 = 0, Lambda2 = 0;   // eigenvalues of the quadratic part, Lambda1 >= Lambda2
    // Angle of the eigenvector of Lambda1 against the x axis, in degrees in
    // (-90, 90]: the rotated frame X, Y has X along it.
    double AngleDegrees = 0;
    double CosAngle = 1, SinAngle = 0;
    // Halved linear coefficients in the rotated frame (d', e').
    double DRotated = 0, ERotated = 0;
    // Parabola: the rotated equation XQuad X^2 + YQuad Y^2 + XPar X + YPar Y + F = 0.
    double XQuad = 0, YQuad = 0, XPar = 0, YPar = 0;
    // Central conic (QuadDet not zero).
    double CentreX = 0, CentreY = 0;
    double NormalConstant = 0;              // k = (Delta/delta)/(Lambda1*Lambda2)
    double SemiAxisA = 0, SemiAxisB = 0;    // sqrt|k*Lambda2| (along X), sqrt|k*Lambda1| (along Y)
    double SignedAxisA = 0, SignedAxisB = 0;   // negative where k*Lambda is negative
    // Hyperbola: the transverse axis lies along Y (SemiAxisB is its half length).
    bool TransverseAlongY = false;
    // Every proper conic, the parabola too: 2p and the eccentricities as
    // CharacteristicsOf gives them for the conic in its own frame (the
    // ellipse's 2*minor^2/major, whichever semi-axis is the longer).
    double Parameter = 0;
    double LinearEccentricity = 0, NumericalEccentricity = 0;
};

GeneralConic ClassifyGeneralConic(double a, double b, double c, double d, double e, double f);

// The curve the graph window draws for a proper general conic: a curve in
// the parameter K from -pi to pi in the conic's own frame, turned by
// AngleDegrees counter-clockwise about the origin and then moved by the
// centre (for a parabola its vertex).
//   ellipse, circle: x = XFactor*cos K, y = YFactor*sin K
//   hyperbola:       x = XFactor/cos K, y = YFactor*tan K (x along the transverse axis)
//   parabola:        x = XFactor*K^2,   y = YFactor*K
enum class ConicCurveShape : std::uint8_t { Ellipse, Hyperbola, Parabola };

struct GeneralConicCurve {
    ConicCurveShape Shape = ConicCurveShape::Ellipse;
    double XFactor = 0, YFactor = 0;
    double AngleDegrees = 0;
    double CentreX = 0, CentreY = 0;
};

// The curve of a conic whose Kind is proper (IsProperConic).
GeneralConicCurve CurveOfGeneralConic(const GeneralConic& conic);

// The point of the curve at K in the conic's own frame.
ConicPoint LocalPointOf(const GeneralConicCurve& curve, double k);

// A point of the conic's own frame turned by the angle and moved by the centre.
ConicPoint PlaceOnConic(const GeneralConicCurve& curve, ConicPoint local);

}  // namespace kv
