/*
 * Turns each input form of a plane into one record holding a normal, a point of the plane and the
 * reach of the drawing from the origin. The builders do not call each other and keep no state;
 * three of them take the normal from CrossProduct, the normal form takes it as given. Their extent
 * is raw, and RoundedSceneExtent makes a whole number with a margin of it.
 */
#include "topics/planes/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace kv {

std::array<double, 3> CrossProduct(const std::array<double, 3>& u, const std::array<double, 3>& v) {
    using LD = long double;
    return {static_cast<double>(LD(u[1]) * v[2] - LD(u[2]) * v[1]),
            static_cast<double>(LD(u[2]) * v[0] - LD(u[0]) * v[2]),
            static_cast<double>(LD(u[0]) * v[1] - LD(u[1]) * v[0])};
}

OnePlaneScene PointDirectionPlaneScene(const std::array<double, 3>& r1, const std::array<double, 3>& a,
                                       const std::array<double, 3>& b) {
    OnePlaneScene s;
    for (int k = 0; k < 3; ++k)
        s.Extent = std::max({s.Extent, std::fabs(r1[k] + a[k]), std::fabs(r1[k] + b[k])});
    s.Normal = CrossProduct(a, b);
    s.Point = r1;
    return s;
}

OnePlaneScene ThreePointPlaneScene(const std::array<double, 3>& p1, const std::array<double, 3>& p2,
                                   const std::array<double, 3>& p3) {
    OnePlaneScene s;
    for (int k = 0; k < 3; ++k) s.Extent = std::max(s.Extent, std::fabs(p1[k]) + std::fabs(p2[k]) + std::fabs(p3[k]));
    // x1 stands for P1's x in both edge vectors, so a second try tilts the normal a little while
    // Point stays the unmoved P1.
    auto normal = [&](double x1) {
        const std::array<double, 3> u{p2[0] - x1, p2[1] - p1[1], p2[2] - p1[2]};
        const std::array<double, 3> v{p3[0] - x1, p3[1] - p1[1], p3[2] - p1[2]};
        return CrossProduct(u, v);
    };
    s.Normal = normal(p1[0]);
    if (s.Normal[0] + s.Normal[1] + s.Normal[2] == 0) s.Normal = normal(p1[0] + 1e-7);
    s.Point = p1;
    return s;
}

OnePlaneScene NormalPlaneScene(const std::array<double, 3>& r1, const std::array<double, 3>& n) {
    OnePlaneScene s;
    for (int k = 0; k < 3; ++k) s.Extent = std::max(s.Extent, std::fabs(r1[k]) + std::fabs(n[k]));
    s.Normal = n;
    s.Point = r1;
    return s;
}

OnePlaneScene CoordinatePlaneScene(double a, double b, double c, double d) {
    std::array<double, 3> U{}, V{}, P{};
    // U and V span the plane, so their product is the normal divided by the pivot: 2x + 4y + 6z =
    // 8 gives U = (-2, 1, 0), V = (-3, 0, 1), normal (1, 2, 3), point (4, 0, 0) and extent 5.
    if (a != 0) {
        U = {-b / a, 1, 0};
        V = {-c / a, 0, 1};
        P = {d / a, 0, 0};
    } else if (c != 0) {
        U = {1, 0, -a / c};
        V = {0, 1, -b / c};
        P = {0, 0, d / c};
    } else {
        // Here a and c are 0, so b must not be 0; the normal points along -y.
        U = {1, -a / b, 0};
        V = {0, -c / b, 1};
        P = {0, d / b, 0};
    }
    OnePlaneScene s;
    s.Normal = CrossProduct(U, V);
    s.Point = P;
    for (int k = 0; k < 3; ++k) s.Extent = std::max(s.Extent, std::fabs(s.Normal[k]) + std::fabs(P[k]));
    return s;
}

double RoundedSceneExtent(double E) {
    // For E >= 0 the result exceeds E by more than 1 and by at most 2.
    return static_cast<double>(static_cast<long long>(std::trunc(std::fabs(E + 1)))) + 1;
}

}  // namespace kv
