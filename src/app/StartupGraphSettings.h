// The graph settings and style records the main window reads once at start.
#pragma once
#include <cstdint>

namespace kv {

// Stored pen style codes (0 solid, 1 dashed, 2 dash-dotted, 3 dotted) to the
// pen style bytes (0 solid, 1 dash, 2 dot, 3 dash-dot), by the low byte of
// the stored integer; any other low byte leaves the target unchanged.
void ApplyStoredPenStyle(std::int32_t stored, std::uint8_t& target);

// Reads, in this order: the text switch, the construction line options, the
// 122 style records, the 47 fill colours, the axis captions, the "show all"
// switches, the graph appearance (after setting its defaults) and the axis
// resolution mode. The first value that is not an integer throws; what was
// read before it stays.
void ReadStartupGraphSettings();

}  // namespace kv
