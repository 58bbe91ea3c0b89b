// Corners of the regular polygon figure, centred on the world origin.
#pragma once
#include <vector>

namespace kv {

struct PolygonCorner {
    long double x = 0, y = 0;   // floating pixel position
};

// The corner count of the figure, round(Corners); 0 when it lies outside
// 1..9999, the counts the corner buffer can hold.
int RegularPolygonCornerCount(double Corners);

// The N corners of circumradius R (world units) about the pixel (cx, cy),
// clockwise: for even N the first corner after straight up (the top edge is
// horizontal), for odd N the top corner. Also fills FillPolygonPoints[0..N-1]
// with the rounded corners and FillPolygonPoints[N] with corner 1 again.
std::vector<PolygonCorner> RegularPolygonCorners(int N, long double R, int cx, int cy);

}  // namespace kv
