// A sphere and a straight line: the points where the line p + t a meets the
// sphere |X - M| = r, the chord between them, and whether the line only
// touches the sphere.
#pragma once
#include <QString>
#include <array>

namespace kv {

using SpaceVector = std::array<double, 3>;

struct SphereLineOutcome {
    bool Cut = false;          // false: "No intersection point" (both points stay 0)
    SpaceVector First{}, Second{};   // S1 (the larger parameter t) and S2
    double Chord = 0;
    bool Touches = false;      // S1 and S2 agree to five decimals: only S1 is shown
    QString FirstText, SecondText, ChordText;
};

// Centre M, r squared, a point p of the line and its direction a (not zero).
// A negative r squared or a line that misses the sphere gives no cut; a
// discriminant that falls below zero only by the rounding of the inputs
// counts as zero, so a tangent line given in decimal steps touches.
SphereLineOutcome IntersectSphereLine(const SpaceVector& Centre, double RadiusSquared, const SpaceVector& Point,
                                      const SpaceVector& Direction);

}  // namespace kv
