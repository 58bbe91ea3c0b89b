// The interactive affine maps of the graph window: the polygon of the
// draggable topic points, its image under the map the six sliders set, the
// lines from each point to its image, the labels and the text block with
// the matrix, the column vector and all points.
#pragma once
#include <array>

namespace kv {

class Canvas;

struct AffineDemoSettings {
    std::array<double, 6> Map{};   // a11, a21, a12, a22, b1, b2
    int Points = 4;
    bool Fill = true, AuxiliaryLines = true, Labels = true, Coordinates = true;
};

// The six slider values: each position / 100, in the order a11, a21, a12, a22, b1, b2.
std::array<double, 6> AffineDemoMap(const std::array<int, 6>& positions);

// Draws the figure on the object layer from PointX/PointY 1..Points.
void PaintAffineDemo(Canvas& layer, const AffineDemoSettings& settings);

}  // namespace kv
