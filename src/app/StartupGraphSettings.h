// The graph settings and style records the main window reads once at start.
#pragma once
#include <cstdint>

namespace kv {

// Reads, in this order: the text switch, the construction line options, the
// 122 style records, the 47 fill colours, the axis captions, the "show all"
// switches, the graph appearance (after setting its defaults) and the axis
// resolution mode. A number that is missing or not an integer takes the
// key's start default and the reading goes on.
void ReadStartupGraphSettings();

}  // namespace kv
