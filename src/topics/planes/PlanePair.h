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

struct PlanePairOutcome {
    bool ZeroNormal = false;       // a normal is the zero vector: nothing computed
    bool DivisionFailed = false;   // a case divided by zero: the planes are parallel
    double IntersectionAngle = 0;  // between the normals, 0 .. 180 degrees
    double LineDirectionX = 0, LineDirectionY = 0, LineDirectionZ = 0;   // n1 x n2
    double PlaneConstant1 = 0, PlaneConstant2 = 0;                        // n_k . r_k
    int CaseNumber = 0;            // the last case of the analysis that applied, 0 none
};

// The computation of the two-plane windows: the direction, a point of the
// line by the case analysis over the zero components (into CommonPointX/Y/Z)
// and the angle. A division failure stops it where it happened.
PlanePairOutcome ComputePlanePair(const NormalFormPlane& P1, const NormalFormPlane& P2);

// Parallel: the angle lies strictly within 0.0001 of 0 or 0.001 of 180.
bool PlanesParallel(double angle);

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
