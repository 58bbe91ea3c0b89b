// Values of the circle - straight line - point topic that the graph painters share.
#pragma once
#include <array>

namespace kv {

// Two points of the chordale of the two circles, or of the line the inverse
// functions are reflected at: x1, x2, y1, y2.
inline constinit std::array<long double, 4> CircleLineChordalePoints{};

}  // namespace kv
