// The arbelos over the diameter AB of the right triangle in a semicircle:
// the semicircles over AF and FB cut out of the one over AB, the circle over
// the height CF, and the twin circles of Archimedes on both sides of CF.
// No widgets.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/RightTriangleMath.h"

namespace kv {

struct ArbelosValues {
    RightTriangleValues triangle;   // R, x, h, the legs and A, B, C, F
    WorldPoint M1, M2, M3;          // centres over AF, over FB and over CF
    long double r1 = 0, r2 = 0, r3 = 0;
    long double L1 = 0, L2 = 0;     // |AF| and |FB| as the twin circles take them
    long double rho = 0;            // radius of both twin circles
    WorldPoint T1, T2;              // centres of the left and the right twin circle
};

// The figure of radius R with the foot of the height at x (x already
// clamped strictly inside the diameter).
ArbelosValues ArbelosInSemicircle(long double R, long double x);

// The result texts of "Arbelos' theorem" and of "Archimedes' circles", with
// three decimals.
std::vector<ResultRow> ArbelosResultRows(const ArbelosValues& v);
std::vector<ResultRow> ArchimedesCirclesResultRows(const ArbelosValues& v);

}  // namespace kv
