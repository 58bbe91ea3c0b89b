// The collinearity test of two vectors in space that the plane, line and
// sphere topics use: the length of the cross product.
#pragma once
#include <array>

namespace kv {

// V = (a1, a2, a3, b1, b2, b3): the length of a x b, formed in extended
// precision. Exactly 0 when a and b are parallel or one of them is zero.
long double Vektorprodukt(const std::array<long double, 6>& V);

}  // namespace kv
