// What the Graph buttons of the one-plane windows compute of their plane:
// a normal vector, a point and the raw extent of the scene, by input form.
#pragma once
#include <array>

namespace kv {

struct OnePlaneScene {
    std::array<double, 3> Normal{};
    std::array<double, 3> Point{};
    double Extent = 0;   // before rounding up
};

// r1 + l*a + m*b: the tips of both direction arrows give the extent.
OnePlaneScene PointDirectionPlaneScene(const std::array<double, 3>& r1, const std::array<double, 3>& a,
                                       const std::array<double, 3>& b);
// Through P1, P2, P3; a normal whose components sum to exactly 0 is formed
// again with P1's x moved by 1e-7.
OnePlaneScene ThreePointPlaneScene(const std::array<double, 3>& p1, const std::array<double, 3>& p2,
                                   const std::array<double, 3>& p3);
OnePlaneScene NormalPlaneScene(const std::array<double, 3>& r1, const std::array<double, 3>& n);
// a*x + b*y + c*z = d by its first non-zero pivot a, c, b.
OnePlaneScene CoordinatePlaneScene(double a, double b, double c, double d);

// trunc(|E + 1|) + 1, a whole number: 4 gives 6, 2.5 gives 4, 0 gives 2.
double RoundedSceneExtent(double E);

// The cross product in extended precision, each component stored as a double.
std::array<double, 3> CrossProduct(const std::array<double, 3>& u, const std::array<double, 3>& v);

}  // namespace kv
