// The figures of the two affine-map windows, which the graph window's figure,
// legend and the report forms read: index 0 is point A (the first point).
#pragma once
#include <array>
#include <cstdint>

namespace kv {

inline constexpr int kAffinePoints = 12;   // A .. L
inline constexpr int kAffineSteps = 10;    // composition steps kept

using AffinePointArray = std::array<double, kAffinePoints>;

// The points A..L as last read from the "Affine maps" window, and their images.
inline constinit AffinePointArray AffineFigureX{}, AffineFigureY{};
inline constinit AffinePointArray AffineImageX{}, AffineImageY{};
// The map, as a11, a21, a12, a22, c1, c2.
inline constinit std::array<double, 6> AffineMapCoefficients{};
// Points in use, 1..12.
inline constinit std::uint8_t AffinePointCount = 4;
// 1 after a calculation that found no point given twice.
inline constinit std::uint8_t AffineMapValid = 0;
// 1 while the graph shows the single map of the "Affine maps" window; 0 the
// steps of the composition window.
inline constinit std::uint8_t AffineMapFromForm99 = 0;
// The composition: the figure before step 1, the figure after each step,
// the step shown (0: nothing) and the steps performed.
inline constinit AffinePointArray AffineStartFigureX{}, AffineStartFigureY{};
inline constinit std::array<AffinePointArray, kAffineSteps> AffineStepImageX{}, AffineStepImageY{};
inline constinit std::uint8_t AffineMapGraph = 0;
inline constinit std::uint8_t AffineStepCount = 0;
// The composition example the composition window runs when it opens (0 none).
inline constinit std::uint8_t AffineMultiExample = 0;

}  // namespace kv
