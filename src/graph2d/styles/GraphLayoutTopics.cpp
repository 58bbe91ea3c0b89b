// The topic windows with graph layouts: the registered records that carry a
// layout row, in the order of their layout places. A window adds its row to
// its record when it is built; the record hands over the layout items and
// runs the example.
#include "graph2d/styles/GraphLayoutTopics.h"

#include <vector>

#include "graph2d/window/GraphTopics.h"

namespace kv {

std::span<const GraphLayoutTopic> GraphLayoutTopics() {
    // The rows are copied once: the records do not change after the program
    // has started.
    static const std::vector<GraphLayoutTopic> rows = [] {
        std::vector<GraphLayoutTopic> list;
        for (const GraphTopicRecord* topic : GraphTopicsAt(&GraphTopicPlaces::Layout))
            if (topic->Layout) list.push_back(*topic->Layout);
        return list;
    }();
    return rows;
}

}  // namespace kv
