// Flags and values of the stochastics topics that the 2D graph window reads.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::uint8_t ShowDensity = 0;          // distribution forms: density instead of distribution function
inline constinit std::uint8_t HypothesisTestGraph = 0;  // set by the hypothesis test form around its graph
inline constinit std::uint8_t RegressionGraph = 0;      // set by the regression form around its graph
inline constinit double RegressionCoefA = 0, RegressionCoefB = 0;   // coefficients of the regression shown

}  // namespace kv
