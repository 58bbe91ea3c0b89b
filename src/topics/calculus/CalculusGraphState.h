// Flags of the calculus topics that the 2D graph window reads.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::uint8_t TangentNormalGraph = 0;   // tangent-normal-secant graph shown
inline constinit std::uint8_t RunningPointMode = 0;     // running-point animation of a function graph
inline constinit std::uint8_t RunningPointExample = 0;

}  // namespace kv
