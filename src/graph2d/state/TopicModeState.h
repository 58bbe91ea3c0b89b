// Values of the graph topic modes that the 2D graph window reads or resets.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

inline constinit std::int32_t SumIntervals = 0;              // interval count of the upper and lower sums panel
inline constinit std::array<double, 17> TrigAnimState{};     // state of the unit-circle animation

}  // namespace kv
