// Two spheres: the plane of their intersection circle (the difference of the
// two sphere equations), the circle's centre (the foot of the perpendicular
// from the first centre to that plane) and its radius.
#pragma once
#include <QString>

#include "topics/solids/SphereFourPoints.h"

namespace kv {

// The spheres as the window's edits hold them: centre and r squared of
// sphere 1 (normal-form edits or the hidden four-point edits) and sphere 2.
struct SphereSphereTexts {
    QString X1, Y1, Z1, V1;
    QString X2, Y2, Z2, V2;
};

struct SphereSphereOutcome {
    bool Cut = false;                  // false: "Spheres do not cut themselves"
    double A = 0, B = 0, C = 0, D = 0;   // plane A X + B Y + C Z = D (set also without a cut when reached)
    SphereTriple Foot;                 // centre of the intersection circle
    long double Radius = 0;
    QString PlaneText, CentreText, RadiusText;
};

// Centre1 and RadiusValue1 are the first sphere's variables of the window
// (RadiusValue1 is r for a four-point sphere, r squared for the normal form).
// A text that is no number, coinciding centres and a negative radicand give
// no cut; nothing is thrown.
SphereSphereOutcome IntersectSpheres(const SphereSphereTexts& Texts, const SphereTriple& Centre1,
                                     long double RadiusValue1, bool FourPointForm);

// "a *X + b *Y + c *Z = d" with a b or c term dropped that is zero or shows as
// 0 (rounding noise), and the x term always written.
QString SphereCutPlaneText(double A, double B, double C, double D);

}  // namespace kv
