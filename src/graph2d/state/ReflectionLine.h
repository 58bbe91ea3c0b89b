// The straight line the derived curves reflect a function at to get its
// inverse, held in the array in which the circle - straight line - point
// topic keeps the chordale of its two circles: the inverse function's pass
// leaves the line y = x there.
#pragma once
#include <array>

namespace kv {

// Two points of the chordale of the two circles (x1, y1, x2, y2), or of the
// line the inverse functions are reflected at (x1, x2, y1, y2).
inline constinit std::array<long double, 4> CircleLineChordalePoints{};

}  // namespace kv
