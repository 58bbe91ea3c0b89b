#include "graph2d/styles/StyleTopics.h"

#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {

StyleTopics CurrentStyleTopics() {
    StyleTopics topics;
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->ReadStyleTopics) topic->ReadStyleTopics(topics);
    return topics;
}

void RedrawTopicStyleSwatches() {
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->RedrawStyleSwatches) topic->RedrawStyleSwatches();
}

}  // namespace kv
