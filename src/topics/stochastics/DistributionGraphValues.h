// Numbers the stochastics topics store before they open the 2D graph window;
// the function graph painter computes their curves from them.
#pragma once
#include <array>

namespace kv {

// "Continuous distributions": three parameters, their meaning by page.
inline constinit std::array<long double, 3> DistributionValues{};
// "Statistical analysis of measured values": [1] the lower limit of the first
// class, [2] the variance v and [3] the mean m of the values.
inline constinit std::array<double, 4> StatisticsGraphValues{};
// "Normal distribution": variance v and mean m.
inline constinit std::array<double, 2> NormalDistValues{};

}  // namespace kv
