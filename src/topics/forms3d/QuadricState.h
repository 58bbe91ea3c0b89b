// What the second-order surfaces window leaves for the 3D window and keeps
// after it closes: the coefficients, the family its classification found.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

// After the classification in edit order (a, b, c, d, e, f, g, h); after the
// Graph command in the builders' order (see QuadricSlot in
// view3d/builders/QuadricSurface.h).
inline constinit std::array<double, 8> QuadricCoefficients{};
inline constinit std::uint8_t QuadricVariant = 0;   // see QuadricClass

}  // namespace kv
