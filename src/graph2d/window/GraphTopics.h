// The topics of the 2D graph window, in the order the window's cascades test
// them (GraphTopics.cpp).
#pragma once
#include <span>

#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

// The records in the order the caption cascade tests them; the last rule
// that holds names the window.
std::span<const GraphTopicRecord* const> CaptionTopics();

}  // namespace kv
