// Options of the 2D graphs read once at start beside the style records: the
// area fill colour and the "show all" switches of the two function windows.
#pragma once
#include <cstdint>

#include "platform/gfx/Color.h"

namespace kv {

inline constinit TColor GraphFillColor = 0;               // Col.ini [U108] "Fill"
inline constinit std::uint8_t ShowAllFunctionsI = 0;      // Global.ini [MFI] "All"
inline constinit std::uint8_t ShowAllFunctionsII = 0;     // Global.ini [MFII] "All"

}  // namespace kv
