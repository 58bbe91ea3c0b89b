// The names of the second-order surfaces X^2/a + Y^2/b + Z^2/c = d (form 1)
// and X^2/e + Y^2/f + Z/g = h (form 2) by the signs of their four numbers,
// with the family the surface builders draw it as and whether they can.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

// The families of the builders: 0 none, 1 ellipsoid, hyperboloid or cone,
// 2 paraboloid, 3 elliptic or hyperbolic cylinder, 4 pair of intersecting
// planes, 5 parabolic cylinder, 6 parallel or coincident planes.
struct QuadricClass {
    QString Name = QStringLiteral("None result");
    std::uint8_t Variant = 0;
    bool Drawable = false;
};

// `form` 1 or 2; `values` the four numbers of that form in edit order
// (a, b, c, d or e, f, g, h), 0 for a missing term. Only the sign of each
// value counts, compared exactly with 0.
QuadricClass ClassifyQuadric(int form, const std::array<double, 4>& values);

}  // namespace kv
