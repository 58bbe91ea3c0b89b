// The figure of the interactive normal distribution on the graph window's
// object layer: the density and, when asked, the distribution function, with
// the mean and the variance written at the upper left.
#pragma once
#include <array>

namespace kv {

class Canvas;

struct NormalCurveSettings {
    int meanPosition = 0;       // 100 mu
    int variancePosition = 400; // 100 v
    bool distribution = false;  // "Distribution"
    // The pen entries of the curves (density, distribution) in style record 37.
    std::array<int, 2> penEntries{1, 2};
};

void PaintNormalCurves(Canvas& c, const NormalCurveSettings& s);

}  // namespace kv
