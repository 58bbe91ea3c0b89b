// What the legend of the 2D graph window, and the texts a painter writes
// beside it, consult of the open topic windows. The topics' records fill it
// (GraphTopicRecord::ReadLegendTopics) where a paint pass starts; the legend
// blocks (GraphTopicRecord::Legend) work on it and read no window's controls.
#pragma once
#include "graph2d/state/TopicSnapshot.h"

namespace kv {

struct LegendTopics {
    // Each topic's legend values, put in by its reader under its record and
    // taken out only by that topic's own routines.
    TopicSnapshot Topics;
};

// The snapshot of the open topic windows, read through the records
// (GraphTopics.cpp).
LegendTopics CurrentLegendTopics();

}  // namespace kv
