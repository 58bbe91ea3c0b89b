// Which written calculation the addition trainer practises; set by the menu
// commands that open it.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::uint8_t WrittenAdditionMode = 0;
inline constinit std::uint8_t WrittenSubtractionMode = 0;

}  // namespace kv
