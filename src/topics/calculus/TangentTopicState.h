// Values of the "Tangent - Normal - Secant" topic that the function graph
// painter reads.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

inline constinit std::uint8_t TangentExampleRunning = 0;   // the topic's own example drives the graph
// Slots t0..t5: t0 slope at the point, t2/t3 slope and intercept of the
// tangent, t4/t5 of the normal.
inline constinit std::array<long double, 6> TangentValues{};

}  // namespace kv
