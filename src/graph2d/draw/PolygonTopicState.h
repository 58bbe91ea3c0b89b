// The flag of the "Ellipse - Regular polygon" topic that the graph window's
// polygon figure reads; widget-free, so the object painters can clear it.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::uint8_t PolygonCirclesShown = 0;   // "Incircle / Excircle" checked

}  // namespace kv
