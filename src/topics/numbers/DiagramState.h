// Kind of the diagram window, set by the menu commands that open it.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::uint8_t PieDiagramMode = 0;   // 1 pie diagram, 0 the other diagrams

}  // namespace kv
