// "Complex primitive root": the n-th roots of unity z_i = cos(2*i*pi/n) +
// j*sin(2*i*pi/n), i = 0..n-1, their labels at the points and their rows of
// text.
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

struct UnitRoot {
    long double x = 0, y = 0;
};

std::vector<UnitRoot> RootsOfUnity(int n);

// "Z" + i beside each root: 10 pixels right of it in the right half plane
// (x >= 0), 20 pixels left of it in the left one, 5 pixels below it.
std::vector<FigureLabel> RootsOfUnityLabels(int n);

// The rows "z" + i + " = " + x + the imaginary part with its sign and "j", at
// (20, 20*i + 20). An imaginary part that reads 0 in three decimals is left
// out, whichever the decimal separator.
std::vector<FigureText> RootsOfUnityRows(int n);

}  // namespace kv
