// The measures of the quadrilateral ABCD the user drags with the mouse: its
// sides, diagonals, interior angles and area, computed the way the figure
// shows them.
#pragma once
#include <QStringList>

namespace kv {

struct QuadrilateralCorner {
    long double x = 0, y = 0;
};

// What the figure keeps from one redraw to the next: the angles a side of
// length 0 leaves uncomputed, and the area when its radicand is negative.
struct QuadrilateralCarry {
    long double Alpha = 0, Beta = 0, Gamma = 0, Delta = 0;
    long double Area = 0;
};

struct MouseQuadrilateral {
    QuadrilateralCorner A{}, B{}, C{}, D{};
    long double AB = 0, BC = 0, CD = 0, DA = 0;   // the sides d, a, b, c
    long double E = 0, F = 0;                     // the diagonals |AC| and |BD|
    // Interior angles in degrees, each from its two sides and the diagonal
    // facing it, so every one of them lies between 0 and 180.
    long double Alpha = 0, Beta = 0, Gamma = 0, Delta = 0;
    // From the four sides and the angles at A and C; for a convex
    // quadrilateral its true area.
    long double Area = 0;
};

// The measures of ABCD. The angles are taken in the order alpha, beta,
// gamma, delta; at the first one with a side of length 0 the computation
// stops and that angle and the later ones keep the carried values. A
// negative area radicand keeps the carried area.
MouseQuadrilateral ComputeMouseQuadrilateral(QuadrilateralCorner A, QuadrilateralCorner B, QuadrilateralCorner C,
                                             QuadrilateralCorner D, const QuadrilateralCarry& previous);

// The lines of the figure's values block, top to bottom: the corners, the
// sides, the angles, the diagonals, the angle sum and the area.
QStringList MouseQuadrilateralValueLines(const MouseQuadrilateral& q);

}  // namespace kv
