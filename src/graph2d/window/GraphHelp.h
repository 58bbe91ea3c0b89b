// Which help pages the graph window asks for: the window serves many topics,
// and the open topic forms and the topic flags tell which one is shown.
#pragma once
#include <vector>

namespace kv {

// The help contexts of the topic on show, in the order they are requested;
// several rows can match (a topic form and a graph mode), and each match
// requests its page once.
std::vector<int> GraphHelpContexts();

}  // namespace kv
