// The rows of the topic windows with graph layouts, as GraphLayoutTopics.cpp
// hands them over.
#include "graph2d/styles/GraphLayoutTopics.h"

namespace kv {

namespace {

constinit std::span<const GraphLayoutTopic> rows{};

}  // namespace

std::span<const GraphLayoutTopic> GraphLayoutTopics() {
    return rows;
}

void SetGraphLayoutTopics(std::span<const GraphLayoutTopic> topics) {
    rows = topics;
}

}  // namespace kv
