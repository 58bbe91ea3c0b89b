// The view-range keys of the settings file's [Graph] section as the graph
// window reads them.
#pragma once
#include "graph2d/state/ViewMapping.h"

namespace kv {

// The range keys of Global.ini, converted with the program's number format. A
// key that holds no number keeps its start default; so does a pair whose
// lower end is not below its upper end.
DefaultRangeKeys ReadDefaultRangeKeys();

}  // namespace kv
