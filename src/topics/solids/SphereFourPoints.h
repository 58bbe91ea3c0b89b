// A sphere through four points: the centres of the circles through A, B, C
// and through A, B, D, each from three planes (two mid-perpendicular planes
// and the plane of the points), and the centre of the sphere, the point the
// mid-perpendicular planes of AB, BC and BD share, each by a linear system of
// order 3 through the shared solver.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

struct SphereTriple {
    long double X = 0, Y = 0, Z = 0;
};

// The intermediate vectors of one four-point calculation, kept by the window module.
struct SphereFourPointWorkRecord {
    SphereTriple BA, BC, BD;                // B - A, B - C, B - D
    SphereTriple MidAB, MidBC, MidBD;       // A + BA/2, C + BC/2, D + BD/2
    SphereTriple NormalABC, PointABC;       // (B - A) x (C - A), A
    SphereTriple NormalABD, PointABD;       // (B - A) x (D - A), A
    SphereTriple CircumcentreABC, CircumcentreABD;
    SphereTriple AB, AC, AD;                // scratch: B - A, C - A, D - A
};

struct FourPointSphere {
    bool Defined = false;     // false: one of the three systems was singular
    SphereTriple Centre;
    long double Radius = 0;   // r, not r squared
};

// Fills Work and runs the three systems (LinSysSize 3 each). The sphere is
// undefined as soon as a system is singular, which happens exactly for
// points that lie in one plane (two of them equal, three on a line, or all
// four in a plane), and for points so near to that that the solver takes the
// system for singular.
FourPointSphere SolveFourPointSphere(const std::array<SphereTriple, 4>& Points, SphereFourPointWorkRecord& Work);

// Whether a centre coordinate or r squared lies beyond what the normal-form
// edits show: 100000 or more in size (-100000 or less too) at their three
// decimals, where 99999.9995 already shows as 100000.000.
bool BeyondSphereEdits(long double Value);
// What the visible normal-form edits show of a four-point sphere: the centre
// and r squared as general number text, or "0" for all four when one of them
// lies beyond the edits (BeyondSphereEdits).
struct SphereEditTexts {
    QString X, Y, Z, RadiusSquared;
};
SphereEditTexts VisibleSphereTexts(const FourPointSphere& Sphere);
// The hidden edits: always the true values.
SphereEditTexts HiddenSphereTexts(const FourPointSphere& Sphere);

}  // namespace kv
