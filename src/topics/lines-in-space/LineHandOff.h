// What the line windows hand the 3D window for their scene: the two defining
// points of the line and the half edge of the view cube around them.
#pragma once
#include <array>

namespace kv {

struct LineSceneData {
    std::array<double, 6> Line{};   // P1 x, y, z, then P2 x, y, z
    double Extent = 0;              // half edge of the view cube
};

// The half edge for the largest coordinate magnitude E0: trunc(|E0 + 1|) + 1,
// that is floor(E0) + 2 for E0 >= 0.
double LineSceneExtent(double E0);

// A line through `first` with direction `second` (P2 = first + second; E0
// the largest per-axis sum of magnitudes), or through the two points `first`
// and `second` (E0 the largest coordinate magnitude).
LineSceneData LineSceneOf(bool twoPoints, const std::array<double, 3>& first, const std::array<double, 3>& second);

}  // namespace kv
