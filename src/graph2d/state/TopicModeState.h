// Values of the graph topic modes that the 2D graph window reads or resets.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

inline constinit std::int32_t SumIntervals = 0;              // interval count of the upper and lower sums panel
inline constinit std::array<double, 17> TrigAnimState{};     // state of the unit-circle animation
// The foot of the previous cosine segment on the horizontal diameter, read
// only while the animation state holds a previous point (not cleared with it).
inline constinit std::array<double, 2> TrigAnimCosineFoot{};

}  // namespace kv
