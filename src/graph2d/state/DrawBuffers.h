// Scratch values shared by several painters.
#pragma once
#include <QPoint>
#include <array>
#include <cstdint>

namespace kv {

inline constexpr int kFillPolygonPointCount = 10000;

// Pixel points collected before a polygon call.
inline constinit std::array<QPoint, kFillPolygonPointCount> FillPolygonPoints{};

// A loop counter shared by several drawing routines.
inline constinit std::int32_t SharedIterationCount = 0;

}  // namespace kv
