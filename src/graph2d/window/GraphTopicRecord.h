// What the 2D graph window asks of a topic, as one record the topic defines
// in its own folder. The window lists the records in GraphTopics.cpp and
// loops over that list; it names no topic window itself.
#pragma once
#include <QString>

namespace kv {

struct GraphTopicRecord {
    const char* Name;   // the topic, for people reading the lists
    // Sets the window caption while the topic is shown: a rule that holds
    // overwrites what an earlier record set, one that does not leaves it. A
    // rule may throw ConvertError for a number it reads from its window.
    // nullptr: the topic names no caption.
    void (*Caption)(QString& caption);
};

}  // namespace kv
