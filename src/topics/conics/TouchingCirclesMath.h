// The construction of two circles with their outer common tangents: the
// angle between the line of the centres and the radius to the touch point,
// the four touch points, the points of the auxiliary construction (the
// difference circle and the tangents to it), and the result texts of the
// topic. Widget-free: the figure draws what this computes.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "topics/conics/CircleLinePointMath.h"

namespace kv {

struct TouchingCircles {
    // The angle B1-M1-M2 in radians; 0 while one circle lies inside the
    // other or the centres coincide.
    long double gamma = 0;
    // |r1 - r2| < |M1M2|: the outer tangents exist, the construction is shown.
    bool visible = false;
    // B1, B2 on circle 1, B3, B4 on circle 2; B1B3 and B2B4 are the tangents.
    std::array<CirclePoint, 4> touch{};
    // A1 .. A4: the ends of the auxiliary tangents, shifted onto B1 .. B4.
    std::array<CirclePoint, 4> aux{};
    // The difference circle: its radius |r1 - r2| and whether it lies
    // around M1 (else around M2).
    long double differenceRadius = 0;
    bool differenceAroundM1 = false;
};

// The two circles around m1 and m2 (on one horizontal line) with the radii
// s1 / 100 and s2 / 100, from the integer slider positions s1 and s2.
TouchingCircles ConstructTouchingCircles(CirclePoint m1, CirclePoint m2, int s1, int s2);

// The lines of the text block, top to bottom (rows 20, 40, ... of the
// figure): radii, distance and centres always, the angle, the segment B1-B3
// and the four touch points only while the construction is visible.
QStringList TouchingCirclesTexts(const TouchingCircles& t, CirclePoint m1, CirclePoint m2, int s1, int s2);

// fixed(v) of the figure's labels and texts: three decimals.
QString TouchingCirclesFixed(long double v);

}  // namespace kv
