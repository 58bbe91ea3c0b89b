// The measures of the triangle the user drags with the mouse: sides, angles,
// heights, the feet of its special lines, its circles and excircles, all in
// world coordinates, computed the way the figure draws them.
#pragma once
#include <QStringList>
#include <array>

namespace kv {

struct TrianglePoint {
    long double x = 0, y = 0;
};

// A straight line y = m * x + k; a vertical line gets the slope 1e10.
struct SlopeLine {
    long double m = 0, k = 0;
};

struct Excircle {
    TrianglePoint Centre{};
    long double Radius = 0;
    SlopeLine Bisector{};        // the inner bisector line through the incentre
    SlopeLine OuterBisector{};   // the outer bisector line through the corner
    TrianglePoint Corner{};      // the corner the outer bisector passes
};

struct MouseTriangle {
    TrianglePoint A{}, B{}, C{};
    long double a = 0, b = 0, c = 0;              // |BC|, |CA|, |AB|; 0 when the angles failed
    long double Alpha = 0, Beta = 0, Gamma = 0;   // degrees
    long double Ha = 0, Hb = 0, Hc = 0;           // heights on a, b, c
    // A height whose text with three decimals is zero: nothing is drawn
    // after the outline.
    bool Degenerate = false;
    // Feet of the altitudes from A (on BC), B (on CA) and C (on AB).
    TrianglePoint FootA{}, FootB{}, FootC{};
    TrianglePoint MidAB{}, MidBC{}, MidCA{};
    // Feet of the angle bisectors: D on BC from A, E on AB from C, F on CA from B.
    TrianglePoint D{}, E{}, F{};
    long double Inradius = 0;
    TrianglePoint Incentre{};
    long double Circumradius = 0;
    TrianglePoint Circumcentre{};
    long double Area = 0;   // half a * b * sin gamma
    // "MPA1" (opposite A), "MPA2" (opposite C), "MPA3" (opposite B).
    std::array<Excircle, 3> Excircles{};
};

// Whether the side from p to q is vertical, horizontal, or neither, and its
// direction angle arctan(slope) in degrees (90 when vertical).
long double SideDirection(TrianglePoint p, TrianglePoint q);

// The perpendicular bisector of the side p q, through its midpoint.
SlopeLine PerpendicularBisector(TrianglePoint p, TrianglePoint q);

// Everything the figure needs of the triangle A B C. Steps after a
// degenerate height are not computed.
MouseTriangle ComputeMouseTriangle(TrianglePoint A, TrianglePoint B, TrianglePoint C);

// The lines of the figure's values block, top to bottom: corners, angles,
// heights, bisectors, medians, the radii and centres, the area and, with
// the excircles, their radii and centres.
QStringList MouseTriangleValueLines(const MouseTriangle& t, bool excircles);

}  // namespace kv
