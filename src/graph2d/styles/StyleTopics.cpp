/*
 * Reaches the topic windows through their records, calling the optional functions each record
 * supplies and passing over those it lacks. One snapshot is handed to the records in turn, so each
 * adds to the same object.
 */
#include "graph2d/styles/StyleTopics.h"

#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {

namespace {

// Place counts only when a section is set.
int StyleSectionPlaceOf(const GraphTopicRecord& record) {
    return record.StyleSection.Section ? record.StyleSection.Place : 0;
}

}  // namespace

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

std::span<const GraphTopicRecord* const> StyleSectionTopics() {
    return GraphTopicsAt(&StyleSectionPlaceOf);
}

}  // namespace kv
