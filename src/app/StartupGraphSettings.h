// The graph settings and style records the main window reads once at start.
#pragma once
#include <cstdint>

namespace kv {

// Reads, in this order: the text switch, the construction line options, the
// 122 style records, the 47 fill colours, the axis captions, the "show all"
// switches, the graph appearance (after setting its defaults) and the axis
// resolution mode. The first value that is not an integer throws; what was
// read before it stays.
void ReadStartupGraphSettings();

}  // namespace kv
