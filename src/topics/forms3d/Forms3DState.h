// Switches the menu commands set before they open the 3D topic forms.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::uint8_t IntegralKind3D = 0;      // 3D integrals: 1 explicit, 2 parametric
inline constinit std::uint8_t SelfbuildPoints3D = 0;   // self-built scene: 0 lines, 1 points

}  // namespace kv
