// Intersection angle and line of two planes, each given by its normal
// (A, B, C) and a point, and the result texts the report and the 3D
// description read.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

struct NormalFormPlane {
    double A = 0, B = 0, C = 0;      // normal vector
    double X0 = 0, Y0 = 0, Z0 = 0;   // point of the plane
};

// A x + B y + C z + D = 0.
struct PlaneEquation {
    double A = 0, B = 0, C = 0, D = 0;
};

using PlaneVector = std::array<double, 3>;

// The equation of a plane by its normal n and point r (D = -(n . r), summed
// x, y, z in extended precision), by a point r and two directions a, b
// (n = a x b), or typed as a x + b y + c z = d (D = -d).
PlaneEquation EquationOf(const NormalFormPlane& plane);
PlaneEquation PlaneFromPointDirection(const PlaneVector& r, const PlaneVector& a, const PlaneVector& b);
PlaneEquation PlaneFromCoordinates(double a, double b, double c, double d);

// A normal and a point of a x + b y + c z = d as the 3D scene draws it: by
// the first non-zero of a, c, b the point (d/a, 0, 0), (0, 0, d/c) or
// (0, d/b, 0) and the normal (1, b/a, c/a), (a/c, b/c, 1) or (-a/b, -1, -c/b).
NormalFormPlane DrawnCoordinatePlane(double a, double b, double c, double d);

struct PlanePairOutcome {
    bool ZeroNormal = false;       // a normal is the zero vector: nothing computed
    bool DivisionFailed = false;   // a case divided by zero: the planes are parallel
    // The normals are parallel: |n1 x n2| <= kLineRelationTolerance |n1| |n2|,
    // the rule the straight-line windows decide parallel directions by.
    bool Parallel = false;
    double IntersectionAngle = 0;  // between the normals, 0 .. 180 degrees
    double LineDirectionX = 0, LineDirectionY = 0, LineDirectionZ = 0;   // n1 x n2
    double PlaneConstant1 = 0, PlaneConstant2 = 0;                        // n_k . r_k
    int CaseNumber = 0;            // the last case of the analysis that applied, 0 none
};

// The computation of the two-plane windows: the direction s = n1 x n2, the
// angle between the normals (0 .. 180 degrees, from the length of s and the
// scalar product, so that nearly parallel planes keep their small angle) and,
// for planes that meet, a point of their line by the case analysis over the
// zero components (into CommonPointX/Y/Z). Parallel planes leave the point as
// it was. A division failure stops it where it happened.
PlanePairOutcome ComputePlanePair(const PlaneEquation& P1, const PlaneEquation& P2);
PlanePairOutcome ComputePlanePair(const NormalFormPlane& P1, const NormalFormPlane& P2);

// Fixed notation, 3 decimals, at most 10 significant digits.
QString PlaneResultNumber(double value);

// The seven texts of the last two-plane result (at most 60 characters each).
inline constinit QString PlanesLinePointXText{}, PlanesLinePointYText{}, PlanesLinePointZText{};
inline constinit QString PlanesAngleText{};
inline constinit QString PlanesLineDirectionXText{}, PlanesLineDirectionYText{}, PlanesLineDirectionZText{};

// Writes the seven texts from the common point, the direction and the angle
// (the angle followed by " °"); all empty when clear.
void SetPlaneResultTexts(const PlanePairOutcome& outcome, bool clear);

}  // namespace kv
